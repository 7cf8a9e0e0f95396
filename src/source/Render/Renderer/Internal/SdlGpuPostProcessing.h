#pragma once
// The post-processing object: the HDR scene texture, the bloom source and
// the five bloom levels with the bloom chain, the colour grading texture,
// and the composite that turns them into the picture.
//
// The frame end (SdlGpuPostProcessedFrame.cpp) makes the scene targets for
// each post-processed frame, renders the scene and the bloom sources into
// them, runs the bloom chain and draws the composite into the frame's pass
// or into the final passes' image. Its pipelines come from the renderer's
// pipeline cache (family kFamilyPost), built by the first frame that draws
// with them. Targets are made lazily, kept while size and format stay, and
// released by the frame end in frames that do not need them. The object
// owns every texture and sampler it holds; on a new device they are
// forgotten without release. Main thread only.

#include <array>
#include <cstdint>
#include <span>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/PostProcessing/PostProcessingRules.h"
#include "Render/Renderer/RendererTypes.h"

namespace vaar {

using SdlGpuTargetSize = Render::PostProcessing::FrameSize;

/// Where the composite draws.
enum class SdlGpuCompositeTarget : std::uint8_t {
    FramePass = 0,  // the frame's pass: its sample count, depth attached
    Image = 1,      // a single-sample image that the final passes read
};

class SdlGpuPostProcessing {
public:
    struct BloomLevel {
        SDL_GPUTexture* texture = nullptr;
        SdlGpuTargetSize size;
    };

    /// Adopts the device and the frame's colour format and makes the
    /// samplers and the grading texture. A device other than the last one
    /// forgets every handle without releasing it; a change of format drops
    /// the targets. False, with the reason logged, when the samplers or the
    /// grading texture cannot be made.
    bool Attach(SDL_GPUDevice* device, SDL_GPUTextureFormat outputFormat);

    /// Samplers, grading texture and the shader modules are there, and none
    /// of the bloom and composite pipelines failed to build.
    [[nodiscard]] bool IsAvailable() const;
    /// Available, and the composite into an image did not fail to build.
    [[nodiscard]] bool CanCompositeToImage() const;
    /// A scene texture exists in a format other than the frame's.
    [[nodiscard]] bool IsHdrScene() const;
    /// The device draws into RGBA 16-bit float at `samples` samples.
    [[nodiscard]] bool SupportsHdrScene(int samples) const;

    /// The scene texture at `size` in `format` (invalid: the frame's format):
    /// kept when it matches, else the targets are made anew. False without a
    /// device, for an empty size, or when creation fails (logged).
    bool EnsureTargets(SdlGpuTargetSize size, SDL_GPUTextureFormat format);
    /// The bloom source and levels for the scene texture; false without a
    /// scene texture or when creation fails (logged, none kept).
    bool EnsureBloomTargets();

    [[nodiscard]] SDL_GPUTexture* GetSceneTexture() const { return m_sceneTexture; }
    [[nodiscard]] SDL_GPUTexture* GetBloomSourceTexture() const { return m_bloomSourceTexture; }
    [[nodiscard]] SDL_GPUTextureFormat SceneFormat() const { return m_sceneFormat; }
    [[nodiscard]] SDL_GPUTextureFormat OutputFormat() const { return m_outputFormat; }
    [[nodiscard]] SdlGpuTargetSize TargetSize() const { return m_targetSize; }
    [[nodiscard]] const std::array<BloomLevel, 5>& BloomLevels() const { return m_bloomLevels; }

    /// Uploads a 131,072-byte table at once (a command buffer of its own);
    /// an empty span turns grading off and answers true. Any other length,
    /// no device or a failed upload answer false and leave grading off.
    bool SetGradingTable(std::span<const std::uint8_t> table);
    [[nodiscard]] bool HasGradingTable() const { return m_hasGradingTable; }

    /// Runs the bloom chain from the bloom source: five levels down, then
    /// each added onto the next larger one with `levelWeight`.
    void RenderBloom(SDL_GPUCommandBuffer* commands, float levelWeight);
    void ForgetBloom() { m_bloomReady = false; }
    [[nodiscard]] bool BloomReady() const { return m_bloomReady; }

    /// One composite draw into the open pass, whose size is `targetSize`.
    /// `ambientOcclusion` may be null. Draws nothing when unavailable.
    void DrawComposite(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass, SdlGpuTargetSize targetSize,
                       const PostProcessingLook& look, PostProcessingView view, SDL_GPUTexture* ambientOcclusion,
                       SdlGpuCompositeTarget target) const;

    void ReleaseBloomTargets();
    /// The scene texture and the bloom targets.
    void ReleaseTargets();
    /// Everything; the device is forgotten.
    void Release();

private:
    void RunBloomPass(SDL_GPUCommandBuffer* commands, SDL_GPUGraphicsPipeline* pipeline, const BloomLevel& target,
                      SDL_GPULoadOp load, SDL_GPUTexture* source, SdlGpuTargetSize sourceSize, float weight) const;
    bool CreateSamplers();
    bool CreateGradingTexture();
    void Forget();

    SDL_GPUDevice* m_device = nullptr;
    SDL_GPUTextureFormat m_outputFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    SDL_GPUTextureFormat m_bloomFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    SDL_GPUTextureFormat m_sceneFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    SDL_GPUSampler* m_nearestSampler = nullptr;
    SDL_GPUSampler* m_linearSampler = nullptr;
    SdlGpuTargetSize m_targetSize;
    SDL_GPUTexture* m_sceneTexture = nullptr;
    SDL_GPUTexture* m_bloomSourceTexture = nullptr;
    std::array<BloomLevel, 5> m_bloomLevels{};
    bool m_bloomReady = false;
    SDL_GPUTexture* m_gradingTexture = nullptr;
    bool m_hasGradingTable = false;
};

}  // namespace vaar
