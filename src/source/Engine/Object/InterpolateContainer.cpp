#include "Engine/Object/InterpolateContainer.h"

namespace {

float SpanFraction(float rate, float start, float end)
{
    const float span = end - start;
    return span > 0.0f ? (rate - start) / span : 1.0f;
}

}  // namespace

void CInterpolateContainer::GetCurrentValue(float out[3], float rate, const VEC_INTERPOLATES& keys)
{
    for (const INTERPOLATE_FACTOR& key : keys) {
        if (rate < key.fRateStart || rate > key.fRateEnd)
            continue;
        const float t = SpanFraction(rate, key.fRateStart, key.fRateEnd);
        for (int i = 0; i < 3; ++i)
            out[i] = key.v3Start[i] + (key.v3End[i] - key.v3Start[i]) * t;
        return;
    }
}

void CInterpolateContainer::GetCurrentValueF(float& out, float rate, const VEC_INTERPOLATES_F& keys)
{
    for (const INTERPOLATE_FACTOR_F& key : keys) {
        if (rate < key.fRateStart || rate > key.fRateEnd)
            continue;
        out = key.fStart + (key.fEnd - key.fStart) * SpanFraction(rate, key.fRateStart, key.fRateEnd);
        return;
    }
}

void CInterpolateContainer::ClearContainer()
{
    m_vecInterpolatesAngle.clear();
    m_vecInterpolatesPos.clear();
    m_vecInterpolatesScale.clear();
    m_vecInterpolatesAlpha.clear();
}
