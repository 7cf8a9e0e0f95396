#pragma once
// The two ways a committed bitmap reaches the renderer besides the batched
// uploader: a renderer that keeps bitmap pixels in its own texture registry,
// and the switch that files records without touching the GPU.

#include <cstdint>

namespace vaar {

class IVaarRenderer;

/// Hands RGBA pixels to a renderer that uploads bitmaps through its own
/// registry: the texture of `index` is made at that size if needed and its
/// content queued. False (with SDL's error text set) for bad arguments or
/// when the renderer refused the index.
bool UploadThroughRendererRegistry(IVaarRenderer& renderer, std::uint32_t index, const std::uint8_t* pixels,
                                   int width, int height, bool repeat);

}  // namespace vaar

namespace Render::Sprites {

/// While set, commits file records with no GPU texture. Nothing in the game
/// sets it; tests without a GPU do.
void SetGpuUploadsSkipped(bool skipped);
[[nodiscard]] bool GpuUploadsSkipped();

}  // namespace Render::Sprites
