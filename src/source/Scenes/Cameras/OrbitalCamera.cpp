#include "Scenes/Cameras/OrbitalCamera.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/DefaultCamera.h"
#include "Scenes/Cameras/ViewRotation.h"
#include "Scenes/Cameras/ZoomSetting.h"

namespace Scenes::Cameras {
namespace {

constexpr int kCharacterScene = 4;
constexpr int kWorldScene = 5;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr float kMinimumHeight = 50.0f;
constexpr float kLiftRange = 1135.0f;
constexpr float kMaxLift = 120.0f;

}  // namespace

OrbitalCamera::OrbitalCamera(CameraState& state, ZoomSetting& zoom, const bool& wheelZoomLocked)
    : m_state(&state), m_zoom(zoom), m_wheelZoomLocked(wheelZoomLocked), m_base(std::make_unique<DefaultCamera>(state, wheelZoomLocked)),
      m_config{40.0f, 20.0f, 3800.0f, 1.33f, 5320.0f}
{
    m_orbitDistance = static_cast<float>(m_zoom.Zoom());
    UpdateConfigForView();
}

OrbitalCamera::~OrbitalCamera() = default;

void OrbitalCamera::Reset()
{
    m_turnYaw = 0.0f;
    m_pitchOffset = 0.0f;
    m_dragging = false;
    m_offsetCaptured = false;
    m_lastScene = -1;
    m_orbitDistance = static_cast<float>(m_zoom.Zoom());
    m_base->Reset();
}

void OrbitalCamera::ResetView()
{
    m_turnYaw = 0.0f;
    m_pitchOffset = 0.0f;
    m_orbitDistance = kDefaultDistance;
    UpdateConfigForView();
    UpdateFrustum();
}

bool OrbitalCamera::DescribeState(wchar_t* buffer, std::size_t size) const
{
    if (buffer == nullptr || size == 0)
        return false;
    std::swprintf(buffer, size, L"Orbit: distance %.0f, turned yaw %.1f, pitch %.1f",
                  static_cast<double>(m_orbitDistance), static_cast<double>(m_turnYaw),
                  static_cast<double>(m_pitchOffset));
    return true;
}

void OrbitalCamera::SetConfig(const CameraConfig& config)
{
    m_config = config;
    UpdateFrustum();
}

void OrbitalCamera::SaveDistance()
{
    m_zoom.SetZoom(static_cast<int>(m_orbitDistance));
    (void)m_zoom.Save();  // a configuration that cannot be written keeps the distance for this run
}

void OrbitalCamera::OnDeactivate()
{
    m_dragging = false;
    SaveDistance();
}

void OrbitalCamera::LoadConfigForScene()
{
    m_config.fov = 40.0f;
    m_config.aspect = 1.33f;
    if (SceneFlag == kCharacterScene) {
        m_config.nearPlane = 10.0f;
        m_config.farPlane = 4100.0f;
        m_config.terrainFar = 4100.0f;
    } else {
        m_config.nearPlane = 20.0f;
        m_config.farPlane = 3800.0f;
        m_config.terrainFar = 5320.0f;
    }
}

void OrbitalCamera::ApplyConfigToState()
{
    m_state->topView = false;
    m_state->farPlane = m_config.farPlane;
    m_state->fieldOfView = VerticalFieldOfView(m_config.fov);
}

// The far plane follows the orbit distance.
void OrbitalCamera::UpdateConfigForView()
{
    const float ratio = m_orbitDistance / kDefaultDistance;
    const float farPlane =
        ratio >= 1.0f ? 3800.0f * ((ratio - 1.0f) * 0.33f + 1.0f) : 3800.0f * (ratio * 0.5f + 0.5f);
    m_config.farPlane = farPlane;
    m_state->farPlane = farPlane;
    g_Camera.farPlane = farPlane;
    if (WindowHeight != 0)
        m_state->fieldOfView = VerticalFieldOfView(m_config.fov);
    m_config.terrainFar = 1.4f * farPlane;
}

void OrbitalCamera::UpdateTarget()
{
    const float* source = m_state->position;
    if (Hero != nullptr && Hero->Object.Live)
        source = Hero->Object.Position;
    else if (SceneFlag == kCharacterScene && CharactersClient[0].Object.Live)
        source = CharactersClient[0].Object.Position;
    for (int axis = 0; axis < 3; ++axis)
        m_target[axis] = source[axis];
}

void OrbitalCamera::HandleInput()
{
    if (MouseWheel != 0) {
        const int steps = MouseWheel;
        MouseWheel = 0;
        if (!m_wheelZoomLocked) {
            m_orbitDistance =
                std::clamp(m_orbitDistance - static_cast<float>(steps) * 150.0f, kMinDistance, kMaxDistance);
            UpdateConfigForView();
            UpdateFrustum();
        }
    }
    if (!MouseMButton) {
        m_dragging = false;
        return;
    }
    if (!m_dragging) {
        m_dragging = true;
        m_lastMouseX = MouseX;
        m_lastMouseY = MouseY;
        return;
    }
    const int dx = MouseX - m_lastMouseX;
    const int dy = MouseY - m_lastMouseY;
    if (dx == 0 && dy == 0)
        return;
    m_turnYaw += static_cast<float>(dx) * 0.5f;
    m_pitchOffset = std::clamp(m_pitchOffset - static_cast<float>(dy) * 0.5f, -80.0f, 80.0f);
    m_lastMouseX = MouseX;
    m_lastMouseY = MouseY;
}

void OrbitalCamera::ComputeCameraTransform()
{
    const float* target = m_target;
    if (!m_offsetCaptured) {
        for (int axis = 0; axis < 3; ++axis)
            m_orbitOffset[axis] = m_state->position[axis] - target[axis];
        m_offsetCaptured = true;
    }
    double o[3] = {m_orbitOffset[0], m_orbitOffset[1], m_orbitOffset[2]};
    const double length = std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2]);
    if (length > 0.001) {
        for (double& component : o)
            component *= m_orbitDistance / length;
    }
    const double yaw = m_turnYaw * kRadiansPerDegree;
    double x = o[0] * std::cos(yaw) - o[1] * std::sin(yaw);
    double y = o[0] * std::sin(yaw) + o[1] * std::cos(yaw);
    const double horizontal = std::sqrt(x * x + y * y);
    const double reach = std::sqrt(o[2] * o[2] + horizontal * horizontal);
    const double elevation = std::atan2(o[2], horizontal);

    double lift = 0.0;
    if (m_orbitDistance < kDefaultDistance)
        lift = std::max(0.0f, kMaxLift * std::min((kDefaultDistance - m_orbitDistance) / kLiftRange, 1.0f));

    double angle = elevation + m_pitchOffset * kRadiansPerDegree;
    double applied = m_pitchOffset;
    if (reach > 0.0 && kMinimumHeight > reach * std::sin(angle) + lift) {
        // The eye would sink below the hero: hold it exactly 50 above.
        angle = std::asin(std::clamp((kMinimumHeight - lift) / reach, -1.0, 1.0));
        applied = (angle - elevation) * kDegreesPerRadian;
    }
    double scale = 0.0;
    double vertical = 0.0;
    if (angle > 1.5707964) {
        scale = -4.371139e-8;
        applied = (1.5707963267948966 - elevation) * kDegreesPerRadian;
        vertical = reach;
    } else {
        scale = std::cos(angle);
        vertical = reach * std::sin(angle);
    }
    if (horizontal > 0.001) {
        x *= scale * reach / horizontal;
        y *= scale * reach / horizontal;
    }

    m_state->angle[1] = 0.0f;
    m_state->position[0] = static_cast<float>(target[0] + x);
    m_state->position[1] = static_cast<float>(target[1] + y);
    m_state->position[2] = static_cast<float>(target[2] + vertical + lift);
    m_state->angle[0] += static_cast<float>(applied);
    m_state->angle[2] -= m_turnYaw;
    m_appliedPitch = static_cast<float>(applied);

    m_state->UpdateMatrix();
    m_state->distance = m_state->targetDistance = m_orbitDistance;
    UpdateConfigForView();
    UpdateFrustum();
}

