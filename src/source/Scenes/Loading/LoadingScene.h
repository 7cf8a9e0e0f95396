#pragma once
// The loading scene (scene 3, one transitional frame) as the scene manager
// calls it, in least form: the frame leads into the world scene at once.
// The loading screen and overlay join here later.
//
// Main thread only.

/// The loading frame: switches to the world scene.
void LoadingScene(void* deviceContext);

/// The loading frame's advance on a frame that is not drawn.
void AdvanceLoadingSceneWithoutDrawing();
