#pragma once
// An upload transfer buffer of the UI render back end and its size.

#include <cstdint>

struct SDL_GPUTransferBuffer;

namespace RmlGpu {

class UiGpuDevice;

struct TransferBuffer {
    SDL_GPUTransferBuffer* buffer = nullptr;
    std::uint32_t size = 0;  // bytes

    /// Replaces the buffer by one of `bytes`; on failure logs and leaves the
    /// record empty.
    [[nodiscard]] bool Recreate(UiGpuDevice& device, std::uint32_t bytes);
    void Release(UiGpuDevice& device);
};

}  // namespace RmlGpu
