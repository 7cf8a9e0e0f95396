#include "Render/Renderer/Internal/SdlGpuAmbientOcclusion.h"

#include <cstring>

#include <SDL3/SDL.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"

namespace vaar {
namespace {

using Render::SdlGpu::PipelineTarget;
using Render::SdlGpu::PostPipelineKey;

constexpr SDL_GPUTextureFormat kOcclusionFormat = SDL_GPU_TEXTUREFORMAT_R8_UNORM;
constexpr PipelineTarget kOcclusionTarget{1, kOcclusionFormat, false};

void ReleaseTexture(SDL_GPUDevice* device, SDL_GPUTexture*& texture)
{
    if (texture != nullptr && device != nullptr)
        SDL_ReleaseGPUTexture(device, texture);
    texture = nullptr;
}

std::uint32_t HalfSide(std::uint32_t side)
{
    return side < 2 ? 1 : side / 2;
}

}  // namespace

bool SdlGpuAmbientOcclusion::Attach(SDL_GPUDevice* device)
{
    if (device != m_device)
        *this = SdlGpuAmbientOcclusion{};
    if (device == nullptr)
        return false;
    m_device = device;
    if (m_depthSampler == nullptr) {
        SDL_GPUSamplerCreateInfo info{};
        info.min_filter = SDL_GPU_FILTER_NEAREST;
        info.mag_filter = SDL_GPU_FILTER_NEAREST;
        info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_NEAREST;
        info.address_mode_u = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_v = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        m_depthSampler = SDL_CreateGPUSampler(device, &info);
    }
    if (m_depthSampler != nullptr)
        return true;
    SPDLOG_LOGGER_WARN(log::Get("render"), "SDL_gpu -- ambient occlusion unavailable: {}", SDL_GetError());
    return false;
}

bool SdlGpuAmbientOcclusion::IsAvailable() const
{
    using namespace Render::SdlGpu;
    return m_device != nullptr && m_depthSampler != nullptr && ShaderHandle(kVertPostFullscreen) != nullptr &&
           ShaderHandle(kFragPostAmbientOcclusion) != nullptr &&
           ShaderHandle(kFragPostAmbientOcclusionBlur) != nullptr &&
           !PipelineFailed(PostPipelineKey(kPostAmbientOcclusion), kOcclusionTarget) &&
           !PipelineFailed(PostPipelineKey(kPostAmbientOcclusionBlur), kOcclusionTarget);
}

bool SdlGpuAmbientOcclusion::EnsureTargets(SdlGpuTargetSize sceneSize)
{
    const SdlGpuTargetSize half{HalfSide(sceneSize.width), HalfSide(sceneSize.height)};
    if (m_occlusionTexture != nullptr && m_blurredTexture != nullptr && m_targetSize == half)
        return true;
    ReleaseTargets();
    if (m_device == nullptr)
        return false;
    const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
        kOcclusionFormat, SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, half.width, half.height);
    m_occlusionTexture = SDL_CreateGPUTexture(m_device, &info);
    m_blurredTexture = m_occlusionTexture != nullptr ? SDL_CreateGPUTexture(m_device, &info) : nullptr;
    if (m_occlusionTexture == nullptr || m_blurredTexture == nullptr) {
        SPDLOG_LOGGER_ERROR(log::Get("render"), "SDL_gpu -- ambient occlusion targets failed ({}x{}): {}", half.width,
                            half.height, SDL_GetError());
        ReleaseTargets();
        return false;
    }
    m_targetSize = half;
    return true;
}

void SdlGpuAmbientOcclusion::ReleaseTargets()
{
    ReleaseTexture(m_device, m_occlusionTexture);
    ReleaseTexture(m_device, m_blurredTexture);
    m_targetSize = {};
}

void SdlGpuAmbientOcclusion::Release()
{
    ReleaseTargets();
    if (m_depthSampler != nullptr && m_device != nullptr)
        SDL_ReleaseGPUSampler(m_device, m_depthSampler);
    *this = SdlGpuAmbientOcclusion{};
}

