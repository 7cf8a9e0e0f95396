#pragma once
// Hit tests for touch input on a UI context: which named touch control
// (the attribute "touch-control" on an element or one of its ancestors)
// lies under a point, and whether a point is free of windows and controls
// (nothing there, the context's root, or a document's bare background).
// Points are pixels of the context. Main (UI) thread only.

#include <string>

namespace Rml {
class Context;
}

namespace UI::RmlBridge {

/// The first non-empty "touch-control" from the element at (x, y) up
/// through its ancestors; empty when none or nothing is there.
[[nodiscard]] std::string TouchControlAt(Rml::Context& context, float x, float y);

/// True when no element is at (x, y), or it is the context's root or a
/// document itself.
[[nodiscard]] bool NoWindowOrControlAt(Rml::Context& context, float x, float y);

}  // namespace UI::RmlBridge
