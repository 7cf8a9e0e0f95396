// The sun shadow map: a square depth texture rendered from the sun, its
// comparison sampler and the fully-lit fallback.
#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"

namespace Render::SdlGpu {
namespace {

SDL_GPUTexture* CreateSquareDepth(SDL_GPUDevice* device, std::uint32_t size)
{
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = kDepthFormat;
    info.usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET;
    info.width = size;
    info.height = size;
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    info.sample_count = SDL_GPU_SAMPLECOUNT_1;
    return SDL_CreateGPUTexture(device, &info);
}

}  // namespace

std::uint32_t SunShadowMap::ResolutionFor(std::uint32_t requested)
{
    if (requested < 1536)
        return 1024;
    if (requested < 3072)
        return 2048;
    return 4096;
}

bool SunShadowMap::IsAvailable() const
{
    // A size that failed is not tried again until another one is wanted.
    return m_sampler != nullptr && m_fallback != nullptr && (m_failedResolution == 0 || m_wanted != m_failedResolution);
}

SDL_GPUTexture* SunShadowMap::PrepareMap()
{
    m_rendered = false;
    if (!m_requested) {
        ReleaseMap();
        return nullptr;
    }
    if (m_map != nullptr && m_mapResolution == m_wanted)
        return m_map;
    ReleaseMap();
    m_map = CreateDepth(m_wanted);
    if (m_map != nullptr) {
        m_mapResolution = m_wanted;
        m_failedResolution = 0;
    } else {
        m_mapResolution = 0;
        m_failedResolution = m_wanted;
    }
    return m_map;
}

SDL_GPUTexture* SunShadowMap::CreateDepth(std::uint32_t size) const
{
    if (m_device == nullptr || size == 0)
        return nullptr;
    SDL_GPUTexture* texture = CreateSquareDepth(m_device, size);
    if (texture == nullptr) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- sun shadow map creation failed ({0}x{0}): {1}", size, SDL_GetError());
    }
    return texture;
}

bool SunShadowMap::CreateResources(SDL_GPUDevice* device)
{
    m_device = device;
    if (m_device == nullptr)
        return false;
    if (m_sampler == nullptr) {
        SDL_GPUSamplerCreateInfo info{};
        info.min_filter = SDL_GPU_FILTER_LINEAR;
        info.mag_filter = SDL_GPU_FILTER_LINEAR;
        info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_NEAREST;
        info.address_mode_u = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_v = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.compare_op = SDL_GPU_COMPAREOP_LESS_OR_EQUAL;
        info.enable_compare = true;
        m_sampler = SDL_CreateGPUSampler(m_device, &info);
    }
    if (m_fallback == nullptr) {
        m_fallback = CreateSquareDepth(m_device, 1);
        m_fallbackCleared = false;
    }
    return IsAvailable();
}

void SunShadowMap::ReleaseMap()
{
    if (m_map != nullptr && m_device != nullptr)
        SDL_ReleaseGPUTexture(m_device, m_map);
    m_map = nullptr;
    m_mapResolution = 0;
}

void SunShadowMap::Release()
{
    ReleaseMap();
    m_rendered = false;
    m_failedResolution = 0;
    m_requested = false;
    if (m_device != nullptr) {
        if (m_fallback != nullptr)
            SDL_ReleaseGPUTexture(m_device, m_fallback);
        if (m_sampler != nullptr)
            SDL_ReleaseGPUSampler(m_device, m_sampler);
    }
    m_fallback = nullptr;
    m_fallbackCleared = false;
    m_sampler = nullptr;
    m_device = nullptr;
}

}  // namespace Render::SdlGpu
