// The post-processed frame: the scene into its own texture (HDR when it
// can), the bloom sources and the bloom chain, ambient occlusion, the
// composite and the final passes, then the 2D layer over the finished
// picture at the window's size.
#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuAmbientOcclusion.h"
#include "Render/Renderer/Internal/SdlGpuFinalPasses.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"
#include "Render/Renderer/Internal/SdlGpuReplay.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

using PostProcessing::FrameSize;

/// A texture the frame end keeps while its format, size and sample count stay.
struct SizedTexture {
    SDL_GPUTexture* texture = nullptr;
    SDL_GPUTextureFormat format = SDL_GPU_TEXTUREFORMAT_INVALID;
    FrameSize size;
    int samples = 1;

    void Release()
    {
        if (texture != nullptr && State().device != nullptr)
            SDL_ReleaseGPUTexture(State().device, texture);
        *this = SizedTexture{};
    }
};

struct SceneTargets {
    SizedTexture multisampleColor;  // the scene's, when HDR or scaled
    SizedTexture scaledDepth;       // at the renderer's sample count
    SizedTexture scaledSingleDepth; // for ambient occlusion when multisampled
};

SceneTargets& Targets()
{
    static SceneTargets targets;
    return targets;
}

/// Makes `kept` hold a texture of this description; null (logged with
/// `what`) when it cannot be made.
SDL_GPUTexture* Ensure(SizedTexture& kept, SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage,
                       FrameSize size, int samples, const char* what)
{
    if (kept.texture != nullptr && kept.format == format && kept.size == size && kept.samples == samples)
        return kept.texture;
    kept.Release();
    SDL_GPUTexture* texture = nullptr;
    if (samples > 1) {
        texture = CreateMultisampledTexture(format, usage, size.width, size.height, samples);
    } else {
        const SDL_GPUTextureCreateInfo info = Texture2DInfo(format, usage, size.width, size.height);
        texture = SDL_CreateGPUTexture(State().device, &info);
    }
    if (texture == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "SDL_gpu -- {} creation failed ({}x{}): {}", what, size.width,
                            size.height, SDL_GetError());
        return nullptr;
    }
    kept = SizedTexture{texture, format, size, samples};
    return texture;
}

SDL_GPUTexture* EnsureSceneMultisampleColor(SDL_GPUTextureFormat format, FrameSize size, int samples)
{
    return Ensure(Targets().multisampleColor, format, SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, size, samples,
                  "scene multisampled colour target");
}

SDL_GPUTexture* EnsureScaledSceneDepth(FrameSize size, int samples)
{
    const SDL_GPUTextureUsageFlags usage =
        SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET | (samples == 1 ? SDL_GPU_TEXTUREUSAGE_SAMPLER : 0u);
    return Ensure(Targets().scaledDepth, kDepthFormat, usage, size, samples, "scene depth");
}

SDL_GPUTexture* EnsureScaledSingleSampleDepth(FrameSize size)
{
    return Ensure(Targets().scaledSingleDepth, kDepthFormat,
                  SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET | SDL_GPU_TEXTUREUSAGE_SAMPLER, size, 1,
                  "single-sample depth");
}

SDL_GPUDepthStencilTargetInfo DepthTarget(SDL_GPUTexture* texture, SDL_GPULoadOp load, SDL_GPUStoreOp store,
                                          bool cycle)
{
    SDL_GPUDepthStencilTargetInfo depth{};
    depth.texture = texture;
    depth.clear_depth = 1.0f;
    depth.load_op = load;
    depth.store_op = store;
    depth.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depth.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    depth.cycle = cycle;
    return depth;
}

/// The colour target of a scene-level pass: `texture`, or the multisampled
/// `multisampled` resolving into it.
SDL_GPUColorTargetInfo SceneColorTarget(SDL_GPUTexture* texture, SDL_GPUTexture* multisampled, SDL_FColor clear)
{
    SDL_GPUColorTargetInfo color{};
    color.clear_color = clear;
    color.load_op = SDL_GPU_LOADOP_CLEAR;
    color.cycle = true;
    if (multisampled != nullptr) {
        color.texture = multisampled;
        color.store_op = SDL_GPU_STOREOP_RESOLVE;
        color.resolve_texture = texture;
        color.cycle_resolve_texture = true;
    } else {
        color.texture = texture;
        color.store_op = SDL_GPU_STOREOP_STORE;
    }
    return color;
}

