// RenderInterface_SDL_GPU: construction, the frame protocol, render passes,
// the compositing quads, read-back and shutdown.
#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>

#include <algorithm>
#include <cstring>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"
#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"
#include "RmlUi/Core/Log.h"

using RmlGpu::Blending;
using RmlGpu::ProgramId;
using RmlGpu::RenderTarget;
using RmlGpu::StencilMode;

namespace {

SDL_GPUSampler* MakeSampler(SDL_GPUDevice* device, SDL_GPUSamplerAddressMode u, SDL_GPUSamplerAddressMode v)
{
    SDL_GPUSamplerCreateInfo info{};
    info.min_filter = SDL_GPU_FILTER_LINEAR;
    info.mag_filter = SDL_GPU_FILTER_LINEAR;
    info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_LINEAR;
    info.address_mode_u = u;
    info.address_mode_v = v;
    info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    info.min_lod = 0.0f;
    info.max_lod = 0.0f;
    return SDL_CreateGPUSampler(device, &info);
}

}  // namespace

RenderInterface_SDL_GPU::RenderInterface_SDL_GPU(SDL_GPUDevice* device, SDL_Window* window)
    : m_device(device), m_gpu(std::make_unique<RmlGpu::SdlUiGpuDevice>(device))
{
    m_pipelines.SetBuilder([this](const RmlGpu::PipelineKey& key) { return BuildPipeline(key); });
    if (m_device == nullptr) {
        m_shutDown = true;
        return;
    }
    const std::uint32_t preferred =
        window != nullptr ? static_cast<std::uint32_t>(SDL_GetGPUSwapchainTextureFormat(m_device, window))
                          : RmlGpu::RenderLayerStack::kFormatInvalid;
    m_layers.Initialize(m_gpu.get(), preferred);
    m_vertexArena.Initialize(m_gpu.get(), SDL_GPU_BUFFERUSAGE_VERTEX, sizeof(Rml::Vertex), "RmlUi vertices");
    m_indexArena.Initialize(m_gpu.get(), SDL_GPU_BUFFERUSAGE_INDEX, sizeof(int), "RmlUi indices");
    constexpr auto kRepeat = SDL_GPU_SAMPLERADDRESSMODE_REPEAT;
    constexpr auto kClamp = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    m_samplers = {MakeSampler(m_device, kRepeat, kRepeat), MakeSampler(m_device, kRepeat, kClamp),
                  MakeSampler(m_device, kClamp, kRepeat), MakeSampler(m_device, kClamp, kClamp)};
    if (std::any_of(m_samplers.begin(), m_samplers.end(), [](SDL_GPUSampler* s) { return s == nullptr; }))
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create sampler: %s", SDL_GetError());
}

RenderInterface_SDL_GPU::~RenderInterface_SDL_GPU()
{
    Shutdown();
}

SDL_GPUSampler* RenderInterface_SDL_GPU::Sampler(SamplerSlot slot) const
{
    return m_samplers[static_cast<std::size_t>(slot)];
}

void RenderInterface_SDL_GPU::BeginFrame(SDL_GPUCommandBuffer* commandBuffer, SDL_GPUTexture* target, int width,
                                         int height, bool drawDirectly)
{
    if (m_shutDown || width <= 0 || height <= 0)
        return;
    m_commandBuffer = commandBuffer;
    m_frameTexture = target;
    m_frameWidth = width;
    m_frameHeight = height;
    m_frameActive = true;
    m_baseSeeded = false;
    ++m_frameNumber;
    m_baseIsFrameTexture = target != nullptr && drawDirectly;
    m_vertexArena.BeginFrame(m_frameNumber);
    m_indexArena.BeginFrame(m_frameNumber);

    m_projection = {2.0f / static_cast<float>(width), 0, 0, 0,   // column 0
                    0, -2.0f / static_cast<float>(height), 0, 0,  // column 1
                    0, 0, 0.0001f, 0,                            // column 2
                    -1.0f, 1.0f, 0.0f, 1.0f};                    // column 3
    m_transform = m_projection;
    m_scissorEnabled = false;
    m_scissor = {0, 0, width, height};
    m_drawCount = 0;
    m_passCount = 0;
    m_clipMaskEnabled = false;
    m_stencilInitialised = false;
    m_lastStencilValue = 0;
    m_clipLevel = 0;
    InvalidateRenderPassState();

    m_layers.BeginFrame(width, height, m_baseIsFrameTexture ? target : nullptr);
    if (m_layers.DepthStencilFormat() != m_pipelineDepthStencilFormat) {
        ReleasePipelines();
        m_pipelineDepthStencilFormat = m_layers.DepthStencilFormat();
    }
    if (m_pipelines.Empty())
        m_pipelines.Warm(SDL_GPU_SAMPLECOUNT_1, m_layers.DepthStencilFormat() != RmlGpu::RenderLayerStack::kFormatInvalid);
    EnsureQuads(width, height);
    if (m_baseIsFrameTexture)
        return;
    m_baseSeeded = SeedBaseLayerFromSwapchain();
    if (!m_baseSeeded)
        (void)EnsureRenderPass(m_layers.GetLayer(0), true, false);
}

