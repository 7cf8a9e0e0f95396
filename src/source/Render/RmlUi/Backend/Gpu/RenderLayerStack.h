#pragma once
// The colour targets of the UI render back end: the stack of layer targets
// (entry 0 is the frame's base layer, owned or the GPU renderer's frame
// texture handed in), four postprocess targets for filters and one shared
// depth/stencil texture for clip masks. Targets are made on first need at
// the frame's size and all remade when that size changes; layer textures
// above the active count are kept for the next push.
//
// Per frame: BeginFrame(size, external base or none) pushes the base
// layer, PushLayer/PopLayer follow the UI library's layers, EndFrame pops
// the base. Failures log through the UI library's log and leave a target
// without texture; draws into it are skipped. Rendering thread only.

#include <array>
#include <cstdint>
#include <vector>

struct SDL_GPUTexture;

namespace RmlGpu {

class UiGpuDevice;

struct RenderTarget {
    SDL_GPUTexture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint32_t sampleCount = 0;  // SDL_GPUSampleCount; always one sample
    bool layer = false;             // may carry the stencil attachment
};

class RenderLayerStack {
public:
    static constexpr std::uint32_t kFormatInvalid = 0;  // SDL_GPU_TEXTUREFORMAT_INVALID

    RenderLayerStack() = default;
    RenderLayerStack(const RenderLayerStack&) = delete;
    RenderLayerStack& operator=(const RenderLayerStack&) = delete;

    /// Chooses the colour format (the preferred one when the device takes
    /// it, else RGBA8) and the depth/stencil format (D24S8, else D32S8,
    /// else none with a warning). The device is borrowed.
    void Initialize(UiGpuDevice* device, std::uint32_t preferredColorFormat);
    void BeginFrame(int width, int height, SDL_GPUTexture* externalBase);
    void EndFrame() { PopLayer(); }
    /// The new top index; counted even when its target failed.
    int PushLayer();
    void PopLayer();
    [[nodiscard]] RenderTarget& GetLayer(int handle) { return m_layers[static_cast<std::size_t>(handle)]; }
    [[nodiscard]] int GetTopLayerHandle() const { return m_activeCount - 1; }
    [[nodiscard]] RenderTarget& GetTopLayer() { return GetLayer(GetTopLayerHandle()); }
    [[nodiscard]] int ActiveCount() const { return m_activeCount; }
    /// Entries made so far, active or kept for reuse (entry 0 is the base).
    [[nodiscard]] std::size_t LayerCount() const { return m_layers.size(); }
    /// Postprocess target 0 to 3, made on first need (texture may be none).
    RenderTarget& EnsurePostprocess(int index);
    void SwapPostprocessPrimarySecondary();
    /// The depth/stencil texture, made on first need; none without a format.
    SDL_GPUTexture* EnsureDepthStencil();
    [[nodiscard]] std::uint32_t ColorFormat() const { return m_colorFormat; }
    [[nodiscard]] std::uint32_t DepthStencilFormat() const { return m_depthStencilFormat; }
    [[nodiscard]] bool BaseIsExternal() const { return m_baseIsExternal; }
    void DestroyTargets();
    void ReleaseAll();

private:
    bool CreateTarget(RenderTarget& target, const char* name, bool layer);

    UiGpuDevice* m_device = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_colorFormat = kFormatInvalid;  // RGBA8 from Initialize on
    std::uint32_t m_depthStencilFormat = kFormatInvalid;
    std::uint32_t m_savedDepthStencilFormat = kFormatInvalid;
    int m_activeCount = 0;
    std::vector<RenderTarget> m_layers;
    bool m_baseIsExternal = false;
    std::array<RenderTarget, 4> m_postprocess{};
    SDL_GPUTexture* m_depthStencil = nullptr;
};

}  // namespace RmlGpu
