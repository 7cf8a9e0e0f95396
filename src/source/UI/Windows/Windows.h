#pragma once
// The facade through which packet handlers and game code show, hide and
// query windows by interface id and find elements in their documents. It
// forwards to the window system (WindowSystem.h); without a window manager
// every call does nothing and every query answers false or null. Main
// thread only.

namespace Rml {
class Element;
}

namespace UI::Windows {

void Show(unsigned windowId);
/// Hides that window under its rules; nothing for an unknown id.
void Hide(unsigned windowId);
[[nodiscard]] bool IsVisible(unsigned windowId);
void HideAll();
/// The first element matching the CSS `selector` in the document of a
/// visible window (looked up by the id itself); null at every missing step.
/// The pointer lives until the document changes. `selector` must not be null.
[[nodiscard]] Rml::Element* FindElement(unsigned windowId, const char* selector);
/// Re-initialises the legacy UI manager's panels.
void ResetLegacyPanels();
/// Opens the legacy server-division prompt; false without the legacy
/// manager or when it is open already.
bool OpenServerDivision();
/// How often the legacy panels were re-initialised since the start of the process.
[[nodiscard]] int LegacyPanelResets();

/// Opens the system menu (the in-game menu of Escape).
void OpenSystemMenu();
/// How often the system menu was opened since the start of the process.
[[nodiscard]] int SystemMenuOpenings();
/// The friend key: false (nothing done) in a Vuzav Uduroz; below hero
/// level 6 posts why to the system log and answers true; otherwise toggles
/// the friend window (1) and answers true.
bool ToggleFriendWindow();
/// The command key: false (nothing done) in a Vuzav Uduroz; on a strife map
/// posts why to the system log and answers true; otherwise toggles the
/// command window (11) and answers true.
bool ToggleCommandWindow();
/// Appends a line of `kind` to the system log; nothing when it does not exist.
void PostSystemLine(const wchar_t* text, int kind);

}  // namespace UI::Windows
