// The active sample count: chosen at start-up from what the device supports,
// changed only at a frame start. The pipelines of the new count are built as
// draws need them; those of the old count are released.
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
    const auto& settings = Pipelines();
    auto logger = vaar::log::Get("render");
    const int highest = Antialiasing::HighestSupportedSampleCount(settings.supportedSamples);
    if (settings.activeSamples == 1 && settings.requestedSamples == 1)
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: off (this GPU supports up to {}x)", label, highest);
    else if (settings.activeSamples == 1)
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: off ({}x requested; {})", label, settings.requestedSamples,
                           "multisampling is unavailable");
    else
        SPDLOG_LOGGER_INFO(logger, "Anti-aliasing {}: {}x multisampling ({}x requested; this GPU supports up to {}x)",
                           label, settings.activeSamples, settings.requestedSamples, highest);
}

SDL_GPUSampleCount SdlSampleCount(int samples)
{
    return samples == 8 ? SDL_GPU_SAMPLECOUNT_8 : samples == 4 ? SDL_GPU_SAMPLECOUNT_4 : SDL_GPU_SAMPLECOUNT_2;
}

}  // namespace

void ChooseInitialSampleCount()
{
    auto& settings = Pipelines();
    auto& state = State();
    const SDL_GPUTextureFormat color = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    auto supports = [&](int samples) {
        return SDL_GPUTextureSupportsSampleCount(state.device, color, SdlSampleCount(samples)) &&
               SDL_GPUTextureSupportsSampleCount(state.device, kDepthFormat, SdlSampleCount(samples));
    };
    settings.supportedSamples = {supports(2), supports(4), supports(8)};
    settings.activeSamples = Antialiasing::SelectSampleCount(settings.requestedSamples, settings.supportedSamples);
    settings.sampleCountChangePending = false;
    LogSampleCount("at start-up");
}

void ApplyPendingSampleCount()
{
    auto& settings = Pipelines();
    if (!settings.sampleCountChangePending || State().device == nullptr)
        return;
    settings.sampleCountChangePending = false;
    const int target = Antialiasing::SelectSampleCount(settings.requestedSamples, settings.supportedSamples);
    if (target != settings.activeSamples) {
        // Frames in flight may still draw with the old pipelines; SDL frees
        // them once the GPU is done with them.
        ReleasePipelinesAtOtherSampleCounts(target);
        settings.activeSamples = target;
        ReleaseMultisampleTargets();
    }
    LogSampleCount("switched");
}

}  // namespace Render::SdlGpu

namespace vaar {

void VaarRendererSDLGpu::SetAntialiasingSamples(std::int32_t samples)
{
    auto& settings = Render::SdlGpu::Pipelines();
    settings.requestedSamples = Render::Antialiasing::RequestedSampleCount(samples);
    settings.sampleCountChangePending = Render::SdlGpu::State().device != nullptr;
}

int VaarRendererSDLGpu::GetAntialiasingSamples() const
{
    return Render::SdlGpu::Pipelines().activeSamples;
}

}  // namespace vaar
