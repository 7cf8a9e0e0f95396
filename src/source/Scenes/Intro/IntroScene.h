#pragma once
// The intro scene (scene 1): the title while the start-up data loads in
// slices over frames, then the switch to the login scene.
//
// The scene manager pumps it before each frame (PumpOrvikScene), draws it
// (OrvikScene) and ends it on the first frame of any other scene
// (EndOrvikScene); the shell also ends it when the window goes. The first
// frame that can opens the fonts' side of the title, loads the title bitmaps,
// creates the title interface and takes the basic data steps
// (OpenBasicDataSteps) plus a last step that creates every in-game window;
// later frames run the steps, at most about 33 ms a frame. When the last
// step has run the load is logged ("Startup data loaded ...", "title --
// loaded; ...") and the scene number becomes 2. Once a quit is requested (a
// fatal data error) the slice under way ends and no further one runs: the
// login scene is never reached.
//
// The bitmap table and the legacy interface are reached through IntroHooks
// (an empty hook is skipped). Main thread only.

#include <functional>
#include <vector>

#include "Data/Loading/BasicData.h"

namespace Scenes {

struct IntroHooks {
    /// Clears the legacy text input (ClearInput(1)).
    std::function<void()> clearTextInput;
    /// Loads a title bitmap: file below Data\, slot, filter (9729 linear),
    /// wrap (33071 clamp-to-edge or 10497 repeat) and the loader's two flags.
    std::function<void(const wchar_t* file, int slot, int filter, int wrap, bool, bool)> loadBitmap;
    /// Unloads a bitmap slot.
    std::function<void(int slot)> deleteBitmap;
    /// Opens and closes the batch in which the load's texture uploads go.
    std::function<void()> beginLoadBatch;
    std::function<void()> endLoadBatch;
    /// Logs the texture filtering summary under a name.
    std::function<void(const char* name)> logTextureFilteringSummary;
    /// True while the texture uploads in flight exceed the staging limit.
    std::function<bool()> uploadsOverStagingCap;
    /// The actions to run before the windows' action; empty: the basic
    /// data steps (OpenBasicDataSteps). Tests give their own.
    std::function<std::vector<Data::Loading::LoadStep>()> openBasicDataSteps;
};

/// The intro's hooks, registered at assembly.
[[nodiscard]] IntroHooks& GetIntroHooks();

/// Back to the state of a new run (no load, no title), hooks kept: for tests.
void ResetIntroForTests();

}  // namespace Scenes

/// Starts the start-up load, runs a slice of it, or leaves for the login
/// scene; nothing outside scene 1. A step's exception propagates.
void PumpOrvikScene();

/// Draws the title with the load's progress while the load runs.
void OrvikScene(void* deviceContext);

/// Discards a running load and releases the title; safe at any time.
void EndOrvikScene();
