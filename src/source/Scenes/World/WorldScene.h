#pragma once
// The world scene (scene 5) as the scene manager calls it, in least form:
// its update runs the camera, its draw draws nothing. The world scene joins
// here later.
//
// Main thread only.

/// The per-frame update of scene 5.
void MoveMainScene();
/// The per-frame draw of scene 5; whether it drew.
bool RenderMainScene();
