#pragma once
// The siege window, so far the reset of its mini map.

namespace UI::Siege {

/// Resets the siege window's mini map. Main thread.
void ResetMiniMap();
/// How often the mini map was reset since the start of the process.
[[nodiscard]] int MiniMapResets();
/// Makes sure the hero has a mark on the siege mini map.
void EnsureLocalPlayerMiniMap();
/// How often that was asked since the start of the process.
[[nodiscard]] int LocalPlayerMiniMapChecks();

}  // namespace UI::Siege
