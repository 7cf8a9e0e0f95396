// Replaying a frame's recorded commands into its colour target.
#include <cstring>

#include <SDL3/SDL.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/ReplayBindCache.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

template <typename T>
std::span<const std::byte> BytesOf(const T& value)
{
    return std::as_bytes(std::span<const T>(&value, 1));
}

SDL_GPUViewport ToViewport(const float (&v)[6])
{
    return SDL_GPUViewport{v[0], v[1], v[2], v[3], v[4], v[5]};
}

SDL_Rect ToRect(const std::int32_t (&s)[4])
{
    // Vulkan rejects scissors that start left of or above the target; the
    // part of the rectangle that lies on the target is what a caller meant.
    SDL_Rect rect{s[0], s[1], s[2], s[3]};
    if (rect.x < 0) {
        rect.w += rect.x;
        rect.x = 0;
    }
    if (rect.y < 0) {
        rect.h += rect.y;
        rect.y = 0;
    }
    rect.w = rect.w < 0 ? 0 : rect.w;
    rect.h = rect.h < 0 ? 0 : rect.h;
    return rect;
}

void ReplayDrawCommand(SDL_GPURenderPass* pass, const vaar::RenderCmd& cmd, const std::int32_t (&scissor)[4],
                       SdlGpuReplayState& cache)
{
    auto& state = State();
    auto& rec = state.recording;
    if (cmd.pipeline == nullptr || cmd.texture == nullptr || cmd.sampler == nullptr)
        return;
    if (cmd.kind == vaar::RenderCmdKind::SkinnedMesh)
        return;  // skinned meshes arrive with GPU skinning
    if (cache.SelectPipeline(cmd.pipeline)) {
        SDL_BindGPUGraphicsPipeline(pass, cmd.pipeline);
        const SDL_Rect rect = ToRect(scissor);
        SDL_SetGPUScissor(pass, &rect);
        ++state.counters.pipelineBinds;
        FrameProfiler::AddToCounter(FrameProfiler::Counter::PipelineBinds);
    }
    if (cache.SelectVertexUniforms(0, BytesOf(cmd.vertexUniforms))) {
        SDL_PushGPUVertexUniformData(state.cmdBuf, 0, &cmd.vertexUniforms, sizeof cmd.vertexUniforms);
        ++state.counters.vertexUniformPushes;
    }
    SDL_GPUBuffer* vertexBuffer = cmd.vertexBuffer != nullptr ? cmd.vertexBuffer : rec.vertexBuffer;
    if (vertexBuffer == nullptr || cmd.vertexStride == 0)
        return;
    if (cache.SelectVertexBuffer(vertexBuffer, cmd.vertexStride, cmd.vertexOffset)) {
        const SDL_GPUBufferBinding binding{vertexBuffer, cmd.vertexOffset};
        SDL_BindGPUVertexBuffers(pass, 0, &binding, 1);
    }
    const std::uint32_t firstVertex = (cmd.vertexOffset - cache.BoundVertexOffset()) / cmd.vertexStride;

    std::uint32_t firstIndex = 0;
    const bool quadList = cmd.kind == vaar::RenderCmdKind::QuadList;
    const bool stripIndexed = cmd.kind == vaar::RenderCmdKind::QuadStrip ||
                              (cmd.kind == vaar::RenderCmdKind::TriangleList && cmd.indexed);
    if (quadList || stripIndexed) {
        SDL_GPUBuffer* indexBuffer = quadList ? rec.quadIndexBuffer : rec.stripIndexBuffer;
        if (indexBuffer == nullptr)
            return;
        if (cache.SelectIndexBuffer(indexBuffer, 0, 2)) {
            const SDL_GPUBufferBinding binding{indexBuffer, 0};
            SDL_BindGPUIndexBuffer(pass, &binding, SDL_GPU_INDEXELEMENTSIZE_16BIT);
        }
        firstIndex = quadList ? 0 : cmd.firstIndexByteOffset / 2;
        // A strip recorded after the strip buffer failed to grow has no indices on the GPU.
        if (stripIndexed && firstIndex + cmd.indexCount > rec.stripIndexCapacity)
            return;
    }

    if (cache.SelectFragmentSampler(0, cmd.texture, cmd.sampler)) {
        const SDL_GPUTextureSamplerBinding binding{cmd.texture, cmd.sampler};
        SDL_BindGPUFragmentSamplers(pass, 0, &binding, 1);
        ++state.counters.samplerBinds;
        FrameProfiler::AddToCounter(FrameProfiler::Counter::SamplerBinds);
    }
    if (cache.SelectFragmentUniforms(BytesOf(cmd.fragmentUniforms))) {
        SDL_PushGPUFragmentUniformData(state.cmdBuf, 0, &cmd.fragmentUniforms, sizeof cmd.fragmentUniforms);
        ++state.counters.fragmentUniformPushes;
    }
    if (quadList || stripIndexed)
        SDL_DrawGPUIndexedPrimitives(pass, cmd.indexCount, 1, firstIndex, static_cast<Sint32>(firstVertex), 0);
    else
        SDL_DrawGPUPrimitives(pass, cmd.vertexCount, 1, firstVertex, cmd.firstInstance);
    ++state.counters.gpuDrawCalls;
}

}  // namespace

