#pragma once
// What the connection flow asks of the scene layer, so far kept as state:
// the loading-screen overlay and the per-scene initialised flags.

#include <array>

/// One flag per scene number (0 to 5): the scene ran its first-frame set-up.
extern std::array<bool, 6> g_sceneInit;

/// Closes the loading-screen overlay when it is open. Main thread.
void HideLoadingSceneOverlay();
/// The overlay's owner opens it while a map load runs long.
void ShowLoadingSceneOverlay();
[[nodiscard]] bool IsLoadingSceneOverlayOpen();
