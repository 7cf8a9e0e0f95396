#pragma once
// Hints written in mark-up: any element's "data-hint" shows as a compact
// button hint in the shared tooltip while the mouse is over the element or
// anything inside it, centred above the element, else below it and clear
// of the pointer. The runtime hook runs Update once per frame for the main
// context, after the tooltip's expiry. Main (UI) thread only.

#include <string>
#include <vector>

namespace Rml {
class Context;
}

namespace UI::RmlBridge::DocumentHints {

/// The per-frame step: shows the hint of the hovered element (or its
/// nearest hinted ancestor), or hides this step's own tooltip.
void Update(Rml::Context& context);

/// The hint's lines: the text split at every line feed, empty pieces kept.
[[nodiscard]] std::vector<std::string> HintLines(const std::string& text);

/// The tooltip owner these hints show under.
[[nodiscard]] const void* Owner();

}  // namespace UI::RmlBridge::DocumentHints
