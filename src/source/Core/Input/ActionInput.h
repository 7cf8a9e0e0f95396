#pragma once
// The shell's routing of one SDL input event to the UI and the game.
//
// For each event the shell calls RouteActionInput once. Input events of the
// game window are offered to the UI first (UiRouting.h); what the UI leaves
// to the game updates the key table (KeyState.h), the legacy mouse globals
// (LegacyMouse.h) and the mouse look. A few things reach the game whatever
// the UI says: cursor movement, releases of what the game holds, and the
// right-button cases of PassesRightButtonToGame. Main thread only.

#include <functional>

union SDL_Event;
struct SDL_Window;

namespace Core::Input {

/// Calls into parts of the client that the shell does not link; an empty
/// member means the part is absent and is skipped.
struct ActionInputHooks {
    /// The PvP mode's key hook: SDL scancode and repeat flag, for every
    /// key-down event after the UI saw it, whether or not the UI used it.
    std::function<void(int scancode, bool repeat)> pkModeKeyDown;
    /// The PvP mode's mouse hook, for every button press before the UI.
    std::function<void()> pkModeMouseButtonDown;
    /// Present while the HUD party list exists: whether a member card is
    /// hovered for a member skill.
    std::function<bool()> partyCardHoveredForMemberSkill;
};

/// Replaces the hooks.
void SetActionInputHooks(ActionInputHooks hooks);

/// Whether a right-button event reaches the game although the pointer may be
/// over the UI: a release while the game holds the right button, or a press
/// while a party-list member card is hovered for a member skill. False for
/// other events and buttons.
[[nodiscard]] bool PassesRightButtonToGame(const SDL_Event& event);

/// Routes one event (see the header comment). `window` is the game window;
/// key and button events of other windows are ignored. Returns whether the
/// game acted on the event.
bool RouteActionInput(SDL_Event& event, SDL_Window* window);

/// Clears the hooks and the wheel remainder: for tests.
void ResetActionInputForTests();

}  // namespace Core::Input
