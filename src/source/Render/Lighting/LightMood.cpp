#include "Render/Lighting/LightMood.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Render::Lighting {
namespace {

int& Revisions()
{
    static int revision = 0;
    return revision;
}

LightMood& Current()
{
    static LightMood mood;
    return mood;
}

}  // namespace

const LightMood& LightMood::Active()
{
    return Current();
}

void LightMood::SetActive(const LightMood& mood)
{
    Current() = mood;
    ++Revisions();
}

int LightMood::Revision()
{
    return Revisions();
}

float LightMood::BrightWeight(const LightMood& /*scales*/, float /*brightness*/)
{
    return 0.0f;
}

void LightMood::StaticFactor(const LightMood& scales, float /*weight*/, float out[3])
{
    out[0] = scales.base;
    out[1] = scales.base;
    out[2] = scales.base;
}

void LightMood::CorrectFigureLight(const LightMood& scales, const float lit[3], float figure[3], float /*weight*/)
{
    const float delta = scales.figures - scales.base;
    for (int c = 0; c < 3; ++c) {
        figure[c] += delta * lit[c];
    }
}

float LightMood::ScaleDynamicLight(float component, float scale)
{
    return component > 0.0f ? component * scale : component;
}

float LightMood::RollOffHighlight(float value, float knee)
{
    if (knee >= 1.0f || value <= knee)
        return value;
    return knee + (1.0f - knee) * (1.0f - std::exp(-(value - knee) / (1.0f - knee)));
}

void LightMood::LogMapLight()
{
    const LightMood& m = Current();
    SPDLOG_LOGGER_INFO(vaar::log::Get("render"), "Map light: base {} figures {} dynamic {} sun {}", m.base, m.figures, m.dynamicGain, m.sun);
}

}  // namespace Render::Lighting
