#pragma once
// Replay internals: which commands a replay draws, with which pipeline, and
// how one draw reaches the GPU.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/PostProcessing/PostProcessingRules.h"
#include "Render/Renderer/RenderCmd.h"

namespace Render {
class SdlGpuReplayState;
}

namespace Render::SdlGpu {

/// Which commands a replay draws and with which pipeline.
enum class ReplaySelection : std::uint8_t {
    Color = 0,             // every draw with its own pipeline key
    BloomSources = 1,      // the glowing draws, into the bloom source
    GroundShadowMask = 2,  // only ground-shadow draws, into the mask
    SunShadowCasters = 3,  // the draws that cast sun shadows, into the map
    SceneDepth = 4,        // opaque depth-writing geometry, depth only
};

/// The kind of pass being replayed; steers uniforms.
enum class ReplayPassKind : std::uint8_t { Scene, SunShadow, SceneDepth, GroundMask };

/// The pipeline key a command draws with under `selection`; none skips it.
/// `maskReady`: the ground-shadow mask was drawn this frame.
[[nodiscard]] std::optional<PipelineKey> SelectReplayPipeline(const vaar::RenderCmd& cmd, ReplaySelection selection,
                                                              bool maskReady);

/// The word that the depth passes' fragment shader reads first.
[[nodiscard]] std::uint32_t CoverageMode(const vaar::RenderCmd& cmd);

/// Replays one draw command into the open pass with the pipeline of `key`
/// for `target` (built now if this is its first use). A pipeline that
/// cannot be built drops the draw.
void ReplayDrawCommand(SDL_GPURenderPass* pass, const vaar::RenderCmd& cmd, PipelineKey key,
                       const PipelineTarget& target, const std::int32_t (&scissor)[4], SdlGpuReplayState& cache,
                       ReplayPassKind kind);

/// Scissor rectangle clipped to the target's origin.
[[nodiscard]] SDL_Rect ClippedScissor(const std::int32_t (&scissor)[4]);

/// The view a replay starts with: viewport (x, y, width, height, depth
/// range) and scissor, in the swapchain's pixels.
struct ReplayView {
    float viewport[6];
    std::int32_t scissor[4];
};
[[nodiscard]] ReplayView WholeView(std::uint32_t width, std::uint32_t height);

/// While not empty, every replay scales its view and the recorded viewports
/// and scissors from the swapchain's size to this size (a scene rendered
/// below the window's size); empty again draws at the swapchain's size.
void SetReplayTargetSize(PostProcessing::FrameSize size);

/// Replays commands [first, end) into the open pass, whose target `target`
/// describes, with a fresh bind cache.
void ReplayCommands(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, ReplaySelection selection,
                    const ReplayView& view, ReplayPassKind kind, const PipelineTarget& target);

/// Fragment blocks 1 and 2 and sampler slots 2 and 3 of the lit shaders.
void BindLighting(SDL_GPURenderPass* pass);
/// Clears the sun's fallback map once, so that it reads as fully lit.
void ClearSunFallback();
/// The sun shadow map from the casters among commands [first, end), when
/// the frame wants one.
void ReplaySunShadow(std::size_t first, std::size_t end);
/// The ground-shadow mask at `size` from commands [first, end), when the
/// frame drew world-lit geometry; marks the mask ready.
void ReplayGroundShadowMask(PostProcessing::FrameSize size, std::size_t first, std::size_t end);

/// The multisampled colour and depth targets at the swapchain's size and
/// `format` at the active sample count; false (none kept) when they cannot
/// be made or the renderer draws one sample.
[[nodiscard]] bool EnsureMultisampleTargets(SDL_GPUTextureFormat format);
[[nodiscard]] SDL_GPUTexture* MultisampleColor();
[[nodiscard]] SDL_GPUTexture* MultisampleDepth();
/// A texture of `samples` samples (2, 4 or 8) with one layer and level.
[[nodiscard]] SDL_GPUTexture* CreateMultisampledTexture(SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage,
                                                        std::uint32_t width, std::uint32_t height, int samples);

}  // namespace Render::SdlGpu
