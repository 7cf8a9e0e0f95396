#include "Scenes/World/WorldScene.h"

#include <algorithm>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffects.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Engine/Object/WorldObjects/ObjectMovement.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Gameplay/Interface/LegacyInterface.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Lighting/DynamicLights.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/ICamera.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/SceneLighting.h"
#include "Scenes/World/WorldDraw.h"
#include "UI/Scaling/Scaling.h"
#include "UI/Windows/UIManager.h"
#include "World/ObjectDescriptions/ObjectDescriptions.h"

namespace {

constexpr int kJoinRequested = 60;
constexpr int kJoinAnswered = 61;
constexpr int kInterfaceLoadingLimit = 29;
constexpr int kWorldLoadingLimit = 30;

bool g_interfaceRan = false;

template <typename F>
void Run(const F& f)
{
    if (f)
        f();
}

template <typename F>
bool Ask(const F& f)
{
    return f ? f() : false;
}

/// Tags the dynamic lights added meanwhile with a source (0 world objects,
/// 1 characters) and puts back the one it found.
class LightSource {
public:
    explicit LightSource(std::uint8_t source) : m_previous(Render::Lighting::CurrentLightSource())
    {
        Render::Lighting::SetCurrentLightSource(source);
    }
    ~LightSource() { Render::Lighting::SetCurrentLightSource(m_previous); }
    LightSource(const LightSource&) = delete;
    LightSource& operator=(const LightSource&) = delete;

private:
    std::uint8_t m_previous;
};

UI::Scaling::Viewport WorldViewportNow()
{
    UI::Scaling::Viewport viewport = UI::Scaling::WorldViewport(WindowWidth, WindowHeight);
    viewport.width = std::max(viewport.width, 1);
    viewport.height = std::max(viewport.height, 1);
    return viewport;
}

void InitializeMainScene()
{
    const WorldSceneServices& s = GetWorldSceneServices();
    Run(s.resetKeyConfiguration);
    SPDLOG_LOGGER_INFO(vaar::log::Get("scenes"), "Character selected: slot {}", *SelectedHero + 1);
    *InitMainScene = true;
    CurrentProtocolState = kJoinRequested;
    gCharacterManager.ForgetHeroMasterLevel();
    const wchar_t* name = L"";
    if (CharactersClient != nullptr && *SelectedHero >= 0 && *SelectedHero < kMaxCharactersClient)
        name = CharactersClient[*SelectedHero].Name;
    if (s.sendSelectCharacter)
        s.sendSelectCharacter(name);
    if (s.cacheCharacter)
        s.cacheCharacter(name);
    Run(s.createMainSceneInterface);
    g_Camera.angle[2] = -45.0f;
    ClearInput(1);
    InputEnable = false;
    InputTextWidth = 256;
    Run(s.resetWorldInterface);
    g_ErrorReport.Write(L"> Main Scene init success. ");
    g_ErrorReport.WriteCurrentTime();
    CvaarConsoleDebug::GetInstance().Write(4, L"MainScene Init Success");
}

/// Camera, frustum, mouse ray, culling and pinned lights.
void MoveCameraAndCull()
{
    CameraManager::Instance().MoveMainCamera();
    const UI::Scaling::Viewport viewport = WorldViewportNow();
    CameraProjection::UpdateView(g_Camera, viewport.x, viewport.y, viewport.width, viewport.height);
    TerrainCullCamera cull;
    std::copy(std::begin(g_Camera.position), std::end(g_Camera.position), cull.position);
    std::copy(&g_Camera.viewMatrix[0][0], &g_Camera.viewMatrix[0][0] + 12, &cull.matrix[0][0]);
    cull.viewDistance = g_Camera.farPlane;
    cull.fieldOfView = g_Camera.fieldOfView;
    cull.aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
    const float horizontal = static_cast<float>(viewport.width) / static_cast<float>(std::max(WindowWidth, 1));
    const float vertical = static_cast<float>(viewport.height) / static_cast<float>(std::max(WindowHeight, 1));
    CreateFrustrum(cull, horizontal, vertical);
    CameraProjection::ScreenToWorldRay(g_Camera, MouseX, MouseY, MouseTarget, true);
    CullWorld();
    AddFrameHistoryLights();
    Scenes::Lighting::PinWorldDynamicLights();
}

}  // namespace

