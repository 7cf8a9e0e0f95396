#pragma once
// The transform and transform-origin properties: parsing their text into a
// matrix, the matrix an element applies to its own subtree, and mapping
// window points back through it.

#include <optional>
#include <string_view>

#include "RmlUi/Core/Matrix4.h"

namespace Rml::Internal {

// What lengths in a transform resolve against.
struct TransformUnits {
  Vector2f box;            // border box size, for percentages
  float font_size = 16.0f;  // em
  float root_font_size = 16.0f;  // rem
  float dp_ratio = 1.0f;
  Vector2f viewport;       // vw, vh
};

// Parses a transform value: a list of translate(X|Y|Z|3d), scale(X|Y|Z|3d),
// rotate(X|Y|Z), skew(X|Y), matrix, matrix3d and perspective functions,
// applied left to right. "none" and the empty text give the identity;
// nullopt for text that does not parse.
[[nodiscard]] std::optional<Matrix4f> ParseTransform(std::string_view text, const TransformUnits& units);
// Parses transform-origin ("left top", "50% 20px", "center", up to a third
// length for z) into an offset from the border box's top-left. The empty
// text gives the centre; nullopt for text that does not parse.
[[nodiscard]] std::optional<Vector4f> ParseTransformOrigin(std::string_view text, const TransformUnits& units);

// The matrix `element` applies to itself and its subtree, in untransformed
// context pixels, when its border box's top-left lies at `border_origin`.
// False (and `out` untouched) when the element has no transform or its text
// does not parse.
bool LocalTransform(const Element& element, Vector2f border_origin, Matrix4f& out);
// Moves `point`, in the space `element`'s own transform maps to, onto the
// element's untransformed plane, its border box's top-left lying at
// `border_origin`. True with the point unchanged when the element has no
// transform; false when the point cannot be mapped.
bool ProjectThroughElement(const Element& element, Vector2f border_origin, Vector2f& point);
// Moves `point`, given in the space a transform maps to, back onto the
// transformed plane (z = 0) of the space it maps from. False when the plane
// is seen edge-on or the matrix cannot be inverted.
bool ProjectPoint(const Matrix4f& transform, Vector2f& point);

}  // namespace Rml::Internal
