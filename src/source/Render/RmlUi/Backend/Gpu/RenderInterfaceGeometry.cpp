// RenderInterface_SDL_GPU: geometry handles, textures and their uploads,
// scissor, transform and shader draws.
#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "Render/RmlUi/Backend/Gpu/EffectRecords.h"
#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"
#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/SystemInterface.h"

using RmlGpu::Blending;
using RmlGpu::ProgramId;
using RmlGpu::StencilMode;

namespace {

constexpr std::size_t kEarlySubmitBytes = 8388607;
constexpr float kRepeatTolerance = 0.0001f;

bool OutsideUnit(float value)
{
    return value < -kRepeatTolerance || value > 1.0f + kRepeatTolerance;
}

}  // namespace

Rml::CompiledGeometryHandle RenderInterface_SDL_GPU::CompileGeometry(std::span<const Rml::Vertex> vertices,
                                                                     std::span<const int> indices)
{
    if (m_shutDown || vertices.empty() || indices.empty())
        return 0;
    auto view = std::make_unique<GeometryView>();
    if (!m_vertexArena.Allocate(vertices.data(), static_cast<std::uint32_t>(vertices.size()), m_frameNumber,
                                view->vertices))
        return 0;
    if (!m_indexArena.Allocate(indices.data(), static_cast<std::uint32_t>(indices.size()), m_frameNumber,
                               view->indices)) {
        m_vertexArena.Free(view->vertices, m_frameNumber);
        return 0;
    }
    view->indexCount = static_cast<std::uint32_t>(indices.size());
    for (const Rml::Vertex& vertex : vertices) {
        view->repeatU = view->repeatU || OutsideUnit(vertex.tex_coord.x);
        view->repeatV = view->repeatV || OutsideUnit(vertex.tex_coord.y);
        if (view->repeatU && view->repeatV)
            break;
    }
    if (m_vertexArena.StagedBytes() + m_indexArena.StagedBytes() > kEarlySubmitBytes)
        SubmitUploads();
    ++m_balance.geometry;
    return reinterpret_cast<Rml::CompiledGeometryHandle>(view.release());
}

void RenderInterface_SDL_GPU::RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation,
                                             Rml::TextureHandle texture)
{
    const auto* view = reinterpret_cast<const GeometryView*>(geometry);
    if (view == nullptr || m_commandBuffer == nullptr || m_layers.ActiveCount() < 1)
        return;
    if (!EnsureRenderPass(m_layers.GetTopLayer(), false, false))
        return;
    DrawState state;
    state.program = texture != 0 ? ProgramId::Texture : ProgramId::Color;
    state.stencil = GetClipMaskMode();
    state.stencilReference = m_clipLevel;
    state.texture = reinterpret_cast<SDL_GPUTexture*>(texture);
    state.translation = translation;
    if (view->repeatU && view->repeatV)
        state.sampler = Sampler(SamplerSlot::RepeatRepeat);
    else if (view->repeatU)
        state.sampler = Sampler(SamplerSlot::RepeatU);
    else if (view->repeatV)
        state.sampler = Sampler(SamplerSlot::RepeatV);
    else
        state.sampler = Sampler(SamplerSlot::Clamp);
    (void)DrawGeometry(*view, state);
}

void RenderInterface_SDL_GPU::ReleaseGeometry(Rml::CompiledGeometryHandle geometry)
{
    auto* view = reinterpret_cast<GeometryView*>(geometry);
    if (view == nullptr)
        return;
    m_vertexArena.Free(view->vertices, m_frameNumber);
    m_indexArena.Free(view->indices, m_frameNumber);
    --m_balance.geometry;
    delete view;
}

