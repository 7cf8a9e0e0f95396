#pragma once
// Replay internals: which commands a replay draws, with which pipeline, and
// how one draw reaches the GPU.

#include <cstdint>
#include <optional>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/RenderCmd.h"

namespace Render {
class SdlGpuReplayState;
}

namespace Render::SdlGpu {

/// Which commands a replay draws and with which pipeline.
enum class ReplaySelection : std::uint8_t {
    Color = 0,             // every draw with its own pipeline key
    BloomSources = 1,      // reserved for the post-processed path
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

}  // namespace Render::SdlGpu
