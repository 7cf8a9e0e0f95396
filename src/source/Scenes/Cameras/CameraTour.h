#pragma once
// The login scene's scripted camera tour as the default camera reads it:
// a narrow view of the process's camera walk (CCameraMove). While no tour
// runs, the login camera holds its fixed shot.
//
// Main thread only.

namespace Scenes::Cameras::Tour {

/// Whether the tour drives the camera.
[[nodiscard]] bool IsOn();

/// The tour camera's position, yaw, frustum angle (pitch) and distance level.
void CurrentPosition(float position[3]);
[[nodiscard]] float CurrentYaw();
[[nodiscard]] float FrustumAngle();
void SetFrustumAngle(float pitch);
[[nodiscard]] float DistanceLevel();

/// Advances the tour one step.
void UpdateTourWayPoint();

/// Extra pitch and yaw of the tour view in world 73.
inline constexpr float g_LoginSceneAnglePitch = 40.0f;
inline constexpr float g_LoginSceneAngleYaw = -5.0f;

}  // namespace Scenes::Cameras::Tour
