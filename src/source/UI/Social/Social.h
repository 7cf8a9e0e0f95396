#pragma once
// The social windows' state (friend window, friend list, letter list), so
// far its reset.

/// The legacy id of the window under the mouse (0 none): cleared at the
/// start of every scene update, set by the legacy windows.
extern int g_dwMouseUseUIID;

namespace UI::Social {

/// Resets the friend window, the friend list and the letter list. Main thread.
void Reset();
/// How often the state was reset since the start of the process.
[[nodiscard]] int ResetCount();

}  // namespace UI::Social
