// Replaying one recorded draw: pipeline, uniforms, buffers, samplers, draw.
#include <cstring>
#include <span>

#include <SDL3/SDL.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuLighting.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuReplay.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/ReplayBindCache.h"

namespace Render::SdlGpu {
namespace {

template <typename T>
std::span<const std::byte> BytesOf(const T& value)
{
    return std::as_bytes(std::span<const T>(&value, 1));
}

/// out = a x b for column-major 4 x 4 matrices.
void MultiplyInto(const float* a, const float* b, float* out)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = sum;
        }
    }
}

void PushVertexUniforms(const vaar::RenderCmd& cmd, SdlGpuReplayState& cache, ReplayPassKind kind)
{
    auto& state = State();
    const bool skinned = cmd.kind == vaar::RenderCmdKind::SkinnedMesh;
    SkinningBlock skinning;
    vaar::VertexUniforms plain = cmd.vertexUniforms;
    float* matrix = plain.transform.data();
    if (skinned) {
        skinning = SkinnedFrame().skinning[cmd.skinningUniformIndex];
        matrix = skinning.words.data();
    }
    if (kind == ReplayPassKind::SunShadow) {
        // Casters reach the sun's map through their recorded clip matrix.
        float original[16];
        std::memcpy(original, matrix, sizeof original);
        MultiplyInto(Lighting().sunFromScene, original, matrix);
    }
    const std::span<const std::byte> bytes = skinned ? BytesOf(skinning) : BytesOf(plain);
    if (cache.SelectVertexUniforms(0, bytes)) {
        SDL_PushGPUVertexUniformData(state.cmdBuf, 0, bytes.data(), static_cast<Uint32>(bytes.size()));
        ++state.counters.vertexUniformPushes;
    }
    if (skinned && cmd.shadowUniformIndex >= 0) {
        const ShadowBlock& shadow = SkinnedFrame().shadows[static_cast<std::size_t>(cmd.shadowUniformIndex)];
        if (cache.SelectVertexUniforms(1, BytesOf(shadow))) {
            SDL_PushGPUVertexUniformData(state.cmdBuf, 1, &shadow, sizeof shadow);
            ++state.counters.vertexUniformPushes;
        }
    }
}

bool SkinnedResourcesReady(const vaar::RenderCmd& cmd)
{
    const SkinnedFrameData& frame = SkinnedFrame();
    if (!frame.staged || frame.boneBuffer == nullptr || cmd.skinningUniformIndex >= frame.skinning.size())
        return false;
    if (cmd.shadowUniformIndex >= 0)
        return frame.terrainHeightBuffer != nullptr &&
               static_cast<std::size_t>(cmd.shadowUniformIndex) < frame.shadows.size();
    return true;
}

void BindSampler(SDL_GPURenderPass* pass, SdlGpuReplayState& cache, std::uint32_t slot, SDL_GPUTexture* texture,
                 SDL_GPUSampler* sampler)
{
    if (!cache.SelectFragmentSampler(slot, texture, sampler))
        return;
    const SDL_GPUTextureSamplerBinding binding{texture, sampler};
    SDL_BindGPUFragmentSamplers(pass, slot, &binding, 1);
    // The profiler and the frame statistics count the same binds.
    ++State().counters.samplerBinds;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::SamplerBinds);
}

}  // namespace

SDL_Rect ClippedScissor(const std::int32_t (&s)[4])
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

std::uint32_t CoverageMode(const vaar::RenderCmd& cmd)
{
    if (!cmd.blendEnabled)
        return 0;
    const bool alphaTested = cmd.fragmentUniforms.alphaTestEnabled != 0 || cmd.fragmentUniforms.alphaToCoverage != 0;
    switch (cmd.blendMode) {
    case 0:
        return cmd.depthWrite && cmd.vertexAlpha == 0 && alphaTested ? 0u : 1u;
    case 4:
        return 1;
    case 1:
    case 6:
    case 7:
        return 2;
    default:
        return 0xFFFFFFFFu;
    }
}

