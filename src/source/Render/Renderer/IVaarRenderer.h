#pragma once
// The renderer interface: everything the client draws goes through it.
//
// Workflow: the shell calls BeginFrame, the game records draws and state
// changes, and EndFrame stages, replays, presents and fills the statistics.
// Draws made while no frame is active are dropped. Reach the active renderer
// only through vaar::GetRenderer() (RendererAccess.h), fetched anew at each
// use; never keep it.
//
// Operations without a body of their own here are the core that every
// implementation provides. Every other operation has a default that does
// nothing or answers false, 0, null or an empty record: such an answer tells
// the caller that the feature is absent, so callers simply call and carry on.
// All operations are for the main thread only and never throw.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "Render/Renderer/RendererTypes.h"

struct SDL_GPUDevice;
struct SDL_Window;
struct TTF_Font;
struct TTF_TextEngine;

namespace vaar {

class IVaarRenderer {
public:
    using FrameCallback = std::function<void()>;

    virtual ~IVaarRenderer() = default;

    // Draws. Spans are copied at the call; texture id 0 is the white texture.
    virtual void RenderQuad2D(std::span<const Vertex2D> vertices, std::uint32_t textureId) = 0;
    virtual void RenderTriangles(std::span<const Vertex3D> vertices, std::uint32_t textureId) = 0;
    virtual void RenderQuad3D(std::span<const Vertex3D> vertices, std::uint32_t textureId) = 0;
    virtual bool RenderSkinnedTriangles(std::span<const SkinnedVertex3D>, std::uint32_t /*color*/, std::uint32_t /*textureId*/, const SkinningParameters&) { return false; }
    virtual bool RenderWeightedSkinnedTriangles(std::span<const SkinnedWeightedVertex3D>, std::uint32_t /*color*/, std::uint32_t /*textureId*/, const SkinningParameters&) { return false; }
    /// Default: expands the indices (each below the vertex count) into a
    /// triangle list and hands it to RenderTriangles.
    virtual void RenderIndexedTriangles(std::span<const Vertex3D> vertices, std::span<const std::uint16_t> indices, std::uint32_t textureId);
    virtual bool UsesGpuSkinning() const { return true; }
    virtual bool IsSkinnedMeshCached(const void* /*meshKey*/) const { return false; }
    virtual bool CacheSkinnedMesh(const void* /*meshKey*/, std::span<const SkinnedVertex3D>) { return false; }
    virtual bool CacheWeightedSkinnedMesh(const void* /*meshKey*/, std::span<const SkinnedWeightedVertex3D>) { return false; }
    virtual bool RenderCachedSkinnedMesh(const void* /*meshKey*/, std::uint32_t /*color*/, std::uint32_t /*textureId*/, const SkinningParameters&) { return false; }
    virtual void ReleaseSkinnedMesh(const void* /*meshKey*/) {}
    virtual bool RenderCachedSkinnedShadow(const void* /*meshKey*/, std::uint32_t /*color*/, const SkinningParameters&, const ShadowProjection&) { return false; }
    virtual bool SetTerrainHeights(std::span<const float> /*heights*/, std::span<const std::uint16_t> /*attributes*/, std::uint32_t /*version*/) { return false; }
    virtual void RenderQuadStrip(std::span<const Vertex3D> vertices, std::uint32_t textureId) = 0;

    // Render state for the draws recorded after it.
    virtual void SetBlendMode(BlendMode mode) = 0;
    virtual void DisableBlend() = 0;
    virtual void SetDepthTest(bool on) = 0;
    virtual void SetDepthMask(bool /*on*/) {}
    virtual void SetCullFace(bool /*on*/) {}
    virtual void SetAlphaTest(bool /*on*/) {}
    virtual void SetTexture2D(bool /*on*/) {}
    virtual void SetFogEnabled(bool /*on*/) {}
    virtual void BindTexture(std::int32_t /*textureId*/) {}
    virtual void SetFog(const FogParams& fog) = 0;
    virtual void SetSceneLighting(const SceneLighting&) {}
    virtual void SetDynamicLights(const DynamicLightsUniform&) {}
    virtual void SetTerrainSunLight(std::span<const std::uint8_t> /*lightMap*/) {}
    virtual bool InScreenSpaceSampling() const { return false; }
    virtual bool SetEnhancedLighting(bool on) { return !on; }

