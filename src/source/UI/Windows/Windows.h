#pragma once
// Which windows show, by window id. Only the state is kept: nothing here
// draws a window.

namespace UI::Windows {

void Show(int windowId);
/// Hides that window; nothing for a window that does not show. Main thread.
void Hide(int windowId);
[[nodiscard]] bool IsVisible(int windowId);
/// Re-initialises the legacy UI manager's panels.
void ResetLegacyPanels();
/// How often the legacy panels were re-initialised since the start of the process.
[[nodiscard]] int LegacyPanelResets();

}  // namespace UI::Windows
