// The post-processing object: targets, the bloom chain, the grading upload
// and the composite draw.
#include "Render/Renderer/Internal/SdlGpuPostProcessing.h"

#include <cstring>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/PostProcessing/GradingTable.h"

namespace vaar {
namespace {

using Render::SdlGpu::PipelineTarget;
using Render::SdlGpu::PostPipelineKey;

constexpr SDL_GPUTextureFormat kHdrFormat = SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT;
constexpr SDL_GPUTextureUsageFlags kSampledTarget = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;

struct BloomUniforms {
    float sourceTexelSize[2];
    float levelWeight;
    float padding;
};
static_assert(sizeof(BloomUniforms) == 16);

struct CompositeUniforms {
    float inverseTargetSize[2];
    float bloomScale;
    float gradingStrength;
    float toneMapKnee;
    float ditherAmount;
    float ambientOcclusionStrength;
    float ambientOcclusionEffects;
};
static_assert(sizeof(CompositeUniforms) == 32);

SDL_GPUSampler* CreateSampler(SDL_GPUDevice* device, SDL_GPUFilter filter)
{
    SDL_GPUSamplerCreateInfo info{};
    info.min_filter = filter;
    info.mag_filter = filter;
    info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_NEAREST;
    info.address_mode_u = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    info.address_mode_v = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    return SDL_CreateGPUSampler(device, &info);
}

SDL_GPUTexture* CreateTarget(SDL_GPUDevice* device, SDL_GPUTextureFormat format, SdlGpuTargetSize size)
{
    const SDL_GPUTextureCreateInfo info =
        Render::SdlGpu::Texture2DInfo(format, kSampledTarget, size.width, size.height);
    return SDL_CreateGPUTexture(device, &info);
}

void ReleaseTexture(SDL_GPUDevice* device, SDL_GPUTexture*& texture)
{
    if (texture != nullptr && device != nullptr)
        SDL_ReleaseGPUTexture(device, texture);
    texture = nullptr;
}

void ReleaseSampler(SDL_GPUDevice* device, SDL_GPUSampler*& sampler)
{
    if (sampler != nullptr && device != nullptr)
        SDL_ReleaseGPUSampler(device, sampler);
    sampler = nullptr;
}

std::uint32_t Half(std::uint32_t side)
{
    return side / 2 < 1 ? 1 : side / 2;
}

bool ModulesLoaded()
{
    using namespace Render::SdlGpu;
    return ShaderHandle(kVertPostFullscreen) != nullptr && ShaderHandle(kFragPostBloomDown) != nullptr &&
           ShaderHandle(kFragPostBloomUp) != nullptr && ShaderHandle(kFragPostComposite) != nullptr;
}

PipelineTarget FramePassTarget(SDL_GPUTextureFormat format)
{
    return PipelineTarget{Render::SdlGpu::Pipelines().activeSamples, format, false};
}

std::shared_ptr<spdlog::logger> RenderLog()
{
    return log::Get("render");
}

}  // namespace

bool SdlGpuPostProcessing::Attach(SDL_GPUDevice* device, SDL_GPUTextureFormat outputFormat)
{
    if (device != m_device)
        Forget();
    if (device == nullptr)
        return false;
    m_device = device;
    const SDL_GPUTextureFormat bloomFormat =
        SDL_GPUTextureSupportsFormat(device, kHdrFormat, SDL_GPU_TEXTURETYPE_2D, kSampledTarget) ? kHdrFormat
                                                                                                  : outputFormat;
    if (bloomFormat != m_bloomFormat || outputFormat != m_outputFormat)
        ReleaseTargets();
    m_bloomFormat = bloomFormat;
    m_outputFormat = outputFormat;
    if (CreateSamplers() && CreateGradingTexture())
        return true;
    SPDLOG_LOGGER_ERROR(RenderLog(), "SDL_gpu -- post-processing pipelines failed: {}", SDL_GetError());
    return false;
}

bool SdlGpuPostProcessing::CreateSamplers()
{
    if (m_nearestSampler == nullptr)
        m_nearestSampler = CreateSampler(m_device, SDL_GPU_FILTER_NEAREST);
    if (m_linearSampler == nullptr)
        m_linearSampler = CreateSampler(m_device, SDL_GPU_FILTER_LINEAR);
    return m_nearestSampler != nullptr && m_linearSampler != nullptr;
}

bool SdlGpuPostProcessing::CreateGradingTexture()
{
    if (m_gradingTexture == nullptr) {
        m_hasGradingTable = false;
        const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
            SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM, SDL_GPU_TEXTUREUSAGE_SAMPLER,
            static_cast<std::uint32_t>(Render::PostProcessing::kGradingTableWidth),
            static_cast<std::uint32_t>(Render::PostProcessing::kGradingTableHeight));
        m_gradingTexture = SDL_CreateGPUTexture(m_device, &info);
    }
    return m_gradingTexture != nullptr;
}

