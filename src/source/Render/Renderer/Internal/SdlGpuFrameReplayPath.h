#pragma once
// How the frame end replays the frame: straight into its target (the plain
// path) or through the post-processing passes (the post-processed path).
//
// A frame takes the post-processed path only when a post-processed replay
// is installed, post-processing is on and the scene boundary was marked;
// none is installed in this client, so every frame takes the plain path.

#include <cstddef>
#include <functional>

struct SDL_GPUTexture;

namespace Render::SdlGpu {

/// Replays the frame's first `sceneCommands` commands through
/// post-processing into `target` and the rest on top; false when its render
/// passes could not begin.
using PostProcessedReplay = std::function<bool(SDL_GPUTexture* target, std::size_t sceneCommands)>;

/// Installs the post-processed replay (empty removes it).
void SetPostProcessedReplay(PostProcessedReplay replay);
/// Whether a post-processed replay is installed.
[[nodiscard]] bool PostProcessedReplayAvailable();

/// The frame end's replay into `target`: a frame a flush already drew into
/// continues that picture; otherwise the post-processed path when it is on,
/// installed and the scene boundary is marked, else the plain path.
[[nodiscard]] bool ReplayFinalFrame(SDL_GPUTexture* target);

}  // namespace Render::SdlGpu
