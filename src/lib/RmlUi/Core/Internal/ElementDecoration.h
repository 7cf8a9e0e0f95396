#pragma once
// What the render pass draws for an element beyond background, border and
// text: its decorators, its background image and, for <img>, the image.
// Decorators are instanced when the element's `decorator` value changes
// and their element data is made again when its box or opacity changes.

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

struct ElementDecoration;

// Draws after the background and border; `origin` is the element's border
// box in context pixels and `opacity` its opacity with its ancestors'.
void RenderElementDecoration(Element& element, RenderInterface& render, Vector2f origin, float opacity);

}  // namespace Rml::Internal
