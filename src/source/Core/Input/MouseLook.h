#pragma once
// Relative mouse look for the free camera.
//
// While captured, the routing adds every mouse motion's relative movement
// here and the camera takes it once a frame. Main thread only.

namespace Core::Input::MouseLook {

/// Captures (true) or releases (false) the mouse for relative look. The shell
/// turns SDL's relative mode on and off through the hook set with
/// SetRelativeModeHook; the gathered motion is dropped either way.
void SetCaptured(bool captured);

[[nodiscard]] bool IsCaptured();

/// The relative motion gathered since the last call; clears it.
void ConsumeMotion(float& dx, float& dy);

/// Adds relative motion; ignored while not captured.
void AddMotion(float dx, float dy);

/// The shell's switch of SDL's relative mouse mode; null for none.
using RelativeModeHook = void (*)(bool enabled);
void SetRelativeModeHook(RelativeModeHook hook);

}  // namespace Core::Input::MouseLook
