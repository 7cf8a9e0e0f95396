// Replaying a frame's recorded commands: the sun shadow map, the ground
// shadow mask, then the frame's colour target with the lighting blocks.
#include "Render/Renderer/Internal/SdlGpuReplay.h"

#include <cstring>
#include <utility>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/PostProcessing/PostProcessingRules.h"
#include "Render/Renderer/ReplayBindCache.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

PostProcessing::FrameSize s_replayTargetSize;

/// The recorded viewport taken from the swapchain's size to the scene's
/// while the scene renders at another size.
void ScaledViewport(const float (&recorded)[6], float (&out)[6])
{
    std::memcpy(out, recorded, sizeof out);
    if (s_replayTargetSize.IsEmpty())
        return;
    const PostProcessing::FrameSize from{State().swapW, State().swapH};
    const PostProcessing::ViewRect scaled = PostProcessing::ScaleViewRect(
        PostProcessing::ViewRect{recorded[0], recorded[1], recorded[2], recorded[3]}, from, s_replayTargetSize);
    out[0] = scaled.x;
    out[1] = scaled.y;
    out[2] = scaled.width;
    out[3] = scaled.height;
}

void ScaledScissor(const std::int32_t (&recorded)[4], std::int32_t (&out)[4])
{
    std::memcpy(out, recorded, sizeof out);
    if (s_replayTargetSize.IsEmpty())
        return;
    const PostProcessing::FrameSize from{State().swapW, State().swapH};
    const PostProcessing::PixelRect scaled = PostProcessing::ScalePixelRect(
        PostProcessing::PixelRect{recorded[0], recorded[1], recorded[2], recorded[3]}, from, s_replayTargetSize);
    out[0] = scaled.x;
    out[1] = scaled.y;
    out[2] = scaled.width;
    out[3] = scaled.height;
}

SDL_GPUViewport ToViewport(const float (&v)[6])
{
    return SDL_GPUViewport{v[0], v[1], v[2], v[3], v[4], v[5]};
}

ShadowVertexKind VertexKindOf(const vaar::RenderCmd& cmd)
{
    if (cmd.kind != vaar::RenderCmdKind::SkinnedMesh)
        return kShadowVertex3D;
    return cmd.vertexStride == 56 ? kShadowVertexWeighted : kShadowVertexSkinned;
}

bool IsGeometry3D(const vaar::RenderCmd& cmd)
{
    return cmd.kind != vaar::RenderCmdKind::TextTriangles && cmd.vertexStride != sizeof(vaar::Vertex2D);
}

bool AlphaTested(const vaar::RenderCmd& cmd)
{
    return cmd.fragmentUniforms.alphaTestEnabled != 0 || cmd.fragmentUniforms.alphaToCoverage != 0;
}

/// A blended draw that still has hard edges: mode 0, opaque vertices, alpha tested.
bool CutOutBlend(const vaar::RenderCmd& cmd)
{
    return cmd.blendMode == 0 && cmd.vertexAlpha == 0 && AlphaTested(cmd);
}

bool CastsSunShadow(const vaar::RenderCmd& cmd)
{
    if (!IsGeometry3D(cmd) || !cmd.depthTest || cmd.noSunCaster || cmd.groundShadow)
        return false;
    if (cmd.characterDraw && cmd.kind == vaar::RenderCmdKind::SkinnedMesh) {
        if (!cmd.blendEnabled)
            return cmd.depthWrite;
        const int mode = cmd.blendMode;
        return mode == 0 || mode == 1 || mode == 4 || mode == 6 || mode == 7;
    }
    return cmd.depthWrite && (!cmd.blendEnabled || CutOutBlend(cmd));
}

}  // namespace