SdlGpuAmbientOcclusionUniform SdlGpuAmbientOcclusion::MakeUniform(SdlGpuTargetSize sceneSize,
                                                                  const float (&projection)[16], float radius)
{
    SdlGpuAmbientOcclusionUniform uniform{};
    std::memcpy(uniform.projection, projection, sizeof uniform.projection);
    const glm::mat4 inverse = glm::inverse(glm::make_mat4(projection));
    std::memcpy(uniform.inverseProjection, glm::value_ptr(inverse), sizeof uniform.inverseProjection);
    uniform.depthTexelSize[0] = 1.0f / static_cast<float>(sceneSize.width);
    uniform.depthTexelSize[1] = 1.0f / static_cast<float>(sceneSize.height);
    uniform.radius = radius;
    return uniform;
}

bool SdlGpuAmbientOcclusion::RunPass(SDL_GPUCommandBuffer* commands, SDL_GPUGraphicsPipeline* pipeline,
                                     SDL_GPUTexture* target, const SDL_GPUTextureSamplerBinding* bindings,
                                     std::uint32_t bindingCount, const SdlGpuAmbientOcclusionUniform& uniform) const
{
    SDL_GPUColorTargetInfo color{};
    color.texture = target;
    color.load_op = SDL_GPU_LOADOP_DONT_CARE;
    color.store_op = SDL_GPU_STOREOP_STORE;
    color.cycle = true;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(commands, &color, 1, nullptr);
    if (pass == nullptr)
        return false;
    const SDL_GPUViewport viewport{0, 0, static_cast<float>(m_targetSize.width),
                                   static_cast<float>(m_targetSize.height), 0, 1};
    SDL_SetGPUViewport(pass, &viewport);
    const SDL_Rect scissor{0, 0, static_cast<int>(m_targetSize.width), static_cast<int>(m_targetSize.height)};
    SDL_SetGPUScissor(pass, &scissor);
    SDL_BindGPUGraphicsPipeline(pass, pipeline);
    SDL_BindGPUFragmentSamplers(pass, 0, bindings, bindingCount);
    SDL_PushGPUFragmentUniformData(commands, 0, &uniform, sizeof uniform);
    SDL_DrawGPUPrimitives(pass, 3, 1, 0, 0);
    SDL_EndGPURenderPass(pass);
    return true;
}

SDL_GPUTexture* SdlGpuAmbientOcclusion::Render(SDL_GPUCommandBuffer* commands, SDL_GPUTexture* depth,
                                               SdlGpuTargetSize sceneSize, const float (&projection)[16],
                                               float radius)
{
    using namespace Render::SdlGpu;
    if (depth == nullptr || !IsAvailable() || sceneSize.IsEmpty() || !EnsureTargets(sceneSize))
        return nullptr;
    SDL_GPUGraphicsPipeline* occlusion = ResolvePipeline(PostPipelineKey(kPostAmbientOcclusion), kOcclusionTarget);
    SDL_GPUGraphicsPipeline* blur = ResolvePipeline(PostPipelineKey(kPostAmbientOcclusionBlur), kOcclusionTarget);
    if (occlusion == nullptr || blur == nullptr)
        return nullptr;
    const SdlGpuAmbientOcclusionUniform uniform = MakeUniform(sceneSize, projection, radius);
    const SDL_GPUTextureSamplerBinding raw[1] = {{depth, m_depthSampler}};
    if (!RunPass(commands, occlusion, m_occlusionTexture, raw, 1, uniform))
        return nullptr;
    const SDL_GPUTextureSamplerBinding blurred[2] = {{depth, m_depthSampler}, {m_occlusionTexture, m_depthSampler}};
    if (!RunPass(commands, blur, m_blurredTexture, blurred, 2, uniform))
        return nullptr;
    return m_blurredTexture;
}

}  // namespace vaar
