#pragma once
// The login scene (scene 2) as the scene manager calls it, in least form:
// building it builds the scene's windows (CSceneUICoordinator), its update
// runs the camera, its draw draws nothing. The login screen joins here later.
//
// Main thread only.

/// Builds the login scene; the scene manager calls it once on entry.
void CreateLogInScene();
/// The per-frame update of scene 2.
void NewMoveLogInScene();
/// The per-frame draw of scene 2; whether it drew.
bool NewRenderLogInScene(void* deviceContext);

namespace Scenes::LoginOverlay {

/// Hides the login overlay while the login scene is not current.
void HideOutsideLoginScene();

}  // namespace Scenes::LoginOverlay
