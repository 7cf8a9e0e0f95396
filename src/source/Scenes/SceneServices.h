#pragma once
// The scene flags other subsystems read and reset, and the loading-screen
// overlay as the connection flow asks it.

#include <array>
#include <functional>

/// The five scene-init flags in one block, each also reached through its own
/// pointer: the login, loading, character and world scenes were built, and
/// the world scene draws. A flag is set by whoever creates that scene's
/// resources and cleared by whoever releases them; leaving the world for the
/// login or character scene clears them all. All false at start.
extern std::array<bool, 5> g_sceneInit;
extern bool* const InitLogIn;
extern bool* const InitLoading;
extern bool* const InitCharacterScene;
extern bool* const InitMainScene;
extern bool* const EnableMainRender;

/// The selected character slot, -1 at start; SelectedHero points at it.
extern int g_characterSelection;
extern int* const SelectedHero;

/// The world-loading guard: non-zero while a map change waits for its world
/// to load; a refused map-server change lowers it to 0.
extern int LoadingWorld;

/// Closes the loading-screen overlay when it is open. Main thread.
void HideLoadingSceneOverlay();
/// Opens the overlay when it is not open: the loading frame, and the frame
/// body while a map load runs long. Without a document (no UI yet, a missing
/// file) nothing opens and the next call tries again.
void ShowLoadingSceneOverlay();
[[nodiscard]] bool IsLoadingSceneOverlayOpen();

/// How the overlay's document is opened and closed; the loading scene
/// installs them at start-up. `open` answers whether a document is shown.
struct LoadingOverlayDocument {
    std::function<bool()> open;
    std::function<void()> close;
};
/// Installs the document's hooks; empty hooks remove them.
void SetLoadingOverlayDocument(LoadingOverlayDocument document);
