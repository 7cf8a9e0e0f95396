#pragma once
// Where an element is really drawn on screen when transforms (scale,
// translate, animations) apply to it or its ancestors: windows use it to
// draw 3D items, portraits and grids into document boxes and to anchor
// tooltips. Coordinates are pixels of the UI context. A degenerate or
// edge-on transform makes the functions return false with the outputs
// untouched (DrawnScale then gives 1). Main (UI) thread only.

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Types.h"

namespace Rml {
class Element;
}

namespace UI::RmlBridge {

/// The drawn top-left and size of the element's `area`; true only when the
/// size is positive on both axes.
bool DrawnBox(const Rml::Element* element, Rml::BoxArea area, Rml::Vector2f& topLeft, Rml::Vector2f& size);
/// DrawnBox of the content area.
bool DrawnContentBox(const Rml::Element* element, Rml::Vector2f& topLeft, Rml::Vector2f& size);
/// The drawn top-left of the border area, without a size test.
bool DrawnTopLeft(const Rml::Element* element, Rml::Vector2f& topLeft);
/// Drawn border width over layout border width; 1 when either is unknown.
[[nodiscard]] float DrawnScale(const Rml::Element* element);

namespace Internal {

/// The axis-aligned box around the element's four drawn border corners;
/// false when the element has no usable transform chain.
bool DrawnBorderBounds(const Rml::Element* element, Rml::Vector2f& min, Rml::Vector2f& max);

}  // namespace Internal

}  // namespace UI::RmlBridge