    // Passes and the nesting scopes that tag later draws.
    virtual void BeginScene(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
    virtual void EndScene() = 0;
    virtual void Begin2DPass() = 0;
    virtual void End2DPass() = 0;
    virtual void BeginWorldPass(float /*unused*/) {}
    virtual void EndWorldPass() {}
    virtual void BeginScreenSpaceSampling() {}
    virtual void EndScreenSpaceSampling() {}
    virtual void BeginBloomExclusion() {}
    virtual void EndBloomExclusion() {}
    virtual void BeginWorldLitGeometry() {}
    virtual void EndWorldLitGeometry() {}
    virtual void BeginGroundShadow(GroundShadowSource) {}
    virtual void EndGroundShadow(GroundShadowSource) {}
    virtual void BeginCharacterDraws() {}
    virtual void BeginNoSunCasters() {}
    virtual void EndNoSunCasters() {}
    virtual void EndCharacterDraws() {}
    virtual bool SunShadowsAvailable() const { return false; }
    virtual bool IsBloomExcluded() const { return false; }
    virtual void ClearScreen() = 0;
    virtual void ClearDepthBuffer() {}
    virtual void RenderLines(std::span<const Vertex3D> vertices, std::uint32_t textureId) = 0;

    // Frame.
    virtual bool IsFrameActive() const { return false; }
    virtual void WaitForSwapchain() {}
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    virtual void SetStatsEnabled(bool /*on*/) {}
    virtual FrameStats GetFrameStats() const { return {}; }
    virtual bool SetVSyncEnabled(bool /*on*/) { return false; }
    virtual bool CanTurnOffVSync() const { return true; }

    // Post-processing and draw ordering.
    virtual void SetAntialiasingSamples(std::int32_t /*samples*/) {}
    virtual int GetAntialiasingSamples() const { return 1; }
    virtual void EndSceneGeometry() {}
    virtual std::size_t BeginReorderableDraws() { return 0; }
    virtual void EndReorderableDraws(std::size_t /*token*/) {}
    virtual void SetDrawReorderingEnabled(bool /*on*/) {}
    virtual bool IsDrawReorderingEnabled() const { return false; }
    virtual bool SetPostProcessing(bool on) { return !on; }
    virtual bool SetEdgeSmoothing(bool on) { return !on; }
    virtual bool SetRenderScale(std::int32_t percent) { return percent >= 100; }
    virtual bool SetSharpness(std::int32_t percent) { return percent <= 0; }
    virtual void SetPostProcessingLook(const PostProcessingLook&) {}
    virtual void SetPostProcessingView(PostProcessingView) {}
    virtual bool SetColorGradingTable(std::span<const std::uint8_t> table) { return table.empty(); }

    // Frame read-back.
    virtual bool RequestFramePixels() { return false; }
    virtual bool ConsumeFramePixels(FramePixels& /*out*/) { return false; }
    virtual void CancelFramePixels() {}

    // Device, textures, targets and callbacks.
    virtual SDL_GPUDevice* GetDevice() { return nullptr; }
    virtual bool UploadsBitmapsThroughRegistry() const { return false; }
    virtual bool SupportsEnhancedLook() const { return true; }
    virtual SDL_Window* GetWindow() { return nullptr; }
    virtual FrameGpuContext GetFrameGpuContext() { return {}; }
    virtual SDL_GPUTexture* GetRawTexture(std::uint32_t /*textureId*/) { return nullptr; }
    virtual void SetPreSubmitCallback(FrameCallback /*callback*/) {}
    virtual void SetPostRmlUiCallback(FrameCallback /*callback*/) {}
    virtual void SetOffscreenRenderCallback(FrameCallback /*callback*/) {}
    virtual void FlushRenderCommands() {}

    // Fonts and text.
    virtual TTF_TextEngine* GetTextEngine() { return nullptr; }
    virtual TTF_Font* GetTtfFont() { return nullptr; }
    virtual TTF_Font* GetTtfFontBold() { return nullptr; }
    virtual TTF_Font* GetTtfFontBig() { return nullptr; }
    virtual TTF_Font* GetTtfFontFixed() { return nullptr; }
    virtual bool ReloadTtfFonts(std::string_view /*fontFace*/, float /*normal*/, float /*big*/, float /*fixed*/) { return false; }
    virtual int GetCachedWindowHeight() { return 0; }
    virtual void SubmitTextTriangles(std::span<const Vertex2D> /*vertices*/, void* /*atlasTexture*/, void* /*sampler*/) {}

    // Textures and offscreen targets.
    virtual void QueueTextureUpdate(std::uint32_t /*textureId*/, const std::uint8_t* /*rgba*/, std::uint32_t /*width*/, std::uint32_t /*height*/) {}
    virtual void EnsureTexture(std::uint32_t /*textureId*/, std::uint32_t /*width*/, std::uint32_t /*height*/) {}
    virtual std::uint32_t CreateTexture(std::uint32_t /*width*/, std::uint32_t /*height*/, const std::uint8_t* /*rgba*/) { return 0; }
    virtual void ReleaseTexture(std::uint32_t /*textureId*/) {}
    virtual void SetTextureRepeat(std::uint32_t /*textureId*/, bool /*repeat*/) {}
    virtual std::uint32_t CaptureFrameTexture(std::uint32_t /*textureId*/) { return 0; }
    virtual bool IsTextureRegistered(std::uint32_t /*textureId*/) const { return false; }
    virtual std::uint32_t BeginOffscreenCapture(std::uint32_t /*textureId*/, std::uint32_t /*width*/, std::uint32_t /*height*/) { return 0; }
    virtual void EndOffscreenCapture() {}
    virtual void SetOffscreen2DRect(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
    virtual std::uint32_t CreateRenderTarget(std::uint32_t /*width*/, std::uint32_t /*height*/) { return 0; }
    virtual void ReleaseRenderTarget(std::uint32_t /*textureId*/) {}
    virtual void SetClearColor(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}

    // Matrices: 16 floats in GL column-major order; 5888 model-view, 5889 projection.
    virtual void SetMatrixMode(std::int32_t /*mode*/) {}
    virtual void PushMatrix() {}
    virtual void PopMatrix() {}
    virtual void LoadIdentity() {}
    virtual void Translate(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void Rotate(float /*degrees*/, float /*x*/, float /*y*/, float /*z*/) {}
    virtual void Scale(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void MultMatrix(const float* /*matrix16*/) {}
    virtual void LoadMatrix(const float* /*matrix16*/) {}
    virtual void GetMatrix(std::int32_t /*name*/, float* /*out16*/) {}

    // Remaining GL-style state; the GPU renderer ignores the GL compatibility ones.
    virtual void SetStencilTest(bool /*on*/) {}
    virtual void SetDepthFunc(std::int32_t /*func*/) {}
    virtual void SetAlphaFunc(std::int32_t /*func*/, float /*reference*/) {}
    virtual void SetStencilFunc(std::int32_t /*func*/, std::int32_t /*reference*/, std::uint32_t /*mask*/) {}
    virtual void SetStencilOp(std::int32_t /*fail*/, std::int32_t /*depthFail*/, std::int32_t /*pass*/) {}
    virtual void SetColorMask(bool /*r*/, bool /*g*/, bool /*b*/, bool /*a*/) {}
    virtual void SetPolygonMode(std::int32_t /*face*/, std::int32_t /*mode*/) {}
    virtual void SetFrontFace(std::int32_t /*winding*/) {}
    virtual void SetMultisample(bool /*on*/) {}
    virtual void SetTexEnv(std::int32_t, std::int32_t, std::int32_t) {}
    virtual void SetTexParameter(std::int32_t, std::int32_t, std::int32_t) {}
    virtual void SetViewport(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*width*/, std::int32_t /*height*/) {}
    virtual void SetScissor(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*width*/, std::int32_t /*height*/) {}
    virtual void SetScissorEnabled(bool /*on*/) {}
    virtual void ReadPixels(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*width*/, std::int32_t /*height*/, void* /*out*/) {}

    // Device queries.
    virtual const char* GetGPUDriverName() const { return "unknown"; }
    virtual const char* GetGPUDeviceName() const { return ""; }
    virtual const char* GetGPUDriverVersion() const { return ""; }
};

}  // namespace vaar
