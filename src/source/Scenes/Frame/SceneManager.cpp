#include "Scenes/Frame/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <spdlog/spdlog.h>

#include "Audio/DSPlaySound.h"
#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Random/Random.h"
#include "Core/Shell/Client.h"
#include "Core/Shell/CpuUsageSampler.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Shell/Timers.h"
#include "Core/Time/Ticks.h"
#include "Core/Time/Timer.h"
#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/FrameClock.h"
#include "Engine/Object/WorldFrame.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Character/CharacterScene.h"
#include "Scenes/Frame/ClearColor.h"
#include "Scenes/Frame/FrameDiagnostics.h"
#include "Scenes/Frame/FramePacing.h"
#include "Scenes/Frame/FrameStatistics.h"
#include "Scenes/Frame/SceneHooks.h"
#include "Scenes/Frame/SceneNames.h"
#include "Scenes/Frame/ConnectionWatch.h"
#include "Scenes/Frame/SceneSounds.h"
#include "Scenes/Frame/Screenshots.h"
#include "Scenes/Intro/IntroScene.h"
#include "Scenes/Loading/LoadingScene.h"
#include "Scenes/Login/LoginScene.h"
#include "Scenes/Login/LoginSceneOverlay.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/SceneLighting.h"
#include "Scenes/World/WorldScene.h"
#include "UI/Hud/Overlays.h"
#include "UI/Social/Social.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/Windows/WindowSystem.h"
#include "World/MapManager/MapManager.h"

float g_Luminosity = 0.0f;
// WaterTextureNumber is the terrain drawing's (Render/Terrain/TerrainDrawing.h).
bool g_sessionTeardown = false;