bool SdlGpuPostProcessing::IsAvailable() const
{
    using namespace Render::SdlGpu;
    if (m_device == nullptr || m_nearestSampler == nullptr || m_linearSampler == nullptr ||
        m_gradingTexture == nullptr || !ModulesLoaded())
        return false;
    const PipelineTarget bloom{1, m_bloomFormat, false};
    return !PipelineFailed(PostPipelineKey(kPostBloomDown), bloom) &&
           !PipelineFailed(PostPipelineKey(kPostBloomUp), bloom) &&
           !PipelineFailed(PostPipelineKey(kPostCompositeFrame), FramePassTarget(m_outputFormat));
}

bool SdlGpuPostProcessing::CanCompositeToImage() const
{
    return IsAvailable() && !Render::SdlGpu::PipelineFailed(PostPipelineKey(Render::SdlGpu::kPostCompositeImage),
                                                            PipelineTarget{1, m_outputFormat, false});
}

bool SdlGpuPostProcessing::IsHdrScene() const
{
    return m_sceneTexture != nullptr && m_sceneFormat != m_outputFormat;
}

bool SdlGpuPostProcessing::SupportsHdrScene(int samples) const
{
    if (m_device == nullptr || !SDL_GPUTextureSupportsFormat(m_device, kHdrFormat, SDL_GPU_TEXTURETYPE_2D, kSampledTarget))
        return false;
    if (samples <= 1)
        return true;
    const SDL_GPUSampleCount count = samples == 8   ? SDL_GPU_SAMPLECOUNT_8
                                     : samples == 4 ? SDL_GPU_SAMPLECOUNT_4
                                                    : SDL_GPU_SAMPLECOUNT_2;
    return SDL_GPUTextureSupportsSampleCount(m_device, kHdrFormat, count);
}

bool SdlGpuPostProcessing::EnsureTargets(SdlGpuTargetSize size, SDL_GPUTextureFormat format)
{
    if (m_device == nullptr || size.IsEmpty())
        return false;
    const SDL_GPUTextureFormat wanted = format == SDL_GPU_TEXTUREFORMAT_INVALID ? m_outputFormat : format;
    if (m_sceneTexture != nullptr && m_targetSize == size && m_sceneFormat == wanted)
        return true;
    ReleaseTargets();
    m_sceneFormat = wanted;
    m_sceneTexture = CreateTarget(m_device, wanted, size);
    if (m_sceneTexture == nullptr) {
        SPDLOG_LOGGER_ERROR(RenderLog(), "SDL_gpu -- post-processing targets failed ({}x{}): {}", size.width,
                            size.height, SDL_GetError());
        ReleaseTargets();
        return false;
    }
    m_targetSize = size;
    return true;
}

bool SdlGpuPostProcessing::EnsureBloomTargets()
{
    if (m_bloomSourceTexture != nullptr)
        return true;
    if (m_sceneTexture == nullptr)
        return false;
    m_bloomSourceTexture = CreateTarget(m_device, m_sceneFormat, m_targetSize);
    bool made = m_bloomSourceTexture != nullptr;
    SdlGpuTargetSize size = m_targetSize;
    for (BloomLevel& level : m_bloomLevels) {
        size = {Half(size.width), Half(size.height)};
        if (!made)
            break;
        level.texture = CreateTarget(m_device, m_bloomFormat, size);
        level.size = size;
        made = level.texture != nullptr;
    }
    if (made)
        return true;
    SPDLOG_LOGGER_ERROR(RenderLog(), "SDL_gpu -- bloom targets failed ({}x{}): {}", m_targetSize.width,
                        m_targetSize.height, SDL_GetError());
    ReleaseBloomTargets();
    return false;
}

