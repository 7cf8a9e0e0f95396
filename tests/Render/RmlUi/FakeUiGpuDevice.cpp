#include "FakeUiGpuDevice.h"

namespace vaar::test {

SDL_GPUBuffer* FakeUiGpuDevice::CreateBuffer(std::uint32_t /*usage*/, std::uint32_t bytes, const char* name)
{
    if (failBuffers)
        return nullptr;
    const std::uintptr_t handle = Next();
    buffers.push_back({handle, bytes, 0, name != nullptr ? name : ""});
    live.insert(handle);
    return reinterpret_cast<SDL_GPUBuffer*>(handle);
}

void FakeUiGpuDevice::ReleaseBuffer(SDL_GPUBuffer* buffer)
{
    released.push_back(reinterpret_cast<std::uintptr_t>(buffer));
    live.erase(reinterpret_cast<std::uintptr_t>(buffer));
}

SDL_GPUTransferBuffer* FakeUiGpuDevice::CreateTransferBuffer(std::uint32_t bytes)
{
    if (failBuffers)
        return nullptr;
    const std::uintptr_t handle = Next();
    transferBuffers.push_back({handle, bytes, 0, ""});
    live.insert(handle);
    mapped.resize(bytes);
    return reinterpret_cast<SDL_GPUTransferBuffer*>(handle);
}

void FakeUiGpuDevice::ReleaseTransferBuffer(SDL_GPUTransferBuffer* buffer)
{
    released.push_back(reinterpret_cast<std::uintptr_t>(buffer));
    live.erase(reinterpret_cast<std::uintptr_t>(buffer));
}

void* FakeUiGpuDevice::MapTransferBuffer(SDL_GPUTransferBuffer* /*buffer*/, bool /*cycle*/)
{
    ++maps;
    return mapped.data();
}

void FakeUiGpuDevice::UnmapTransferBuffer(SDL_GPUTransferBuffer* /*buffer*/) {}

void FakeUiGpuDevice::UploadToBuffer(SDL_GPUCopyPass* /*pass*/, SDL_GPUTransferBuffer* /*source*/,
                                     std::uint32_t sourceOffset, SDL_GPUBuffer* destination,
                                     std::uint32_t destinationOffset, std::uint32_t bytes)
{
    uploads.push_back({sourceOffset, reinterpret_cast<std::uintptr_t>(destination), destinationOffset, bytes});
}

bool FakeUiGpuDevice::SupportsTextureFormat(std::uint32_t format, RmlGpu::TextureUse /*use*/)
{
    return supportedFormats.contains(format);
}

SDL_GPUTexture* FakeUiGpuDevice::CreateTexture(int width, int height, std::uint32_t /*format*/,
                                               RmlGpu::TextureUse use, const char* name)
{
    if (failTextures || (failDepthStencil && use == RmlGpu::TextureUse::DepthStencilTarget))
        return nullptr;
    const std::uintptr_t handle = Next();
    textures.push_back({handle, static_cast<std::uint32_t>(width), height, name != nullptr ? name : ""});
    live.insert(handle);
    return reinterpret_cast<SDL_GPUTexture*>(handle);
}

void FakeUiGpuDevice::ReleaseTexture(SDL_GPUTexture* texture)
{
    if (texture == nullptr)
        return;
    released.push_back(reinterpret_cast<std::uintptr_t>(texture));
    live.erase(reinterpret_cast<std::uintptr_t>(texture));
}

}  // namespace vaar::test
