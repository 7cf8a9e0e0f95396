#pragma once
// Lighting state of the GPU renderer: the scene and dynamic-light blocks the
// lit shaders read, the enhanced-lighting switch, the sun shadow map and the
// ground-shadow mask. Main thread only.

#include <cstdint>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/RendererTypes.h"
#include "Render/Renderer/SceneLightingUniform.h"

namespace Render::SdlGpu {

/// The depth map rendered from the sun while sun shadows are on, and the
/// 1 x 1 map cleared to "fully lit" that the scene binds otherwise.
class SunShadowMap {
public:
    /// 1024 below 1536, 2048 below 3072, else 4096.
    [[nodiscard]] static std::uint32_t ResolutionFor(std::uint32_t requested);

    [[nodiscard]] bool IsAvailable() const;
    void Want(std::uint32_t resolution) { m_wanted = ResolutionFor(resolution); }
    void Request(std::uint32_t resolution)
    {
        m_requested = true;
        Want(resolution);
    }
    void Cancel() { m_requested = false; }
    /// The fallback while it still needs its one clear, else null.
    [[nodiscard]] SDL_GPUTexture* FallbackToClear() const { return m_fallbackCleared ? nullptr : m_fallback; }
    void MarkFallbackCleared() { m_fallbackCleared = true; }
    /// The map to render this frame (made or kept at the wanted size), or null
    /// when none is requested or it cannot be made.
    [[nodiscard]] SDL_GPUTexture* PrepareMap();
    [[nodiscard]] bool CreateResources(SDL_GPUDevice* device);
    void ReleaseMap();
    void Release();

    void MarkRendered() { m_rendered = true; }
    /// The map when rendered this frame, else the fallback (null before CreateResources).
    [[nodiscard]] SDL_GPUTexture* BoundTexture() const { return m_rendered && m_map != nullptr ? m_map : m_fallback; }
    [[nodiscard]] SDL_GPUSampler* Sampler() const { return m_sampler; }
    [[nodiscard]] std::uint32_t Resolution() const { return m_mapResolution; }
    [[nodiscard]] std::uint32_t WantedResolution() const { return m_wanted; }

private:
    [[nodiscard]] SDL_GPUTexture* CreateDepth(std::uint32_t size) const;

    SDL_GPUDevice* m_device = nullptr;
    SDL_GPUSampler* m_sampler = nullptr;
    SDL_GPUTexture* m_fallback = nullptr;
    bool m_fallbackCleared = false;
    SDL_GPUTexture* m_map = nullptr;
    std::uint32_t m_mapResolution = 0;
    std::uint32_t m_failedResolution = 0;
    bool m_requested = false;
    std::uint32_t m_wanted = 0;
    bool m_rendered = false;
};

struct LightingState {
    LightingState();

    vaar::SceneLightingBlock sceneBlock;
    vaar::DynamicLightsUniform dynamicLights{};
    bool enhancedEnabled = false;
    SunShadowMap sun;
    /// The projection in force when the scene lighting was set (column-major);
    /// ambient occlusion rebuilds view positions with it.
    float sceneProjection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    /// The inverse of the model-view in force when the scene lighting was set
    /// (column-major): lit skinned draws turn their vertices into world space with it.
    float sceneViewInverse[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    /// Sun clip space from scene clip space (column-major); identity while unused.
    float sunFromScene[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    /// The 256 x 256 terrain sun light map; null: the white texture is bound.
    SDL_GPUTexture* terrainSunLight = nullptr;

    SDL_GPUTexture* groundShadowMask = nullptr;
    std::uint32_t groundShadowMaskW = 0;
    std::uint32_t groundShadowMaskH = 0;
    bool groundShadowMaskReady = false;  // drawn this frame
};

[[nodiscard]] LightingState& Lighting();

/// Enhanced lighting is switched on and its modules loaded.
[[nodiscard]] bool EnhancedLightingActive();
/// Sun shadows can be rendered: Enhanced lighting available, the sun's depth
/// module loaded, the map.
[[nodiscard]] bool SunShadowsUsable();
/// Makes the sun shadow map's fixed resources (Init).
void CreateLightingResources();
void ReleaseLightingResources();
/// Releases the multisampled colour and depth targets of the scene pass; the
/// next multisampled frame makes them again at the active count.
void ReleaseMultisampleTargets();

}  // namespace Render::SdlGpu
