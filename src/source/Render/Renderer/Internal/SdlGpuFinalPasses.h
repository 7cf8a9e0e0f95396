#pragma once
// The final passes: FXAA edge smoothing at the scene's resolution, FSR 1
// EASU upscaling to the window's, FSR 1 RCAS sharpening. Every planned pass
// but the last renders into an image of its own; the last draws straight
// into the frame's pass, so the finished picture needs no extra copy.
//
// The post-processed frame makes the composite image (EnsureCompositeImage),
// composites into it, calls RunAllButLast and later, inside the frame's
// pass, DrawLast. The frame end releases the images in frames that plan no
// final pass. Pipelines come from the renderer's pipeline cache. Main
// thread only.

#include <array>
#include <cstdint>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"

namespace vaar {

class SdlGpuFinalPasses {
public:
    enum class Pass : std::uint8_t { Fxaa = 0, Easu = 1, Rcas = 2 };

    struct Image {
        SDL_GPUTexture* texture = nullptr;
        SdlGpuTargetSize size;
    };

    /// One pass to run: its source is an index into the images (-1: none).
    struct Step {
        Pass pass = Pass::Fxaa;
        int source = -1;
        SdlGpuTargetSize outputSize;
    };

    /// Adopts the device and the frame's colour format (a new device
    /// forgets every handle, a new format drops the images) and makes the
    /// sampler; false when it cannot be made.
    bool Attach(SDL_GPUDevice* device, SDL_GPUTextureFormat outputFormat);
    /// The sampler and the pass's modules are there and neither of its
    /// pipelines failed to build.
    [[nodiscard]] bool IsAvailable(Pass pass) const;
    /// Every planned pass is available.
    [[nodiscard]] bool CanRun(const Render::PostProcessing::FinalPassPlan& plan) const;

    /// Image `index` at `size`, kept when it has it; null without a device,
    /// for an empty size or on failure (logged).
    Image* EnsureImage(int index, SdlGpuTargetSize size);
    /// The composite image (image 0) at the scene's size.
    [[nodiscard]] SDL_GPUTexture* EnsureCompositeImage(SdlGpuTargetSize sceneSize);

    /// Runs every planned pass but the last from the composite image and
    /// keeps the last for DrawLast; true when one is pending.
    bool RunAllButLast(SDL_GPUCommandBuffer* commands, const Render::PostProcessing::FinalPassPlan& plan,
                       SdlGpuTargetSize sceneSize, SdlGpuTargetSize outputSize, std::int32_t sharpness);
    /// Draws the pending last pass into the open frame pass; nothing when none.
    void DrawLast(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass) const;

    [[nodiscard]] const std::array<Image, 3>& Images() const { return m_images; }
    void ReleaseImages();
    void Release();

private:
    Image* RunIntoImage(SDL_GPUCommandBuffer* commands, const Step& step, SdlGpuTargetSize sceneSize);
    void Draw(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass, SDL_GPUGraphicsPipeline* pipeline,
              const Step& step) const;
    void PushUniform(SDL_GPUCommandBuffer* commands, const Step& step) const;

    SDL_GPUDevice* m_device = nullptr;
    SDL_GPUTextureFormat m_outputFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    SDL_GPUSampler* m_sampler = nullptr;
    std::array<Image, 3> m_images{};  // the composite image, one at the scene's size, one at another
    Step m_lastStep;
    std::int32_t m_sharpnessPercent = 0;
};

}  // namespace vaar
