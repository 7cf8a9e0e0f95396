#pragma once
// The login scene (scene 2): the backdrop picture, the version and notice
// texts and the login windows, over which the player picks a server and
// logs in. The scene manager builds it once on entry (CreateLogInScene),
// calls NewMoveLogInScene every frame and NewRenderLogInScene for each
// drawn frame. Once the game server accepts the login (protocol state 20)
// the update asks for the character list and switches to scene 4 in the
// same frame.
//
// Main thread only.

#include <functional>

#include "Platform/Assets/AssetHooks.h"
#include "Scenes/Login/SceneSteps.h"

/// Builds the login scene: every step of the browser list in order.
void CreateLogInScene();
/// Runs one build step; other numbers do nothing.
void RunLoginSceneStep(vaar::loading::LoginSceneStep step);
/// The per-frame update of scene 2.
void NewMoveLogInScene();
/// The per-frame draw of scene 2; whether it drew (the scene is built).
bool NewRenderLogInScene(void* deviceContext);
/// Asks for the login music (the credits theme while the credits show).
void PlayLogInSceneMusic();
/// The music file PlayLogInSceneMusic asks for now.
[[nodiscard]] const char* LogInSceneMusicFile();
/// True when all 13 login window bitmaps are in the bitmap table; each
/// missing slot is logged.
[[nodiscard]] bool LoginWindowBitmapsLoaded();
/// The files one build step reads, without building anything else; empty
/// for a step that loads nothing, and for the windows step while their
/// bitmaps are missing.
[[nodiscard]] vaar::assets::AssetCensusResult CensusLoginSceneStep(vaar::loading::LoginSceneStep step);

namespace Scenes::Login {

/// What the login scene reaches in parts that depend on it or are built
/// later; an empty hook is skipped.
struct LoginSceneHooks {
    std::function<void()> renderInformation;  ///< the information layer (notices, scene windows)
    std::function<void()> loginSucceeded;     ///< the account sign-in hears of an accepted login
};
[[nodiscard]] LoginSceneHooks& GetLoginSceneHooks();

/// The login window bitmap slots, in order.
[[nodiscard]] std::span<const int> LoginBitmapSlots();

}  // namespace Scenes::Login
