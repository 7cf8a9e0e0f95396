#include "Scenes/Cameras/CameraManager.h"

#include "Core/Input/KeyState.h"
#include "Core/Shell/SceneState.h"
#include "Gameplay/Hero/GameMaster.h"
#include "Render/Terrain/Terrain.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/DefaultCamera.h"
#include "Scenes/Cameras/GmFreeCamera.h"
#include "Scenes/Cameras/OrbitalCamera.h"
#include "Scenes/Cameras/ZoomSetting.h"

namespace {

constexpr int kWorldScene = 5;
constexpr int kF7 = 118;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF11 = 122;

}  // namespace

CameraManager& CameraManager::Instance()
{
    static CameraManager manager(Scenes::Cameras::ProcessZoomSetting());
    return manager;
}

CameraManager::CameraManager(Scenes::Cameras::ZoomSetting& zoom) : m_zoom(zoom) {}

CameraManager::~CameraManager() = default;

void CameraManager::Initialize()
{
    m_active = nullptr;
    m_defaultCamera = std::make_unique<Scenes::Cameras::DefaultCamera>(g_Camera, m_wheelZoomLocked);
    m_orbitalCamera = std::make_unique<Scenes::Cameras::OrbitalCamera>(g_Camera, m_zoom, m_wheelZoomLocked);
    m_freeCamera = std::make_unique<Scenes::Cameras::GmFreeCamera>(g_Camera);
    m_mode = CameraMode::Default;
    m_active = m_defaultCamera.get();
    m_active->OnActivate(g_Camera);
}

void CameraManager::Shutdown()
{
    if (m_active != nullptr)
        m_active->OnDeactivate();
    m_active = nullptr;
    m_defaultCamera.reset();
    m_orbitalCamera.reset();
    m_freeCamera.reset();
}

void CameraManager::TransitionToCamera(ICamera* camera)
{
    if (m_active != nullptr)
        m_active->OnDeactivate();
    camera->OnActivate(g_Camera);
    m_active = camera;
}

ICamera* CameraManager::CameraFor(CameraMode mode) const
{
    switch (mode) {
    case CameraMode::Default:
        return m_defaultCamera.get();
    case CameraMode::Orbital:
        return m_orbitalCamera.get();
    case CameraMode::GmFree:
        return m_freeCamera.get();
    }
    return nullptr;
}

bool CameraManager::SetCameraMode(CameraMode mode)
{
    if (mode == m_mode)
        return false;
    switch (mode) {
    case CameraMode::Default:
        break;
    case CameraMode::Orbital:
        if (SceneFlag != kWorldScene)
            return false;
        break;
    case CameraMode::GmFree:
        if (SceneFlag != kWorldScene || !IsGMCharacter())
            return false;
        break;
    default:
        return false;
    }
    ICamera* camera = CameraFor(mode);
    if (camera == nullptr)
        return false;
    TransitionToCamera(camera);
    m_mode = mode;
    return true;
}

bool CameraManager::ToggleGmFreeCamera()
{
    return SetCameraMode(m_mode == CameraMode::GmFree ? CameraMode::Default : CameraMode::GmFree);
}

bool CameraManager::CycleToNextMode()
{
    return SetCameraMode(m_mode == CameraMode::Default ? CameraMode::Orbital : CameraMode::Default);
}

void CameraManager::Update()
{
    if (m_active == nullptr) {
        if (m_defaultCamera != nullptr)
            return;
        Initialize();
        if (m_active == nullptr)
            return;
    }
    if (SceneFlag != kWorldScene && m_mode != CameraMode::Default)
        SetCameraMode(CameraMode::Default);
    m_active->Update();
}

void CameraManager::MoveMainCamera()
{
    const int keys[4] = {kF8, kF7, kF9, kF11};
    bool pressed[4] = {};
    for (int i = 0; i < 4; ++i) {
        const bool down = Core::Input::IsKeyDown(keys[i]);
        pressed[i] = down && !m_keyWasDown[i];
        m_keyWasDown[i] = down;
    }
    if (pressed[0])
        ToggleGmFreeCamera();
    if (pressed[1] && m_mode == CameraMode::GmFree)
        m_hideInterfaceInFreeCamera = !m_hideInterfaceInFreeCamera;
    if (pressed[2])
        CycleToNextMode();
    if (pressed[3] && m_active != nullptr)
        m_active->ResetView();
    Update();
    CacheActiveFrustum();
}

CameraManager& CameraManager_Instance()
{
    return CameraManager::Instance();
}

ICamera* GetOrbitalCameraInstance()
{
    CameraManager& manager = CameraManager::Instance();
    return manager.Mode() == CameraMode::Orbital ? manager.Active() : nullptr;
}

void GetOrbitalCameraAngles(float* yaw, float* pitch)
{
    const auto* orbital = dynamic_cast<const Scenes::Cameras::OrbitalCamera*>(GetOrbitalCameraInstance());
    if (yaw != nullptr)
        *yaw = orbital != nullptr ? orbital->TurnYaw() : 0.0f;
    if (pitch != nullptr)
        *pitch = orbital != nullptr ? orbital->PitchOffset() : 0.0f;
}

void GetActiveCameraConfig(float* fov, float* nearPlane, float* farPlane, float* terrainFar)
{
    const ICamera* active = CameraManager::Instance().Active();
    if (active == nullptr)
        return;
    const CameraConfig& config = active->GetConfig();
    if (fov != nullptr)
        *fov = config.fov;
    if (nearPlane != nullptr)
        *nearPlane = config.nearPlane;
    if (farPlane != nullptr)
        *farPlane = config.farPlane;
    if (terrainFar != nullptr)
        *terrainFar = config.terrainFar;
}
