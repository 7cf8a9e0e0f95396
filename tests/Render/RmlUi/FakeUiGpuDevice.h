#pragma once
// A UI GPU device that hands out numbered fake handles and records every
// call, for the resource keepers' tests. Failures are switched on per kind.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"

namespace vaar::test {

class FakeUiGpuDevice final : public RmlGpu::UiGpuDevice {
public:
    struct Upload {
        std::uint32_t sourceOffset;
        std::uintptr_t destination;
        std::uint32_t destinationOffset;
        std::uint32_t bytes;
    };
    struct Created {
        std::uintptr_t handle;
        std::uint32_t bytesOrWidth;
        int height;
        std::string name;
    };

    SDL_GPUBuffer* CreateBuffer(std::uint32_t usage, std::uint32_t bytes, const char* name) override;
    void ReleaseBuffer(SDL_GPUBuffer* buffer) override;
    SDL_GPUTransferBuffer* CreateTransferBuffer(std::uint32_t bytes) override;
    void ReleaseTransferBuffer(SDL_GPUTransferBuffer* buffer) override;
    void* MapTransferBuffer(SDL_GPUTransferBuffer* buffer, bool cycle) override;
    void UnmapTransferBuffer(SDL_GPUTransferBuffer* buffer) override;
    void UploadToBuffer(SDL_GPUCopyPass* pass, SDL_GPUTransferBuffer* source, std::uint32_t sourceOffset,
                        SDL_GPUBuffer* destination, std::uint32_t destinationOffset, std::uint32_t bytes) override;
    bool SupportsTextureFormat(std::uint32_t format, RmlGpu::TextureUse use) override;
    SDL_GPUTexture* CreateTexture(int width, int height, std::uint32_t format, RmlGpu::TextureUse use,
                                  const char* name) override;
    void ReleaseTexture(SDL_GPUTexture* texture) override;
    [[nodiscard]] std::string LastError() const override { return "fake failure"; }

    bool failBuffers = false;
    bool failTextures = false;
    bool failDepthStencil = false;
    std::set<std::uint32_t> supportedFormats;
    std::vector<Created> buffers;
    std::vector<Created> transferBuffers;
    std::vector<Created> textures;
    std::set<std::uintptr_t> live;
    std::vector<std::uintptr_t> released;
    std::vector<Upload> uploads;
    std::vector<unsigned char> mapped;  // the one transfer memory all maps share
    int maps = 0;

private:
    std::uintptr_t Next() { return ++m_next; }
    std::uintptr_t m_next = 0x1000;
};

}  // namespace vaar::test
