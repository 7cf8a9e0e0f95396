#pragma once
// One turn of the main loop.

/// Runs one frame body: the quit and pause checks, the network and map-load
/// steps, the frame timers, pacing and, when a frame is due, the frame itself
/// (scene or loading overlay). Main thread.
void RunFrameBody();

namespace Core {

/// One loop turn: the frame body, then the wait for the swapchain. Returns
/// false once the client should leave its loop.
bool IterateClientLoop();

}  // namespace Core
