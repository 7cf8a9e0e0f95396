// The choice between the plain and the post-processed replay of a frame, and
// which post-processing targets the frame keeps.
#include "Render/Renderer/Internal/SdlGpuFrameReplayPath.h"

#include "Render/Renderer/Internal/SdlGpuAmbientOcclusion.h"
#include "Render/Renderer/Internal/SdlGpuFinalPasses.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/SceneBoundary.h"

namespace Render::SdlGpu {
namespace {

/// What a plain frame needs of post-processing: nothing.
void ReleaseForPlainFrame()
{
    PostProcessingPass().ReleaseTargets();
    AmbientOcclusionPass().ReleaseTargets();
    FinalPassesPass().ReleaseImages();
    ReleaseSceneTargets();
}

}  // namespace

bool ReplayFinalFrame(SDL_GPUTexture* target)
{
    auto& state = State();
    auto& rec = state.recording;
    // After a mid-frame flush the frame goes on over what the flush drew.
    if (state.mainColorPassOpenedThisFrame)
        return ReplayFrame(target, false, false);

    const PostSettings& settings = PostProcessingSettings();
    vaar::SdlGpuPostProcessing& post = PostProcessingPass();
    const PostProcessing::FrameSize window{state.swapW, state.swapH};
    PostProcessing::FinalPassPlan plan = FinalPassesOfFrame(window);
    const bool wanted = PostProcessing::UsesPostProcessedFrame(settings.enabled, plan.Any()) && post.IsAvailable();
    PostProcessing::SceneBoundary boundary;
    if (rec.sceneBoundary != kNoAnchor)
        boundary.Mark(rec.sceneBoundary);
    const PostProcessing::SceneSplit split = boundary.Split(rec.commands.size(), wanted);
    if (!split.split || window.IsEmpty()) {
        ReleaseForPlainFrame();
        return ReplayFrame(target, true, true);
    }

    const vaar::PostProcessingLook look = PostProcessing::CompositedLook(settings.enabled, settings.look);
    if (settings.view != vaar::PostProcessingView::Scene) {
        AmbientOcclusionPass().ReleaseTargets();
        plan = {};
    } else if (!(look.aoStrength > 0.0f)) {
        AmbientOcclusionPass().ReleaseTargets();
    }
    if (!(look.bloomStrength > 0.0f))
        post.ReleaseBloomTargets();
    if (!plan.Any())
        FinalPassesPass().ReleaseImages();
    const PostProcessing::FrameSize sceneSize = SceneSizeOfFrame(plan, window);
    if (sceneSize == window)
        ReleaseScaledSceneDepths();

    // An HDR scene needs the HDR format at the active sample count; without
    // post-processing only the final passes run, on the window's format.
    const int samples = Pipelines().activeSamples;
    const SDL_GPUTextureFormat sceneFormat = settings.enabled && post.SupportsHdrScene(samples)
                                                 ? SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT
                                                 : SDL_GPU_TEXTUREFORMAT_INVALID;
    if (!post.EnsureTargets(sceneSize, sceneFormat)) {
        ReleaseForPlainFrame();
        return ReplayFrame(target, true, true);
    }
    return ReplayPostProcessedFrame(target, static_cast<std::size_t>(split.sceneCommands), sceneSize, plan);
}

}  // namespace Render::SdlGpu