void OrbitalCamera::ResetForScene()
{
    SaveDistance();
    LoadConfigForScene();
    ApplyConfigToState();
    if (SceneFlag == kCharacterScene || SceneFlag == kWorldScene) {
        m_turnYaw = 0.0f;
        m_pitchOffset = 0.0f;
        m_offsetCaptured = false;
        m_orbitDistance = static_cast<float>(m_zoom.Zoom());
    }
    UpdateTarget();
    m_base->ResetForScene(SceneFlag);
}

void OrbitalCamera::Update()
{
    if (SceneFlag != m_lastScene) {
        m_lastScene = SceneFlag;
        ResetForScene();
    }
    HandleInput();
    UpdateTarget();
    if (m_skipNextUpdate) {
        m_skipNextUpdate = false;
        return;
    }
    m_base->Update();
    ComputeCameraTransform();
    const float mountChange = m_base->MountOffset() - m_activationMountOffset;
    if (std::fabs(mountChange) > 0.5f)
        m_state->position[2] += mountChange;
    if (std::fabs(m_pitchOffset - m_appliedPitch) > 0.1f)
        m_pitchOffset = m_appliedPitch;  // a tilt the ground refused is given up
}

void OrbitalCamera::OnActivate(const CameraState& incoming)
{
    const CameraState remembered = incoming;
    LoadConfigForScene();
    ApplyConfigToState();
    UpdateTarget();
    for (int axis = 0; axis < 3; ++axis) {
        m_state->position[axis] = remembered.position[axis];
        m_state->angle[axis] = remembered.angle[axis];
    }
    m_turnYaw = 0.0f;
    m_pitchOffset = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
        m_orbitOffset[axis] = m_state->position[axis] - m_target[axis];
    m_offsetCaptured = true;
    m_orbitDistance = std::clamp(static_cast<float>(m_zoom.Zoom()), kMinDistance, kMaxDistance);

    UpdateConfigForView();
    ComputeCameraTransform();
    m_state->UpdateMatrix();
    for (int axis = 0; axis < 3; ++axis) {
        g_Camera.position[axis] = m_state->position[axis];
        g_Camera.angle[axis] = m_state->angle[axis];
    }
    g_Camera.farPlane = m_config.farPlane;
    g_Camera.fieldOfView = m_state->fieldOfView;
    UpdateFrustum();

    m_skipNextUpdate = true;
    m_lastScene = SceneFlag;
    m_base->SyncMountOffset();
    m_activationMountOffset = m_base->MountOffset();
}

