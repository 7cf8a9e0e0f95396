#pragma once
// Operations over a CameraState: the view for a viewport, its hand-over to
// the renderer, screen rays, projections and the depth-buffer test.
//
// Screen positions in UI units are in the virtual 640 x 480 screen; window
// pixels have y down unless a function says otherwise. Main thread only.

struct CameraState;

namespace CameraProjection {

/// Recomputes the view matrix (with pitch left out for a top view), the
/// viewport centre and the per-pixel slopes for the viewport (sizes below 1
/// count as 1).
void UpdateView(CameraState& state, int x, int y, int width, int height);

/// Loads the perspective (reaching 1.4 times the far plane) and the view
/// matrix into the renderer.
void ApplyView(const CameraState& state, int width, int height);

/// Width over height of the world as drawn: the world viewport's in the world
/// scene, else the window's.
[[nodiscard]] float WorldAspectRatio();

/// Makes the rectangle (window pixels) the renderer's viewport and scissor.
void SetViewport(int x, int y, int width, int height);

/// The world ray under a screen point (UI units): writes its origin, the
/// eye, into MousePosition and its end point, `farPlane` (useFar) or 2000
/// units along the ray, into `out`.
void ScreenToWorldRay(const CameraState& state, int screenX, int screenY, float out[3], bool useFar);

/// Projects into the virtual 640 x 480 screen. A point at the eye's depth
/// gives a point far off the screen.
void WorldToScreen(const CameraState& state, const float point[3], int& x, int& y);

/// Projects into window pixels; false (outputs untouched) for points at or
/// behind the eye.
[[nodiscard]] bool WorldToWindowPixel(const CameraState& state, const float point[3], float& x, float& y);

/// The view-space position and the window pixel with y up. A point at the
/// eye's depth gives a pixel far off the window.
void TransformPosition(const CameraState& state, const float point[3], float viewSpace[3], int& x, int& y);

/// Whether the point lies in front of the depth already drawn; false outside
/// the current viewport (without reading the depth buffer).
[[nodiscard]] bool TestDepthBuffer(const CameraState& state, const float point[3]);

/// The renderer's current model-view matrix, out[row][column].
void GetOpenGLMatrix(float out[4][4]);

}  // namespace CameraProjection