void RenderInterface_SDL_GPU::RenderShader(Rml::CompiledShaderHandle shader, Rml::CompiledGeometryHandle geometry,
                                           Rml::Vector2f translation, Rml::TextureHandle /*texture*/)
{
    const auto* record = reinterpret_cast<const RmlGpu::CompiledShader*>(shader);
    const auto* view = reinterpret_cast<const GeometryView*>(geometry);
    if (record == nullptr || view == nullptr || m_commandBuffer == nullptr || m_layers.ActiveCount() < 1)
        return;
    if (!EnsureRenderPass(m_layers.GetTopLayer(), false, false))
        return;
    DrawState state;
    state.stencil = GetClipMaskMode();
    state.stencilReference = m_clipLevel;
    state.translation = translation;
    switch (record->kind) {
    case RmlGpu::ShaderKind::Gradient: {
        const RmlGpu::GradientUniforms block = RmlGpu::MakeGradientUniforms(*record);
        state.program = ProgramId::Gradient;
        state.fragmentData = &block;
        state.fragmentBytes = sizeof(block);
        (void)DrawGeometry(*view, state);
        return;
    }
    case RmlGpu::ShaderKind::Creation: {
        Rml::SystemInterface* system = Rml::GetSystemInterface();
        const std::array<float, 4> block{record->dimensions[0], record->dimensions[1],
                                         system != nullptr ? static_cast<float>(system->GetElapsedTime()) : 0.0f,
                                         0.0f};
        state.program = ProgramId::Creation;
        state.fragmentData = block.data();
        state.fragmentBytes = sizeof(block);
        (void)DrawGeometry(*view, state);
        return;
    }
    case RmlGpu::ShaderKind::Invalid:
        break;
    }
    Rml::Log::Message(Rml::Log::Type::Warning, "Unhandled render shader %d.", static_cast<int>(record->kind));
}

Rml::CompiledShaderHandle RenderInterface_SDL_GPU::CompileShader(const Rml::String& name,
                                                                 const Rml::Dictionary& parameters)
{
    std::optional<RmlGpu::CompiledShader> record = RmlGpu::CompileShaderRecord(name, parameters);
    if (!record) {
        Rml::Log::Message(Rml::Log::Type::Warning, "Unsupported shader type '%s'.", name.c_str());
        return 0;
    }
    ++m_balance.shaders;
    return reinterpret_cast<Rml::CompiledShaderHandle>(new RmlGpu::CompiledShader(std::move(*record)));
}

void RenderInterface_SDL_GPU::ReleaseShader(Rml::CompiledShaderHandle shader)
{
    // Handle 0 was never handed out, so it changes no counter.
    if (shader == 0)
        return;
    --m_balance.shaders;
    delete reinterpret_cast<RmlGpu::CompiledShader*>(shader);
}

Rml::TextureHandle RenderInterface_SDL_GPU::LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source)
{
    Rml::FileInterface* files = Rml::GetFileInterface();
    Rml::String bytes;
    if (files == nullptr || !files->LoadFile(source, bytes))
        return 0;
    const std::size_t dot = source.rfind('.');
    const Rml::String type = dot == Rml::String::npos ? Rml::String() : source.substr(dot + 1);
    SDL_IOStream* stream = SDL_IOFromConstMem(bytes.data(), bytes.size());
    if (stream == nullptr)
        return 0;
    SDL_Surface* decoded = IMG_LoadTyped_IO(stream, true, type.c_str());
    if (decoded == nullptr)
        return 0;
    SDL_Surface* surface = decoded;
    if (decoded->format != SDL_PIXELFORMAT_ABGR8888) {
        surface = SDL_ConvertSurface(decoded, SDL_PIXELFORMAT_ABGR8888);
        SDL_DestroySurface(decoded);
        if (surface == nullptr)
            return 0;
    }
    const int width = surface->w;
    const int height = surface->h;
    std::vector<Rml::byte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const Rml::byte*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        Rml::byte* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4U;
        for (int x = 0; x < width * 4; x += 4) {
            const Rml::byte alpha = row[x + 3];
            for (int c = 0; c < 3; ++c)
                out[x + c] = static_cast<Rml::byte>(row[x + c] * alpha / 255);
            out[x + 3] = alpha;
        }
    }
    SDL_DestroySurface(surface);
    dimensions = {width, height};
    return GenerateTexture(pixels, dimensions);
}