void OrbitalCamera::UpdateFrustum()
{
    float rotation[3][3];
    ViewRotation(m_state->angle, false, rotation);
    const float forward[3] = {-rotation[2][0], -rotation[2][1], -rotation[2][2]};
    const float up[3] = {rotation[1][0], rotation[1][1], rotation[1][2]};
    const float aspect = SceneFlag == kWorldScene
                             ? CameraProjection::WorldAspectRatio()
                             : static_cast<float>(std::max(WindowWidth, 1)) / static_cast<float>(std::max(WindowHeight, 1));
    m_frustum.BuildFromCamera(m_state->position, forward, up, m_state->fieldOfView, aspect, m_config.nearPlane,
                              m_config.farPlane, m_config.terrainFar);

    // The ground polygon: the eye's surroundings and the far cross-section
    // at the terrain distance, in tile units.
    const float depth = m_config.terrainFar;
    const float halfTan = std::tan(m_state->fieldOfView * 0.017453292f * 0.5f);
    const float view[8][3] = {{-400.0f, -400.0f / aspect, 0.0f},
                              {400.0f, -400.0f / aspect, 0.0f},
                              {400.0f, 400.0f / aspect, 0.0f},
                              {-400.0f, 400.0f / aspect, 0.0f},
                              {-depth * halfTan * aspect, -depth * halfTan, -depth},
                              {depth * halfTan * aspect, -depth * halfTan, -depth},
                              {depth * halfTan * aspect, depth * halfTan, -depth},
                              {-depth * halfTan * aspect, depth * halfTan, -depth}};
    float x[8];
    float y[8];
    for (int point = 0; point < 8; ++point) {
        // World = Rt * view, moved by the eye's x and y.
        const float* v = view[point];
        const float worldX = rotation[0][0] * v[0] + rotation[1][0] * v[1] + rotation[2][0] * v[2];
        const float worldY = rotation[0][1] * v[0] + rotation[1][1] * v[1] + rotation[2][1] * v[2];
        x[point] = (worldX + m_state->position[0]) * 0.01f;
        y[point] = (worldY + m_state->position[1]) * 0.01f;
    }
    m_frustum.SetCustom2DHull(x, y, 8);
}

}  // namespace Scenes::Cameras