bool RenderInterface_SDL_GPU::SeedBaseLayerFromSwapchain()
{
    if (m_layers.ActiveCount() < 1 || m_commandBuffer == nullptr || m_frameTexture == nullptr)
        return false;
    RenderTarget& base = m_layers.GetLayer(0);
    if (base.texture == nullptr)
        return false;
    RenderTarget& copy = m_layers.EnsurePostprocess(1);
    if (copy.texture == nullptr)
        return false;
    EndRenderPass();
    BlitTexture(m_frameTexture, m_frameWidth, m_frameHeight, copy.texture, copy.width, copy.height);
    return DrawTextureToTarget(base, copy.texture, Blending::Replace, StencilMode::None);
}

void RenderInterface_SDL_GPU::BlitTexture(SDL_GPUTexture* source, int sourceWidth, int sourceHeight,
                                          SDL_GPUTexture* destination, int destinationWidth, int destinationHeight)
{
    EndRenderPass();
    SDL_GPUBlitInfo blit{};
    blit.source.texture = source;
    blit.source.w = static_cast<Uint32>(sourceWidth);
    blit.source.h = static_cast<Uint32>(sourceHeight);
    blit.destination.texture = destination;
    blit.destination.w = static_cast<Uint32>(destinationWidth);
    blit.destination.h = static_cast<Uint32>(destinationHeight);
    blit.load_op = SDL_GPU_LOADOP_DONT_CARE;
    blit.flip_mode = SDL_FLIP_NONE;
    blit.filter = SDL_GPU_FILTER_NEAREST;
    blit.cycle = false;
    SDL_BlitGPUTexture(m_commandBuffer, &blit);
}

void RenderInterface_SDL_GPU::EndFrame()
{
    if (m_shutDown)
        return;
    if (!m_frameActive) {
        SubmitUploads();
        SDL_WaitForGPUIdle(m_device);
        ++m_frameNumber;
        m_vertexArena.BeginFrame(m_frameNumber);
        m_indexArena.BeginFrame(m_frameNumber);
        return;
    }
    m_frameActive = false;
    EndRenderPass();
    if (m_layers.ActiveCount() > 0 && m_commandBuffer != nullptr && m_frameTexture != nullptr &&
        !m_baseIsFrameTexture) {
        RenderTarget& base = m_layers.GetLayer(0);
        if (base.texture != nullptr) {
            if (m_baseSeeded) {
                BlitTexture(base.texture, base.width, base.height, m_frameTexture, m_frameWidth, m_frameHeight);
            } else {
                RenderTarget& copy = m_layers.EnsurePostprocess(1);
                if (copy.texture != nullptr) {
                    BlitTexture(m_frameTexture, m_frameWidth, m_frameHeight, copy.texture, copy.width, copy.height);
                    (void)DrawTextureToTarget(copy, base.texture, Blending::Blend, StencilMode::None);
                    EndRenderPass();
                    BlitTexture(copy.texture, copy.width, copy.height, m_frameTexture, m_frameWidth, m_frameHeight);
                }
            }
        }
    }
    m_layers.EndFrame();
    SubmitUploads();
    m_commandBuffer = nullptr;
    m_frameTexture = nullptr;
}