/// Fragment blocks 1 and 2 and sampler slots 2 and 3 of the lit shaders.
void BindLighting(SDL_GPURenderPass* pass)
{
    auto& state = State();
    auto& lighting = Lighting();
    SDL_PushGPUFragmentUniformData(state.cmdBuf, 1, &lighting.sceneBlock, sizeof lighting.sceneBlock);
    SDL_PushGPUFragmentUniformData(state.cmdBuf, 2, &lighting.dynamicLights, sizeof lighting.dynamicLights);
    SDL_GPUTexture* sunLight = lighting.terrainSunLight != nullptr ? lighting.terrainSunLight : state.whiteTexture;
    const SDL_GPUTextureSamplerBinding terrain{sunLight, state.defaultSampler};
    SDL_GPUTexture* sunMap = lighting.sun.BoundTexture();
    if (sunMap != nullptr && lighting.sun.Sampler() != nullptr) {
        const SDL_GPUTextureSamplerBinding bindings[2] = {{sunMap, lighting.sun.Sampler()}, terrain};
        SDL_BindGPUFragmentSamplers(pass, 2, bindings, 2);
    } else if (sunLight != nullptr && state.defaultSampler != nullptr) {
        SDL_BindGPUFragmentSamplers(pass, 3, &terrain, 1);
    }
}

ReplayView WholeView(std::uint32_t width, std::uint32_t height)
{
    return ReplayView{{0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1},
                      {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)}};
}

void SetReplayTargetSize(PostProcessing::FrameSize size)
{
    s_replayTargetSize = size;
}

void ReplayCommands(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, ReplaySelection selection,
                    const ReplayView& view, ReplayPassKind kind, const PipelineTarget& target)
{
    auto& rec = State().recording;
    SdlGpuReplayState cache;
    std::int32_t scissor[4];
    ScaledScissor(view.scissor, scissor);
    float startViewport[6];
    ScaledViewport(view.viewport, startViewport);
    (void)cache.SelectViewport(startViewport);
    (void)cache.SelectScissor(scissor);
    const SDL_GPUViewport gpuViewport = ToViewport(startViewport);
    SDL_SetGPUViewport(pass, &gpuViewport);
    const SDL_Rect rect = ClippedScissor(scissor);
    SDL_SetGPUScissor(pass, &rect);

    const bool skipDraws = vaar::TexturesInvalidated();
    const bool maskReady = Lighting().groundShadowMaskReady;
    for (std::size_t i = first; i < end && i < rec.commands.size(); ++i) {
        const vaar::RenderCmd& cmd = rec.commands[i];
        if (cmd.replayedOffscreen)
            continue;
        if (cmd.kind == vaar::RenderCmdKind::Viewport || cmd.kind == vaar::RenderCmdKind::Scissor) {
            // The sun's map has its own view.
            if (selection == ReplaySelection::SunShadowCasters)
                continue;
            if (cmd.kind == vaar::RenderCmdKind::Viewport) {
                float viewport[6];
                ScaledViewport(cmd.viewport, viewport);
                if (cache.SelectViewport(viewport)) {
                    const SDL_GPUViewport v = ToViewport(viewport);
                    SDL_SetGPUViewport(pass, &v);
                }
            } else {
                ScaledScissor(cmd.scissor, scissor);
                if (cache.SelectScissor(scissor)) {
                    const SDL_Rect r = ClippedScissor(scissor);
                    SDL_SetGPUScissor(pass, &r);
                }
            }
            continue;
        }
        if (skipDraws || cmd.kind > vaar::RenderCmdKind::TextTriangles)
            continue;
        if (const auto key = SelectReplayPipeline(cmd, selection, maskReady))
            ReplayDrawCommand(pass, cmd, *key, target, scissor, cache, kind);
    }
}

void ClearSunFallback()
{
    auto& sun = Lighting().sun;
    SDL_GPUTexture* fallback = sun.FallbackToClear();
    if (fallback == nullptr)
        return;
    SDL_GPUDepthStencilTargetInfo depth{};
    depth.texture = fallback;
    depth.clear_depth = 1.0f;
    depth.load_op = SDL_GPU_LOADOP_CLEAR;
    depth.store_op = SDL_GPU_STOREOP_STORE;
    depth.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depth.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(State().cmdBuf, nullptr, 0, &depth);
    if (pass == nullptr)
        return;
    SDL_EndGPURenderPass(pass);
    sun.MarkFallbackCleared();
}

