// Scene lighting, dynamic lights and the enhanced-lighting switch of the GPU
// renderer: what the lit shaders read in fragment uniform blocks 1 and 2.
#include "Render/Renderer/Internal/SdlGpuLighting.h"

#include <cmath>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/SunShadowView.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {

LightingState::LightingState() : sceneBlock(vaar::PackSceneLightingUniform(vaar::SceneLighting{}, vaar::SceneFog{}))
{
}

LightingState& Lighting()
{
    static LightingState state;
    return state;
}

bool EnhancedLightingActive()
{
    return Lighting().enhancedEnabled && Pipelines().enhancedLightingAvailable;
}

bool SunShadowsUsable()
{
    return Pipelines().enhancedLightingAvailable && ShaderHandle(kFragSunDepth) != nullptr &&
           Lighting().sun.IsAvailable();
}

void CreateLightingResources()
{
    // The lit shaders sample the sun's map even while there are no sun
    // shadows, so the fully-lit fallback is made whatever modules loaded.
    (void)Lighting().sun.CreateResources(State().device);
}

void ReleaseLightingResources()
{
    auto& lighting = Lighting();
    lighting.sun.Release();
    if (lighting.terrainSunLight != nullptr) {
        vaar::DiscardQueuedTextureUpdates(lighting.terrainSunLight);
        if (State().device != nullptr)
            SDL_ReleaseGPUTexture(State().device, lighting.terrainSunLight);
        lighting.terrainSunLight = nullptr;
    }
    if (lighting.groundShadowMask != nullptr && State().device != nullptr)
        SDL_ReleaseGPUTexture(State().device, lighting.groundShadowMask);
    lighting.groundShadowMask = nullptr;
    lighting.groundShadowMaskW = 0;
    lighting.groundShadowMaskH = 0;
    lighting.groundShadowMaskReady = false;
}

}  // namespace Render::SdlGpu

namespace vaar {

using Render::SdlGpu::Lighting;

void VaarRendererSDLGpu::SetSceneLighting(const SceneLighting& lighting)
{
    auto& state = Lighting();
    SceneFog fog;
    fog.enabled = m_state.fogEnabled;
    fog.start = m_state.fogParams.start;
    fog.end = m_state.fogParams.end;
    std::memcpy(fog.color, m_state.fogParams.color, sizeof fog.color);
    state.sceneBlock = PackSceneLightingUniform(lighting, fog);
    state.sceneBlock.lightingParameters[1] = state.terrainSunLight != nullptr ? 1.0f : 0.0f;
    std::memcpy(state.sceneProjection, m_state.projection.data(), sizeof state.sceneProjection);
    {
        const glm::mat4 view = glm::make_mat4(m_state.modelView.data());
        const float determinant = glm::determinant(view);
        const glm::mat4 inverse = determinant != 0.0f && std::isfinite(determinant) ? glm::inverse(view) : glm::mat4(1.0f);
        std::memcpy(state.sceneViewInverse, glm::value_ptr(inverse), sizeof state.sceneViewInverse);
    }

    state.sun.Cancel();
    if (lighting.sunShadowResolution != 0)
        state.sun.Want(lighting.sunShadowResolution);
    if (!(lighting.sunShadowStrength > 0.0f) || !SunShadowsAvailable())
        return;
    const Matrix4 sceneViewProjection = Multiply(m_state.projection, m_state.modelView);
    float scene[16];
    std::memcpy(scene, sceneViewProjection.data(), sizeof scene);
    state.sun.Request(lighting.sunShadowResolution);
    const auto view = BuildSunShadowView(lighting.sunTowards, scene, lighting.sunShadowDepthMin,
                                         lighting.sunShadowDepthMax, state.sun.WantedResolution());
    if (!view) {
        state.sun.Cancel();
        return;
    }
    std::memcpy(state.sceneBlock.sunViewProjection, view->sunViewProjection, sizeof view->sunViewProjection);
    std::memcpy(state.sunFromScene, view->sunFromScene, sizeof view->sunFromScene);
    const auto resolution = static_cast<float>(state.sun.WantedResolution());
    state.sceneBlock.sunShadowParameters[0] = lighting.sunShadowStrength;
    state.sceneBlock.sunShadowParameters[1] = lighting.sunShadowSoftness;
    state.sceneBlock.sunShadowParameters[2] = 1.0f / resolution;
    state.sceneBlock.sunShadowParameters[3] = view->extent / resolution;
}

void VaarRendererSDLGpu::SetTerrainSunLight(std::span<const std::uint8_t> rgba)
{
    constexpr std::uint32_t kSide = 256;
    SDL_GPUDevice* device = Render::SdlGpu::State().device;
    if (rgba.size() != std::size_t{kSide} * kSide * 4u || device == nullptr)
        return;
    auto& state = Lighting();
    if (state.terrainSunLight == nullptr) {
        const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
            SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM, SDL_GPU_TEXTUREUSAGE_SAMPLER, kSide, kSide);
        state.terrainSunLight = SDL_CreateGPUTexture(device, &info);
        if (state.terrainSunLight == nullptr) {
            SPDLOG_LOGGER_ERROR(log::Get("render"), "SDL_gpu -- terrain sun light map creation failed: {}",
                                SDL_GetError());
            return;
        }
    }
    // Only the newest map matters: an older one still waiting is dropped.
    DiscardQueuedTextureUpdates(state.terrainSunLight);
    QueueTextureUpdateOf(state.terrainSunLight, rgba.data(), kSide, kSide);
}

void VaarRendererSDLGpu::SetDynamicLights(const DynamicLightsUniform& lights)
{
    Lighting().dynamicLights = lights;
}

bool VaarRendererSDLGpu::SetEnhancedLighting(bool on)
{
    Lighting().enhancedEnabled = on;
    return !on || Render::SdlGpu::Pipelines().enhancedLightingAvailable;
}

bool VaarRendererSDLGpu::SunShadowsAvailable() const
{
    return Render::SdlGpu::SunShadowsUsable();
}

}  // namespace vaar
