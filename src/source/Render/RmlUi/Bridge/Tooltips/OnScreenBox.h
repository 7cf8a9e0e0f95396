#pragma once
// Where an element's content box is drawn once the transforms of the
// element and its ancestors apply, in pixels of its context.

#include "RmlUi/Core/Types.h"

namespace Rml {
class Element;
}

namespace UI::RmlBridge::Internal {

/// The drawn content box; false for a null element, a box seen edge-on or
/// one without a positive size on both axes (outputs untouched).
bool OnScreenContentBox(Rml::Element* element, Rml::Vector2f& topLeft, Rml::Vector2f& size);

}  // namespace UI::RmlBridge::Internal
