#pragma once
// The UI library's render back end on SDL's GPU API: the library's vertex
// and index lists, textures, scissor rectangles, transforms, clip masks,
// layers, filters and shaders become GPU buffers, textures, render passes
// and draws on the GPU renderer's frame command buffer, so the UI lands
// over the scene in the same frame.
//
// Workflow: constructed once on the renderer's device (and window, for its
// swapchain format); per presented frame the UI runtime, inside the
// renderer's pre-submit callback, calls BeginFrame(command buffer, frame
// texture, size, draw-directly), lets the library render its contexts
// (which call the overrides below) and calls EndFrame, which also submits
// the separate upload command buffer before the renderer submits its own.
// With draw-directly the UI draws straight into the frame texture; without
// it into an owned base layer seeded from and copied back to that texture.
//
// Uploads: new geometry is staged in the arenas and flushed into the upload
// copy pass once per submission (EndFrame, or early past 8 MiB), not before
// every draw: the upload command buffer always reaches the GPU before the
// frame command buffer, so every draw of the frame sees its data, and the
// library's one-off quads (compiled, drawn and released per draw) cost one
// transfer-buffer map per frame instead of one each.
//
// Handles: geometry = a GeometryView pointer, texture = the SDL_GPUTexture
// pointer, layer = index into the layer stack (0 the base), filter and
// shader = record pointers; 0 is none. Every creation and release is
// counted; a non-zero count at Shutdown is logged as a warning. Failures go
// to the UI library's log (errors with SDL's text) and give 0, false or
// nothing; no operation throws. Rendering thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Render/RmlUi/Backend/Gpu/GeometryArena.h"
#include "Render/RmlUi/Backend/Gpu/PipelineCache.h"
#include "Render/RmlUi/Backend/Gpu/Programs.h"
#include "Render/RmlUi/Backend/Gpu/RenderLayerStack.h"
#include "Render/RmlUi/Backend/Gpu/TransferBuffer.h"
#include "Render/RmlUi/Backend/RmlUiFrameRenderer.h"

struct SDL_GPUCommandBuffer;
struct SDL_GPUCopyPass;
struct SDL_GPURenderPass;
struct SDL_GPUSampler;
struct SDL_GPUShader;

namespace RmlGpu {
class SdlUiGpuDevice;
struct CompiledFilter;
struct CompiledShader;
}  // namespace RmlGpu

class RenderInterface_SDL_GPU : public RmlUiFrameRenderer {
public:
    /// The record behind a compiled-geometry handle.
    struct GeometryView {
        RmlGpu::GeometryArena::Allocation vertices;
        RmlGpu::GeometryArena::Allocation indices;
        std::uint32_t indexCount = 0;
        bool repeatU = false;
        bool repeatV = false;
    };

    /// Everything one draw needs.
    struct DrawState {
        RmlGpu::ProgramId program = RmlGpu::ProgramId::Color;
        RmlGpu::Blending blending = RmlGpu::Blending::Blend;
        float blendConstant = 1.0f;
        RmlGpu::StencilMode stencil = RmlGpu::StencilMode::None;
        std::uint8_t stencilReference = 0;
        SDL_GPUTexture* texture = nullptr;
        SDL_GPUTexture* secondTexture = nullptr;
        SDL_GPUSampler* sampler = nullptr;  // none: repeat/repeat
        const float* transformOverride = nullptr;
        Rml::Vector2f translation;
        const void* fragmentData = nullptr;
        std::uint32_t fragmentBytes = 0;
        const void* vertexData = nullptr;
        std::uint32_t vertexBytes = 0;
    };

    /// Pixel rectangle from p0 (inclusive) to p1 (exclusive).
    struct Rect {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool operator==(const Rect&) const = default;
        [[nodiscard]] int Width() const { return x1 - x0; }
        [[nodiscard]] int Height() const { return y1 - y0; }
    };

    /// The handle counters (creations minus releases).
    struct HandleBalance {
        int geometry = 0;
        int textures = 0;
        int shaders = 0;
        int filters = 0;
    };

    /// The device is borrowed and must outlive Shutdown; the window may be
    /// null (the layers then use RGBA8).
    RenderInterface_SDL_GPU(SDL_GPUDevice* device, SDL_Window* window);
    ~RenderInterface_SDL_GPU() override;

