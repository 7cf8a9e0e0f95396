#include "Render/Renderer/Internal/SdlGpuFinalPasses.h"

#include <vector>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"

namespace vaar {
namespace {

using Render::SdlGpu::PipelineTarget;
using Render::SdlGpu::PostPipeline;
using Render::SdlGpu::PostPipelineKey;
using Pass = SdlGpuFinalPasses::Pass;

struct FxaaUniforms {
    float texelSize[2];
    float subpixelStrength;
    float padding;
};
static_assert(sizeof(FxaaUniforms) == 16);

struct RcasUniforms {
    float sharpness;
    float maxX;
    float maxY;
    float padding;
};
static_assert(sizeof(RcasUniforms) == 16);

constexpr float kSubpixelStrength = 0.75f;

PostPipeline ImagePipelineOf(Pass pass)
{
    switch (pass) {
    case Pass::Easu:
        return Render::SdlGpu::kPostEasuImage;
    case Pass::Rcas:
        return Render::SdlGpu::kPostRcasImage;
    default:
        return Render::SdlGpu::kPostFxaaImage;
    }
}

PostPipeline FramePipelineOf(Pass pass)
{
    return static_cast<PostPipeline>(ImagePipelineOf(pass) + 1);
}

Render::SdlGpu::ShaderIndex FragmentOf(Pass pass)
{
    switch (pass) {
    case Pass::Easu:
        return Render::SdlGpu::kFragPostEasu;
    case Pass::Rcas:
        return Render::SdlGpu::kFragPostRcas;
    default:
        return Render::SdlGpu::kFragPostFxaa;
    }
}

}  // namespace

bool SdlGpuFinalPasses::Attach(SDL_GPUDevice* device, SDL_GPUTextureFormat outputFormat)
{
    if (device != m_device)
        *this = SdlGpuFinalPasses{};
    else if (outputFormat != m_outputFormat)
        ReleaseImages();
    if (device == nullptr)
        return false;
    m_device = device;
    m_outputFormat = outputFormat;
    if (m_sampler == nullptr) {
        SDL_GPUSamplerCreateInfo info{};
        info.min_filter = SDL_GPU_FILTER_LINEAR;
        info.mag_filter = SDL_GPU_FILTER_LINEAR;
        info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_NEAREST;
        info.address_mode_u = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_v = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        m_sampler = SDL_CreateGPUSampler(device, &info);
    }
    return m_sampler != nullptr;
}

bool SdlGpuFinalPasses::IsAvailable(Pass pass) const
{
    using namespace Render::SdlGpu;
    if (m_device == nullptr || m_sampler == nullptr || ShaderHandle(kVertPostFullscreen) == nullptr ||
        ShaderHandle(FragmentOf(pass)) == nullptr)
        return false;
    return !PipelineFailed(PostPipelineKey(ImagePipelineOf(pass)), PipelineTarget{1, m_outputFormat, false}) &&
           !PipelineFailed(PostPipelineKey(FramePipelineOf(pass)),
                           PipelineTarget{Pipelines().activeSamples, m_outputFormat, false});
}

bool SdlGpuFinalPasses::CanRun(const Render::PostProcessing::FinalPassPlan& plan) const
{
    return (!plan.edgeSmoothing || IsAvailable(Pass::Fxaa)) && (!plan.upscale || IsAvailable(Pass::Easu)) &&
           (!plan.sharpen || IsAvailable(Pass::Rcas));
}

SdlGpuFinalPasses::Image* SdlGpuFinalPasses::EnsureImage(int index, SdlGpuTargetSize size)
{
    Image& image = m_images[static_cast<std::size_t>(index)];
    if (image.texture != nullptr && image.size == size)
        return &image;
    if (image.texture != nullptr && m_device != nullptr)
        SDL_ReleaseGPUTexture(m_device, image.texture);
    image = Image{};
    if (m_device == nullptr || size.IsEmpty())
        return nullptr;
    const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
        m_outputFormat, SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, size.width, size.height);
    image.texture = SDL_CreateGPUTexture(m_device, &info);
    if (image.texture == nullptr) {
        SPDLOG_LOGGER_ERROR(log::Get("render"), "SDL_gpu -- final pass image failed ({}x{}): {}", size.width,
                            size.height, SDL_GetError());
        return nullptr;
    }
    image.size = size;
    return &image;
}

SDL_GPUTexture* SdlGpuFinalPasses::EnsureCompositeImage(SdlGpuTargetSize sceneSize)
{
    const Image* image = EnsureImage(0, sceneSize);
    return image != nullptr ? image->texture : nullptr;
}

