// The renderer's post-processing settings and their setters, the three pass
// objects, and the final passes a frame plans from the settings.
#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"

#include "Render/Renderer/Internal/SdlGpuAmbientOcclusion.h"
#include "Render/Renderer/Internal/SdlGpuFinalPasses.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

struct PostObjects {
    PostSettings settings;
    vaar::SdlGpuPostProcessing postProcessing;
    vaar::SdlGpuAmbientOcclusion ambientOcclusion;
    vaar::SdlGpuFinalPasses finalPasses;
};

PostObjects& Objects()
{
    static PostObjects objects;
    return objects;
}

}  // namespace

PostSettings& PostProcessingSettings()
{
    return Objects().settings;
}

vaar::SdlGpuPostProcessing& PostProcessingPass()
{
    return Objects().postProcessing;
}

vaar::SdlGpuAmbientOcclusion& AmbientOcclusionPass()
{
    return Objects().ambientOcclusion;
}

vaar::SdlGpuFinalPasses& FinalPassesPass()
{
    return Objects().finalPasses;
}

void AttachPostProcessing()
{
    auto& state = State();
    const SDL_GPUTextureFormat format = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    (void)PostProcessingPass().Attach(state.device, format);
    (void)AmbientOcclusionPass().Attach(state.device);
    (void)FinalPassesPass().Attach(state.device, format);
    // What the loaded modules offer; a pipeline that later fails to build
    // takes its pass away and is logged then.
    const auto named = [](bool available) { return available ? "available" : "unavailable"; };
    const vaar::SdlGpuPostProcessing& post = PostProcessingPass();
    const vaar::SdlGpuFinalPasses& finals = FinalPassesPass();
    using Pass = vaar::SdlGpuFinalPasses::Pass;
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- post-processing {} at {}x", named(post.IsAvailable()),
                       Pipelines().activeSamples);
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- edge smoothing {}, upscale {}, sharpening {}",
                       named(post.CanCompositeToImage() && finals.IsAvailable(Pass::Fxaa)),
                       named(post.CanCompositeToImage() && finals.IsAvailable(Pass::Easu)),
                       named(post.CanCompositeToImage() && finals.IsAvailable(Pass::Rcas)));
}

void ReleasePostProcessing()
{
    ReleaseSceneTargets();
    PostProcessingPass().Release();
    AmbientOcclusionPass().Release();
    FinalPassesPass().Release();
}

PostProcessing::FinalPassPlan FinalPassesOfFrame(PostProcessing::FrameSize window)
{
    const vaar::SdlGpuPostProcessing& post = PostProcessingPass();
    if (!post.CanCompositeToImage())
        return {};
    const PostSettings& settings = PostProcessingSettings();
    const PostProcessing::FinalPassPlan planned =
        PostProcessing::PlanFinalPasses(settings.edgeSmoothing,
                                        PostProcessing::ScaledSize(window, settings.renderScalePercent), window,
                                        settings.sharpnessPercent);
    const vaar::SdlGpuFinalPasses& finals = FinalPassesPass();
    using Pass = vaar::SdlGpuFinalPasses::Pass;
    return {planned.edgeSmoothing && finals.IsAvailable(Pass::Fxaa), planned.upscale && finals.IsAvailable(Pass::Easu),
            planned.sharpen && finals.IsAvailable(Pass::Rcas)};
}

PostProcessing::FrameSize SceneSizeOfFrame(const PostProcessing::FinalPassPlan& plan,
                                           PostProcessing::FrameSize window)
{
    if (!plan.upscale)
        return window;
    return PostProcessing::ScaledSize(window, PostProcessingSettings().renderScalePercent);
}

}  // namespace Render::SdlGpu

namespace vaar {

using Render::SdlGpu::PostProcessingSettings;

bool VaarRendererSDLGpu::SetPostProcessing(bool on)
{
    PostProcessingSettings().enabled = on;
    return !on || Render::SdlGpu::PostProcessingPass().IsAvailable();
}

bool VaarRendererSDLGpu::SetEdgeSmoothing(bool on)
{
    PostProcessingSettings().edgeSmoothing = on;
    return !on || Render::SdlGpu::State().device == nullptr ||
           (Render::SdlGpu::PostProcessingPass().CanCompositeToImage() &&
            Render::SdlGpu::FinalPassesPass().IsAvailable(SdlGpuFinalPasses::Pass::Fxaa));
}

bool VaarRendererSDLGpu::SetRenderScale(std::int32_t percent)
{
    const std::int32_t clamped = Render::PostProcessing::ClampRenderScale(percent);
    PostProcessingSettings().renderScalePercent = clamped;
    return clamped == Render::PostProcessing::kHighestRenderScale || Render::SdlGpu::State().device == nullptr ||
           (Render::SdlGpu::PostProcessingPass().CanCompositeToImage() &&
            Render::SdlGpu::FinalPassesPass().IsAvailable(SdlGpuFinalPasses::Pass::Easu));
}

bool VaarRendererSDLGpu::SetSharpness(std::int32_t percent)
{
    const std::int32_t clamped = Render::PostProcessing::ClampSharpness(percent);
    PostProcessingSettings().sharpnessPercent = clamped;
    return clamped == 0 || Render::SdlGpu::State().device == nullptr ||
           (Render::SdlGpu::PostProcessingPass().CanCompositeToImage() &&
            Render::SdlGpu::FinalPassesPass().IsAvailable(SdlGpuFinalPasses::Pass::Rcas));
}

void VaarRendererSDLGpu::SetPostProcessingLook(const PostProcessingLook& look)
{
    PostProcessingLook stored = look;
    if (stored.bloomStrength < 0.0f)
        stored.bloomStrength = 0.0f;
    PostProcessingSettings().look = stored;
}

void VaarRendererSDLGpu::SetPostProcessingView(PostProcessingView view)
{
    PostProcessingSettings().view = view;
}

bool VaarRendererSDLGpu::SetColorGradingTable(std::span<const std::uint8_t> table)
{
    return Render::SdlGpu::PostProcessingPass().SetGradingTable(table);
}

}  // namespace vaar