    void BeginFrame(SDL_GPUCommandBuffer* commandBuffer, SDL_GPUTexture* target, int width, int height,
                    bool drawDirectly) override;
    void EndFrame() override;
    /// Releases every GPU object; safe to call twice.
    void Shutdown();
    /// Reads the base layer back as bottom-up RGB rows (3 bytes a pixel);
    /// false on any failure (logged).
    [[nodiscard]] bool CaptureScreen(int& width, int& height, int& bytesPerPixel,
                                     std::unique_ptr<std::uint8_t[]>& pixels);

    Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices,
                                                std::span<const int> indices) override;
    void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation,
                        Rml::TextureHandle texture) override;
    void ReleaseGeometry(Rml::CompiledGeometryHandle geometry) override;
    Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) override;
    Rml::TextureHandle GenerateTexture(std::span<const Rml::byte> pixels, Rml::Vector2i dimensions) override;
    void ReleaseTexture(Rml::TextureHandle texture) override;
    void EnableScissorRegion(bool enable) override;
    void SetScissorRegion(Rml::Rectanglei region) override;
    void EnableClipMask(bool enable) override;
    void RenderToClipMask(Rml::ClipMaskOperation operation, Rml::CompiledGeometryHandle geometry,
                          Rml::Vector2f translation) override;
    void SetTransform(const Rml::Matrix4f* transform) override;
    Rml::LayerHandle PushLayer() override;
    void CompositeLayers(Rml::LayerHandle source, Rml::LayerHandle destination, Rml::BlendMode blendMode,
                         std::span<const Rml::CompiledFilterHandle> filters) override;
    void PopLayer() override;
    Rml::TextureHandle SaveLayerAsTexture() override;
    Rml::CompiledFilterHandle SaveLayerAsMaskImage() override;
    Rml::CompiledFilterHandle CompileFilter(const Rml::String& name, const Rml::Dictionary& parameters) override;
    void ReleaseFilter(Rml::CompiledFilterHandle filter) override;
    Rml::CompiledShaderHandle CompileShader(const Rml::String& name, const Rml::Dictionary& parameters) override;
    void RenderShader(Rml::CompiledShaderHandle shader, Rml::CompiledGeometryHandle geometry,
                      Rml::Vector2f translation, Rml::TextureHandle texture) override;
    void ReleaseShader(Rml::CompiledShaderHandle shader) override;

    // Inspection, for tests and diagnostics.
    [[nodiscard]] HandleBalance Balance() const { return m_balance; }
    [[nodiscard]] std::uint32_t DrawCount() const { return m_drawCount; }
    [[nodiscard]] std::uint32_t RenderPassCount() const { return m_passCount; }
    [[nodiscard]] std::uint8_t ClipLevel() const { return m_clipLevel; }
    [[nodiscard]] std::size_t PipelineCount() const { return m_pipelines.Size(); }
    [[nodiscard]] const RmlGpu::RenderLayerStack& Layers() const { return m_layers; }
    [[nodiscard]] bool HasStencil() const;
    [[nodiscard]] Rect GetScissorRegion() const;
    [[nodiscard]] Rect GetActiveScissor() const;

