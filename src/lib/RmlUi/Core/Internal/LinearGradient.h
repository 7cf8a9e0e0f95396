#pragma once
// Linear gradients drawn as meshes: the box is cut into bands between the
// colour stops, and vertex colours carry the blend exactly, so no shader
// is needed.

#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Geometry.h"

namespace Rml::Internal {

struct ColourStop {
  Colourb colour;
  // Along the gradient line: a fraction of its length or pixels; neither
  // spreads the stop evenly between its neighbours.
  std::optional<float> fraction;
  std::optional<float> pixels;
};

struct LinearGradient {
  float angle = 3.14159265f;  // radians; 0 points up, pi/2 right (CSS)
  std::vector<ColourStop> stops;
};

// Reads "[<angle> | to <side> [<side>],] <colour> [<position>{1,2}], ...";
// at least two stops; positions are percentages or pixels. nullopt when
// malformed.
[[nodiscard]] std::optional<LinearGradient> ParseLinearGradient(std::string_view text);

// The gradient over a box at `origin` of `size`, faded by `opacity`.
[[nodiscard]] Mesh BuildGradientMesh(const LinearGradient& gradient, Vector2f origin, Vector2f size, float opacity);

}  // namespace Rml::Internal
