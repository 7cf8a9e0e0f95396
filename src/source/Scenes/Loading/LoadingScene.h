#pragma once
// The loading scene (scene 3): one transitional frame between character
// selection and the world. Its first frame on a visit sets the world-loading
// guard, opens the loading overlay and leads into the world scene (5) in the
// same frame; the world itself is loaded by the world scene's map loading.
//
// Main thread only.

#include <functional>

/// The loading frame's draw: entry work once per visit, a cleared frame, the
/// switch to the world scene.
void LoadingScene(void* deviceContext);

/// The same switch on a frame that is not drawn: the entry work without the
/// overlay, then the switch.
void AdvanceLoadingSceneWithoutDrawing();

namespace Scenes::Loading {

/// What the loading frame reaches in parts built elsewhere.
struct LoadingSceneHooks {
    std::function<void()> renderReconnectDialog;  ///< the reconnect dialog, drawn on the frame
};
[[nodiscard]] LoadingSceneHooks& GetLoadingSceneHooks();

/// Opens and closes the overlay document "loading.rml" of the active theme
/// for ShowLoadingSceneOverlay / HideLoadingSceneOverlay. Called once at
/// start-up, before the first frame.
void InstallLoadingOverlay();

/// The world-loading guard's value while the world scene waits to be
/// joined: the world is drawn only at 30 or below.
inline constexpr int kLoadingWorldHold = 9999999;

}  // namespace Scenes::Loading
