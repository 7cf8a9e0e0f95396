// Replaying a frame's recorded commands: the sun shadow map, the ground
// shadow mask, then the frame's colour target with the lighting blocks.
#include "Render/Renderer/Internal/SdlGpuReplay.h"

#include <cstring>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/ReplayBindCache.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

struct ReplayView {
    float viewport[6];
    std::int32_t scissor[4];
};

ReplayView WholeView(std::uint32_t width, std::uint32_t height)
{
    return ReplayView{{0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1},
                      {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)}};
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

/// Replays commands [first, end) into the open pass, whose target `target` describes.
void ReplayCommands(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, ReplaySelection selection,
                    const ReplayView& view, ReplayPassKind kind, const PipelineTarget& target)
{
    auto& rec = State().recording;
    SdlGpuReplayState cache;
    std::int32_t scissor[4];
    std::memcpy(scissor, view.scissor, sizeof scissor);
    (void)cache.SelectViewport(view.viewport);
    (void)cache.SelectScissor(scissor);
    const SDL_GPUViewport gpuViewport = ToViewport(view.viewport);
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
                if (cache.SelectViewport(cmd.viewport)) {
                    const SDL_GPUViewport v = ToViewport(cmd.viewport);
                    SDL_SetGPUViewport(pass, &v);
                }
            } else {
                std::memcpy(scissor, cmd.scissor, sizeof scissor);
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

/// Clears the sun's fallback map once, so that it reads as fully lit.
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

void ReplaySunShadow()
{
    FrameProfiler::Scope scope(FrameProfiler::Pass::SunShadow);
    auto& rec = State().recording;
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
    ReplayCommands(pass, rec.replayedCount, rec.commands.size(), ReplaySelection::SunShadowCasters,
                   WholeView(sun.Resolution(), sun.Resolution()), ReplayPassKind::SunShadow, PipelineTarget{});
    SDL_EndGPURenderPass(pass);
    sun.MarkRendered();
}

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

void ReplayGroundShadowMask()
{
    auto& state = State();
    auto& rec = state.recording;
    if (!rec.frameHasWorldLit || !Pipelines().groundShadowMaskUsable || state.swapW == 0 || state.swapH == 0)
        return;
    if (!EnsureGroundShadowMask(state.swapW, state.swapH))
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
    ReplayCommands(pass, rec.replayedCount, rec.commands.size(), ReplaySelection::GroundShadowMask,
                   WholeView(state.swapW, state.swapH), ReplayPassKind::GroundMask, PipelineTarget{});
    SDL_EndGPURenderPass(pass);
    Lighting().groundShadowMaskReady = true;
}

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

/// The multisampled colour and depth targets of the scene pass at the
/// swapchain's size and format; false (none kept) when they cannot be made.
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

}  // namespace

void ReleaseMultisampleTargets()
{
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
    if (cmd.lightShadow || (cmd.groundShadow && maskReady))
        return std::nullopt;
    if (selection != ReplaySelection::Color || cmd.pipelineKey == vaar::kNoPipelineKey)
        return std::nullopt;
    return PipelineKey::FromPacked(cmd.pipelineKey);
}

bool ReplayFrame(SDL_GPUTexture* target, bool clear, bool shadows)
{
    auto& state = State();
    auto& rec = state.recording;
    Lighting().groundShadowMaskReady = false;
    ClearSunFallback();
    if (shadows && !vaar::TexturesInvalidated()) {
        ReplaySunShadow();
        ReplayGroundShadowMask();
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
