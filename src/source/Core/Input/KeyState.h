#pragma once
// The key and button state that the game sees.
//
// Fed by the event routing (ActionInput.h) with the events the UI left to
// the game, plus virtual holds from touch controls. Codes are virtual keys
// (VirtualKeys.h). Main thread only.

namespace Core::Input {

/// Whether `virtualKey` is down now: a virtual hold counts first, then the
/// mouse buttons for 1, 2 and 4, either side's Shift, Ctrl or Alt for 16, 17
/// and 18, else the keyboard. False for codes outside 0..255.
[[nodiscard]] bool IsKeyDown(int virtualKey);

/// Whether `virtualKey` (a key or mouse button) went down since the last
/// ClearPressEdges(). Key repeats do not count.
[[nodiscard]] bool WentDown(int virtualKey);

/// Marks a virtual key held or released whatever the keyboard does; codes
/// outside 0..255 are ignored.
void SetVirtualKeyHeld(int virtualKey, bool held);

/// Clears the per-frame edges: keys and buttons that went down, the legacy
/// release flags (MouseLButtonPop, MouseRButtonPop) and the frame's
/// MouseWheel. Called by the scene at the end of every frame.
void ClearPressEdges();

/// Records a key or button going down (`repeat`: a key repeat, no new edge)
/// or up as the game sees it.
void PressKey(int virtualKey, bool repeat);
void ReleaseKey(int virtualKey);

/// Releases every key and button: the window lost the focus and will not
/// report the releases.
void ReleaseAllKeys();

/// Left-button events since the last call, for CInput::Update: whether the
/// button went down and whether it was double-clicked; both are cleared.
struct LeftButtonEvents {
    bool wentDown = false;
    bool doubleClicked = false;
};
[[nodiscard]] LeftButtonEvents TakeLeftButtonEvents();

/// Notes a left-button press with SDL's click count (2 for a double click).
void NoteLeftButtonPress(int clicks);

/// Clears every key, hold and edge: for tests.
void ResetKeyStateForTests();

}  // namespace Core::Input
