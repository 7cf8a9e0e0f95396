#pragma once
// The scene lighting block that the enhanced shaders read as fragment uniform
// block 1, and the reference forms of the fog and light formulas they use.

#include <cstdint>

#include "Render/Renderer/RendererTypes.h"

namespace vaar {

/// The fog the scene block takes from the renderer's fog state.
struct SceneFog {
    bool enabled = false;
    float start = 0.0f;
    float end = 0.0f;
    float color[3] = {0.0f, 0.0f, 0.0f};
};

/// GPU layout of the scene lighting block (304 bytes, vec4 members).
struct SceneLightingBlock {
    float sceneLightDirection[4];
    float sceneLightColor[4];
    float diffuseCurve[4];
    float rimParameters[4];
    float specularParameters[4];
    float sceneFogColor[4];
    float sceneFogParameters[4];
    float cameraPosition[4];
    float sunViewProjection[16];
    float sunShadowParameters[4];
    float lightingParameters[4];
    float cloudParameters[4];
    float cloudOffset[4];
    float skyFill[4];
    float sunTowards[4];
    float sunColor[4];
};
static_assert(sizeof(SceneLightingBlock) == 304);

/// Packs `lighting` and `fog`; the sun projection, sun shadow and lighting
/// parameters stay zero (the renderer fills them per frame).
[[nodiscard]] SceneLightingBlock PackSceneLightingUniform(const SceneLighting& lighting, const SceneFog& fog);

/// Density at which the exponential fog reaches 99 % at `end`; 0 for a range
/// of 0.001 or less.
[[nodiscard]] float EnhancedFogDensity(float start, float end);
/// 1 - e^(-s^2) with s = max(distance - start, 0) * density, in [0, 1].
[[nodiscard]] float EnhancedFogAmount(float distance, float start, float density);
/// (1 - wrap) * nDotL + wrap, in [0, 1].
[[nodiscard]] float WrappedDiffuse(float nDotL, float wrap);

}  // namespace vaar
