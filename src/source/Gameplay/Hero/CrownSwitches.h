#pragma once
// The castle's crown switch lines shown while the hero stands at a crown
// switch: the packet handlers hold the switch state, the HUD collects the
// two lines each frame. Main thread only.

#include <array>
#include <string>

/// Holds the two lines of the crown switches (empty: that switch is not held).
void SetCrownSwitchLines(std::wstring first, std::wstring second);
/// Drops the held crown switch state.
void ClearCrownSwitchLines();
/// Writes the held lines into `lines`; nothing when no switch is held.
void CollectCrownSwitchLines(std::array<std::wstring, 2>& lines);