void ReplaySunShadow(std::size_t first, std::size_t end)
{
    FrameProfiler::Scope scope(FrameProfiler::Pass::SunShadow);
    auto& sun = Lighting().sun;
    SDL_GPUTexture* map = sun.PrepareMap();
    if (map == nullptr)
        return;
    SDL_GPUDepthStencilTargetInfo depth{};
    depth.texture = map;
    depth.clear_depth = 1.0f;
    depth.load_op = SDL_GPU_LOADOP_CLEAR;
    depth.store_op = SDL_GPU_STOREOP_STORE;
    depth.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depth.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    depth.cycle = true;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(State().cmdBuf, nullptr, 0, &depth);
    if (pass == nullptr)
        return;
    // The sun's map has its own view, never scaled with the scene.
    const PostProcessing::FrameSize sceneTarget = std::exchange(s_replayTargetSize, {});
    ReplayCommands(pass, first, end, ReplaySelection::SunShadowCasters, WholeView(sun.Resolution(), sun.Resolution()),
                   ReplayPassKind::SunShadow, PipelineTarget{});
    s_replayTargetSize = sceneTarget;
    SDL_EndGPURenderPass(pass);
    sun.MarkRendered();
}

namespace {

bool EnsureGroundShadowMask(std::uint32_t width, std::uint32_t height)
{
    auto& state = State();
    auto& lighting = Lighting();
    if (lighting.groundShadowMask != nullptr && lighting.groundShadowMaskW == width &&
        lighting.groundShadowMaskH == height)
        return true;
    if (lighting.groundShadowMask != nullptr)
        SDL_ReleaseGPUTexture(state.device, lighting.groundShadowMask);
    lighting.groundShadowMaskW = 0;
    lighting.groundShadowMaskH = 0;
    const SDL_GPUTextureCreateInfo info =
        Texture2DInfo(kMaskFormat, SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, width, height);
    lighting.groundShadowMask = SDL_CreateGPUTexture(state.device, &info);
    if (lighting.groundShadowMask == nullptr) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- ground shadow mask creation failed ({}x{}): {}", width, height,
                            SDL_GetError());
        return false;
    }
    lighting.groundShadowMaskW = width;
    lighting.groundShadowMaskH = height;
    return true;
}

}  // namespace

void ReplayGroundShadowMask(PostProcessing::FrameSize size, std::size_t first, std::size_t end)
{
    auto& state = State();
    auto& rec = state.recording;
    if (!rec.frameHasWorldLit || !Pipelines().groundShadowMaskUsable || size.IsEmpty())
        return;
    if (!EnsureGroundShadowMask(size.width, size.height))
        return;
    SDL_GPUColorTargetInfo color{};
    color.texture = Lighting().groundShadowMask;
    color.clear_color = SDL_FColor{1.0f, 1.0f, 1.0f, 1.0f};
    color.load_op = SDL_GPU_LOADOP_CLEAR;
    color.store_op = SDL_GPU_STOREOP_STORE;
    color.cycle = true;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, nullptr);
    if (pass == nullptr)
        return;
    ReplayCommands(pass, first, end, ReplaySelection::GroundShadowMask, WholeView(state.swapW, state.swapH),
                   ReplayPassKind::GroundMask, PipelineTarget{});
    SDL_EndGPURenderPass(pass);
    Lighting().groundShadowMaskReady = true;
}

namespace {

struct MultisampleTargets {
    SDL_GPUTexture* color = nullptr;
    SDL_GPUTexture* depth = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int samples = 1;
    SDL_GPUTextureFormat format = SDL_GPU_TEXTUREFORMAT_INVALID;
};

MultisampleTargets& Multisample()
{
    static MultisampleTargets targets;
    return targets;
}

SDL_GPUTexture* CreateMultisampled(SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage, std::uint32_t width,
                                   std::uint32_t height, int samples)
{
    SDL_GPUTextureCreateInfo info = Texture2DInfo(format, usage, width, height);
    info.sample_count = samples == 8 ? SDL_GPU_SAMPLECOUNT_8
                        : samples == 4 ? SDL_GPU_SAMPLECOUNT_4
                                       : SDL_GPU_SAMPLECOUNT_2;
    return SDL_CreateGPUTexture(State().device, &info);
}

}  // namespace