/// Glowing draws of the scene into the bloom source, against the scene's
/// depth so that hidden light sources stay dark, then the bloom chain.
void RenderBloomSources(std::size_t sceneCommands, SDL_GPUTexture* multisampled, SDL_GPUTexture* depth,
                        const PipelineTarget& sceneTarget, float levelFalloff)
{
    auto& state = State();
    vaar::SdlGpuPostProcessing& post = PostProcessingPass();
    // The scene pass made both; a missing one means no bloom this frame.
    if (depth == nullptr || (sceneTarget.samples > 1 && multisampled == nullptr))
        return;
    const SDL_GPUColorTargetInfo color =
        SceneColorTarget(post.GetBloomSourceTexture(), multisampled, SDL_FColor{0.0f, 0.0f, 0.0f, 0.0f});
    const SDL_GPUDepthStencilTargetInfo depthTarget =
        DepthTarget(depth, SDL_GPU_LOADOP_LOAD, SDL_GPU_STOREOP_STORE, false);
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, &depthTarget);
    if (pass == nullptr)
        return;
    BindLighting(pass);
    ReplayCommands(pass, 0, sceneCommands, ReplaySelection::BloomSources, WholeView(state.swapW, state.swapH),
                   ReplayPassKind::Scene, sceneTarget);
    SDL_EndGPURenderPass(pass);
    post.RenderBloom(state.cmdBuf, levelFalloff);
}

/// The scene's depth, single-sampled, for ambient occlusion: the scene
/// pass's own at one sample, else drawn again by a depth-only pass.
SDL_GPUTexture* OcclusionDepth(std::size_t sceneCommands, SDL_GPUTexture* sceneDepth, FrameSize sceneSize,
                               bool scaled)
{
    auto& state = State();
    if (Pipelines().activeSamples == 1)
        return sceneDepth;
    const FrameProfiler::Scope timed(FrameProfiler::Pass::SceneDepth);
    SDL_GPUTexture* depth = scaled ? EnsureScaledSingleSampleDepth(sceneSize) : state.recording.depthTexture;
    if (depth == nullptr || PipelineFailed(SceneDepthPipelineKey(kShadowVertex3D), PipelineTarget{}))
        return nullptr;
    const SDL_GPUDepthStencilTargetInfo target = DepthTarget(depth, SDL_GPU_LOADOP_CLEAR, SDL_GPU_STOREOP_STORE, true);
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, nullptr, 0, &target);
    if (pass == nullptr)
        return nullptr;
    ReplayCommands(pass, 0, sceneCommands, ReplaySelection::SceneDepth, WholeView(state.swapW, state.swapH),
                   ReplayPassKind::SceneDepth, PipelineTarget{});
    SDL_EndGPURenderPass(pass);
    return depth;
}

void ResetScenePass()
{
    SetReplayTargetSize({});
}

}  // namespace

void ReleaseScaledSceneDepths()
{
    Targets().scaledDepth.Release();
    Targets().scaledSingleDepth.Release();
}

int SceneMultisampleSamples()
{
    return Targets().multisampleColor.texture != nullptr ? Targets().multisampleColor.samples : 0;
}

void ReleaseSceneTargets()
{
    Targets().multisampleColor.Release();
    ReleaseScaledSceneDepths();
}

