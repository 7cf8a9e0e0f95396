#pragma once
// The scene manager: the scene number and one scene frame.
//
// The shell's frame body calls PrepareSceneBeforeFrame before the renderer's
// begin-frame (it pumps the intro and builds the login or character scene on
// first need), then RenderScene between begin-frame and end-frame, unless a
// map load shows its overlay. RenderScene updates the current scene
// (UpdateSceneAt) and draws according to the result (DrawScene): the clear
// colour per world, the scene's own draw, the dynamic lights, the
// diagnostics, the connection watch and, in the world, ambient sound and
// music; every frame ends with the input's press edges cleared.
//
// Scenes: 1 intro, 2 login, 3 loading (one frame), 4 character selection,
// 5 world (SceneFlag, Core/Shell/SceneState.h); 1 from the first frame.
// Main thread only; only the update of scenes 2, 4 and 5 catches standard
// exceptions (reported as "Exception in RenderScene: ..." and the frame not
// drawn).

#include <cstdint>

namespace Core {
struct FrameSteps;
}

/// The result of a scene update and the input of the draw.
enum class SceneUpdate : std::uint8_t {
    Failed = 0,   // the update threw a standard exception (already reported)
    None = 1,     // the scene number is not 1 to 5
    Intro = 2,    // the intro scene is current
    Loading = 3,  // the loading scene is current
    Updated = 4,  // the login, character or world scene was updated
    Quit = 5,     // updated, but the quit was requested
};

/// A slow light pulse of the world: sin(WorldTime * 0.004) * 0.15 + 0.6.
extern float g_Luminosity;
/// The frame of the animated water texture, 0..31; one step per 40 ms.
extern int WaterTextureNumber;
/// The frame's clear colour with alpha 1, shared with the renderer state.
extern float FogColor[4];
/// Set by the connection watch when the server closed the game connection
/// for good; the next update takes the client back to the login scene.
extern bool g_sessionTeardown;

/// Pumps the intro; then ends it and builds the login or character scene
/// when that is due.
void PrepareSceneBeforeFrame();

/// One scene frame: DrawScene of UpdateScene. The device context is passed
/// on to the scenes, which do not use it.
void RenderScene(void* deviceContext);

/// UpdateSceneAt with the world timer's elapsed milliseconds.
SceneUpdate UpdateScene();

/// Updates the current scene for a frame at `timeMs` (world timer).
SceneUpdate UpdateSceneAt(double timeMs);

/// The input scan, the scene's move step, the overlay widgets and the
/// screenshot pump.
void UpdateSceneState();

/// Draws according to the update's result, then clears the press edges.
void DrawScene(void* deviceContext, SceneUpdate update);

/// The bookkeeping of an updated frame that is not drawn.
void SkipSceneDraw(SceneUpdate update);

/// The notices, banners and the scene's windows, drawn near the end of the
/// login, character and world scenes' draws.
void RenderInfomation();

namespace Scenes {

/// Registers PrepareSceneBeforeFrame and RenderScene in the frame body's
/// steps, and the start-up step that makes the intro the first scene (and
/// ends it at shutdown). A standard exception that leaves a scene frame is
/// reported, shown and ends the client. Main thread, once, during assembly.
void InstallSceneFrame(Core::FrameSteps& steps);

/// The frame globals back to their start values: for tests.
void ResetSceneFrameForTests();

}  // namespace Scenes