bool SdlGpuPostProcessing::SetGradingTable(std::span<const std::uint8_t> table)
{
    m_hasGradingTable = false;
    if (table.empty())
        return true;
    if (table.size() != Render::PostProcessing::kGradingTableBytes || m_device == nullptr || !CreateGradingTexture())
        return false;
    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD,
                                                       static_cast<Uint32>(table.size()), 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(m_device, &transferInfo);
    if (transfer == nullptr)
        return false;
    bool submitted = false;
    if (void* mapped = SDL_MapGPUTransferBuffer(m_device, transfer, false)) {
        std::memcpy(mapped, table.data(), table.size());
        SDL_UnmapGPUTransferBuffer(m_device, transfer);
        if (SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(m_device)) {
            if (SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(commands)) {
                const SDL_GPUTextureTransferInfo source{
                    transfer, 0, static_cast<Uint32>(Render::PostProcessing::kGradingTableWidth),
                    static_cast<Uint32>(Render::PostProcessing::kGradingTableHeight)};
                SDL_GPUTextureRegion region{};
                region.texture = m_gradingTexture;
                region.w = static_cast<Uint32>(Render::PostProcessing::kGradingTableWidth);
                region.h = static_cast<Uint32>(Render::PostProcessing::kGradingTableHeight);
                region.d = 1;
                SDL_UploadToGPUTexture(copy, &source, &region, false);
                SDL_EndGPUCopyPass(copy);
                submitted = SDL_SubmitGPUCommandBuffer(commands);
            } else {
                SDL_CancelGPUCommandBuffer(commands);
            }
        }
    }
    SDL_ReleaseGPUTransferBuffer(m_device, transfer);
    m_hasGradingTable = submitted;
    return submitted;
}

void SdlGpuPostProcessing::RunBloomPass(SDL_GPUCommandBuffer* commands, SDL_GPUGraphicsPipeline* pipeline,
                                        const BloomLevel& target, SDL_GPULoadOp load, SDL_GPUTexture* source,
                                        SdlGpuTargetSize sourceSize, float weight) const
{
    SDL_GPUColorTargetInfo color{};
    color.texture = target.texture;
    color.load_op = load;
    color.store_op = SDL_GPU_STOREOP_STORE;
    color.cycle = load != SDL_GPU_LOADOP_LOAD;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(commands, &color, 1, nullptr);
    if (pass == nullptr)
        return;
    const SDL_GPUViewport viewport{0, 0, static_cast<float>(target.size.width),
                                   static_cast<float>(target.size.height), 0, 1};
    SDL_SetGPUViewport(pass, &viewport);
    const SDL_Rect scissor{0, 0, static_cast<int>(target.size.width), static_cast<int>(target.size.height)};
    SDL_SetGPUScissor(pass, &scissor);
    SDL_BindGPUGraphicsPipeline(pass, pipeline);
    const SDL_GPUTextureSamplerBinding binding{source, m_linearSampler};
    SDL_BindGPUFragmentSamplers(pass, 0, &binding, 1);
    const BloomUniforms uniforms{{1.0f / static_cast<float>(sourceSize.width),
                                  1.0f / static_cast<float>(sourceSize.height)},
                                 weight, 0.0f};
    SDL_PushGPUFragmentUniformData(commands, 0, &uniforms, sizeof uniforms);
    SDL_DrawGPUPrimitives(pass, 3, 1, 0, 0);
    SDL_EndGPURenderPass(pass);
}

void SdlGpuPostProcessing::RenderBloom(SDL_GPUCommandBuffer* commands, float levelWeight)
{
    using namespace Render::SdlGpu;
    if (!IsAvailable() || m_bloomSourceTexture == nullptr || m_bloomLevels[0].texture == nullptr)
        return;
    const PipelineTarget target{1, m_bloomFormat, false};
    SDL_GPUGraphicsPipeline* down = ResolvePipeline(PostPipelineKey(kPostBloomDown), target);
    SDL_GPUGraphicsPipeline* up = ResolvePipeline(PostPipelineKey(kPostBloomUp), target);
    if (down == nullptr || up == nullptr)
        return;
    SDL_GPUTexture* source = m_bloomSourceTexture;
    SdlGpuTargetSize sourceSize = m_targetSize;
    for (const BloomLevel& level : m_bloomLevels) {
        RunBloomPass(commands, down, level, SDL_GPU_LOADOP_DONT_CARE, source, sourceSize, 1.0f);
        source = level.texture;
        sourceSize = level.size;
    }
    for (std::size_t i = m_bloomLevels.size() - 1; i >= 1; --i) {
        const BloomLevel& smaller = m_bloomLevels[i];
        RunBloomPass(commands, up, m_bloomLevels[i - 1], SDL_GPU_LOADOP_LOAD, smaller.texture, smaller.size,
                     levelWeight);
    }
    m_bloomReady = true;
}

