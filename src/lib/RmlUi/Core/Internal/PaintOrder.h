#pragma once
// The order children are drawn in: positioned ones with a negative z-index,
// static ones, then the other positioned ones by z-index (auto counts as 0);
// ties keep document order. Hit tests walk it backwards.

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

// Fills `out` with `element`'s shown children (text nodes included) in paint order.
void PaintOrder(const Element& element, ElementList& out);
// True when a positioned child sets a z-index; otherwise the paint order is
// simply static children, then positioned ones, each in document order.
[[nodiscard]] bool HasZIndex(const Element& element);

}  // namespace Rml::Internal
