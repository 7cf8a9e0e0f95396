#pragma once
// What model ground shadows ask of the frame's light, in least form: no map
// defines a sun yet, so sunlight is off and the frame has no sun; the
// shadow casters are chosen among the pinned world lights.
//
// Main thread.

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "Render/Lighting/DynamicLights.h"

namespace Render::Lighting {

/// This frame's sun: direction (toward the sun), colour and whether there is one.
struct FrameSunState {
    std::array<float, 3> direction{0.0f, 0.0f, 1.0f};
    std::array<float, 3> colour{1.0f, 1.0f, 1.0f};
    bool active = false;
};

/// Whether the map's sunlight is on; off until maps define a sun.
[[nodiscard]] bool SunlightActive();
/// This frame's sun; none until maps define a sun.
[[nodiscard]] const FrameSunState& FrameSun();

/// The flat shadow of a sun direction: angle atan2(y, x) and length
/// min(maxLength, horizontal / z) when z > 0, else maxLength; (0, 0)
/// without a horizontal part.
[[nodiscard]] std::pair<float, float> FlatShadowFromSun(const std::array<float, 3>& direction, float maxLength);

/// The share of the renderer's sun shadows: the look value "sun.shadow"
/// when the frame has a sun and the renderer draws sun shadows, else 0.
[[nodiscard]] float SunShadowShare();

/// Up to min(count, 4) (angle, share) pairs of the lights that cast a
/// shadow at `point`, strongest first; angles point from the light to the
/// point (radians).
[[nodiscard]] std::vector<std::pair<float, float>> SelectLightShadowCasters(std::span<const DynamicLight> lights,
                                                                            const float point[3], int count);

}  // namespace Render::Lighting
