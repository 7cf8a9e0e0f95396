#pragma once
// Where a text field's characters sit after layout: the caret, the
// selection and the composition, scrolling the caret into view, and
// drawing them over the field's text.

#include "RmlUi/Core/Types.h"

namespace Rml {
class ElementFormControlInput;
}

namespace Rml::Internal {

// Top of the caret before character `index`, from the field's border box
// (before the field's own scroll), and the height of its line.
struct CaretPlace {
  Vector2f position;
  float height = 0.0f;
};

[[nodiscard]] CaretPlace LocateCaret(const ElementFormControlInput& field, int index);

// The caret index nearest `point` (from the field's border box, before its
// scroll): the line under the point, then the nearer side of the character.
[[nodiscard]] int CaretIndexAt(const ElementFormControlInput& field, Vector2f point);

// Scrolls the field (horizontally for one line, vertically for a textarea)
// so the caret lies inside its padding box. Needs a current layout.
void KeepCaretVisible(ElementFormControlInput& field);

// Seconds the caret stays shown, then hidden, in its blink.
inline constexpr double kCaretBlinkHalfPeriod = 0.5;

// Draws the field's selection and composition, and its caret while shown,
// over its text. `children_origin` is where the field's children are
// painted: its border-box origin in context pixels minus its scroll.
void PaintFieldOverlay(RenderInterface& render, ElementFormControlInput& field, Vector2f children_origin,
                       float opacity);

}  // namespace Rml::Internal
