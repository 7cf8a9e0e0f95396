#pragma once
// The scenes, their frame pacing and the cameras' key.

namespace vaar::client {

/// Registers the frame pacing, the scene frame (the intro first), the intro's
/// use of the renderer, the drawing layer's screen rates and F10's camera
/// zoom lock. Main thread, once, during assembly.
void InstallScenes();

}  // namespace vaar::client
