#pragma once
// Offscreen captures, render targets and the frame capture into a texture:
// what the frame's begin and end do with them, and what recording reads.

#include <cstddef>
#include <cstdint>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/RenderState.h"

namespace Render::SdlGpu {

/// The projection that maps the window rectangle (x, y from the top-left,
/// width, height) onto a whole capture texture, with the window
/// projection's depth mapping.
[[nodiscard]] vaar::Matrix4 Offscreen2DRectProjection(float x, float y, float width, float height,
                                                      float windowHeight);
/// The open capture's 2D projection, or null when none is set.
[[nodiscard]] const vaar::Matrix4* Offscreen2DProjection();

/// Frame end, after staging: draws each capture closed in this frame into
/// its texture, marks its commands so the main replay skips them and
/// empties the list.
void ReplayOffscreenCaptures();
/// Frame end: the texture of a pending frame capture that still has the
/// swapchain's size (null for none); the pending capture is cleared.
[[nodiscard]] SDL_GPUTexture* TakeFrameCaptureTexture();
/// Frame begin: releases the render targets whose release was asked for.
void ReleasePendingRenderTargets();
/// The registry releases an owned id: its render-target depth goes too.
void ReleaseRenderTargetDepth(std::uint32_t id);
/// Shutdown: the shared offscreen depth, every render-target depth and the
/// open and pending captures.
void ReleaseOffscreenResources();

/// Replays the draw commands [first, end) of the frame's list into `pass`
/// with a fresh bind cache over a width x height target of colour format
/// `format`, marking each command of the range as drawn offscreen
/// (SdlGpuReplay.cpp).
void ReplayCommandRange(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, std::uint32_t width,
                        std::uint32_t height, SDL_GPUTextureFormat format);

}  // namespace Render::SdlGpu
