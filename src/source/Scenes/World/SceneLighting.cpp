#include "Scenes/World/SceneLighting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <spdlog/spdlog.h>

#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Lighting/DynamicLights.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Lighting/ShadowCasters.h"
#include "Render/Look/LookValue.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Scenes/Cameras/CameraState.h"
#include "World/MapManager/MapManager.h"

namespace Scenes::Lighting {

namespace {

using Data::Maps::LookValue;

constexpr int kWorldScene = 5;
constexpr std::size_t kMaxLights = 32;
constexpr float kInactiveWrap = 0.5f;
constexpr double kDroppedReportSeconds = 60.0;

LookValueSource& Source()
{
    static LookValueSource source;
    return source;
}

float Look(LookValue value)
{
    return static_cast<float>(LookValueOf(value));
}

/// The hero's position in the world scene when a hero exists, else the
/// camera's.
std::array<float, 3> ReferencePoint()
{
    if (SceneFlag == kWorldScene && Hero != nullptr)
        return {Hero->Object.Position[0], Hero->Object.Position[1], Hero->Object.Position[2]};
    return {g_Camera.position[0], g_Camera.position[1], g_Camera.position[2]};
}

double g_lastDroppedReport = -1.0e9;

}  // namespace

void SetLookValueSource(LookValueSource source)
{
    Source() = std::move(source);
}

double LookValueOf(LookValue value)
{
    if (const LookValueSource& source = Source())
        return source(value);
    return Render::Look::Value(value);
}

void BuildSceneLighting(const SceneLightingInputs& in, vaar::SceneLighting& out)
{
    out = vaar::SceneLighting{};
    out.lightDirection[0] = 0.0f;
    out.lightDirection[1] = 1.0f;
    out.lightDirection[2] = 0.0f;
    std::fill(std::begin(out.lightColor), std::end(out.lightColor), 1.0f);
    out.diffuseScale = Look(LookValue::LightingDiffuseScale);
    out.diffuseAmbient = Look(LookValue::LightingDiffuseAmbient);
    out.diffuseFloor = Look(LookValue::LightingDiffuseFloor);
    out.highlightKnee = in.highlightKnee;
    out.rimStrength = Look(LookValue::LightingRimStrength);
    out.rimPower = Look(LookValue::LightingRimPower);
    out.specularScale = Look(LookValue::LightingSpecularScale);
    out.specularPower = Look(LookValue::LightingSpecularPower);
    std::copy(std::begin(in.camera), std::end(in.camera), out.cameraPosition);
    std::fill(std::begin(out.sunTowards), std::end(out.sunTowards), 0.0f);
    out.sunShadowStrength = 0.0f;
    out.sunShadowSoftness = 1.0f;
    out.sunShadowResolution = static_cast<std::uint32_t>(Look(LookValue::SunResolution));
    out.sunShadowDepthMin = 0.0f;
    out.sunShadowDepthMax = 0.0f;
    out.cloudStrength = 0.0f;
    out.cloudScale = 3000.0f;
    out.cloudCover = 0.45f;
    out.cloudOffset[0] = 0.0f;
    out.cloudOffset[1] = 0.0f;
    out.skyFill = 0.0f;
    out.rimSunFollow = 0.0f;
    std::fill(std::begin(out.sunColor), std::end(out.sunColor), 1.0f);

    if (in.hasSun)
        std::copy(std::begin(in.sun), std::end(in.sun), out.sunTowards);
    if (in.sunShadowsActive && in.hasHero && in.hasSun) {
        out.sunShadowStrength = Look(LookValue::SunShadow) * Look(LookValue::DynamicShadowOpacity);
        out.sunShadowSoftness = Look(LookValue::SunSoftness);
        out.sunShadowDepthMin = in.heroHeight - 400.0f;
        out.sunShadowDepthMax = in.heroHeight + 400.0f;
    }
    if (in.sunShadowsActive && in.hasSun) {
        const float share = in.sunShadowShare;
        out.cloudStrength = Look(LookValue::CloudsStrength) * share;
        out.cloudScale = Look(LookValue::CloudsScale);
        out.cloudCover = Look(LookValue::CloudsCover);
        const double t = std::fmod(LookValueOf(LookValue::CloudsSpeed) * in.clockSeconds, 1048576.0);
        const float k = in.sun[2] < 0.2f ? 10000.0f : 2000.0f / in.sun[2];
        out.cloudOffset[0] = static_cast<float>(t * 0.8660254) + in.sun[0] * k;
        out.cloudOffset[1] = static_cast<float>(t * 0.5) + in.sun[1] * k;
        out.skyFill = Look(LookValue::SkyFill) * share;
        out.rimSunFollow = Look(LookValue::LightingRimSunFollow) * share;
    }
}

SceneLightingInputs CurrentSceneLightingInputs()
{
    SceneLightingInputs in;
    std::copy(std::begin(g_Camera.position), std::end(g_Camera.position), in.camera);
    const Render::Lighting::FrameSunState& sun = Render::Lighting::FrameSun();
    in.hasSun = sun.active;
    std::copy(sun.direction.begin(), sun.direction.end(), in.sun);
    in.sunShadowShare = Render::Lighting::SunShadowShare();
    in.sunShadowsActive = Render::Lighting::SunlightActive() && in.sunShadowShare > 0.0f;
    in.hasHero = Hero != nullptr;
    if (Hero != nullptr)
        in.heroHeight = Hero->Object.Position[2];
    in.highlightKnee = Render::Lighting::LightMood::Active().highlightKnee;
    in.clockSeconds = Core::Time::TickMillisecondsPrecise() / 1000.0;
    return in;
}

void SubmitSceneLighting()
{
    vaar::SceneLighting record;
    BuildSceneLighting(CurrentSceneLightingInputs(), record);
    vaar::GetRenderer().SetSceneLighting(record);
}

vaar::DynamicLightsUniform InactiveDynamicLights()
{
    vaar::DynamicLightsUniform block{};
    block.dynamicLightWrap = kInactiveWrap;
    return block;
}

void SubmitDynamicLights()
{
    if (!Render::Lighting::DynamicLightsActive()) {
        vaar::GetRenderer().SetDynamicLights(InactiveDynamicLights());
        return;
    }
    const std::array<float, 3> reference = ReferencePoint();
    const auto lights = Render::Lighting::FrameDynamicLights().Lights();
    // The nearest lights first; a fixed buffer keeps the frame free of
    // allocations.
    std::array<std::pair<float, std::size_t>, kMaxLights> nearest{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const float dx = lights[i].x - reference[0];
        const float dy = lights[i].y - reference[1];
        const float dz = lights[i].z - reference[2];
        const float distance = dx * dx + dy * dy + dz * dz;
        if (kept < kMaxLights) {
            nearest[kept++] = {distance, i};
        } else {
            auto farthest = std::max_element(nearest.begin(), nearest.end());
            if (distance < farthest->first)
                *farthest = {distance, i};
        }
    }
    std::sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(kept));
    vaar::DynamicLightsUniform block{};
    block.dynamicLightCount = static_cast<std::uint32_t>(kept);
    for (std::size_t n = 0; n < kept; ++n) {
        const Render::Lighting::DynamicLight& light = lights[nearest[n].second];
        block.dynamicLightPositionAndRadius[n][0] = light.x;
        block.dynamicLightPositionAndRadius[n][1] = light.y;
        block.dynamicLightPositionAndRadius[n][2] = light.z;
        block.dynamicLightPositionAndRadius[n][3] = light.radius;
        block.dynamicLightColor[n][0] = light.red;
        block.dynamicLightColor[n][1] = light.green;
        block.dynamicLightColor[n][2] = light.blue;
    }
    block.dynamicLightWrap = Look(LookValue::DynamicWrap);
    block.groundShadowOpacity = Look(LookValue::DynamicShadowOpacity);
    vaar::GetRenderer().SetDynamicLights(block);

