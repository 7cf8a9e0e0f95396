#pragma once
// The character scene (scene 4) as the scene manager calls it, in least
// form: building it builds the scene's windows (CSceneUICoordinator) and
// loads its backdrop world (74) at once, its update runs the camera, its
// draw draws nothing. The character selection joins here later.
//
// Main thread only.

/// Builds the character scene; the scene manager calls it once the
/// character list arrived.
void CreateCharacterScene();
/// The per-frame update of scene 4.
void NewMoveCharacterScene();
/// The per-frame draw of scene 4; whether it drew.
bool NewRenderCharacterScene(void* deviceContext);
