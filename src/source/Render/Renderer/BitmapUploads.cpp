// The process-wide bitmap uploader and the free functions the bitmap table
// calls.
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace vaar {

Render::Renderer::BitmapGpuResources& BitmapUploader()
{
    static Render::Renderer::BitmapGpuResources uploader;
    return uploader;
}

BitmapUploadResult UploadBitmapPixels(std::span<const unsigned char> pixels, int width, int height,
                                      SDL_GPUFilter filter, SDL_GPUSamplerAddressMode addressMode,
                                      std::span<const Render::Textures::MipLevel> mips, bool generateMipmaps)
{
    return BitmapUploader().Upload(pixels, width, height, filter, addressMode, mips, generateMipmaps);
}

void ReleaseBitmapTexture(SDL_GPUDevice* device, SDL_GPUTexture* texture)
{
    if (device != nullptr && texture != nullptr)
        SDL_ReleaseGPUTexture(device, texture);
}

const char* BitmapUploadDriverName()
{
    SDL_GPUDevice* device = Render::SdlGpu::State().device;
    const char* name = device != nullptr ? SDL_GetGPUDeviceDriver(device) : nullptr;
    return name != nullptr ? name : "no device";
}

double BitmapUploadFenceWaitSeconds()
{
    return BitmapUploader().FenceWaitSeconds();
}

bool BitmapUploadsOverStagingCap()
{
    return BitmapUploader().OverStagingCap();
}

void FlushBitmapUploads()
{
    auto& uploader = BitmapUploader();
    if (!uploader.Flush()) {
        const BitmapUploadResult failure = uploader.Failure();
        SPDLOG_LOGGER_ERROR(log::Get("render"), "SDL_gpu -- bitmap upload batch failed at {}: {}", failure.stage,
                            failure.message);
    }
}

}  // namespace vaar