bool RenderInterface_SDL_GPU::EnsureRenderPass(RenderTarget& target, bool clearColor, bool clearStencil)
{
    const bool withStencil = target.layer && m_stencilInitialised && HasStencil();
    if (m_pass != nullptr && m_passTexture == target.texture && m_passHasStencil == withStencil && !clearColor &&
        !clearStencil)
        return true;
    EndRenderPass();
    if (m_commandBuffer == nullptr || target.texture == nullptr)
        return false;

    SDL_GPUColorTargetInfo color{};
    color.texture = target.texture;
    color.clear_color = {0.0f, 0.0f, 0.0f, 0.0f};
    color.load_op = clearColor ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
    color.store_op = SDL_GPU_STOREOP_STORE;
    color.cycle = clearColor;

    SDL_GPUDepthStencilTargetInfo depth{};
    SDL_GPUTexture* depthTexture = withStencil ? m_layers.EnsureDepthStencil() : nullptr;
    if (depthTexture != nullptr) {
        depth.texture = depthTexture;
        depth.clear_depth = 0.0f;
        depth.load_op = SDL_GPU_LOADOP_DONT_CARE;
        depth.store_op = SDL_GPU_STOREOP_DONT_CARE;
        depth.stencil_load_op = clearStencil ? SDL_GPU_LOADOP_CLEAR : SDL_GPU_LOADOP_LOAD;
        depth.stencil_store_op = SDL_GPU_STOREOP_STORE;
        depth.clear_stencil = 0;
        depth.cycle = false;
    }
    m_pass = SDL_BeginGPURenderPass(m_commandBuffer, &color, 1, depthTexture != nullptr ? &depth : nullptr);
    if (m_pass == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to begin render pass: %s", SDL_GetError());
        m_passTexture = nullptr;
        return false;
    }
    ++m_passCount;
    if (depthTexture != nullptr && clearStencil) {
        m_lastStencilValue = 0;
        m_clipLevel = 0;
    }
    m_passTexture = target.texture;
    m_passSampleCount = target.sampleCount;
    m_passHasStencil = depthTexture != nullptr;
    InvalidateRenderPassState();
    return true;
}

void RenderInterface_SDL_GPU::EndRenderPass()
{
    if (m_pass != nullptr)
        SDL_EndGPURenderPass(m_pass);
    m_pass = nullptr;
    m_passTexture = nullptr;
}

RmlGpu::StencilMode RenderInterface_SDL_GPU::GetClipMaskMode() const
{
    return m_clipMaskEnabled && m_stencilInitialised && HasStencil() ? StencilMode::Test : StencilMode::None;
}

bool RenderInterface_SDL_GPU::HasStencil() const
{
    return m_layers.DepthStencilFormat() != RmlGpu::RenderLayerStack::kFormatInvalid &&
           !m_pipelines.StencilUnusable();
}

void RenderInterface_SDL_GPU::EnsureQuads(int width, int height)
{
    if (m_clipQuad != nullptr && m_targetQuad != nullptr && m_quadWidth == width && m_quadHeight == height)
        return;
    ReleaseQuads();
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    const Rml::Colourb white{255, 255, 255, 255};
    const Rml::Colourb clear{0, 0, 0, 0};
    const std::array<Rml::Vertex, 4> clipQuad{{{{-1.0f, 1.0f}, white, {0.0f, 0.0f}},
                                               {{1.0f, 1.0f}, white, {1.0f, 0.0f}},
                                               {{1.0f, -1.0f}, white, {1.0f, 1.0f}},
                                               {{-1.0f, -1.0f}, white, {0.0f, 1.0f}}}};
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const std::array<Rml::Vertex, 4> targetQuad{{{{0.0f, 0.0f}, clear, {0.0f, 0.0f}},
                                                 {{w, 0.0f}, clear, {1.0f, 0.0f}},
                                                 {{w, h}, clear, {1.0f, 1.0f}},
                                                 {{0.0f, h}, clear, {0.0f, 1.0f}}}};
    m_clipQuad = reinterpret_cast<GeometryView*>(CompileGeometry(clipQuad, kIndices));
    m_targetQuad = reinterpret_cast<GeometryView*>(CompileGeometry(targetQuad, kIndices));
    if (m_clipQuad == nullptr || m_targetQuad == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error,
                          "Failed to build the compositing quads, layer effects will be degraded");
        return;
    }
    m_quadWidth = width;
    m_quadHeight = height;
}

