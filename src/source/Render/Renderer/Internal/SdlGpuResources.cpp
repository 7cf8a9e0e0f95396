#include "Render/Renderer/Internal/SdlGpuResources.h"

#include <array>
#include <cstring>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/FilteredSamplers.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

SDL_GPUTexture* CreateSolidTexture(const std::array<std::uint8_t, 4>& rgba, const char* name)
{
    SDL_GPUDevice* device = State().device;
    SDL_PropertiesID properties = SDL_CreateProperties();
    SDL_SetStringProperty(properties, SDL_PROP_GPU_TEXTURE_CREATE_NAME_STRING, name);
    SDL_GPUTextureCreateInfo info =
        Texture2DInfo(SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM, SDL_GPU_TEXTUREUSAGE_SAMPLER, 1, 1);
    info.props = properties;
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(device, &info);
    SDL_DestroyProperties(properties);
    if (texture == nullptr)
        return nullptr;

    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, 4, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    bool uploaded = false;
    if (transfer != nullptr) {
        if (void* mapped = SDL_MapGPUTransferBuffer(device, transfer, false)) {
            std::memcpy(mapped, rgba.data(), rgba.size());
            SDL_UnmapGPUTransferBuffer(device, transfer);
            SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
            if (commands != nullptr) {
                SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(commands);
                const SDL_GPUTextureTransferInfo source{transfer, 0, 1, 1};
                SDL_GPUTextureRegion region{};
                region.texture = texture;
                region.w = 1;
                region.h = 1;
                region.d = 1;
                SDL_UploadToGPUTexture(pass, &source, &region, false);
                SDL_EndGPUCopyPass(pass);
                uploaded = SDL_SubmitGPUCommandBuffer(commands);
            }
        }
        SDL_ReleaseGPUTransferBuffer(device, transfer);
    }
    if (!uploaded) {
        SDL_ReleaseGPUTexture(device, texture);
        return nullptr;
    }
    return texture;
}

template <typename T, typename Release>
void ReleaseIfSet(T*& object, Release release)
{
    if (object != nullptr)
        release(State().device, object);
    object = nullptr;
}

}  // namespace

SDL_GPUTextureCreateInfo Texture2DInfo(SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage, std::uint32_t width,
                                       std::uint32_t height)
{
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = format;
    info.usage = usage;
    info.width = width;
    info.height = height;
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    info.sample_count = SDL_GPU_SAMPLECOUNT_1;
    return info;
}

bool CreateFixedResources()
{
    auto& state = State();
    auto logger = vaar::log::Get("render");

    SDL_GPUSamplerCreateInfo sampler{};
    sampler.min_filter = SDL_GPU_FILTER_LINEAR;
    sampler.mag_filter = SDL_GPU_FILTER_LINEAR;
    sampler.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_LINEAR;
    sampler.address_mode_u = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    sampler.address_mode_v = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    sampler.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    state.defaultSampler = SDL_CreateGPUSampler(state.device, &sampler);
    if (state.defaultSampler == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- sampler creation failed: {}", SDL_GetError());
        return false;
    }

    state.whiteTexture = CreateSolidTexture({255, 255, 255, 255}, "white");
    state.flatNormalTexture = CreateSolidTexture({0x80, 0x80, 0xFF, 0xFF}, "flat normal map");
    if (state.whiteTexture == nullptr || state.flatNormalTexture == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- white texture creation failed");
        return false;
    }
    vaar::RegisterTexture(0, state.whiteTexture);
    vaar::SetDefaultSampler(state.defaultSampler);
    return true;
}

void ReleaseFixedResources()
{
    auto& state = State();
    (void)vaar::TakeQueuedTextureUpdates();
    vaar::ClearTextureRegistry();
    vaar::ClearSamplerRegistry();
    ReleaseOffscreenResources();
    if (!vaar::BitmapUploader().Shutdown()) {
        const vaar::BitmapUploadResult failure = vaar::BitmapUploader().Failure();
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "SDL_gpu -- bitmap uploader shutdown failed at {}: {}",
                            failure.stage, failure.message);
    }
    Render::Renderer::FilteredSamplers().ReleaseAll(state.device);
    vaar::SetDefaultSampler(nullptr);
    ReleaseIfSet(state.whiteTexture, SDL_ReleaseGPUTexture);
    ReleaseIfSet(state.flatNormalTexture, SDL_ReleaseGPUTexture);
    ReleaseIfSet(state.defaultSampler, SDL_ReleaseGPUSampler);
    ReleaseIfSet(state.mainColorTarget, SDL_ReleaseGPUTexture);
    state.mainColorW = 0;
    state.mainColorH = 0;
    state.mainColorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
}

void EnsureMainColorTarget(SDL_GPUTextureFormat format, std::uint32_t width, std::uint32_t height)
{
    auto& state = State();
    if (state.mainColorTarget != nullptr && state.mainColorW == width && state.mainColorH == height &&
        state.mainColorFormat == format)
        return;
    ReleaseIfSet(state.mainColorTarget, SDL_ReleaseGPUTexture);
    state.mainColorW = 0;
    state.mainColorH = 0;
    state.mainColorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;

    const SDL_GPUTextureUsageFlags usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
    if (!SDL_GPUTextureSupportsFormat(state.device, format, SDL_GPU_TEXTURETYPE_2D, usage))
        return;
    const SDL_GPUTextureCreateInfo info = Texture2DInfo(format, usage, width, height);
    state.mainColorTarget = SDL_CreateGPUTexture(state.device, &info);
    if (state.mainColorTarget == nullptr) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- main color target creation failed ({}x{}): {}", width, height,
                            SDL_GetError());
        return;
    }
    state.mainColorW = width;
    state.mainColorH = height;
    state.mainColorFormat = format;
}

}  // namespace Render::SdlGpu
