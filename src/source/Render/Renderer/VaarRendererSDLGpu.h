#pragma once
// The GPU renderer: the one real implementation of vaar::IVaarRenderer, over
// SDL's GPU API (Vulkan on Linux).
//
// Its one object lives inside vaar::GetRenderer(); Init and Shutdown are
// reached through vaar::InitSDLGpuRenderer and vaar::ShutdownSDLGpuRenderer.
// The object holds only the render state and matrix stacks; the device,
// swapchain, pipelines, targets and the frame's recording live in the
// renderer's internal state, so the object is usable before Init and after
// Shutdown (it then draws nothing). Main thread only.

#include <string_view>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RenderState.h"

namespace vaar {

struct CachedSkinnedMesh;

class VaarRendererSDLGpu final : public IVaarRenderer {
public:
    /// Brings the renderer up on `window`: device, swapchain and the fixed
    /// resources a frame needs. False (reason in the "render" log, nothing
    /// left behind) when any of it cannot be made.
    [[nodiscard]] static bool Init(SDL_Window* window, std::string_view fontFace, std::string_view backend,
                                   float normalSize, float bigSize, float fixedSize);
    /// Releases everything Init made and gives the window back; harmless
    /// without a device.
    static void Shutdown();

    // Draw recording.
    void RenderQuad2D(std::span<const Vertex2D> vertices, std::uint32_t textureId) override;
    void RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t textureId) override;
    void RenderIndexedTriangles(std::span<const Vertex3D> vertices, std::span<const std::uint16_t> indices,
                                std::uint32_t textureId) override;
    void RenderQuad3D(std::span<const Vertex3D> vertices, std::uint32_t textureId) override;
    void RenderQuadStrip(std::span<const Vertex3D> vertices, std::uint32_t textureId) override;
    void RenderLines(std::span<const Vertex3D> vertices, std::uint32_t textureId) override;