namespace Scenes {
namespace {

constexpr int kIntroScene = 1;
constexpr int kLoginScene = 2;
constexpr int kLoadingScene = 3;
constexpr int kCharacterScene = 4;
constexpr int kWorldScene = 5;
constexpr int kPrintScreen = 44;
// The protocol state once the character list was asked for; it passes 50
// when the list arrives.
constexpr int kCharacterListRequested = 50;
constexpr double kWaterStepMs = 40.0;
constexpr int kWaterFrames = 32;
constexpr std::size_t kReportedMessageChars = 255;

template <typename Hook>
void Call(const Hook& hook)
{
    if (hook)
        hook();
}

bool IsPlayedScene(int scene)
{
    return scene == kLoginScene || scene == kCharacterScene || scene == kWorldScene;
}

void NoteSceneEntry(int scene)
{
    vaar::scenes::SceneEntries& entries = vaar::scenes::TheSceneEntries();
    if (entries.count == 0 || entries.lastScene != scene) {
        ++entries.count;
        entries.lastScene = scene;
    }
}

void ReportException(const std::exception& exception)
{
    std::wstring message = Core::Platform::Utf8ToWide(exception.what());
    if (message.size() > kReportedMessageChars)
        message.resize(kReportedMessageChars);
    g_ErrorReport.Write(L"Exception in RenderScene: %ls\r\n", message.c_str());
}

void AdvanceWater()
{
    double elapsed = g_frameTiming.now - g_frameTiming.waterClock;
    bool stepped = false;
    while (elapsed > kWaterStepMs) {
        elapsed -= kWaterStepMs;
        WaterTextureNumber = (WaterTextureNumber + 1) % kWaterFrames;
        stepped = true;
    }
    if (stepped)
        g_frameTiming.waterClock = g_frameTiming.now;
}

// Steps 1 to 5 of a played scene's update; may throw.
SceneUpdate UpdatePlayedScene()
{
    const SceneFrameHooks& hooks = GetSceneFrameHooks();
    Call(hooks.pollMonsterPictures);
    if (SceneFlag == kLoginScene || SceneFlag == kCharacterScene) {
        const double elapsed = g_pTimer != nullptr ? g_pTimer->GetTimeElapsed() : 0.0;
        const double capped = std::min(elapsed, 200.0 * static_cast<double>(FPS_ANIMATION_FACTOR));
        CInput::Instance().Update();
        CSceneUICoordinator::Instance().Update(capped);
    }
    AdvanceWater();
    if (Destroy)
        return SceneUpdate::Quit;
    g_PhysicsManager.Move(0.025f * FPS_ANIMATION_FACTOR);
    Call(hooks.manageBitmaps);
    Set3DSoundPosition();
    return SceneUpdate::Updated;
}

void EndFrame()
{
    MouseLButtonPush = false;
    MouseRButtonPush = false;
    MouseMButtonPush = false;
    Core::Input::ClearPressEdges();
}

void ClearForWorld()
{
    const float background = Render::Lighting::LightMood::Active().background;
    const std::array<float, 3> color = ClearColorOf(gMapManager.WorldActive, background);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetClearColor(color[0], color[1], color[2], 1.0f);
    FogColor[0] = color[0];
    FogColor[1] = color[1];
    FogColor[2] = color[2];
    FogColor[3] = 1.0f;
    renderer.ClearScreen();
}

void RenderSceneStep(void* deviceContext)
{
    switch (SceneFlag) {
    case kLoginScene:
        (void)NewRenderLogInScene(deviceContext);
        break;
    case kCharacterScene:
        (void)NewRenderCharacterScene(deviceContext);
        break;
    case kWorldScene:
        (void)RenderMainScene();
        break;
    default:
        break;
    }
}

void DrawDiagnosticsOverlay()
{
    const FrameProfiler::Scope scope(FrameProfiler::Pass::Overlay);
    if (GetShowDebugInfo()) {
        RestartFrameStatsOnSceneChange(SceneFlag);
        UpdateFrameStats(WorldTime);
    }
    g_cpuUsageWanted = AnyDiagnosticsShown();
    const SceneFrameHooks& hooks = GetSceneFrameHooks();
    if (hooks.updateDiagnosticsOverlay)
        hooks.updateDiagnosticsOverlay(BuildFrameSummary());
    Call(hooks.renderReconnectDialog);
}

void DrawUpdatedFrame(void* deviceContext)
{
    ClearForWorld();
    const SceneFrameHooks& hooks = GetSceneFrameHooks();
    Engine::Object::Attachments::BeginFrame();
    BeginObjectDraws();
    Call(hooks.beginSpriteDraws);
    Random::NextDrawFrame();

    Call(hooks.beginDrawSpawnCheck);
    RenderSceneStep(deviceContext);
    g_PhysicsManager.Render();
    Call(hooks.endDrawSpawnCheck);
    Lighting::SubmitDynamicLights();

    LogFrameTiming();
    DrawDiagnosticsOverlay();
    CheckServerConnection();
    if (SceneFlag == kWorldScene)
        Lighting::UpdateAmbientSoundsAndMusic();
}

// A scene frame that throws past its own handling ends the client with a
// message rather than terminating it.
template <typename Frame>
void GuardSceneFrame(const char* what, const Frame& frame)
{
    try {
        frame();
    } catch (const std::exception& exception) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("scenes"), "{} failed: {}", what, exception.what());
        Core::Platform::ShowFatalError("Error", std::string("The game stopped: ") + what + " failed (" +
                                                    exception.what() + ").");
        Destroy = true;
    }
}

}  // namespace

void InstallSceneFrame(Core::FrameSteps& steps)
{
    steps.prepareScene = [] { GuardSceneFrame("the scene preparation", [] { PrepareSceneBeforeFrame(); }); };
    steps.renderScene = [] { GuardSceneFrame("the scene frame", [] { RenderScene(nullptr); }); };
    Scenes::Login::GetLoginSceneHooks().renderInformation = [] { RenderInfomation(); };
    Scenes::Character::GetCharacterSceneHooks().renderInformation = [] { RenderInfomation(); };
    Core::AddStartupStep(Core::StartupStage::Systems, "scenes", [](Core::TeardownStack& teardown) {
        SceneFlag = kIntroScene;
        teardown.Push("intro scene", [] { EndOrvikScene(); });
        return true;
    });
}

void ResetSceneFrameForTests()
{
    g_Luminosity = 0.0f;
    WaterTextureNumber = 0;
    FogColor[0] = FogColor[1] = FogColor[2] = 0.0f;
    FogColor[3] = 1.0f;
    g_sessionTeardown = false;
    vaar::scenes::TheSceneEntries() = vaar::scenes::SceneEntries{};
}

}  // namespace Scenes