void RenderInterface_SDL_GPU::ReleaseQuads()
{
    ReleaseGeometry(reinterpret_cast<Rml::CompiledGeometryHandle>(m_clipQuad));
    ReleaseGeometry(reinterpret_cast<Rml::CompiledGeometryHandle>(m_targetQuad));
    m_clipQuad = nullptr;
    m_targetQuad = nullptr;
    m_quadWidth = 0;
    m_quadHeight = 0;
}

bool RenderInterface_SDL_GPU::DrawPostprocessQuad(RenderTarget& target, DrawState state, Rect rect,
                                                  Rml::Vector2f uvOffset, Rml::Vector2f uvScale)
{
    if (m_commandBuffer == nullptr || target.texture == nullptr || target.width <= 0 || target.height <= 0 ||
        m_clipQuad == nullptr)
        return false;
    const auto w = static_cast<float>(target.width);
    const auto h = static_cast<float>(target.height);
    std::array<float, 12> block{};
    if (state.vertexData != nullptr && state.vertexBytes >= 32)
        std::memcpy(block.data(), state.vertexData, std::min<std::size_t>(state.vertexBytes, sizeof(block)));
    const std::array<float, 8> quad{2.0f * static_cast<float>(rect.x0) / w - 1.0f,
                                    1.0f - 2.0f * static_cast<float>(rect.y0) / h,
                                    2.0f * static_cast<float>(rect.x1) / w - 1.0f,
                                    1.0f - 2.0f * static_cast<float>(rect.y1) / h,
                                    uvOffset.x,
                                    uvOffset.y,
                                    uvScale.x,
                                    uvScale.y};
    std::copy(quad.begin(), quad.end(), block.begin());
    state.vertexData = block.data();
    state.vertexBytes = std::max<std::uint32_t>(state.vertexBytes, 32);
    if (!EnsureRenderPass(target, false, false))
        return false;
    return DrawGeometry(*m_clipQuad, state);
}

