#pragma once
// How the frame end replays the frame: straight into its target (the plain
// path) or through the post-processing passes (the post-processed path).
//
// A frame takes the post-processed path when post-processing is on or a
// final pass (edge smoothing, upscaling, sharpening) is wanted, the
// post-processing passes are available and the scene boundary was marked;
// the commands before the boundary are the scene, the rest is drawn over
// the finished picture. The frame end also releases the post-processing
// targets that the frame does not need.

struct SDL_GPUTexture;

namespace Render::SdlGpu {

/// The frame end's replay into `target`: a frame a flush already drew into
/// continues that picture; otherwise the post-processed path when the frame
/// takes it, else the plain path. False when a pass could not begin.
[[nodiscard]] bool ReplayFinalFrame(SDL_GPUTexture* target);

}  // namespace Render::SdlGpu
