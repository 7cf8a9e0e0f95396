// The active sample count: chosen at start-up from what the device supports,
// changed only at a frame start together with a rebuild of the whole cache.
#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

void LogSampleCount(const char* label)
{
    const auto& tables = Pipelines();
    auto logger = vaar::log::Get("render");
    const int highest = Antialiasing::HighestSupportedSampleCount(tables.supportedSamples);
    if (tables.activeSamples == 1 && tables.requestedSamples == 1)
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: off (this GPU supports up to {}x)", label, highest);
    else if (tables.activeSamples == 1)
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: off ({}x requested; {})", label, tables.requestedSamples,
                           "multisampling is unavailable");
    else
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: {}x multisampling ({}x requested; this GPU supports up to {}x)",
                           label, tables.activeSamples, tables.requestedSamples, highest);
}

void CreateSpecialPipelines()
{
    CreateAlphaCoveragePipelines();
    CreateGroundShadowMaskPipelines();
    CreateSunShadowPipelines();
    CreateLightingResources();
}

/// CreatePipelines at the active count, retried once at one sample.
bool CreateCacheWithFallback()
{
    auto& tables = Pipelines();
    if (CreatePipelines())
        return true;
    if (tables.activeSamples == 1)
        return false;
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {}x multisampled pipelines failed; anti-aliasing turned off",
                        tables.activeSamples);
    DestroyPipelines();
    tables.activeSamples = 1;
    return CreatePipelines();
}

/// Everything after the main cache; false only when even one sample fails.
bool FinishBuild()
{
    auto& tables = Pipelines();
    CreateSpecialPipelines();
    if (!CreateSingleSamplePipelines()) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- single-sample pipelines incomplete at {}x; anti-aliasing turned off",
                            tables.activeSamples);
        DestroyPipelines();
        tables.activeSamples = 1;
        tables.requestedSamples = 1;
        if (!CreatePipelines())
            return false;
        CreateSpecialPipelines();
    }
    tables.pipelinesMultisampled = tables.activeSamples != 1;
    return true;
}

SDL_GPUSampleCount SdlSampleCount(int samples)
{
    return samples == 8 ? SDL_GPU_SAMPLECOUNT_8 : samples == 4 ? SDL_GPU_SAMPLECOUNT_4 : SDL_GPU_SAMPLECOUNT_2;
}

void RebuildForSampleCount(int samples)
{
    auto& tables = Pipelines();
    auto logger = vaar::log::Get("render");
    if (!LoadShaders()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- shader loading failed; anti-aliasing stays at {}x", tables.activeSamples);
        ReleaseShaders();
        return;
    }
    DestroyPipelines();
    tables.activeSamples = samples;
    if (!CreateCacheWithFallback() || !FinishBuild())
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- pipeline rebuild failed for {}x anti-aliasing", tables.activeSamples);
    ReleaseShaders();
    ReleaseMultisampleTargets();
}

}  // namespace

void ChooseInitialSampleCount()
{
    auto& tables = Pipelines();
    auto& state = State();
    const SDL_GPUTextureFormat color = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    auto supports = [&](int samples) {
        return SDL_GPUTextureSupportsSampleCount(state.device, color, SdlSampleCount(samples)) &&
               SDL_GPUTextureSupportsSampleCount(state.device, kDepthFormat, SdlSampleCount(samples));
    };
    tables.supportedSamples = {supports(2), supports(4), supports(8)};
    tables.activeSamples = Antialiasing::SelectSampleCount(tables.requestedSamples, tables.supportedSamples);
    tables.sampleCountChangePending = false;
    LogSampleCount("at start-up");
}

bool CreatePipelinesForSampleCount()
{
    return CreateCacheWithFallback() && FinishBuild();
}

void ApplyPendingSampleCount()
{
    auto& tables = Pipelines();
    if (!tables.sampleCountChangePending || State().device == nullptr)
        return;
    tables.sampleCountChangePending = false;
    const int target = Antialiasing::SelectSampleCount(tables.requestedSamples, tables.supportedSamples);
    if (target != tables.activeSamples)
        RebuildForSampleCount(target);
    LogSampleCount("switched");
}

}  // namespace Render::SdlGpu

namespace vaar {

void VaarRendererSDLGpu::SetAntialiasingSamples(std::int32_t samples)
{
    auto& tables = Render::SdlGpu::Pipelines();
    tables.requestedSamples = Render::Antialiasing::RequestedSampleCount(samples);
    tables.sampleCountChangePending = Render::SdlGpu::State().device != nullptr;
}

int VaarRendererSDLGpu::GetAntialiasingSamples() const
{
    return Render::SdlGpu::Pipelines().activeSamples;
}

}  // namespace vaar
