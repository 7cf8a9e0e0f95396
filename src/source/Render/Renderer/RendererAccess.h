#pragma once
// The one way to reach the renderer, and the shell's entry points.
//
// Start-up: InitSDLGpuRenderer(window, ...) once the window exists; a false
// answer means the client cannot draw and must show its error dialog and
// stop (the reason is in the "render" log). Each frame: GetRenderer()
// .WaitForSwapchain() between frames, .BeginFrame(), drawing, .EndFrame().
// Teardown: WaitForSDLGpuIdle() before other subsystems release GPU
// resources, ShutdownSDLGpuRenderer() before the window is destroyed.
// Window resizes need no call: each frame follows the swapchain's size.
// Main thread only.

#include <string_view>

struct SDL_Window;

namespace vaar {

class IVaarRenderer;

/// The active renderer: the override while one is set, else the GPU renderer
/// (which exists before Init and then simply draws nothing). Never null; fetch
/// it anew at each use.
[[nodiscard]] IVaarRenderer& GetRenderer();

/// Routes every drawing call to `renderer` until called with null. The
/// caller keeps ownership and must clear the override before destroying it.
void SetRendererOverride(IVaarRenderer* renderer);

/// Brings the GPU renderer up on `window`. `backend` names the GPU driver
/// (empty or "default": SDL's choice; an unknown one falls back to SDL's
/// choice after a warning). Sizes are the point sizes of the normal, big and
/// fixed fonts. False when the renderer cannot draw.
[[nodiscard]] bool InitSDLGpuRenderer(SDL_Window* window, std::string_view fontFace, std::string_view backend,
                                      float normalSize, float bigSize, float fixedSize);

/// Releases the GPU renderer's resources and the window's swapchain.
void ShutdownSDLGpuRenderer();

/// Blocks until the GPU is idle, when a device exists; a failure is logged.
void WaitForSDLGpuIdle();

}  // namespace vaar