SDL_GPUTexture* CreateMultisampledTexture(SDL_GPUTextureFormat format, SDL_GPUTextureUsageFlags usage,
                                          std::uint32_t width, std::uint32_t height, int samples)
{
    return CreateMultisampled(format, usage, width, height, samples);
}

SDL_GPUTexture* MultisampleColor()
{
    return Multisample().color;
}

SDL_GPUTexture* MultisampleDepth()
{
    return Multisample().depth;
}

bool EnsureMultisampleTargets(SDL_GPUTextureFormat format)
{
    auto& state = State();
    auto& targets = Multisample();
    const int samples = Pipelines().activeSamples;
    if (targets.color != nullptr && targets.depth != nullptr && targets.width == state.swapW &&
        targets.height == state.swapH && targets.samples == samples && targets.format == format)
        return true;
    ReleaseMultisampleTargets();
    if (samples == 1 || state.swapW == 0 || state.swapH == 0)
        return false;
    targets.color =
        CreateMultisampled(format, SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, state.swapW, state.swapH, samples);
    targets.depth =
        CreateMultisampled(kDepthFormat, SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET, state.swapW, state.swapH, samples);
    if (targets.color == nullptr || targets.depth == nullptr) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {}x multisampled colour target creation failed ({}x{}): {}", samples,
                            state.swapW, state.swapH, SDL_GetError());
        ReleaseMultisampleTargets();
        return false;
    }
    targets.width = state.swapW;
    targets.height = state.swapH;
    targets.samples = samples;
    targets.format = format;
    return true;
}

void ReleaseMultisampleTargets()
{
    // The scene's own multisampled targets follow the sample count too.
    ReleaseSceneTargets();
    auto& targets = Multisample();
    if (State().device != nullptr) {
        if (targets.color != nullptr)
            SDL_ReleaseGPUTexture(State().device, targets.color);
        if (targets.depth != nullptr)
            SDL_ReleaseGPUTexture(State().device, targets.depth);
    }
    targets = MultisampleTargets{};
}

std::optional<PipelineKey> SelectReplayPipeline(const vaar::RenderCmd& cmd, ReplaySelection selection, bool maskReady)
{
    const ShadowVertexKind vertexKind = VertexKindOf(cmd);
    switch (selection) {
    case ReplaySelection::SunShadowCasters:
        if (!CastsSunShadow(cmd))
            return std::nullopt;
        return SunShadowPipelineKey(vertexKind);
    case ReplaySelection::GroundShadowMask:
        if (!cmd.groundShadow)
            return std::nullopt;
        return GroundMaskPipelineKey(cmd.lightShadow, vertexKind);
    case ReplaySelection::SceneDepth:
        if (!IsGeometry3D(cmd) || !cmd.depthTest || !cmd.depthWrite || cmd.groundShadow)
            return std::nullopt;
        if (cmd.blendEnabled && !CutOutBlend(cmd))
            return std::nullopt;
        return SceneDepthPipelineKey(vertexKind);
    case ReplaySelection::Color:
    case ReplaySelection::BloomSources:
        break;
    }
    // Light shadows only feed the mask; ground shadows are drawn into the
    // scene only while no mask stands in for them.
    if (cmd.lightShadow || (cmd.groundShadow && maskReady) || cmd.pipelineKey == vaar::kNoPipelineKey)
        return std::nullopt;
    const PipelineKey own = PipelineKey::FromPacked(cmd.pipelineKey);
    if (selection == ReplaySelection::Color)
        return own;
    if (!PostProcessing::IsBloomSource(cmd.blendEnabled, static_cast<vaar::BlendMode>(cmd.blendMode),
                                       cmd.bloomExcluded))
        return std::nullopt;
    if (!cmd.depthTest || !cmd.depthWrite)
        return own;
    // A glowing draw that wrote depth in the scene pass finds its own depth
    // there: drawn again without writing, it passes where it is in front.
    if (own.family >= kWorldSetCount)
        return std::nullopt;
    const int state = own.variant / kBlendSlotCount;
    if (state != kCulled && state != kNoCull)
        return std::nullopt;
    return PipelineKey{own.family,
                       static_cast<std::uint8_t>(kDepthReadOnly * kBlendSlotCount + own.variant % kBlendSlotCount)};
}

