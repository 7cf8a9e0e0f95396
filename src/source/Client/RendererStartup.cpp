#include "Client/RendererStartup.h"

#include <spdlog/spdlog.h>

#include "Client/FontStartup.h"
#include "Core/FontSetup/FontPointSizes.h"
#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Config/GameConfig.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Renderer/ConsoleCommands.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererImageOutput.h"
#include "Scenes/Frame/FramePacing.h"

namespace vaar::client {
namespace {

void ApplyPendingVSync()
{
    const std::optional<bool> wanted = Core::GraphicsPreferences::TakePendingVSync();
    if (!wanted)
        return;
    if (*wanted) {
        EnableVSync();
        if (!IsVSyncEnabled())
            SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "VSync could not be turned on");
    } else if (!CanDisableVSync()) {
        SPDLOG_LOGGER_INFO(vaar::log::Get("render"), "VSync stays on: the display cannot present without it");
    } else {
        DisableVSync();
        if (IsVSyncEnabled())
            SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "VSync could not be turned off");
    }
    // Whether a frame-rate request needs pacing depends on VSync: ask again.
    SetTargetFps(GameConfig::GetInstance().Values().fpsCap);
}

bool StartRenderer(Core::TeardownStack& teardown)
{
    const GameConfigValues& values = GameConfig::GetInstance().Values();
    const std::string font = Core::Platform::WideToUtf8(values.font);
    const std::string backend = Core::Platform::WideToUtf8(values.renderBackend);
    RefreshWindowContentScale();
    const Core::FontSetup::FontPointSizes sizes = Core::FontSetup::CurrentFontPointSizes();
    if (!InitSDLGpuRenderer(Core::GetGameWindow(), font, backend, static_cast<float>(sizes.regular),
                            static_cast<float>(sizes.big), static_cast<float>(sizes.fixed)))
        return false;
    InitVSync();
    teardown.Push("renderer", [] {
        WaitForSDLGpuIdle();
        ShutdownSDLGpuRenderer();
    });
    Core::GraphicsPreferences::SetImageOutput(&RendererImageOutput());
    teardown.Push("image output", [] { Core::GraphicsPreferences::SetImageOutput(nullptr); });
    Render::Renderer::AddConsoleCommands(CvaarConsoleDebug::GetInstance());
    Render::Drawing::AddRenderDebugCommands(CvaarConsoleDebug::GetInstance());
    SetDisableEffects(values.disableEffects);
    SetDisableParticles(values.disableParticles);
    SetDisableSkillEffectModels(values.disableSkillEffectModels);
    SetDisableBoids(values.disableBoids);
    SetDisableWingShadow(values.disableWingShadow);
    SetDisableBodyShadows(values.disableBodyShadows);

    Core::FrameSteps& steps = Core::GetFrameSteps();
    steps.waitForSwapchain = [] { GetRenderer().WaitForSwapchain(); };
    steps.beginFrame = [] { GetRenderer().BeginFrame(); };
    steps.endFrame = [] { GetRenderer().EndFrame(); };
    steps.renderLoadingOverlay = [] {
        IVaarRenderer& renderer = GetRenderer();
        renderer.BeginFrame();
        renderer.ClearScreen();
        renderer.EndFrame();
    };
    steps.applyPendingVSync = &ApplyPendingVSync;
    // The configured VSync takes effect with the first frame.
    VaarReapplyVSyncPreference();
    return true;
}

}  // namespace

void InstallRenderer()
{
    Core::AddStartupStep(Core::StartupStage::Video, "renderer", &StartRenderer);
}

}  // namespace vaar::client
