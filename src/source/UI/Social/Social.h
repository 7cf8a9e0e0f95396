#pragma once
// The social windows' state (friend window, friend list, letter list), so
// far its reset.

namespace UI::Social {

/// Resets the friend window, the friend list and the letter list. Main thread.
void Reset();
/// How often the state was reset since the start of the process.
[[nodiscard]] int ResetCount();

}  // namespace UI::Social