    // Skinned-mesh data and terrain heights.
    bool IsSkinnedMeshCached(const void* meshKey) const override;
    bool CacheSkinnedMesh(const void* meshKey, std::span<const SkinnedVertex3D> vertices) override;
    bool CacheWeightedSkinnedMesh(const void* meshKey, std::span<const SkinnedWeightedVertex3D> vertices) override;
    void ReleaseSkinnedMesh(const void* meshKey) override;
    bool RenderSkinnedTriangles(std::span<const SkinnedVertex3D> vertices, std::uint32_t color,
                                std::uint32_t textureId, const SkinningParameters& parameters) override;
    bool RenderWeightedSkinnedTriangles(std::span<const SkinnedWeightedVertex3D> vertices, std::uint32_t color,
                                        std::uint32_t textureId, const SkinningParameters& parameters) override;
    bool RenderCachedSkinnedMesh(const void* meshKey, std::uint32_t color, std::uint32_t textureId,
                                 const SkinningParameters& parameters) override;
    bool RenderCachedSkinnedShadow(const void* meshKey, std::uint32_t color, const SkinningParameters& parameters,
                                   const ShadowProjection& projection) override;
    bool SetTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                           std::uint32_t version) override;

    // Render state, passes and matrices.
    void SetBlendMode(BlendMode mode) override;
    void DisableBlend() override;
    void SetDepthTest(bool on) override;
    void SetDepthMask(bool on) override;
    void SetCullFace(bool on) override;
    void SetAlphaTest(bool on) override;
    void SetAlphaFunc(std::int32_t func, float reference) override;
    void SetTexture2D(bool on) override;
    void SetFogEnabled(bool on) override;
    void SetFog(const FogParams& fog) override;
    void BindTexture(std::int32_t textureId) override;
    void SetSceneLighting(const SceneLighting& lighting) override;
    void SetDynamicLights(const DynamicLightsUniform& lights) override;
    void SetTerrainSunLight(std::span<const std::uint8_t> rgba) override;
    bool SetEnhancedLighting(bool on) override;
    bool SunShadowsAvailable() const override;
    void SetAntialiasingSamples(std::int32_t samples) override;
    int GetAntialiasingSamples() const override;
    void SetColorMask(bool r, bool g, bool b, bool a) override;
    void SetStencilTest(bool on) override;
    void BeginScene(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void EndScene() override;
    void Begin2DPass() override;
    void End2DPass() override {}
    void SetViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void SetScissor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void SetMatrixMode(std::int32_t mode) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void LoadIdentity() override;
    void Translate(float x, float y, float z) override;
    void Rotate(float degrees, float x, float y, float z) override;
    void Scale(float x, float y, float z) override;
    void MultMatrix(const float* matrix16) override;
    void LoadMatrix(const float* matrix16) override;
    void GetMatrix(std::int32_t name, float* out16) override;
    void SubmitTextTriangles(std::span<const Vertex2D> vertices, void* atlasTexture, void* sampler) override;

    // Pass scopes: nesting counters whose marks later draws carry.
    void BeginScreenSpaceSampling() override;
    void EndScreenSpaceSampling() override;
    bool InScreenSpaceSampling() const override;
    void BeginBloomExclusion() override;
    void EndBloomExclusion() override;
    bool IsBloomExcluded() const override;
    void BeginWorldLitGeometry() override;
    void EndWorldLitGeometry() override;
    void BeginGroundShadow(GroundShadowSource source) override;
    void EndGroundShadow(GroundShadowSource source) override;
    void BeginCharacterDraws() override;
    void EndCharacterDraws() override;
    void BeginNoSunCasters() override;
    void EndNoSunCasters() override;
    void EndSceneGeometry() override;
    std::size_t BeginReorderableDraws() override;
    void EndReorderableDraws(std::size_t token) override;
    void SetDrawReorderingEnabled(bool on) override;
    bool IsDrawReorderingEnabled() const override;
    void FlushRenderCommands() override;

    // Post-processing settings: each stores its value and answers whether
    // it can be honoured now (SdlGpuPostProcessingSettings.cpp).
    bool SetPostProcessing(bool on) override;
    bool SetEdgeSmoothing(bool on) override;
    bool SetRenderScale(std::int32_t percent) override;
    bool SetSharpness(std::int32_t percent) override;
    void SetPostProcessingLook(const PostProcessingLook& look) override;
    void SetPostProcessingView(PostProcessingView view) override;
    bool SetColorGradingTable(std::span<const std::uint8_t> table) override;

    /// The frame's targets are cleared by the replay; nothing to do here.
    void ClearScreen() override {}
    void SetClearColor(float r, float g, float b, float a) override;

    // Frame lifecycle.
    bool IsFrameActive() const override;
    void WaitForSwapchain() override;
    void BeginFrame() override;
    void EndFrame() override;
    void SetStatsEnabled(bool) override {}
    FrameStats GetFrameStats() const override;
    bool SetVSyncEnabled(bool on) override;
    bool CanTurnOffVSync() const override;
    void SetPreSubmitCallback(FrameCallback callback) override;
    void SetPostRmlUiCallback(FrameCallback callback) override;
    void SetOffscreenRenderCallback(FrameCallback callback) override;

    // Frame read-back.
    bool RequestFramePixels() override;
    bool ConsumeFramePixels(FramePixels& out) override;
    void CancelFramePixels() override;

    // Device queries.
    SDL_GPUDevice* GetDevice() override;
    SDL_Window* GetWindow() override;
    FrameGpuContext GetFrameGpuContext() override;
    TTF_TextEngine* GetTextEngine() override;
    TTF_Font* GetTtfFont() override;
    TTF_Font* GetTtfFontBold() override;
    TTF_Font* GetTtfFontBig() override;
    TTF_Font* GetTtfFontFixed() override;
    bool ReloadTtfFonts(std::string_view fontFace, float normal, float big, float fixed) override;
    int GetCachedWindowHeight() override;
    const char* GetGPUDriverName() const override;
    const char* GetGPUDeviceName() const override;
    const char* GetGPUDriverVersion() const override;

    // Textures.
    void QueueTextureUpdate(std::uint32_t textureId, const std::uint8_t* rgba, std::uint32_t width,
                            std::uint32_t height) override;
    void EnsureTexture(std::uint32_t textureId, std::uint32_t width, std::uint32_t height) override;
    std::uint32_t CreateTexture(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba) override;
    void ReleaseTexture(std::uint32_t textureId) override;
    SDL_GPUTexture* GetRawTexture(std::uint32_t textureId) override;
    bool IsTextureRegistered(std::uint32_t textureId) const override;

    // Offscreen captures, render targets and frame captures.
    std::uint32_t CaptureFrameTexture(std::uint32_t textureId) override;
    std::uint32_t BeginOffscreenCapture(std::uint32_t textureId, std::uint32_t width, std::uint32_t height) override;
    void EndOffscreenCapture() override;
    void SetOffscreen2DRect(float x, float y, float width, float height) override;
    std::uint32_t CreateRenderTarget(std::uint32_t width, std::uint32_t height) override;
    void ReleaseRenderTarget(std::uint32_t textureId) override;

    /// The current render state (for tests and diagnostics).
    [[nodiscard]] const RenderState& CurrentRenderState() const { return m_state; }

private:
    enum class QuadSpace : std::uint8_t { Screen, World };
    void RecordQuads(std::span<const std::uint8_t> bytes, std::uint32_t count, std::uint32_t stride,
                     std::uint32_t textureId, QuadSpace space, std::uint8_t vertexAlpha);
    void RecordTriangles(std::span<const Vertex3D> vertices, std::span<const std::uint16_t> indices,
                         std::uint32_t textureId);
    void RecordViewport(float x, float y, float width, float height);
    void RecordScissor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    [[nodiscard]] bool DrawsAllowed() const;
    /// One skinned command: of `vertices` (copied into the arena) when set,
    /// else of the cached `mesh`; with `projection` a projected shadow.
    /// False, recording nothing, where a precondition fails.
    [[nodiscard]] bool RecordSkinnedDraw(const void* vertices, std::uint32_t bonesNeeded,
                                         const CachedSkinnedMesh& mesh, std::uint32_t color, std::uint32_t textureId,
                                         const SkinningParameters& parameters, const ShadowProjection* projection);

    RenderState m_state;
};

}  // namespace vaar