Rml::TextureHandle RenderInterface_SDL_GPU::GenerateTexture(std::span<const Rml::byte> pixels,
                                                            Rml::Vector2i dimensions)
{
    if (m_shutDown || dimensions.x <= 0 || dimensions.y <= 0)
        return 0;
    const std::size_t needed = static_cast<std::size_t>(dimensions.x) * static_cast<std::size_t>(dimensions.y) * 4U;
    if (pixels.size() < needed) {
        Rml::Log::Message(Rml::Log::Type::Error, "Texture source of %zu bytes is too small for %dx%d pixels",
                          pixels.size(), dimensions.x, dimensions.y);
        return 0;
    }
    SDL_GPUTexture* texture = CreateTexture(dimensions.x, dimensions.y, SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM,
                                            SDL_GPU_TEXTUREUSAGE_SAMPLER, "RmlUi texture");
    if (texture == nullptr)
        return 0;
    if (!UploadTexturePixels(texture, pixels.first(needed), dimensions.x, dimensions.y)) {
        SDL_ReleaseGPUTexture(m_device, texture);
        return 0;
    }
    ++m_balance.textures;
    return reinterpret_cast<Rml::TextureHandle>(texture);
}

bool RenderInterface_SDL_GPU::UploadTexturePixels(SDL_GPUTexture* texture, std::span<const Rml::byte> pixels,
                                                  int width, int height)
{
    const auto bytes = static_cast<std::uint32_t>(pixels.size());
    if (m_textureUpload.size < bytes &&
        !m_textureUpload.Recreate(*m_gpu, std::max(2U * m_textureUpload.size, bytes)))
        return false;
    bool cycle = m_textureUploadPosition == 0;
    if (static_cast<std::uint64_t>(m_textureUploadPosition) + bytes > m_textureUpload.size) {
        m_textureUploadPosition = 0;
        cycle = true;
    }
    if (!EnsureUploadPass())
        return false;
    auto* mapped = static_cast<std::uint8_t*>(SDL_MapGPUTransferBuffer(m_device, m_textureUpload.buffer, cycle));
    if (mapped == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to map transfer buffer: %s", SDL_GetError());
        return false;
    }
    std::memcpy(mapped + m_textureUploadPosition, pixels.data(), bytes);
    SDL_UnmapGPUTransferBuffer(m_device, m_textureUpload.buffer);
    SDL_GPUTextureTransferInfo from{};
    from.transfer_buffer = m_textureUpload.buffer;
    from.offset = m_textureUploadPosition;
    from.pixels_per_row = static_cast<Uint32>(width);
    from.rows_per_layer = static_cast<Uint32>(height);
    SDL_GPUTextureRegion to{};
    to.texture = texture;
    to.w = static_cast<Uint32>(width);
    to.h = static_cast<Uint32>(height);
    to.d = 1;
    SDL_UploadToGPUTexture(m_uploadPass, &from, &to, false);
    m_textureUploadPosition += bytes;
    m_textureBytesSinceSubmit += bytes;
    if (m_textureBytesSinceSubmit > kEarlySubmitBytes)
        SubmitUploads();
    return true;
}

void RenderInterface_SDL_GPU::ReleaseTexture(Rml::TextureHandle texture)
{
    // Handle 0 was never handed out, so it changes no counter.
    if (texture == 0)
        return;
    auto* gpuTexture = reinterpret_cast<SDL_GPUTexture*>(texture);
    if (m_boundTexture == gpuTexture)
        m_boundTexture = nullptr;
    if (m_boundSecondTexture == gpuTexture)
        m_boundSecondTexture = nullptr;
    if (m_device != nullptr && !m_shutDown)
        SDL_ReleaseGPUTexture(m_device, gpuTexture);
    --m_balance.textures;
}

bool RenderInterface_SDL_GPU::EnsureUploadPass()
{
    if (m_uploadPass != nullptr)
        return true;
    if (m_uploadCommandBuffer == nullptr) {
        m_uploadCommandBuffer = SDL_AcquireGPUCommandBuffer(m_device);
        if (m_uploadCommandBuffer == nullptr) {
            Rml::Log::Message(Rml::Log::Type::Error, "Failed to acquire command buffer: %s", SDL_GetError());
            return false;
        }
    }
    m_uploadPass = SDL_BeginGPUCopyPass(m_uploadCommandBuffer);
    if (m_uploadPass == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to begin copy pass: %s", SDL_GetError());
        SDL_CancelGPUCommandBuffer(m_uploadCommandBuffer);
        m_uploadCommandBuffer = nullptr;
        return false;
    }
    return true;
}