bool ReplayFrame(SDL_GPUTexture* target, bool clear)
{
    auto& state = State();
    auto& rec = state.recording;
    SDL_GPUColorTargetInfo color{};
    color.texture = target;
    color.clear_color = SDL_FColor{state.clearColor[0], state.clearColor[1], state.clearColor[2], state.clearColor[3]};
    color.load_op = clear ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
    color.store_op = SDL_GPU_STOREOP_STORE;
    SDL_GPUDepthStencilTargetInfo depth{};
    depth.texture = rec.depthTexture;
    depth.clear_depth = 1.0f;
    depth.load_op = clear ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
    depth.store_op = SDL_GPU_STOREOP_STORE;
    depth.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depth.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    depth.cycle = clear;
    SDL_GPURenderPass* pass =
        SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, rec.depthTexture != nullptr ? &depth : nullptr);
    if (pass == nullptr)
        return false;

    // Without a depth target no pipeline matches the pass: only the clear.
    if (rec.depthTexture != nullptr) {
        SdlGpuReplayState cache;
        float viewport[6] = {0, 0, static_cast<float>(state.swapW), static_cast<float>(state.swapH), 0, 1};
        std::int32_t scissor[4] = {0, 0, static_cast<std::int32_t>(state.swapW), static_cast<std::int32_t>(state.swapH)};
        (void)cache.SelectViewport(viewport);
        (void)cache.SelectScissor(scissor);
        const SDL_GPUViewport gpuViewport = ToViewport(viewport);
        SDL_SetGPUViewport(pass, &gpuViewport);
        const SDL_Rect rect = ToRect(scissor);
        SDL_SetGPUScissor(pass, &rect);

        const bool skipDraws = vaar::TexturesInvalidated();
        for (std::size_t i = rec.replayedCount; i < rec.commands.size(); ++i) {
            const vaar::RenderCmd& cmd = rec.commands[i];
            if (cmd.replayedOffscreen)
                continue;
            if (cmd.kind == vaar::RenderCmdKind::Viewport) {
                if (cache.SelectViewport(cmd.viewport)) {
                    const SDL_GPUViewport v = ToViewport(cmd.viewport);
                    SDL_SetGPUViewport(pass, &v);
                }
                continue;
            }
            if (cmd.kind == vaar::RenderCmdKind::Scissor) {
                std::memcpy(scissor, cmd.scissor, sizeof scissor);
                if (cache.SelectScissor(scissor)) {
                    const SDL_Rect r = ToRect(scissor);
                    SDL_SetGPUScissor(pass, &r);
                }
                continue;
            }
            if (skipDraws || cmd.kind > vaar::RenderCmdKind::TextTriangles)
                continue;
            ReplayDrawCommand(pass, cmd, scissor, cache);
        }
    }
    SDL_EndGPURenderPass(pass);
    rec.replayedCount = rec.commands.size();
    return true;
}

void ReplayCommandRange(SDL_GPURenderPass* pass, std::size_t first, std::size_t end, std::uint32_t width,
                        std::uint32_t height)
{
    auto& commands = State().recording.commands;
    SdlGpuReplayState cache;
    float viewport[6] = {0, 0, static_cast<float>(width), static_cast<float>(height), 0, 1};
    const std::int32_t scissor[4] = {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    (void)cache.SelectViewport(viewport);
    (void)cache.SelectScissor(scissor);
    const SDL_GPUViewport gpuViewport = ToViewport(viewport);
    SDL_SetGPUViewport(pass, &gpuViewport);
    const SDL_Rect rect = ToRect(scissor);
    SDL_SetGPUScissor(pass, &rect);
    const bool skipDraws = vaar::TexturesInvalidated();
    // Viewport and scissor commands inside the range keep the whole target.
    for (std::size_t i = first; i < end && i < commands.size(); ++i) {
        vaar::RenderCmd& cmd = commands[i];
        cmd.replayedOffscreen = true;
        if (skipDraws || cmd.kind < vaar::RenderCmdKind::TriangleList || cmd.kind > vaar::RenderCmdKind::TextTriangles)
            continue;
        ReplayDrawCommand(pass, cmd, scissor, cache);
    }
}

}  // namespace Render::SdlGpu