    const std::size_t dropped = lights.size() - kept;
    const double now = Core::Time::TickMillisecondsPrecise() / 1000.0;
    if (dropped > 0 && now - g_lastDroppedReport >= kDroppedReportSeconds) {
        g_lastDroppedReport = now;
        SPDLOG_LOGGER_INFO(vaar::log::Get("render"),
                           "Enhanced dynamic lights: {} of {} lights dropped (cap {}), {} beyond the frame's light list",
                           dropped, lights.size(), kMaxLights, 0);
    }
}

void PinWorldDynamicLights()
{
    if (!Render::Lighting::DynamicLightsActive())
        return;
    // The world's static lights are added to the frame list as the objects
    // move; pinning marks the selection prepared for this frame.
    Render::Lighting::FrameWorldDynamicLights().prepared = true;
}

}  // namespace Scenes::Lighting

namespace Scenes::PostProcessing {

void EndSceneGeometry()
{
    Render::PostProcessing::SelectMapColorGrading(gMapManager.WorldActive);
    Render::PostProcessing::SubmitPostProcessingLook();
    vaar::GetRenderer().EndSceneGeometry();
}

void RenderPetsWithoutBloom(const std::function<void()>& renderPets)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.BeginBloomExclusion();
    struct EndBloom {
        vaar::IVaarRenderer& renderer;
        ~EndBloom() { renderer.EndBloomExclusion(); }
    } end{renderer};
    if (renderPets)
        renderPets();
}

}  // namespace Scenes::PostProcessing
