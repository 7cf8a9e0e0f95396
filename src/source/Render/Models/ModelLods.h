#pragma once
// Choosing a glTF-replaced model's level of detail from its height on
// screen, with hysteresis: a model drops to a coarser level as soon as it is
// smaller than a threshold and returns to a finer one only when it is larger
// by the hysteresis margin. Pure functions: any thread.

#include <span>

#include "Data/Models/ModelFileSettings.h"

namespace Render::Models {

/// Fraction of the window height the projected rows span; 1.0 when there
/// are no rows, not every corner projected, or the height is not positive.
[[nodiscard]] float ScreenHeightFraction(std::span<const float> rows, bool allProjected, float windowHeight);

/// The level to draw: `current` is last frame's level, `levelCount` the
/// model's levels including level 0.
[[nodiscard]] int SelectLod(float fraction, int current, const Data::Models::LodSettings& settings, int levelCount);

}  // namespace Render::Models
