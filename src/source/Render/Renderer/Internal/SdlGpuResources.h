#pragma once
// The renderer's fixed GPU resources and its frame-size targets.

#include <cstdint>

#include <SDL3/SDL_gpu.h>

namespace Render::SdlGpu {

/// Makes the default sampler and the white and flat-normal 1 x 1 textures.
/// False, with the reason logged, when one cannot be made.
[[nodiscard]] bool CreateFixedResources();

/// Releases everything CreateFixedResources and the frames made.
void ReleaseFixedResources();

/// Keeps the main colour target when it has this size and format, else makes
/// it anew; leaves none when the format cannot be sampled and drawn into or
/// creation fails (the frame then draws straight into the swapchain).
void EnsureMainColorTarget(SDL_GPUTextureFormat format, std::uint32_t width, std::uint32_t height);

/// A 2D texture description of one layer, level and sample.
[[nodiscard]] SDL_GPUTextureCreateInfo Texture2DInfo(SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage,
                                                     std::uint32_t width, std::uint32_t height);

}  // namespace Render::SdlGpu
