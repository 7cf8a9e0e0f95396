#pragma once
// The buffer copies one staging collects for its copy pass, and the helpers
// of the renderer's translation units that add to them.

#include <cstdint>
#include <vector>

#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {

/// One pending buffer copy of the frame's copy pass.
struct BufferUpload {
    SDL_GPUTransferBuffer* transfer = nullptr;
    SDL_GPUBuffer* buffer = nullptr;
    std::uint32_t offset = 0;  // in the destination
    std::uint32_t size = 0;
    bool cycle = false;  // the destination's earlier contents need not survive
    std::uint32_t sourceOffset = 0;
};

/// Stages the part of `data` not yet copied into `buffer` this frame; false
/// when the transfer buffer cannot be mapped.
[[nodiscard]] bool StageAppended(SDL_GPUTransferBuffer* transfer, SDL_GPUBuffer* buffer, const std::uint8_t* data,
                                 std::uint32_t totalBytes, StagedRange& range, std::vector<BufferUpload>& uploads);

/// Adds the frame's bone rows, the meshes cached since the last staging and
/// pending terrain heights; false when bones or meshes could not be staged
/// (the frame's skinned draws are then not replayed).
bool StageSkinnedData(std::vector<BufferUpload>& uploads);

}  // namespace Render::SdlGpu