void RenderInterface_SDL_GPU::SubmitUploads()
{
    // Geometry staged so far goes in the same submission, ahead of the
    // frame command buffer that draws it.
    (void)FlushGeometryUploads();
    if (m_uploadPass != nullptr)
        SDL_EndGPUCopyPass(m_uploadPass);
    if (m_uploadCommandBuffer != nullptr)
        (void)SDL_SubmitGPUCommandBuffer(m_uploadCommandBuffer);
    m_uploadPass = nullptr;
    m_uploadCommandBuffer = nullptr;
    m_textureBytesSinceSubmit = 0;
}

bool RenderInterface_SDL_GPU::FlushGeometryUploads()
{
    if (m_vertexArena.StagedBytes() == 0 && m_indexArena.StagedBytes() == 0)
        return true;
    if (!EnsureUploadPass())
        return false;
    const bool vertices = m_vertexArena.Flush(m_uploadPass);
    const bool indices = m_indexArena.Flush(m_uploadPass);
    return vertices && indices;
}

void RenderInterface_SDL_GPU::EnableScissorRegion(bool enable)
{
    if (enable == m_scissorEnabled)
        return;
    m_scissorEnabled = enable;
    m_scissorDirty = true;
}

void RenderInterface_SDL_GPU::SetScissorRegion(Rml::Rectanglei region)
{
    const Rect rect{region.position.x, region.position.y, region.position.x + region.size.x,
                    region.position.y + region.size.y};
    if (rect == m_scissor)
        return;
    m_scissor = rect;
    if (m_scissorEnabled)
        m_scissorDirty = true;
}

RenderInterface_SDL_GPU::Rect RenderInterface_SDL_GPU::GetScissorRegion() const
{
    if (m_scissorOverride)
        return m_overrideRect;
    if (!m_scissorEnabled)
        return {0, 0, m_frameWidth, m_frameHeight};
    if (m_scissor.x1 < m_scissor.x0 || m_scissor.y1 < m_scissor.y0)
        return {};
    return m_scissor;
}

RenderInterface_SDL_GPU::Rect RenderInterface_SDL_GPU::GetActiveScissor() const
{
    const Rect region = GetScissorRegion();
    Rect active;
    active.x0 = std::clamp(region.x0, 0, m_frameWidth);
    active.y0 = std::clamp(region.y0, 0, m_frameHeight);
    active.x1 = std::max(std::min(region.x1, m_frameWidth), active.x0);
    active.y1 = std::max(std::min(region.y1, m_frameHeight), active.y0);
    return active;
}

void RenderInterface_SDL_GPU::ApplyScissor()
{
    m_scissorDirty = false;
    const Rect active = GetActiveScissor();
    const Rect applied{active.x0, active.y0, active.Width(), active.Height()};
    if (applied == m_appliedScissor || m_pass == nullptr)
        return;
    const SDL_Rect rect{applied.x0, applied.y0, applied.x1, applied.y1};
    SDL_SetGPUScissor(m_pass, &rect);
    m_appliedScissor = applied;
}

void RenderInterface_SDL_GPU::SetScissorOverride(Rect rect)
{
    m_scissorOverride = true;
    m_overrideRect = rect;
    m_scissorDirty = true;
}

void RenderInterface_SDL_GPU::ClearScissorOverride()
{
    m_scissorOverride = false;
    m_scissorDirty = true;
}

void RenderInterface_SDL_GPU::SetTransform(const Rml::Matrix4f* transform)
{
    if (transform == nullptr) {
        m_transform = m_projection;
    } else {
        // projection × transform, both column-major.
        const float* t = transform->data();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k)
                    sum += m_projection[static_cast<std::size_t>(k * 4 + row)] * t[column * 4 + k];
                m_transform[static_cast<std::size_t>(column * 4 + row)] = sum;
            }
    }
    m_transformDirty = true;
}
