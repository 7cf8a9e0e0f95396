#pragma once
// Geometry of boxes with rounded corners: outlines, fills and border rings,
// for backgrounds, borders and the clip masks of rounded overflow.

#include <array>
#include <vector>

#include "RmlUi/Core/RenderInterface.h"

namespace Rml::Internal {

// Horizontal and vertical radius of each corner: top-left, top-right,
// bottom-right, bottom-left.
using CornerRadii = std::array<Vector2f, 4>;

[[nodiscard]] bool IsRounded(const CornerRadii& radii);
// Radii of a border box of `size`, scaled down together so that neighbouring
// corners never overlap.
[[nodiscard]] CornerRadii FitRadii(Vector2f size, const std::array<float, 4>& radii);
// The radii of the padding box inside a border box with `radii` and border
// widths top, right, bottom, left.
[[nodiscard]] CornerRadii InnerRadii(const CornerRadii& radii, const std::array<float, 4>& widths);
// Points around `rect`, clockwise on screen from the top-left corner; the
// same count for any radii, so that two outlines pair up into a ring.
[[nodiscard]] std::vector<Vector2f> RoundedOutline(Rectanglef rect, const CornerRadii& radii);

// Appends the inside of a convex outline / the band between two outlines
// of the same point count, in a premultiplied colour.
void AppendFill(const std::vector<Vector2f>& outline, Colourb colour, std::vector<Vertex>& vertices,
                std::vector<int>& indices);
void AppendRing(const std::vector<Vector2f>& outer, const std::vector<Vector2f>& inner, Colourb colour,
                std::vector<Vertex>& vertices, std::vector<int>& indices);
[[nodiscard]] Colourb Premultiply(Colourb colour);

}  // namespace Rml::Internal
