#pragma once
// The siege window, so far the reset of its mini map.

namespace UI::Siege {

/// Resets the siege window's mini map. Main thread.
void ResetMiniMap();
/// How often the mini map was reset since the start of the process.
[[nodiscard]] int MiniMapResets();

}  // namespace UI::Siege