void PrepareSceneBeforeFrame()
{
    PumpOrvikScene();
    if (SceneFlag == Scenes::kIntroScene)
        return;
    EndOrvikScene();
    if (SceneFlag == Scenes::kLoginScene && !*InitLogIn) {
        *InitLogIn = true;
        CreateLogInScene();
    }
    if (SceneFlag == Scenes::kCharacterScene && !*InitCharacterScene &&
        CurrentProtocolState > Scenes::kCharacterListRequested) {
        *InitCharacterScene = true;
        CreateCharacterScene();
    }
}

void RenderScene(void* deviceContext)
{
    DrawScene(deviceContext, UpdateScene());
}

SceneUpdate UpdateScene()
{
    const double timeMs = g_WorldTime != nullptr ? g_WorldTime->GetTimeElapsed() : Core::Time::TickMillisecondsPrecise();
    return UpdateSceneAt(timeMs);
}

void UpdateSceneState()
{
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    g_dwMouseUseUIID = 0;
    Scenes::Call(Scenes::GetSceneFrameHooks().clearFrameSprites);

    switch (SceneFlag) {
    case Scenes::kCharacterScene:
        NewMoveCharacterScene();
        break;
    case Scenes::kWorldScene:
        MoveMainScene();
        break;
    case Scenes::kLoginScene:
        NewMoveLogInScene();
        break;
    default:
        break;
    }

    UI::Notices::Move();
    UI::Moments::Move();
    UI::LevelCallout::Move();
    UI::InvasionCounter::Move();
    UI::BossHealth::Move();
    UI::BossDamage::Move();
    Scenes::LoginOverlay::HideOutsideLoginScene();

    Scenes::Screenshots::PumpPendingCapture();
    if (Core::Input::WentDown(Scenes::kPrintScreen))
        GrabEnable = !GrabEnable;
    if (GrabEnable) {
        Scenes::Screenshots::RequestInteractive();
        GrabEnable = false;
    }
}

SceneUpdate UpdateSceneAt(double timeMs)
{
    Scenes::NoteSceneEntry(SceneFlag);
    CalcFPSAt(timeMs);
    UpdateSceneState();

    const Scenes::SceneFrameHooks& hooks = Scenes::GetSceneFrameHooks();
    Scenes::Call(hooks.updateInGameReconnect);
    if (g_sessionTeardown) {
        g_sessionTeardown = false;
        ResetClientToLoginScene();
    }
    Scenes::Call(hooks.updateWebSignIn);
    if (SceneFlag == Scenes::kLoginScene)
        Scenes::Call(hooks.updateLoginReconnect);
    else
        Scenes::Call(hooks.resetLoginReconnect);
    g_frameTiming.lastFrameTime = g_frameTiming.now;
    g_Luminosity = std::sin(static_cast<float>(WorldTime) * 0.004f) * 0.15f + 0.6f;

    if (SceneFlag == Scenes::kLoadingScene)
        return SceneUpdate::Loading;
    if (SceneFlag == Scenes::kIntroScene)
        return SceneUpdate::Intro;
    if (!Scenes::IsPlayedScene(SceneFlag))
        return SceneUpdate::None;
    try {
        return Scenes::UpdatePlayedScene();
    } catch (const std::exception& exception) {
        Scenes::ReportException(exception);
        return SceneUpdate::Failed;
    }
}

void DrawScene(void* deviceContext, SceneUpdate update)
{
    switch (update) {
    case SceneUpdate::Intro:
        OrvikScene(deviceContext);
        break;
    case SceneUpdate::Loading:
        LoadingScene(deviceContext);
        break;
    case SceneUpdate::Updated:
        Scenes::DrawUpdatedFrame(deviceContext);
        break;
    case SceneUpdate::Failed:
    case SceneUpdate::None:
    case SceneUpdate::Quit:
        break;
    }
    Scenes::EndFrame();
}

void SkipSceneDraw(SceneUpdate update)
{
    try {
        if (update == SceneUpdate::Updated) {
            CheckServerConnection();
            if (SceneFlag == Scenes::kWorldScene)
                Scenes::Lighting::UpdateAmbientSoundsAndMusic();
        } else if (update == SceneUpdate::Loading) {
            AdvanceLoadingSceneWithoutDrawing();
        }
        Scenes::EndFrame();
    } catch (const std::exception& exception) {
        Scenes::ReportException(exception);
    }
}

void RenderInfomation()
{
    UI::Notices::Render();
    UI::Moments::Render();
    UI::LevelCallout::Render();
    UI::InvasionCounter::Render();
    CSceneUICoordinator::Instance().Render();
}
