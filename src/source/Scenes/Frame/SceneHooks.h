#pragma once
// Where the scene frame reaches parts of the client that are built later:
// the reconnects, the web sign-in, the sprite pool, the bitmap table, the
// monster pictures and the diagnostics. Each part registers its hook at
// assembly; an empty hook is skipped. Main thread only.

#include <functional>

namespace Scenes {

struct FrameSummary;

struct SceneFrameHooks {
    // Update, in the order the scene update calls them.
    std::function<void()> clearFrameSprites;       // the frame's sprite list
    std::function<void()> updateInGameReconnect;   // the in-game reconnect manager's step
    std::function<void()> updateWebSignIn;         // submits a ready login ticket
    std::function<void()> updateLoginReconnect;    // the login-scene reconnect, in scene 2
    std::function<void()> resetLoginReconnect;     // the same, in every other scene
    std::function<void()> pollMonsterPictures;     // reads the monster portrait index once
    std::function<void()> manageBitmaps;           // the bitmap cache's upkeep
    // Draw.
    std::function<void()> beginSpriteDraws;        // clears the sprites' drawn flags
    std::function<void()> beginDrawSpawnCheck;     // opens the draw-spawn diagnostics scope
    std::function<void()> endDrawSpawnCheck;       // closes it
    std::function<void(const FrameSummary&)> updateDiagnosticsOverlay;
    std::function<void()> renderReconnectDialog;   // shows or hides the reconnect dialog
};

[[nodiscard]] SceneFrameHooks& GetSceneFrameHooks();

}  // namespace Scenes
