#pragma once
// Screen-space ambient occlusion: from the scene's single-sample depth, an
// occlusion pass and a depth-aware blur at half the scene's resolution into
// one-channel textures; the composite darkens the scene by the result.
//
// The post-processed frame calls Render when the look asks for occlusion;
// the frame end releases the targets in frames that do not. Pipelines come
// from the renderer's pipeline cache. Main thread only.

#include <cstdint>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"

namespace vaar {

/// The uniform block of both passes (144 bytes).
struct SdlGpuAmbientOcclusionUniform {
    float projection[16];
    float inverseProjection[16];
    float depthTexelSize[2];
    float radius;
    float padding;
};
static_assert(sizeof(SdlGpuAmbientOcclusionUniform) == 144);

class SdlGpuAmbientOcclusion {
public:
    /// Adopts the device (a new one forgets every handle) and makes the
    /// sampler; false, with a warning, when it cannot be made.
    bool Attach(SDL_GPUDevice* device);
    /// The sampler and both modules are there and neither pipeline failed.
    [[nodiscard]] bool IsAvailable() const;

    /// Both textures at half `sceneSize` (each side halved, at least 1);
    /// kept when they have it. False, logged, when creation fails.
    bool EnsureTargets(SdlGpuTargetSize sceneSize);
    void ReleaseTargets();
    void Release();
    [[nodiscard]] SdlGpuTargetSize TargetSize() const { return m_targetSize; }

    /// The blurred occlusion of this frame from `depth` (single-sampled, the
    /// scene's depth at `sceneSize`) and the scene's projection (16 floats,
    /// column-major); null without depth, when unavailable or on failure.
    [[nodiscard]] SDL_GPUTexture* Render(SDL_GPUCommandBuffer* commands, SDL_GPUTexture* depth,
                                         SdlGpuTargetSize sceneSize, const float (&projection)[16], float radius);

    /// The uniform for a scene size, projection and radius.
    [[nodiscard]] static SdlGpuAmbientOcclusionUniform MakeUniform(SdlGpuTargetSize sceneSize,
                                                                   const float (&projection)[16], float radius);

private:
    bool RunPass(SDL_GPUCommandBuffer* commands, SDL_GPUGraphicsPipeline* pipeline, SDL_GPUTexture* target,
                 const SDL_GPUTextureSamplerBinding* bindings, std::uint32_t bindingCount,
                 const SdlGpuAmbientOcclusionUniform& uniform) const;

    SDL_GPUDevice* m_device = nullptr;
    SDL_GPUSampler* m_depthSampler = nullptr;
    SdlGpuTargetSize m_targetSize;
    SDL_GPUTexture* m_occlusionTexture = nullptr;
    SDL_GPUTexture* m_blurredTexture = nullptr;
};

}  // namespace vaar