bool ReplayFrame(SDL_GPUTexture* target, bool clear, bool shadows)
{
    auto& state = State();
    auto& rec = state.recording;
    Lighting().groundShadowMaskReady = false;
    ClearSunFallback();
    if (shadows && !vaar::TexturesInvalidated()) {
        ReplaySunShadow(rec.replayedCount, rec.commands.size());
        ReplayGroundShadowMask({state.swapW, state.swapH}, rec.replayedCount, rec.commands.size());
    }

    // The scene pass of a multisampled renderer draws into the multisampled
    // targets and resolves into `target`; every other pass is single-sampled.
    const SDL_GPUTextureFormat format = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    const bool multisampled = shadows && Pipelines().activeSamples != 1 && EnsureMultisampleTargets(format);
    SDL_GPUColorTargetInfo color{};
    color.texture = multisampled ? Multisample().color : target;
    color.clear_color = SDL_FColor{state.clearColor[0], state.clearColor[1], state.clearColor[2], state.clearColor[3]};
    color.load_op = clear ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
    color.store_op = SDL_GPU_STOREOP_STORE;
    if (multisampled) {
        color.load_op = SDL_GPU_LOADOP_CLEAR;
        color.store_op = SDL_GPU_STOREOP_RESOLVE;
        color.resolve_texture = target;
    }
    SDL_GPUDepthStencilTargetInfo depth{};
    depth.texture = multisampled ? Multisample().depth : rec.depthTexture;
    depth.clear_depth = 1.0f;
    depth.load_op = clear || multisampled ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
    depth.store_op = multisampled ? SDL_GPU_STOREOP_DONT_CARE : SDL_GPU_STOREOP_STORE;
    depth.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depth.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    depth.cycle = clear || multisampled;
    SDL_GPURenderPass* pass =
        SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, depth.texture != nullptr ? &depth : nullptr);
    if (pass == nullptr)
        return false;

    // Without a depth target no pipeline matches the pass: only the clear.
    if (rec.depthTexture != nullptr) {
        BindLighting(pass);
        const PipelineTarget pipelineTarget{multisampled ? Pipelines().activeSamples : 1, format, false};
        ReplayCommands(pass, rec.replayedCount, rec.commands.size(), ReplaySelection::Color,
                       WholeView(state.swapW, state.swapH), ReplayPassKind::Scene, pipelineTarget);
    }
    SDL_EndGPURenderPass(pass);
    rec.replayedCount = rec.commands.size();
    return true;
}

void ReplayCommandRange(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, std::uint32_t width,
                        std::uint32_t height, SDL_GPUTextureFormat format)
{
    auto& commands = State().recording.commands;
    SdlGpuReplayState cache;
    float viewport[6] = {0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1};
    const std::int32_t scissor[4] = {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    (void)cache.SelectViewport(viewport);
    (void)cache.SelectScissor(scissor);
    const SDL_GPUViewport gpuViewport = ToViewport(viewport);
    SDL_SetGPUViewport(pass, &gpuViewport);
    const SDL_Rect rect = ClippedScissor(scissor);
    SDL_SetGPUScissor(pass, &rect);
    const bool skipDraws = vaar::TexturesInvalidated();
    const bool maskReady = Lighting().groundShadowMaskReady;
    // Viewport and scissor commands inside the range keep the whole target.
    for (std::size_t i = first; i < end && i < commands.size(); ++i) {
        vaar::RenderCmd& cmd = commands[i];
        cmd.replayedOffscreen = true;
        if (skipDraws || cmd.kind < vaar::RenderCmdKind::TriangleList || cmd.kind > vaar::RenderCmdKind::TextTriangles)
            continue;
        // Captures draw single-sampled, whatever the frame's sample count.
        if (const auto key = SelectReplayPipeline(cmd, ReplaySelection::Color, maskReady))
            ReplayDrawCommand(pass, cmd, *key, PipelineTarget{1, format, false}, scissor, cache, ReplayPassKind::Scene);
    }
}

}  // namespace Render::SdlGpu
