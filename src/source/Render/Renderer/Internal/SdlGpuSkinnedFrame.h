#pragma once
// What the replay needs of a frame's GPU-skinned draws, filled by the
// skinned-mesh recorder and its staging: the per-draw uniform blocks that
// commands index, and the bone and terrain buffers. Main thread only.

#include <array>
#include <vector>

#include <SDL3/SDL_gpu.h>

namespace Render::SdlGpu {

/// The vertex uniform block of a skinned draw (256 bytes, slot 0).
struct SkinningBlock {
    std::array<float, 64> words{};
};
/// The vertex uniform block of a projected shadow (32 bytes, slot 1).
struct ShadowBlock {
    std::array<float, 8> words{};
};
static_assert(sizeof(SkinningBlock) == 256 && sizeof(ShadowBlock) == 32);

struct SkinnedFrameData {
    std::vector<SkinningBlock> skinning;  // by RenderCmd::skinningUniformIndex
    std::vector<ShadowBlock> shadows;     // by RenderCmd::shadowUniformIndex
    SDL_GPUBuffer* boneBuffer = nullptr;  // bone rows, three float4 per bone
    SDL_GPUBuffer* terrainHeightBuffer = nullptr;
    /// Bone rows and meshes reached the GPU this frame; skinned draws are
    /// dropped otherwise.
    bool staged = true;
    /// The recorder filled the block lists; the next frame begin empties them.
    bool recorded = false;
};

/// The frame's skinned data; the skinned-mesh recorder fills the block
/// lists (and empties them at the next frame begin), and the staging of a
/// frame with bone rows sets the buffers and `staged`.
[[nodiscard]] SkinnedFrameData& SkinnedFrame();

}  // namespace Render::SdlGpu
