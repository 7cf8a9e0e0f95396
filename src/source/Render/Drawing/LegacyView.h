#pragma once
// The legacy drawing layer's view state as the scenes and cameras use it,
// in least form: the viewport origin, the scale from the 640 x 480 interface
// space to window pixels, the last picking ray's origin, the fog and
// alpha-test switches, the perspective set-up and whether vertical sync is in
// force. The drawing layer proper joins here later.
//
// Main thread only.

#include <cstdint>

/// Origin of the current 3D viewport in window pixels (its size is
/// OpenglWindowWidth/OpenglWindowHeight of the shell's window state).
extern std::int32_t OpenglWindowX;
extern std::int32_t OpenglWindowY;
/// Window pixels per interface unit and the offset of the interface's
/// origin: pixel = unit * rate + offset.
extern float g_fScreenRate_x;
extern float g_fScreenRate_y;
extern float g_fScreenOffset_x;
extern float g_fScreenOffset_y;
/// World-space origin of the last screen ray (written by the camera's ray
/// cast).
extern float MousePosition[3];
/// Fog on or off for legacy 3D drawing.
extern bool FogEnable;

/// Whether vertical sync is in force.
[[nodiscard]] bool IsVSyncEnabled();

/// Selects alpha-tested drawing.
void EnableAlphaTest(bool depthMask = true);

/// Multiplies the renderer's current matrix by a perspective projection:
/// vertical field of view in degrees, aspect, near and far planes (both
/// above 0, far beyond near; other values leave the matrix as it is).
void vaar_gluPerspective(float fieldOfViewY, float aspect, float zNear, float zFar);

namespace Render::Drawing {

/// Records whether the renderer now presents with vertical sync; the shell
/// calls it after switching.
void SetVSyncInForce(bool on);

/// Interface-to-pixel rates for a window of that size (the interface space
/// stretched over the whole window). Sizes below 1 count as 1.
void UpdateScreenRates(int windowWidth, int windowHeight);

/// Puts every value above back to its start: for tests.
void ResetLegacyViewForTests();

}  // namespace Render::Drawing