bool SdlGpuFinalPasses::RunAllButLast(SDL_GPUCommandBuffer* commands,
                                      const Render::PostProcessing::FinalPassPlan& plan, SdlGpuTargetSize sceneSize,
                                      SdlGpuTargetSize outputSize, std::int32_t sharpness)
{
    m_sharpnessPercent = sharpness;
    m_lastStep = Step{};
    std::vector<Pass> passes;
    if (plan.edgeSmoothing)
        passes.push_back(Pass::Fxaa);
    if (plan.upscale)
        passes.push_back(Pass::Easu);
    if (plan.sharpen)
        passes.push_back(Pass::Rcas);
    if (passes.empty() || !CanRun(plan) || m_images[0].texture == nullptr || m_images[0].size != sceneSize)
        return false;
    const auto outputOf = [&](Pass pass, SdlGpuTargetSize sourceSize) {
        return pass == Pass::Easu ? outputSize : sourceSize;
    };
    Step step{passes[0], 0, outputOf(passes[0], m_images[0].size)};
    for (std::size_t i = 1; i < passes.size(); ++i) {
        const Image* image = RunIntoImage(commands, step, sceneSize);
        if (image == nullptr)
            return false;
        const int index = static_cast<int>(image - m_images.data());
        step = Step{passes[i], index, outputOf(passes[i], image->size)};
    }
    m_lastStep = step;
    return true;
}

SdlGpuFinalPasses::Image* SdlGpuFinalPasses::RunIntoImage(SDL_GPUCommandBuffer* commands, const Step& step,
                                                          SdlGpuTargetSize sceneSize)
{
    int index = 1;
    if (step.outputSize != sceneSize || step.source == 1)
        index = 2;
    Image* image = EnsureImage(index, step.outputSize);
    if (image == nullptr || index == step.source)
        return nullptr;
    SDL_GPUGraphicsPipeline* pipeline = Render::SdlGpu::ResolvePipeline(PostPipelineKey(ImagePipelineOf(step.pass)),
                                                                        PipelineTarget{1, m_outputFormat, false});
    if (pipeline == nullptr)
        return nullptr;
    SDL_GPUColorTargetInfo color{};
    color.texture = image->texture;
    color.load_op = SDL_GPU_LOADOP_DONT_CARE;
    color.store_op = SDL_GPU_STOREOP_STORE;
    color.cycle = true;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(commands, &color, 1, nullptr);
    if (pass == nullptr)
        return nullptr;
    Draw(commands, pass, pipeline, step);
    SDL_EndGPURenderPass(pass);
    return image;
}

void SdlGpuFinalPasses::DrawLast(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass) const
{
    if (m_lastStep.source < 0 || m_images[static_cast<std::size_t>(m_lastStep.source)].texture == nullptr)
        return;
    SDL_GPUGraphicsPipeline* pipeline = Render::SdlGpu::ResolvePipeline(
        PostPipelineKey(FramePipelineOf(m_lastStep.pass)),
        PipelineTarget{Render::SdlGpu::Pipelines().activeSamples, m_outputFormat, false});
    if (pipeline != nullptr)
        Draw(commands, pass, pipeline, m_lastStep);
}

void SdlGpuFinalPasses::Draw(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass,
                             SDL_GPUGraphicsPipeline* pipeline, const Step& step) const
{
    const SdlGpuTargetSize out = step.outputSize;
    const SDL_GPUViewport viewport{0, 0, static_cast<float>(out.width), static_cast<float>(out.height), 0, 1};
    SDL_SetGPUViewport(pass, &viewport);
    const SDL_Rect scissor{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
    SDL_SetGPUScissor(pass, &scissor);
    SDL_BindGPUGraphicsPipeline(pass, pipeline);
    const SDL_GPUTextureSamplerBinding binding{m_images[static_cast<std::size_t>(step.source)].texture, m_sampler};
    SDL_BindGPUFragmentSamplers(pass, 0, &binding, 1);
    PushUniform(commands, step);
    SDL_DrawGPUPrimitives(pass, 3, 1, 0, 0);
}

void SdlGpuFinalPasses::PushUniform(SDL_GPUCommandBuffer* commands, const Step& step) const
{
    const SdlGpuTargetSize source = m_images[static_cast<std::size_t>(step.source)].size;
    switch (step.pass) {
    case Pass::Fxaa: {
        const FxaaUniforms uniforms{{1.0f / static_cast<float>(source.width), 1.0f / static_cast<float>(source.height)},
                                    kSubpixelStrength, 0.0f};
        SDL_PushGPUFragmentUniformData(commands, 0, &uniforms, sizeof uniforms);
        return;
    }
    case Pass::Easu: {
        const Render::PostProcessing::EasuConstantSet constants =
            Render::PostProcessing::EasuConstants(source, step.outputSize);
        SDL_PushGPUFragmentUniformData(commands, 0, constants.data(), sizeof constants);
        return;
    }
    case Pass::Rcas: {
        const RcasUniforms uniforms{Render::PostProcessing::RcasSharpness(m_sharpnessPercent),
                                    static_cast<float>(source.width) - 1.0f, static_cast<float>(source.height) - 1.0f,
                                    0.0f};
        SDL_PushGPUFragmentUniformData(commands, 0, &uniforms, sizeof uniforms);
        return;
    }
    }
}

void SdlGpuFinalPasses::ReleaseImages()
{
    for (Image& image : m_images) {
        if (image.texture != nullptr && m_device != nullptr)
            SDL_ReleaseGPUTexture(m_device, image.texture);
        image = Image{};
    }
    m_lastStep = Step{};
}

void SdlGpuFinalPasses::Release()
{
    ReleaseImages();
    if (m_sampler != nullptr && m_device != nullptr)
        SDL_ReleaseGPUSampler(m_device, m_sampler);
    *this = SdlGpuFinalPasses{};
}

}  // namespace vaar
