#pragma once
// The light direction that shades models on the CPU: a fixed vector by the
// kind of light (highlighted drawing, the castle siege map, everywhere
// else), scaled by the light mood's sun and turned toward this frame's sun
// in the world scene. Model skinning reads it when it prepares a lit model.
// Main thread only.

#include <array>

/// Set by drawing code around a highlighted draw (items shown lit from the
/// front); the model code passes it to ModelLightVector.
extern bool HighLight;

namespace Render::Lighting {

/// The model light vector (not normalised) for this frame.
[[nodiscard]] std::array<float, 3> ModelLightVector(bool highlight);

}  // namespace Render::Lighting