private:
    enum class SamplerSlot : std::uint8_t { RepeatRepeat = 0, RepeatU = 1, RepeatV = 2, Clamp = 3 };

    // Frame and passes.
    bool EnsureRenderPass(RmlGpu::RenderTarget& target, bool clearColor, bool clearStencil);
    void EndRenderPass();
    bool DrawPostprocessQuad(RmlGpu::RenderTarget& target, DrawState state, Rect rect, Rml::Vector2f uvOffset,
                             Rml::Vector2f uvScale);
    bool DrawPostprocessQuad(RmlGpu::RenderTarget& target, const DrawState& state);
    bool DrawTextureToTarget(RmlGpu::RenderTarget& target, SDL_GPUTexture* texture, RmlGpu::Blending blending,
                             RmlGpu::StencilMode stencil);
    bool SeedBaseLayerFromSwapchain();
    void BlitTexture(SDL_GPUTexture* source, int sourceWidth, int sourceHeight, SDL_GPUTexture* destination,
                     int destinationWidth, int destinationHeight);
    void EnsureQuads(int width, int height);
    void ReleaseQuads();
    SDL_GPUTexture* CreateTexture(int width, int height, std::uint32_t format, std::uint32_t usage,
                                  const char* name);
    void ApplyScissor();
    void SetScissorOverride(Rect rect);
    void ClearScissorOverride();
    [[nodiscard]] RmlGpu::StencilMode GetClipMaskMode() const;
    [[nodiscard]] SDL_GPUSampler* Sampler(SamplerSlot slot) const;

    // Pipelines and draws.
    RmlGpu::PipelineCache::BuildResult BuildPipeline(const RmlGpu::PipelineKey& key);
    bool DrawGeometry(const GeometryView& view, const DrawState& state);
    void InvalidateRenderPassState();
    SDL_GPUShader* GetShader(RmlGpu::ShaderId id);
    void ReleaseShaders();
    void ReleasePipelines();

    // Uploads.
    bool EnsureUploadPass();
    void SubmitUploads();
    bool FlushGeometryUploads();
    bool UploadTexturePixels(SDL_GPUTexture* texture, std::span<const Rml::byte> pixels, int width, int height);

    // Effects.
    void RenderFilters(std::span<const Rml::CompiledFilterHandle> filters);
    void RenderDropShadow(const RmlGpu::CompiledFilter& filter);
    void RenderBlur(float sigma, RmlGpu::RenderTarget& a, RmlGpu::RenderTarget& b, Rect window);
    bool BlitLayerToPostprocessPrimary(RmlGpu::RenderTarget& layer);
    void BlitRegion(RmlGpu::RenderTarget& destination, RmlGpu::RenderTarget& source, Rect from, Rect to);
    void ClearScissorRegion();
    void ClearRegion(RmlGpu::RenderTarget& target);
    bool DrawClipGeometry(const GeometryView& view, RmlGpu::StencilMode mode, std::uint8_t reference,
                          Rml::Vector2f translation, const float* transformOverride);

    SDL_GPUDevice* m_device = nullptr;
    std::unique_ptr<RmlGpu::SdlUiGpuDevice> m_gpu;
    std::array<SDL_GPUShader*, RmlGpu::kShaderCount> m_shaders{};
    std::array<bool, RmlGpu::kShaderCount> m_shaderFailed{};
    RmlGpu::PipelineCache m_pipelines;
    std::uint32_t m_pipelineDepthStencilFormat = 0;
    RmlGpu::TransferBuffer m_textureUpload;
    std::uint32_t m_textureUploadPosition = 0;
    std::array<SDL_GPUSampler*, 4> m_samplers{};

    // Frame.
    SDL_GPUCommandBuffer* m_commandBuffer = nullptr;
    SDL_GPUTexture* m_frameTexture = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    std::int32_t m_frameNumber = 0;
    bool m_frameActive = false;
    bool m_baseSeeded = false;
    bool m_baseIsFrameTexture = false;
    HandleBalance m_balance;

    // The open render pass and what is bound in it.
    SDL_GPURenderPass* m_pass = nullptr;
    SDL_GPUTexture* m_passTexture = nullptr;
    std::uint32_t m_passSampleCount = 0;
    bool m_passHasStencil = false;
    SDL_GPUGraphicsPipeline* m_boundPipeline = nullptr;
    SDL_GPUTexture* m_boundTexture = nullptr;
    SDL_GPUTexture* m_boundSecondTexture = nullptr;
    SDL_GPUSampler* m_boundSampler = nullptr;
    SDL_GPUBuffer* m_boundVertexBuffer = nullptr;
    SDL_GPUBuffer* m_boundIndexBuffer = nullptr;
    Rml::Vector2f m_lastTranslation;
    std::array<std::uint8_t, 352> m_lastFragmentData{};
    std::uint32_t m_lastFragmentBytes = 0;
    bool m_transformDirty = true;
    bool m_translationDirty = true;
    bool m_scissorDirty = true;
    float m_lastBlendConstant = 1.0f;
    bool m_blendConstantDirty = true;
    std::uint8_t m_lastStencilReference = 0;
    bool m_stencilReferenceDirty = true;

    // Scissor.
    bool m_scissorEnabled = false;
    Rect m_scissor;
    Rect m_appliedScissor{-1, -1, -1, -1};
    bool m_scissorOverride = false;
    Rect m_overrideRect;

    // Clip mask.
    bool m_clipMaskEnabled = false;
    bool m_stencilInitialised = false;
    std::uint8_t m_lastStencilValue = 0;
    std::uint8_t m_clipLevel = 0;
    bool m_nestingWarningGiven = false;

    // Transform: projection × the library's transform, column-major.
    std::array<float, 16> m_transform{};
    std::array<float, 16> m_projection{};

    RmlGpu::GeometryArena m_vertexArena;
    RmlGpu::GeometryArena m_indexArena;
    SDL_GPUCommandBuffer* m_uploadCommandBuffer = nullptr;
    SDL_GPUCopyPass* m_uploadPass = nullptr;
    std::uint32_t m_textureBytesSinceSubmit = 0;
    std::uint32_t m_drawCount = 0;
    std::uint32_t m_passCount = 0;

    RmlGpu::RenderLayerStack m_layers;

    GeometryView* m_clipQuad = nullptr;
    GeometryView* m_targetQuad = nullptr;
    int m_quadWidth = 0;
    int m_quadHeight = 0;

    bool m_shutDown = false;
};
