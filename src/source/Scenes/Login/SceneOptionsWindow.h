#pragma once
// The options window (interface id 37) in the login and character scenes,
// where the window system does not run: the scene drives it itself while it
// is shown. Main thread only.

namespace Scenes {

/// Runs the options window's mouse and key events and update while it is
/// shown; true when it is shown (the caller then draws it).
bool UpdateSceneOptionsWindow();
/// Draws the options window while it is shown.
void RenderSceneOptionsWindow();

}  // namespace Scenes
