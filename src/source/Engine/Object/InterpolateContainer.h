#pragma once
// Key-frame lists by which some effects take their angle, position, scale and
// alpha from a time value: four lists, two of three-float keys (angles and
// positions) and two of one-float keys (scale and alpha). A key holds from
// its start rate to its end rate of the time (0..1) and blends its start
// value into its end value over that span.
//
// Main thread only. A plain value: copying copies the lists.

#include <vector>

struct INTERPOLATE_FACTOR {
    float fRateStart = 0.0f;
    float fRateEnd = 0.0f;
    float v3Start[3] = {};
    float v3End[3] = {};
};

struct INTERPOLATE_FACTOR_F {
    float fRateStart = 0.0f;
    float fRateEnd = 0.0f;
    float fStart = 0.0f;
    float fEnd = 0.0f;
};

class CInterpolateContainer {
public:
    using VEC_INTERPOLATES = std::vector<INTERPOLATE_FACTOR>;
    using VEC_INTERPOLATES_F = std::vector<INTERPOLATE_FACTOR_F>;

    VEC_INTERPOLATES m_vecInterpolatesAngle;
    VEC_INTERPOLATES m_vecInterpolatesPos;
    VEC_INTERPOLATES_F m_vecInterpolatesScale;
    VEC_INTERPOLATES_F m_vecInterpolatesAlpha;

    /// The value of `keys` at `rate` (0..1): the key whose span holds it,
    /// blended linearly. `out` is left unchanged when no key holds the rate.
    static void GetCurrentValue(float out[3], float rate, const VEC_INTERPOLATES& keys);
    static void GetCurrentValueF(float& out, float rate, const VEC_INTERPOLATES_F& keys);

    /// Empties all four lists.
    void ClearContainer();
};
