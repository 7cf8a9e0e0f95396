#pragma once
// The navigation hub: one panel with tabs for the item shop, the market,
// the jewel bank, invasions and events and the party finder. So far only
// its tab toggle, which records the tabs asked for; the panel itself joins
// later. Main thread only.

#include <vector>

namespace UI::Hub {

/// The hub's tabs by number.
enum class Tab : int {
    ItemShop = 0,
    Market = 1,
    JewelBank = 2,
    Events = 3,
    PartyFinder = 5,
};

/// Opens the hub on `tab`, or closes it when that tab shows; true when the
/// hub acted (false when it refuses, for example before the world scene).
bool ToggleTab(int tab);

/// The tabs asked for since the last reset, oldest first.
[[nodiscard]] const std::vector<int>& ToggledTabs();
/// Makes later toggles report `acts`; for tests and the scenes that
/// refuse the hub.
void SetTogglesAct(bool acts);
/// Forgets the asked tabs and lets toggles act again.
void ResetToggles();

}  // namespace UI::Hub
