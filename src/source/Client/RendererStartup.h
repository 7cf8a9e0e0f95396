#pragma once
// Brings the GPU renderer up on the game window and gives it its place in
// every frame: the wait for the swapchain, begin and end of the frame, and
// VSync changes queued by the options.

namespace vaar::client {

/// Registers the renderer's start-up step and frame steps. Call once from
/// the program's assembly, before the start-up.
void InstallRenderer();

}  // namespace vaar::client