WorldSceneServices& GetWorldSceneServices()
{
    static WorldSceneServices services;
    return services;
}

bool WorldSceneInterfaceRanLastFrame()
{
    return g_interfaceRan;
}

float WorldPassScale(int percent)
{
    return percent == 50 || percent == 75 || percent == 100 ? static_cast<float>(percent) / 100.0f : 1.0f;
}

void MoveMainScene()
{
    const WorldSceneServices& s = GetWorldSceneServices();
    g_interfaceRan = false;
    if (!*InitMainScene) {
        InitializeMainScene();
        return;
    }
    if (CurrentProtocolState == kJoinAnswered)
        *EnableMainRender = true;
    else if (!*EnableMainRender)
        return;

    Run(s.saveOptionsIfDue);
    Run(s.selectObjects);
    ApplyCharacterEffectsEarthQuake();
    if (REFERENCE_FRAME_STEP > 0)
        EarthQuake *= 0.2f;
    InitTerrainLight();

    MouseOnWindow = false;
    if (Ask(s.reconnectActive))
        MouseOnWindow = true;
    {
        const FrameProfiler::Scope pass(FrameProfiler::Pass::UIUpdate);
        if (LoadingWorld <= kInterfaceLoadingLimit) {
            g_interfaceRan = true;
            Run(s.updateWindows);
            MoveInterface();
            MoveBattleSoccerGoalEffect();
        }
    }
    if (Ask(s.errorMessage))
        MouseOnWindow = true;

    {
        const LightSource source(0);
        MoveObjects();
        MoveItems();
    }
    // The boids switch also keeps boids and fish still: the configuration
    // key promises to hide the small animals.
    if (!IsBoidsDisabledDebug())
        Run(s.moveBoidsAndFish);
    {
        const LightSource source(1);
        Run(s.moveHero);
        MoveCharactersClient();
        CvaarConsoleDebug::GetInstance().ApplyAnimationPreview();
    }
    {
        const FrameProfiler::Scope pass(FrameProfiler::Pass::MoveFx);
        Run(s.moveWorldExtras);
    }
    {
        const FrameProfiler::Scope pass(FrameProfiler::Pass::UpdateFx);
        UpdateCharacterEffects();
    }
    MoveWaterTerrain();

    if (LoadingWorld > kWorldLoadingLimit)
        return;
    MoveCameraAndCull();
}

bool RenderMainScene()
{
    const WorldSceneServices& s = GetWorldSceneServices();
    if (!*EnableMainRender)
        return false;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    if (LoadingWorld > kWorldLoadingLimit) {
        BeginOpengl(0, 0, 640, 480);
        renderer.ClearScreen();
        EndOpengl();
        return false;
    }
    HideLoadingSceneOverlay();
    CameraManager& cameras = CameraManager::Instance();
    if (const ICamera* camera = cameras.Active()) {
        const std::string_view name = camera->GetName();
        if (name == "Default")
            FogEnable = false;
        else if (name == "Orbital")
            FogEnable = true;
    }
    renderer.BeginWorldPass(WorldPassScale(s.renderScalePercent ? s.renderScalePercent() : 100));
    const UI::Scaling::Viewport viewport = WorldViewportNow();
    BeginOpenglPhysical(viewport.x, viewport.y, viewport.width, viewport.height);
    Scenes::Lighting::SubmitSceneLighting();
    std::uint8_t drawStage = 0;
    RenderGameWorld(drawStage, viewport.width, viewport.height);
    Scenes::PostProcessing::EndSceneGeometry();
    renderer.EndWorldPass();
    {
        const FrameProfiler::Scope pass(FrameProfiler::Pass::UI);
        const bool hidden = cameras.Mode() == CameraMode::GmFree && cameras.HideInterfaceInFreeCamera();
        if (!hidden) {
            BeginBitmap();
            if (!Ask(s.nameWindowRecordsOverlays))
                RenderObjectDescription();
            RenderInterface(true);
            EndBitmap();
            Run(s.renderWindows);
            BeginBitmap();
            Run(s.renderInformation);
            EndBitmap();
        }
    }
    EndOpengl();
    return true;
}