void SdlGpuPostProcessing::DrawComposite(SDL_GPUCommandBuffer* commands, SDL_GPURenderPass* pass,
                                         SdlGpuTargetSize targetSize, const PostProcessingLook& look,
                                         PostProcessingView view, SDL_GPUTexture* ambientOcclusion,
                                         SdlGpuCompositeTarget target) const
{
    using namespace Render::SdlGpu;
    if (!IsAvailable() || targetSize.IsEmpty() || m_sceneTexture == nullptr)
        return;
    const bool image = target == SdlGpuCompositeTarget::Image;
    SDL_GPUGraphicsPipeline* pipeline =
        image ? ResolvePipeline(PostPipelineKey(kPostCompositeImage), PipelineTarget{1, m_outputFormat, false})
              : ResolvePipeline(PostPipelineKey(kPostCompositeFrame), FramePassTarget(m_outputFormat));
    if (pipeline == nullptr)
        return;

    const bool sceneView = view == PostProcessingView::Scene;
    const float gradingStrength =
        Render::PostProcessing::CompositeGradingStrength(m_hasGradingTable, !sceneView, look.gradingStrength);
    SDL_GPUTextureSamplerBinding slot0{m_sceneTexture, m_nearestSampler};
    SDL_GPUTextureSamplerBinding slot1{m_sceneTexture, m_linearSampler};
    float bloomScale = 0.0f;
    bool bloomUsed = false;
    if (!m_bloomReady) {
        if (!sceneView)
            return;
    } else if (sceneView) {
        if (look.bloomStrength > 0.0f) {
            slot1 = {m_bloomLevels[0].texture, m_linearSampler};
            bloomScale = look.bloomStrength /
                         Render::PostProcessing::BloomWeightSum(Render::PostProcessing::kBloomLevels,
                                                                look.bloomLevelFalloff);
            bloomUsed = true;
        }
    } else if (look.bloomStrength <= 0.0f) {
        return;
    } else if (view == PostProcessingView::BloomSource) {
        if (m_bloomSourceTexture == nullptr)
            return;
        slot0 = {m_bloomSourceTexture, m_nearestSampler};
        bloomUsed = true;
    } else {
        if (m_bloomLevels[0].texture == nullptr)
            return;
        slot0 = {m_bloomLevels[0].texture, m_linearSampler};
        bloomUsed = true;
    }

    const SDL_GPUTextureSamplerBinding bindings[5] = {
        slot0,
        slot1,
        {gradingStrength > 0.0f ? m_gradingTexture : m_sceneTexture, m_linearSampler},
        {ambientOcclusion != nullptr ? ambientOcclusion : m_sceneTexture, m_linearSampler},
        {bloomUsed && m_bloomSourceTexture != nullptr ? m_bloomSourceTexture : m_sceneTexture, m_nearestSampler},
    };
    const bool hdr = sceneView && IsHdrScene();
    CompositeUniforms uniforms{};
    uniforms.inverseTargetSize[0] = 1.0f / static_cast<float>(targetSize.width);
    uniforms.inverseTargetSize[1] = 1.0f / static_cast<float>(targetSize.height);
    uniforms.bloomScale = bloomScale;
    uniforms.gradingStrength = gradingStrength;
    uniforms.toneMapKnee = hdr ? 0.9f : 1.0f;
    uniforms.ditherAmount = hdr ? 1.0f / 255.0f : 0.0f;
    uniforms.ambientOcclusionStrength = ambientOcclusion != nullptr && sceneView ? look.aoStrength : 0.0f;
    uniforms.ambientOcclusionEffects = bloomUsed ? 1.0f : 0.0f;

    const SDL_GPUViewport viewport{0, 0, static_cast<float>(targetSize.width), static_cast<float>(targetSize.height),
                                   0, 1};
    SDL_SetGPUViewport(pass, &viewport);
    const SDL_Rect scissor{0, 0, static_cast<int>(targetSize.width), static_cast<int>(targetSize.height)};
    SDL_SetGPUScissor(pass, &scissor);
    SDL_BindGPUGraphicsPipeline(pass, pipeline);
    SDL_BindGPUFragmentSamplers(pass, 0, bindings, 5);
    SDL_PushGPUFragmentUniformData(commands, 0, &uniforms, sizeof uniforms);
    SDL_DrawGPUPrimitives(pass, 3, 1, 0, 0);
}

void SdlGpuPostProcessing::ReleaseBloomTargets()
{
    ReleaseTexture(m_device, m_bloomSourceTexture);
    for (BloomLevel& level : m_bloomLevels) {
        ReleaseTexture(m_device, level.texture);
        level.size = {};
    }
    m_bloomReady = false;
}

void SdlGpuPostProcessing::ReleaseTargets()
{
    ReleaseTexture(m_device, m_sceneTexture);
    ReleaseBloomTargets();
    m_targetSize = {};
}

void SdlGpuPostProcessing::Release()
{
    ReleaseTargets();
    ReleaseTexture(m_device, m_gradingTexture);
    m_hasGradingTable = false;
    ReleaseSampler(m_device, m_nearestSampler);
    ReleaseSampler(m_device, m_linearSampler);
    Forget();
}

void SdlGpuPostProcessing::Forget()
{
    *this = SdlGpuPostProcessing{};
}

}  // namespace vaar