void ReplayDrawCommand(SDL_GPURenderPass* pass, const vaar::RenderCmd& cmd, PipelineKey key,
                       const PipelineTarget& target, const std::int32_t (&scissor)[4], SdlGpuReplayState& cache,
                       ReplayPassKind kind)
{
    auto& state = State();
    auto& rec = state.recording;
    if (cmd.texture == nullptr || cmd.sampler == nullptr)
        return;
    const bool skinned = cmd.kind == vaar::RenderCmdKind::SkinnedMesh;
    if (skinned && !SkinnedResourcesReady(cmd))
        return;
    SDL_GPUBuffer* vertexBuffer = cmd.vertexBuffer != nullptr ? cmd.vertexBuffer : rec.vertexBuffer;
    if (vertexBuffer == nullptr || cmd.vertexStride == 0)
        return;
    // The first draw that needs a pipeline builds it.
    SDL_GPUGraphicsPipeline* pipeline = ResolvePipeline(key, target);
    if (pipeline == nullptr)
        return;
    if (cache.SelectPipeline(pipeline)) {
        SDL_BindGPUGraphicsPipeline(pass, pipeline);
        const SDL_Rect rect = ClippedScissor(scissor);
        SDL_SetGPUScissor(pass, &rect);
        ++state.counters.pipelineBinds;
        FrameProfiler::AddToCounter(FrameProfiler::Counter::PipelineBinds);
    }
    PushVertexUniforms(cmd, cache, kind);

    if (cache.SelectVertexBuffer(vertexBuffer, cmd.vertexStride, cmd.vertexOffset)) {
        const SDL_GPUBufferBinding binding{vertexBuffer, cmd.vertexOffset};
        SDL_BindGPUVertexBuffers(pass, 0, &binding, 1);
    }
    const std::uint32_t firstVertex = (cmd.vertexOffset - cache.BoundVertexOffset()) / cmd.vertexStride;

    if (skinned) {
        if (rec.vertexBuffer == nullptr)
            return;
        // The draw's colour sits in the frame arena; slot 1 steps per instance.
        const SDL_GPUBufferBinding colour{rec.vertexBuffer, 0};
        SDL_BindGPUVertexBuffers(pass, 1, &colour, 1);
        SDL_GPUBuffer* storage[2] = {SkinnedFrame().boneBuffer, SkinnedFrame().terrainHeightBuffer};
        SDL_BindGPUVertexStorageBuffers(pass, 0, storage, cmd.shadowUniformIndex >= 0 ? 2u : 1u);
    }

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

    if (cmd.normalTexture != nullptr && cmd.normalSampler != nullptr) {
        BindSampler(pass, cache, 1, cmd.normalTexture, cmd.normalSampler);
    } else {
        const auto& lighting = Lighting();
        SDL_GPUTexture* second = cmd.worldLit && lighting.groundShadowMaskReady ? lighting.groundShadowMask
                                                                                 : state.whiteTexture;
        if (second != nullptr && state.defaultSampler != nullptr)
            BindSampler(pass, cache, 1, second, state.defaultSampler);
    }
    BindSampler(pass, cache, 0, cmd.texture, cmd.sampler);

    vaar::FragmentState fragment = cmd.fragmentUniforms;
    if (kind == ReplayPassKind::SunShadow || kind == ReplayPassKind::SceneDepth) {
        const std::uint32_t mode = CoverageMode(cmd);
        std::memcpy(&fragment.fogEnabled, &mode, sizeof mode);
    }
    if (cache.SelectFragmentUniforms(BytesOf(fragment))) {
        SDL_PushGPUFragmentUniformData(state.cmdBuf, 0, &fragment, sizeof fragment);
        ++state.counters.fragmentUniformPushes;
    }
    if (quadList || stripIndexed)
        SDL_DrawGPUIndexedPrimitives(pass, cmd.indexCount, 1, firstIndex, static_cast<Sint32>(firstVertex), 0);
    else
        SDL_DrawGPUPrimitives(pass, cmd.vertexCount, 1, firstVertex, skinned ? cmd.firstInstance / 4 : cmd.firstInstance);
    ++state.counters.gpuDrawCalls;
}

}  // namespace Render::SdlGpu
