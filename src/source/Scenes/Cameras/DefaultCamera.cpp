#include "Scenes/Cameras/DefaultCamera.h"

#include <algorithm>
#include <cmath>

#include "Core/Input/LegacyMouse.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "GameLogic/Direction.h"
#include "Render/Terrain/Terrain.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/CameraTour.h"
#include "UI/EventBattle/CatapultWindow.h"
#include "World/MapManager/MapManager.h"

short g_shCameraLevel = 0;

namespace Scenes::Cameras {
namespace {

constexpr int kLoginScene = 2;
constexpr int kCharacterScene = 4;
constexpr int kWorldScene = 5;

constexpr CameraConfig kConstructionConfig{40.0f, 20.0f, 3800.0f, 1.33f, 5320.0f};
constexpr CameraConfig kCharacterConfig{40.0f, 10.0f, 4100.0f, 1.33f, 4100.0f};
constexpr CameraConfig kWorldConfig{40.0f, 20.0f, 3000.0f, 1.33f, 4200.0f};
constexpr CameraConfig kLoginConfig{90.0f, 10.0f, 20000.0f, 1.33f, 20000.0f};

constexpr float kCharacterEye[3] = {9758.93f, 18913.11f, 675.5f};
constexpr float kCharacterAngles[3] = {-84.5f, 0.0f, -75.0f};
constexpr float kWorldPitch = -48.5f;
constexpr float kWorkingYaw = -45.0f;
constexpr float kTourPitch = -112.5f;

constexpr std::uint16_t kLiftingTile = 0x40;
constexpr std::uint16_t kCloserTile = 0x80;
constexpr float kLiftedBase = 1201.0f;

constexpr int kFlyingMount = 7865;
constexpr float kMountRise = 30.0f;
constexpr float kCacheInvalid = -999999.0f;

bool HeroTileHas(std::uint16_t flag)
{
    if (Hero->PositionX < 0 || Hero->PositionX >= kTerrainSize || Hero->PositionY < 0 || Hero->PositionY >= kTerrainSize)
        return false;
    return (TerrainWall[static_cast<std::size_t>(Hero->PositionY * kTerrainSize + Hero->PositionX)] & flag) != 0;
}

// The inverse rotation of AngleMatrix(angles) applied to v.
void InverseRotate(const float angles[3], const float v[3], float out[3])
{
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    VectorIRotate(v, matrix, out);
}

void SetAngles(CameraState& state, float pitch, float roll, float yaw)
{
    state.angle[0] = pitch;
    state.angle[1] = roll;
    state.angle[2] = yaw;
}

}  // namespace

DefaultCamera::DefaultCamera(CameraState& state, const bool& wheelZoomLocked)
    : m_state(&state), m_wheelZoomLocked(wheelZoomLocked), m_config(kConstructionConfig)
{
}

float DefaultCamera::LadderDistance(int level)
{
    if (level < 0 || level > 7)
        return 1300.0f;
    return 1000.0f + 100.0f * static_cast<float>(level);
}

bool DefaultCamera::IsHeroValid()
{
    return Hero != nullptr && Hero->Object.Live;
}

void DefaultCamera::Reset()
{
    m_state->Reset();
    m_lastScene = -1;
}

void DefaultCamera::SetConfig(const CameraConfig& config)
{
    m_config = config;
    UpdateFrustum();
}

void DefaultCamera::ApplyConfigToState()
{
    m_state->topView = false;
    m_state->farPlane = m_config.farPlane;
    SetCameraFOV();
}

void DefaultCamera::SetCameraFOV()
{
    m_state->fieldOfView = VerticalFieldOfView(m_config.fov);
}

void DefaultCamera::InvalidateFrustumCache()
{
    m_frustumCache.fill(kCacheInvalid);
}

void DefaultCamera::SetCharacterShot()
{
    for (int axis = 0; axis < 3; ++axis) {
        m_state->position[axis] = kCharacterEye[axis];
        m_state->angle[axis] = kCharacterAngles[axis];
    }
}

void DefaultCamera::InitLoginScene()
{
    m_config = kLoginConfig;
    ApplyConfigToState();
    if (!Tour::IsOn())
        return;
    float eye[3];
    Tour::CurrentPosition(eye);
    if (eye[0] != 0.0f || eye[1] != 0.0f || eye[2] != 0.0f) {
        for (int axis = 0; axis < 3; ++axis)
            m_state->position[axis] = eye[axis];
        SetAngles(*m_state, Tour::FrustumAngle(), 0.0f, Tour::CurrentYaw());
    } else {
        m_state->position[0] = 0.0f;
        m_state->position[1] = 0.0f;
        m_state->position[2] = 500.0f;
        SetAngles(*m_state, -80.0f, 0.0f, 0.0f);
    }
}

void DefaultCamera::InitCharacterScene()
{
    m_config = kCharacterConfig;
    ApplyConfigToState();
    SetCharacterShot();
}

void DefaultCamera::InitMainScene()
{
    m_config = kWorldConfig;
    ApplyConfigToState();
    if (IsHeroValid()) {
        for (int axis = 0; axis < 3; ++axis)
            m_state->position[axis] = Hero->Object.Position[axis];
    }
}

void DefaultCamera::ResetForScene(int scene)
{
    switch (scene) {
    case kLoginScene:
        InitLoginScene();
        break;
    case kCharacterScene:
        InitCharacterScene();
        break;
    case kWorldScene:
        InitMainScene();
        break;
    default:
        m_config = kConstructionConfig;
        m_state->topView = false;
        break;
    }
    InvalidateFrustumCache();
}

void DefaultCamera::OnActivate(const CameraState& incoming)
{
    const CameraState remembered = incoming;
    ResetForScene(SceneFlag);
    for (int axis = 0; axis < 3; ++axis) {
        m_state->position[axis] = remembered.position[axis];
        m_state->angle[axis] = remembered.angle[axis];
    }
    m_state->distance = remembered.distance;
    m_state->targetDistance = remembered.targetDistance;

    if (SceneFlag == kWorldScene && IsHeroValid()) {
        g_shCameraLevel = static_cast<short>(m_zoomLevel);
        SetAngles(*m_state, 0.0f, 0.0f, kWorkingYaw);
        m_state->distance = m_state->targetDistance = LadderDistance(m_zoomLevel);
        SetCameraFOV();
        AdjustHeroHeight();
        CalculateCameraPosition();
        SetCameraAngle();
        m_state->UpdateMatrix();
    }
    m_lastScene = SceneFlag;
    m_justActivated = true;
    m_framesSinceActivation = 0;
}

void DefaultCamera::Update()
{
    if (SceneFlag != m_lastScene) {
        m_lastScene = SceneFlag;
        ResetForScene(SceneFlag);
    }
    if (SceneFlag == kWorldScene)
        HandleWheelZoom();
    if (SceneFlag == kLoginScene && !Tour::IsOn()) {
        UpdateFrustum();  // the login shot stands still
        return;
    }
    if (m_justActivated) {
        SetCameraFOV();
        m_justActivated = false;
    } else {
        SetAngles(*m_state, 0.0f, 0.0f, kWorkingYaw);
        SetCameraFOV();
        AdjustHeroHeight();
        CalculateCameraPosition();
        SetCameraAngle();
        UpdateCustomCameraDistance();
    }
    if (m_framesSinceActivation < 10)
        ++m_framesSinceActivation;
    UpdateCameraDistance();
    if (NeedsFrustumUpdate())
        UpdateFrustum();

    for (int axis = 0; axis < 3; ++axis) {
        g_Camera.position[axis] = m_state->position[axis];
        g_Camera.angle[axis] = m_state->angle[axis];
    }
    g_Camera.farPlane = m_config.farPlane;
    g_Camera.fieldOfView = m_state->fieldOfView;
}

void DefaultCamera::HandleWheelZoom()
{
    if (MouseWheel == 0)
        return;
    const int steps = MouseWheel;
    MouseWheel = 0;
    if (!m_wheelZoomLocked)
        m_zoomLevel = std::clamp(m_zoomLevel - steps, 0, 7);
}

float DefaultCamera::GetTargetMountOffset() const
{
    if (!gMapManager.IsWorldLoaded() || Hero->SafeZone != 0)
        return 0.0f;
    const int companion = Hero->Companion.Type;
    return companion == 7864 || companion == 7866 || companion == 7899 ? kMountRise : 0.0f;
}

void DefaultCamera::SyncMountOffset()
{
    if (IsHeroValid())
        m_mountOffset = GetTargetMountOffset();
}

void DefaultCamera::AdjustHeroHeight()
{
    if (!IsHeroValid())
        return;
    const int world = gMapManager.WorldActive;
    if ((gMapManager.InVuzavUduroz() || world == 39) && Hero->Object.OneShot)
        return;
    OBJECT& body = Hero->Object;
    float height = RequestTerrainHeight(body.Position[0], body.Position[1]);
    if (Hero->Companion.Type == kFlyingMount && Hero->SafeZone == 0 && gMapManager.IsWorldLoaded())
        height += world == 8 || world == 10 ? 90.0f : 30.0f;
    body.Position[2] = height + Hero->HoverBob;
    m_lastCompanionType = Hero->Companion.Type;

    const float target = GetTargetMountOffset();
    if (std::fabs(target - m_mountOffset) < 0.5f) {
        m_mountOffset = target;
    } else {
        // An exponential approach with a time constant of a sixth of a second.
        const float blend = 1.0f - std::exp(-(FPS_ANIMATION_FACTOR / 25.0f) / 0.16666667f);
        m_mountOffset += blend * (target - m_mountOffset);
    }
}

void DefaultCamera::CalculateCameraPosition()
{
    const float back[3] = {0.0f, -m_state->distance, 0.0f};
    float offset[3];
    InverseRotate(m_state->angle, back, offset);

    if (Tour::IsOn()) {
        Tour::UpdateTourWayPoint();
        float tour[3];
        Tour::CurrentPosition(tour);
        for (int axis = 0; axis < 3; ++axis)
            m_state->position[axis] = offset[axis] + tour[axis];
        return;
    }
    if (!IsHeroValid())
        return;

    float target[3] = {0.0f, -m_state->distance, 0.0f};
    if (SceneFlag == kWorldScene)
        vaar::ui::window::CCatapultWindow::Instance().GetCameraPos(target);
    int step = SceneFlag == kWorldScene ? m_zoomLevel : 0;
    if (g_Direction.IsDirection() && !g_Direction.IsHeroFalling()) {
        Hero->Object.Position[2] = 300.0f;
        step = g_Direction.GetCameraPosition(target);
    }
    g_shCameraLevel = static_cast<short>(step);

    m_state->position[0] = offset[0] + target[0];
    m_state->position[1] = offset[1] + target[1];
    float base = Hero->Object.Position[2] - Hero->HoverBob;
    if (HeroTileHas(kLiftingTile)) {
        g_fSpecialHeight = kLiftedBase;
        base = kLiftedBase;
    }
    m_state->position[2] = m_state->distance - 150.0f + base + m_mountOffset;

    if (m_state->customDistance != 0.0f) {
        const float working[3] = {0.0f, 0.0f, kWorkingYaw};
        const float closer[3] = {0.0f, m_state->customDistance, 0.0f};
        float move[3];
        InverseRotate(working, closer, move);
        for (int axis = 0; axis < 3; ++axis)
            m_state->position[axis] += move[axis];
    }
}

void DefaultCamera::SetCameraAngle()
{
    if (Tour::IsOn()) {
        Tour::SetFrustumAngle(kTourPitch);
        SetAngles(*m_state, Tour::FrustumAngle(), 0.0f, Tour::CurrentYaw());
        if (gMapManager.WorldActive == 73) {
            m_state->angle[0] += Tour::g_LoginSceneAnglePitch;
            m_state->angle[2] += Tour::g_LoginSceneAngleYaw;
        }
    } else if (SceneFlag == kCharacterScene) {
        SetCharacterShot();
    } else {
        m_state->angle[0] = kWorldPitch;
    }
    if (REFERENCE_FRAME_STEP > 0)
        m_quakeSample = EarthQuake;
    if (!vaar::phone::ReducedMotion())
        m_state->angle[0] += m_quakeSample;
}

void DefaultCamera::UpdateCustomCameraDistance()
{
    if (!IsHeroValid())
        return;
    if (HeroTileHas(kCloserTile)) {
        if (m_state->customDistance <= 200.0f)
            m_state->customDistance += 10.0f * FPS_ANIMATION_FACTOR;
    } else if (m_state->customDistance > 0.0f) {
        m_state->customDistance -= 10.0f * FPS_ANIMATION_FACTOR;
    }
}

void DefaultCamera::UpdateCameraDistance()
{
    if (Tour::IsOn()) {
        m_state->distance = m_state->targetDistance = Tour::DistanceLevel() * 110.0f;
        return;
    }
    m_state->targetDistance = LadderDistance(g_shCameraLevel);
    if (m_framesSinceActivation > 1)
        m_state->distance += (m_state->targetDistance - m_state->distance) / 3.0f * FPS_ANIMATION_FACTOR;
    else
        m_state->distance = m_state->targetDistance;
}

bool DefaultCamera::NeedsFrustumUpdate() const
{
    const float current[8] = {m_state->position[0], m_state->position[1], m_state->position[2],
                              m_state->angle[0],    m_state->angle[1],    m_state->angle[2],
                              m_state->farPlane,    CameraProjection::WorldAspectRatio()};
    for (std::size_t i = 0; i < m_frustumCache.size(); ++i) {
        if (std::fabs(current[i] - m_frustumCache[i]) > 0.01f)
            return true;
    }
    return false;
}

void DefaultCamera::UpdateFrustum()
{
    constexpr float kRadians = 0.017453292f;
    const float a0 = m_state->angle[0] * kRadians;
    const float a1 = m_state->angle[1] * kRadians;
    const float a2 = m_state->angle[2] * kRadians;
    float forward[3] = {std::sin(a1) * std::cos(a2) - std::sin(a0) * std::cos(a1) * std::sin(a2),
                        -(std::sin(a1) * std::sin(a2) + std::sin(a0) * std::cos(a1) * std::cos(a2)),
                        -std::cos(a0) * std::cos(a1)};
    float up[3] = {std::cos(a0) * std::sin(a2), std::cos(a0) * std::cos(a2), -std::sin(a0)};
    VectorNormalize(forward);
    VectorNormalize(up);
    const float aspect = CameraProjection::WorldAspectRatio();
    m_frustum.BuildFromCamera(m_state->position, forward, up, VerticalFieldOfView(m_config.fov), aspect,
                              m_config.nearPlane, m_config.farPlane, m_config.terrainFar);
    m_frustumCache = {m_state->position[0], m_state->position[1], m_state->position[2], m_state->angle[0],
                      m_state->angle[1],    m_state->angle[2],    m_config.farPlane,    aspect};
}

}  // namespace Scenes::Cameras
