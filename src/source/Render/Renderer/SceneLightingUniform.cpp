#include "Render/Renderer/SceneLightingUniform.h"

#include <cmath>
#include <cstring>

namespace vaar {
namespace {

/// Writes v / |v| into out[0..2]; zero when the length is not above 0.
void Normalised(const float (&v)[3], float* out)
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(length > 0.0f))
        return;
    for (int i = 0; i < 3; ++i)
        out[i] = v[i] / length;
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

SceneLightingBlock PackSceneLightingUniform(const SceneLighting& lighting, const SceneFog& fog)
{
    SceneLightingBlock block;
    std::memset(&block, 0, sizeof block);
    Normalised(lighting.lightDirection, block.sceneLightDirection);
    std::memcpy(block.sceneLightColor, lighting.lightColor, sizeof lighting.lightColor);
    block.diffuseCurve[0] = lighting.diffuseScale;
    block.diffuseCurve[1] = lighting.diffuseAmbient;
    block.diffuseCurve[2] = lighting.diffuseFloor;
    block.diffuseCurve[3] = lighting.highlightKnee;
    block.rimParameters[0] = lighting.rimStrength;
    block.rimParameters[1] = lighting.rimPower;
    block.specularParameters[0] = lighting.specularScale;
    block.specularParameters[1] = lighting.specularPower;
    std::memcpy(block.sceneFogColor, fog.color, sizeof fog.color);
    block.sceneFogColor[3] = fog.enabled ? 1.0f : 0.0f;
    block.sceneFogParameters[0] = fog.start;
    block.sceneFogParameters[1] = fog.end;
    block.sceneFogParameters[2] = EnhancedFogDensity(fog.start, fog.end);
    std::memcpy(block.cameraPosition, lighting.cameraPosition, sizeof lighting.cameraPosition);
    block.cloudParameters[0] = lighting.cloudStrength;
    block.cloudParameters[1] = lighting.cloudScale < 1.0f ? 1.0f : 1.0f / lighting.cloudScale;
    block.cloudParameters[2] = lighting.cloudCover;
    block.cloudOffset[0] = lighting.cloudOffset[0];
    block.cloudOffset[1] = lighting.cloudOffset[1];
    block.skyFill[0] = 0.72f;
    block.skyFill[1] = 0.84f;
    block.skyFill[2] = 1.0f;
    block.skyFill[3] = lighting.skyFill;
    Normalised(lighting.sunTowards, block.sunTowards);
    block.sunTowards[3] = lighting.rimSunFollow;
    std::memcpy(block.sunColor, lighting.sunColor, sizeof lighting.sunColor);
    return block;
}

float EnhancedFogDensity(float start, float end)
{
    // sqrt(ln 100): the fog reaches 99 % at the fog end.
    constexpr float kSqrtLn100 = 2.1459663f;
    const float range = end - start;
    return range > 0.001f ? kSqrtLn100 / range : 0.0f;
}

float EnhancedFogAmount(float distance, float start, float density)
{
    const float s = std::fmax(distance - start, 0.0f) * density;
    return Clamp01(1.0f - std::exp(-s * s));
}

float WrappedDiffuse(float nDotL, float wrap)
{
    return Clamp01((1.0f - wrap) * nDotL + wrap);
}

}  // namespace vaar
