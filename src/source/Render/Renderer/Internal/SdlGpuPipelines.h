#pragma once
// Shader modules and the cache of graphics pipelines. Every pipeline a draw
// can need is built up front; recording only indexes these tables.

#include <array>
#include <cstdint>

#include <SDL3/SDL_gpu.h>

namespace Render::SdlGpu {

inline constexpr int kBlendSlotCount = 9;  // the eight blend modes, then "disabled"
inline constexpr int kWorldStateCount = 4;
inline constexpr int kWorldPipelineCount = kWorldStateCount * kBlendSlotCount;

/// World states, the groups of nine in a world pipeline table.
enum WorldState : int { kCulled = 0, kNoCull = 1, kDepthOff = 2, kDepthReadOnly = 3 };

enum class PipelineLayout : std::int32_t { Layout2D = 0, Layout3D = 1 };
enum class PipelineFragment : std::int32_t { Textured = 0, TexturedFog = 1 };

struct PipelineBuildDescription {
    const char* set = "";
    const char* blend = "";
    std::int32_t index = 0;
    bool depthTest = false;
    bool depthWrite = false;
    PipelineLayout layout = PipelineLayout::Layout2D;
    bool cull = false;
    PipelineFragment fragment = PipelineFragment::Textured;
};

struct PipelineTables {
    std::array<SDL_GPUGraphicsPipeline*, kBlendSlotCount> pipelines2D{};
    std::array<SDL_GPUGraphicsPipeline*, kBlendSlotCount> pipelines2DDepthOff{};
    std::array<SDL_GPUGraphicsPipeline*, kWorldPipelineCount> pipelines3D{};
    std::array<SDL_GPUGraphicsPipeline*, kWorldPipelineCount> pipelines3DEnhancedFog{};
};

[[nodiscard]] PipelineTables& Pipelines();

/// Creates the shader objects from the embedded modules; false (and none
/// kept) when a required one cannot be made.
[[nodiscard]] bool LoadShaders();
void ReleaseShaders();
/// Builds every pipeline for this colour format; false when a required one
/// failed (the reasons are logged).
[[nodiscard]] bool CreatePipelines(SDL_GPUTextureFormat colorFormat);
void DestroyPipelines();

/// The world-table index of a draw: group of its depth state plus blend slot.
[[nodiscard]] int WorldPipelineIndex(bool depthTest, bool depthWrite, bool cull, int blendSlot);

inline constexpr SDL_GPUTextureFormat kDepthFormat = SDL_GPU_TEXTUREFORMAT_D32_FLOAT;

}  // namespace Render::SdlGpu
