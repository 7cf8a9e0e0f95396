#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>

#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"

namespace RmlGpu {
namespace {

SDL_GPUTextureUsageFlags UsageFlags(TextureUse use)
{
    return use == TextureUse::DepthStencilTarget
               ? SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET
               : SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
}

}  // namespace

SDL_GPUBuffer* SdlUiGpuDevice::CreateBuffer(std::uint32_t usage, std::uint32_t bytes, const char* name)
{
    SDL_GPUBufferCreateInfo info{};
    info.usage = usage;
    info.size = bytes;
    SDL_GPUBuffer* buffer = SDL_CreateGPUBuffer(m_device, &info);
    if (buffer != nullptr && name != nullptr)
        SDL_SetGPUBufferName(m_device, buffer, name);
    return buffer;
}

void SdlUiGpuDevice::ReleaseBuffer(SDL_GPUBuffer* buffer)
{
    if (buffer != nullptr)
        SDL_ReleaseGPUBuffer(m_device, buffer);
}

SDL_GPUTransferBuffer* SdlUiGpuDevice::CreateTransferBuffer(std::uint32_t bytes)
{
    SDL_GPUTransferBufferCreateInfo info{};
    info.usage = SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD;
    info.size = bytes;
    return SDL_CreateGPUTransferBuffer(m_device, &info);
}

void SdlUiGpuDevice::ReleaseTransferBuffer(SDL_GPUTransferBuffer* buffer)
{
    if (buffer != nullptr)
        SDL_ReleaseGPUTransferBuffer(m_device, buffer);
}

void* SdlUiGpuDevice::MapTransferBuffer(SDL_GPUTransferBuffer* buffer, bool cycle)
{
    return SDL_MapGPUTransferBuffer(m_device, buffer, cycle);
}

void SdlUiGpuDevice::UnmapTransferBuffer(SDL_GPUTransferBuffer* buffer)
{
    SDL_UnmapGPUTransferBuffer(m_device, buffer);
}

void SdlUiGpuDevice::UploadToBuffer(SDL_GPUCopyPass* pass, SDL_GPUTransferBuffer* source, std::uint32_t sourceOffset,
                                    SDL_GPUBuffer* destination, std::uint32_t destinationOffset, std::uint32_t bytes)
{
    const SDL_GPUTransferBufferLocation from{source, sourceOffset};
    const SDL_GPUBufferRegion to{destination, destinationOffset, bytes};
    SDL_UploadToGPUBuffer(pass, &from, &to, false);
}

bool SdlUiGpuDevice::SupportsTextureFormat(std::uint32_t format, TextureUse use)
{
    return SDL_GPUTextureSupportsFormat(m_device, static_cast<SDL_GPUTextureFormat>(format), SDL_GPU_TEXTURETYPE_2D,
                                        UsageFlags(use));
}

SDL_GPUTexture* SdlUiGpuDevice::CreateTexture(int width, int height, std::uint32_t format, TextureUse use,
                                              const char* name)
{
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = static_cast<SDL_GPUTextureFormat>(format);
    info.usage = UsageFlags(use);
    info.width = static_cast<Uint32>(width);
    info.height = static_cast<Uint32>(height);
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    info.sample_count = SDL_GPU_SAMPLECOUNT_1;
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(m_device, &info);
    if (texture != nullptr && name != nullptr)
        SDL_SetGPUTextureName(m_device, texture, name);
    return texture;
}

void SdlUiGpuDevice::ReleaseTexture(SDL_GPUTexture* texture)
{
    if (texture != nullptr)
        SDL_ReleaseGPUTexture(m_device, texture);
}

std::string SdlUiGpuDevice::LastError() const
{
    return SDL_GetError();
}

}  // namespace RmlGpu