bool ReplayPostProcessedFrame(SDL_GPUTexture* target, std::size_t sceneCommands, FrameSize sceneSize,
                              const PostProcessing::FinalPassPlan& plan)
{
    auto& state = State();
    auto& rec = state.recording;
    const PostSettings& settings = PostProcessingSettings();
    vaar::SdlGpuPostProcessing& post = PostProcessingPass();
    const FrameSize window{state.swapW, state.swapH};
    const bool scaled = sceneSize != window;
    const int samples = Pipelines().activeSamples;
    const SDL_GPUTextureFormat swapFormat = post.OutputFormat();
    const bool hdr = post.IsHdrScene();

    // Targets of the scene pass; without them the frame is drawn plainly.
    const bool frameMultisampled = samples > 1 && EnsureMultisampleTargets(swapFormat);
    SDL_GPUTexture* sceneMultisample = nullptr;
    if (frameMultisampled) {
        sceneMultisample = hdr || scaled ? EnsureSceneMultisampleColor(post.SceneFormat(), sceneSize, samples)
                                         : MultisampleColor();
    }
    SDL_GPUTexture* sceneDepth = nullptr;
    if (scaled)
        sceneDepth = EnsureScaledSceneDepth(sceneSize, samples);
    else
        sceneDepth = samples > 1 ? MultisampleDepth() : rec.depthTexture;
    if (sceneDepth == nullptr || (samples > 1 && (!frameMultisampled || sceneMultisample == nullptr))) {
        ReleaseSceneTargets();
        return ReplayFrame(target, true, true);
    }

    const vaar::PostProcessingLook look = PostProcessing::CompositedLook(settings.enabled, settings.look);
    const bool sceneView = settings.view == vaar::PostProcessingView::Scene;
    Lighting().groundShadowMaskReady = false;
    ClearSunFallback();
    const bool drawShadows = !vaar::TexturesInvalidated();
    if (drawShadows)
        ReplaySunShadow(0, sceneCommands);
    SetReplayTargetSize(scaled ? sceneSize : FrameSize{});
    if (drawShadows)
        ReplayGroundShadowMask(sceneSize, 0, sceneCommands);

    // The scene.
    const PipelineTarget sceneTarget{samples, post.SceneFormat(), false};
    {
        const SDL_FColor clear{state.clearColor[0], state.clearColor[1], state.clearColor[2], state.clearColor[3]};
        const SDL_GPUColorTargetInfo color = SceneColorTarget(post.GetSceneTexture(), sceneMultisample, clear);
        const SDL_GPUDepthStencilTargetInfo depth =
            DepthTarget(sceneDepth, SDL_GPU_LOADOP_CLEAR, SDL_GPU_STOREOP_STORE, true);
        SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, &depth);
        if (pass == nullptr) {
            ResetScenePass();
            return false;
        }
        BindLighting(pass);
        ReplayCommands(pass, 0, sceneCommands, ReplaySelection::Color, WholeView(state.swapW, state.swapH),
                       ReplayPassKind::Scene, sceneTarget);
        SDL_EndGPURenderPass(pass);
    }

    post.ForgetBloom();
    if (look.bloomStrength > 0.0f && post.EnsureBloomTargets())
        RenderBloomSources(sceneCommands, sceneMultisample, sceneDepth, sceneTarget, look.bloomLevelFalloff);

    SDL_GPUTexture* occlusion = nullptr;
    if (look.aoStrength > 0.0f && sceneView) {
        if (SDL_GPUTexture* depth = OcclusionDepth(sceneCommands, sceneDepth, sceneSize, scaled))
            occlusion = AmbientOcclusionPass().Render(state.cmdBuf, depth, sceneSize, Lighting().sceneProjection,
                                                      look.aoRadius);
    }
    ResetScenePass();

    vaar::SdlGpuFinalPasses& finals = FinalPassesPass();
    bool lastPending = false;
    if (sceneView && plan.Any()) {
        if (SDL_GPUTexture* image = finals.EnsureCompositeImage(sceneSize)) {
            SDL_GPUColorTargetInfo color{};
            color.texture = image;
            color.load_op = SDL_GPU_LOADOP_DONT_CARE;
            color.store_op = SDL_GPU_STOREOP_STORE;
            color.cycle = true;
            if (SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, nullptr)) {
                post.DrawComposite(state.cmdBuf, pass, sceneSize, look, settings.view, occlusion,
                                   vaar::SdlGpuCompositeTarget::Image);
                SDL_EndGPURenderPass(pass);
                lastPending =
                    finals.RunAllButLast(state.cmdBuf, plan, sceneSize, window, settings.sharpnessPercent);
            }
        }
    }

    // The frame: the finished picture, then the 2D layer over it, depth
    // tested against the scene when the scene had the window's size.
    SDL_GPUColorTargetInfo color{};
    color.clear_color = SDL_FColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The composite or the last final pass covers every pixel of the scene
    // view; a debug view may draw nothing and shows black then, as does a
    // frame without its depth, where no pass draws.
    SDL_GPUTexture* frameDepth = frameMultisampled ? MultisampleDepth() : rec.depthTexture;
    color.load_op = sceneView && frameDepth != nullptr ? SDL_GPU_LOADOP_DONT_CARE : SDL_GPU_LOADOP_CLEAR;
    if (frameMultisampled) {
        color.texture = MultisampleColor();
        color.store_op = SDL_GPU_STOREOP_RESOLVE;
        color.resolve_texture = target;
    } else {
        color.texture = target;
        color.store_op = SDL_GPU_STOREOP_STORE;
    }
    const SDL_GPUDepthStencilTargetInfo depth = DepthTarget(
        frameDepth, scaled ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD, SDL_GPU_STOREOP_DONT_CARE, scaled);
    SDL_GPURenderPass* pass =
        SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, frameDepth != nullptr ? &depth : nullptr);
    if (pass == nullptr)
        return false;
    if (frameDepth != nullptr) {
        BindLighting(pass);
        if (lastPending)
            finals.DrawLast(state.cmdBuf, pass);
        else
            post.DrawComposite(state.cmdBuf, pass, window, look, settings.view, occlusion,
                               vaar::SdlGpuCompositeTarget::FramePass);
        ReplayCommands(pass, sceneCommands, rec.commands.size(), ReplaySelection::Color,
                       WholeView(state.swapW, state.swapH), ReplayPassKind::Scene,
                       PipelineTarget{frameMultisampled ? samples : 1, swapFormat, false});
    }
    SDL_EndGPURenderPass(pass);
    rec.replayedCount = rec.commands.size();
    return true;
}

}  // namespace Render::SdlGpu
