#pragma once
// Where the pointer is, for windows' per-frame mouse updates: over a
// document or element (by the context's hover element), within an element
// (by its own hit test, its transforms applied), and where it lies inside
// one. The pointer is the window mouse position the client's input keeps
// (window pixels, which are the main context's pixels).
//
// Every test answers false for a null element or a missing, hidden or
// context-less document. Main thread.

#include "RmlUi/Core/Types.h"

namespace Rml {
class Element;
class ElementDocument;
}  // namespace Rml

namespace UI::RmlBridge {

/// True when the context's hover element lies inside `document`; false over
/// the document's own background (the document itself is the hover element).
[[nodiscard]] bool IsPointerOver(Rml::ElementDocument* document);

/// True when `element` is the hover element or one of its ancestors.
[[nodiscard]] bool IsPointerOver(Rml::Element* element);

/// True when `point` (window pixels) falls within `element`, seen through
/// its transforms; false for an element that is not visible.
[[nodiscard]] bool IsPointWithin(Rml::Element* element, Rml::Vector2f point);

/// IsPointWithin at the window mouse position.
[[nodiscard]] bool IsPointerWithin(Rml::Element* element);

/// The window mouse position relative to `element`'s border box, in its
/// untransformed space; false (out untouched) when the element is not
/// visible or the position cannot be projected. Does not test that the
/// point lies inside the element.
[[nodiscard]] bool PointerIn(Rml::Element* element, Rml::Vector2f& out);

}  // namespace UI::RmlBridge
