#include "Render/Drawing/RenderDebugSwitches.h"

#include <array>
#include <optional>
#include <string_view>

#include "Core/Platform/DebugConsole.h"

namespace {

Render::Drawing::RenderDebugSwitches g_switches;

struct Family {
    std::wstring_view word;  ///< empty for the effects switch itself
    bool Render::Drawing::RenderDebugSwitches::*member;
};

constexpr std::array<Family, 10> kFamilies = {{
    {L"", &Render::Drawing::RenderDebugSwitches::effects},
    {L"sprites", &Render::Drawing::RenderDebugSwitches::sprites},
    {L"particles", &Render::Drawing::RenderDebugSwitches::particles},
    {L"skillmodels", &Render::Drawing::RenderDebugSwitches::skillEffectModels},
    {L"boids", &Render::Drawing::RenderDebugSwitches::boids},
    {L"wingshadow", &Render::Drawing::RenderDebugSwitches::wingShadow},
    {L"shadows", &Render::Drawing::RenderDebugSwitches::bodyShadows},
    {L"joints", &Render::Drawing::RenderDebugSwitches::joints},
    {L"culling", &Render::Drawing::RenderDebugSwitches::effectCulling},
    {L"wingextralayers", &Render::Drawing::RenderDebugSwitches::wingExtraLayers},
}};

std::optional<CvaarConsoleDebug::Result> EffectsCommand(std::wstring_view line)
{
    constexpr std::wstring_view kName = L"$effects ";
    if (line.substr(0, kName.size()) != kName)
        return std::nullopt;
    std::wstring_view rest = line.substr(kName.size());
    std::wstring_view family;
    if (const std::size_t blank = rest.find(L' '); blank != std::wstring_view::npos) {
        family = rest.substr(0, blank);
        rest = rest.substr(blank + 1);
    }
    if (rest != L"off" && rest != L"on")
        return std::nullopt;
    for (const Family& entry : kFamilies) {
        if (entry.word == family) {
            g_switches.*entry.member = rest == L"off";
            return CvaarConsoleDebug::Result{CvaarConsoleDebug::Handled, {}};
        }
    }
    return std::nullopt;
}

}  // namespace

void SetDisableEffects(bool disabled) { g_switches.effects = disabled; }
bool IsEffectsDisabledDebug() { return g_switches.effects; }
void SetDisableSprites(bool disabled) { g_switches.sprites = disabled; }
bool IsSpritesDisabledDebug() { return g_switches.sprites; }
void SetDisableParticles(bool disabled) { g_switches.particles = disabled; }
bool IsParticlesDisabledDebug() { return g_switches.particles; }
void SetDisableSkillEffectModels(bool disabled) { g_switches.skillEffectModels = disabled; }
bool IsSkillEffectModelsDisabledDebug() { return g_switches.skillEffectModels; }
void SetDisableBoids(bool disabled) { g_switches.boids = disabled; }
bool IsBoidsDisabledDebug() { return g_switches.boids; }
void SetDisableWingShadow(bool disabled) { g_switches.wingShadow = disabled; }
bool IsWingShadowDisabledDebug() { return g_switches.wingShadow; }
void SetDisableBodyShadows(bool disabled) { g_switches.bodyShadows = disabled; }
bool IsBodyShadowsDisabledDebug() { return g_switches.bodyShadows; }
void SetDisableJoints(bool disabled) { g_switches.joints = disabled; }
bool IsJointsDisabledDebug() { return g_switches.joints; }
void SetDisableEffectCulling(bool disabled) { g_switches.effectCulling = disabled; }
bool IsEffectCullingDisabledDebug() { return g_switches.effectCulling; }
void SetDisableWingExtraLayers(bool disabled) { g_switches.wingExtraLayers = disabled; }
bool IsWingExtraLayersDisabledDebug() { return g_switches.wingExtraLayers; }

namespace Render::Drawing {

RenderDebugSwitches CaptureRenderDebugSwitches()
{
    return g_switches;
}

void ApplyRenderDebugSwitches(const RenderDebugSwitches& switches)
{
    g_switches = switches;
}

void AddRenderDebugCommands(CvaarConsoleDebug& console)
{
    console.AddCommandHandler(&EffectsCommand);
}

}  // namespace Render::Drawing
