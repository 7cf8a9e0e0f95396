#pragma once
// The GPU renderer: the one real implementation of vaar::IVaarRenderer, over
// SDL's GPU API (Vulkan on Linux).
//
// Its one object lives inside vaar::GetRenderer(); Init and Shutdown are
// reached through vaar::InitSDLGpuRenderer and vaar::ShutdownSDLGpuRenderer.
// The object holds no GPU objects: the device, swapchain, targets and frame
// state live in the renderer's internal state, so that the object needs no
// run-time construction and outlives the device. Main thread only.

#include <string_view>

#include "Render/Renderer/IVaarRenderer.h"

namespace vaar {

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

    // Recording of draws and render state arrives with the draw recorder;
    // until then these accept their calls and draw nothing.
    void RenderQuad2D(std::span<const Vertex2D>, std::uint32_t) override {}
    void RenderTriangles(std::span<const Vertex3D>, std::uint32_t) override {}
    void RenderQuad3D(std::span<const Vertex3D>, std::uint32_t) override {}
    void RenderQuadStrip(std::span<const Vertex3D>, std::uint32_t) override {}
    void RenderLines(std::span<const Vertex3D>, std::uint32_t) override {}
    void SetBlendMode(BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const FogParams&) override {}
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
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
    int GetCachedWindowHeight() override;
    const char* GetGPUDriverName() const override;
    const char* GetGPUDeviceName() const override;
    const char* GetGPUDriverVersion() const override;
};

}  // namespace vaar