bool RenderInterface_SDL_GPU::DrawPostprocessQuad(RenderTarget& target, const DrawState& state)
{
    return DrawPostprocessQuad(target, state, {0, 0, target.width, target.height}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

bool RenderInterface_SDL_GPU::DrawTextureToTarget(RenderTarget& target, SDL_GPUTexture* texture, Blending blending,
                                                  StencilMode stencil)
{
    if (texture == nullptr)
        return false;
    DrawState state;
    state.program = ProgramId::Passthrough;
    state.blending = blending;
    state.stencil = stencil;
    state.stencilReference = m_clipLevel;
    state.blendConstant = 1.0f;
    state.texture = texture;
    state.sampler = Sampler(SamplerSlot::Clamp);
    return DrawPostprocessQuad(target, state);
}

SDL_GPUTexture* RenderInterface_SDL_GPU::CreateTexture(int width, int height, std::uint32_t format,
                                                       std::uint32_t usage, const char* name)
{
    SDL_GPUTextureCreateInfo info{};
    info.type = SDL_GPU_TEXTURETYPE_2D;
    info.format = static_cast<SDL_GPUTextureFormat>(format);
    info.usage = usage;
    info.width = static_cast<Uint32>(width);
    info.height = static_cast<Uint32>(height);
    info.layer_count_or_depth = 1;
    info.num_levels = 1;
    info.sample_count = SDL_GPU_SAMPLECOUNT_1;
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(m_device, &info);
    if (texture == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create texture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetGPUTextureName(m_device, texture, name);
    return texture;
}

bool RenderInterface_SDL_GPU::CaptureScreen(int& width, int& height, int& bytesPerPixel,
                                            std::unique_ptr<std::uint8_t[]>& pixels)
{
    // The base layer stays after EndFrame popped it, until the size changes.
    if (m_shutDown || m_layers.LayerCount() < 1)
        return false;
    RenderTarget& base = m_layers.GetLayer(0);
    const int w = base.width;
    const int h = base.height;
    if (base.texture == nullptr || w <= 0 || h <= 0)
        return false;
    const auto bytes = static_cast<Uint32>(w) * static_cast<Uint32>(h) * 4U;
    SDL_GPUTransferBufferCreateInfo info{};
    info.usage = SDL_GPU_TRANSFERBUFFERUSAGE_DOWNLOAD;
    info.size = bytes;
    SDL_GPUTransferBuffer* buffer = SDL_CreateGPUTransferBuffer(m_device, &info);
    if (buffer == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create transfer buffer: %s", SDL_GetError());
        return false;
    }
    bool ok = false;
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(m_device);
    if (commands == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to acquire command buffer: %s", SDL_GetError());
    } else if (SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(commands); pass == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to begin copy pass: %s", SDL_GetError());
        SDL_CancelGPUCommandBuffer(commands);
    } else {
        SDL_GPUTextureRegion region{};
        region.texture = base.texture;
        region.w = static_cast<Uint32>(w);
        region.h = static_cast<Uint32>(h);
        region.d = 1;
        SDL_GPUTextureTransferInfo destination{};
        destination.transfer_buffer = buffer;
        SDL_DownloadFromGPUTexture(pass, &region, &destination);
        SDL_EndGPUCopyPass(pass);
        SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
        if (fence == nullptr) {
            Rml::Log::Message(Rml::Log::Type::Error, "Failed to submit capture command buffer: %s", SDL_GetError());
        } else {
            ok = SDL_WaitForGPUFences(m_device, true, &fence, 1);
            SDL_ReleaseGPUFence(m_device, fence);
            if (!ok)
                Rml::Log::Message(Rml::Log::Type::Error, "Failed to wait for the capture to complete: %s",
                                  SDL_GetError());
        }
    }
    if (ok) {
        const auto* source = static_cast<const std::uint8_t*>(SDL_MapGPUTransferBuffer(m_device, buffer, false));
        if (source == nullptr) {
            Rml::Log::Message(Rml::Log::Type::Error, "Failed to map transfer buffer: %s", SDL_GetError());
            ok = false;
        } else {
            const std::uint32_t format = m_layers.ColorFormat();
            const bool bgra = format == SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM ||
                              format == SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM_SRGB;
            pixels = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3U);
            for (int row = 0; row < h; ++row) {
                const std::uint8_t* in = source + static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) * 4U;
                std::uint8_t* out = pixels.get() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * 3U;
                for (int x = 0; x < w; ++x, in += 4, out += 3) {
                    out[0] = bgra ? in[2] : in[0];
                    out[1] = in[1];
                    out[2] = bgra ? in[0] : in[2];
                }
            }
            SDL_UnmapGPUTransferBuffer(m_device, buffer);
            width = w;
            height = h;
            bytesPerPixel = 3;
        }
    }
    SDL_ReleaseGPUTransferBuffer(m_device, buffer);
    return ok;
}

void RenderInterface_SDL_GPU::Shutdown()
{
    if (m_shutDown)
        return;
    SubmitUploads();
    EndRenderPass();
    m_frameActive = false;
    SDL_WaitForGPUIdle(m_device);
    ReleaseQuads();
    m_vertexArena.ReleaseAll();
    m_indexArena.ReleaseAll();
    m_layers.ReleaseAll();
    ReleasePipelines();
    m_pipelineDepthStencilFormat = 0;
    ReleaseShaders();
    m_textureUpload.Release(*m_gpu);
    for (SDL_GPUSampler*& sampler : m_samplers) {
        if (sampler != nullptr)
            SDL_ReleaseGPUSampler(m_device, sampler);
        sampler = nullptr;
    }
    if (m_balance.geometry != 0 || m_balance.textures != 0 || m_balance.shaders != 0 || m_balance.filters != 0)
        Rml::Log::Message(Rml::Log::Type::Warning,
                          "Render resources not balanced at shutdown (negative: released more than handed out): "
                          "%d geometry, %d textures, %d shaders, %d filters",
                          m_balance.geometry, m_balance.textures, m_balance.shaders, m_balance.filters);
    m_shutDown = true;
}
