#pragma once
// An item definition's description lines written into the tooltip row
// table: each line whose levels and conditions hold is written for the
// item, wrapped to 200 pixels, within a row budget the caller shares
// between lines. Main thread.

#include <functional>

struct ItemTooltipValues;

namespace Data::Items {
struct ItemDefinition;
struct ItemDescriptionLine;
}  // namespace Data::Items

namespace Engine::Items {

/// Width in pixels of `count` characters; empty: MeasureItemTooltipText.
using TooltipTextMeasure = std::function<int(const wchar_t* text, int count)>;

inline constexpr int kDescriptionWrapWidth = 200;

/// Writes the line's rows (a blank row for an empty or missing text) while
/// TextNum stays below min(TextNum at the start + budget, 98); `budget`
/// drops by the rows written.
void WriteItemDescriptionLine(const Data::Items::ItemDefinition& definition,
                              const Data::Items::ItemDescriptionLine& line, int level, const ItemTooltipValues& values,
                              int& budget, const TooltipTextMeasure& measure);
/// Every description line of the definition whose after-options mark equals
/// `afterOptions`, in order, sharing `budget`.
void WriteItemDescriptionLines(const Data::Items::ItemDefinition& definition, int level,
                               const ItemTooltipValues& values, bool afterOptions, int& budget,
                               const TooltipTextMeasure& measure);

/// The width of a tooltip text: the installed measure, else an estimate of
/// 6 pixels a character (until the text drawing installs its own).
[[nodiscard]] int MeasureItemTooltipText(const wchar_t* text, int count);
/// Installs the measure MeasureItemTooltipText calls; an empty one removes it.
void SetItemTooltipTextMeasure(TooltipTextMeasure measure);

}  // namespace Engine::Items
