#pragma once
// Who owns the screen-edge side tabs this frame: the phone controls (on the
// phone layout) or a side panel that takes the screen edge. HUD overlays on
// the same edge ask before they show. Main thread.

namespace UI::SideTabs {

/// True while the side tabs belong to the phone controls.
[[nodiscard]] bool TabsGivenToPhoneControls();
/// True while a side panel takes the screen edge.
[[nodiscard]] bool EdgeTakenNow();

/// Set by the phone controls when they take or give back the side tabs.
void SetTabsGivenToPhoneControls(bool given);
/// Set by the side panels when they take or leave the screen edge.
void SetEdgeTaken(bool taken);

}  // namespace UI::SideTabs
