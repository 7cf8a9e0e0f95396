#pragma once
// The legacy engine's 3D drawing windows: a rectangle of the window set up
// for 3D drawing with the camera's projection (g_Camera), fog and the
// legacy render state, and the camera functions that nested views use.
//
// Each BeginOpengl, BeginOpenglPhysical or BeginOpenglForTarget saves both
// matrices once and must be matched by one EndOpengl. Main thread only.

/// A window given in legacy UI units (converted and truncated to pixels).
void BeginOpengl(int x, int y, int width, int height);
/// A window in window pixels; sizes of 0 or less become 1.
void BeginOpenglPhysical(int x, int y, int width, int height);
/// Makes the rectangle the 3D drawing window: its origin, the renderer's
/// viewport and scissor.
void SetRenderViewport(int x, int y, int width, int height);
/// Prepares 3D drawing for a target of that size (sizes of 0 or less become
/// 1): saves both matrices, loads the camera's projection and view, puts
/// renderer and legacy cache into opaque depth-tested drawing (blending
/// left as it was), and sets the fog from FogEnable and the camera's far
/// distance.
void BeginOpenglForTarget(int width, int height);
/// Restores the model-view, then the projection matrix; the matrix mode is
/// left at projection.
void EndOpengl();

/// Multiplies the perspective onto the current matrix and stores in
/// g_Camera what the mouse ray needs: the per-pixel slopes and the centre
/// of the 3D drawing window.
void gluPerspective2(float fieldOfViewY, float aspect, float zNear, float zFar);
/// One saved copy (not a stack) of what a nested view overwrites: the view
/// matrix, the slopes, the centre and MousePosition.
void SaveCameraPerspective();
void RestoreCameraPerspective();
/// Recomputes the camera's view for a rectangle in legacy UI units.
void UpdateCameraView(int x, int y, int width, int height);
