#pragma once
// The view from the sun that the sun shadow map is rendered with: an
// orthographic box around the part of the scene's view that lies within the
// shadowed height slice, looking along the sun's rays.

#include <cstdint>
#include <optional>

namespace vaar {

struct SunShadowView {
    float sunViewProjection[16];  // world to sun clip space (depth 0 to 1)
    float sunFromScene[16];       // scene clip space to sun clip space
    float extent;                 // world width the map covers
};

/// None when the sun direction or the scene view-projection is degenerate.
/// Matrices are column-major; `sceneViewProjection` maps world to scene clip.
[[nodiscard]] std::optional<SunShadowView> BuildSunShadowView(const float (&towardsSun)[3],
                                                              const float (&sceneViewProjection)[16], float lowestZ,
                                                              float highestZ, std::uint32_t resolution);

}  // namespace vaar
