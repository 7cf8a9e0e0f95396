#pragma once
// Lists that the wheel scrolls by whole rows (the move-command list):
// RowTops measures where each row starts, RowWheelScrollTop picks the
// scroll position a number of rows away from the row nearest to the
// current one. Main thread, after the list's layout.

#include <span>
#include <vector>

namespace Rml {
class Element;
}

namespace UI::RmlBridge {

/// The top of each visible child of `list` with a height above 0, in the
/// list's scroll coordinates (0 is the top of its content when not
/// scrolled), in document order.
[[nodiscard]] std::vector<float> RowTops(Rml::Element& list);

/// The top of the row `rows` (rounded, halves away from zero) after the
/// row nearest to `scrollTop` (the earlier on a tie), clamped to the
/// first and last row; `scrollTop` itself when there are no rows.
[[nodiscard]] float RowWheelScrollTop(std::span<const float> tops, float scrollTop, float rows);

}  // namespace UI::RmlBridge
