#pragma once
// The legacy text list shown as the themed tooltip. Item, skill and hint
// code writes its lines into the three process-wide arrays below and asks
// for them to be shown for an owner (an opaque token); only that owner (or
// none) hides them again. Item information uses ItemInfoOwner and is
// refreshed every frame. Main thread only.

#include <cstdint>

#include "Engine/Items/TooltipRows.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"

namespace UI::Tooltip {

inline constexpr int kTextListLines = Engine::Items::kTooltipRows;
inline constexpr int kTextListWidth = Engine::Items::kTooltipRowChars;

enum Placement : std::int32_t { Below = 0, Above = 1 };

/// Shows the first `count` entries (clamped to 0..98) of the list, centred
/// on (x, y) in window pixels, above or below it. An empty first entry or
/// a count of 0 leaves the tooltip as it was.
void ShowLegacyTextList(int count, float x, float y, Placement placement, const void* owner);
/// What ShowLegacyTextList asks the themed tooltip for.
[[nodiscard]] UI::RmlBridge::Tooltip::Config LegacyTextListConfig(int count, float x, float y, Placement placement,
                                                                  const void* owner);
/// Hides the tooltip when no owner or `owner` shows it.
void HideLegacyTextList(const void* owner);
/// The item-information owner: the same address on every call.
[[nodiscard]] const void* ItemInfoOwner();

/// The tooltip colour of a legacy colour code; 0 for unknown codes.
[[nodiscard]] std::int32_t LineColorOfLegacyCode(int code);

}  // namespace UI::Tooltip
