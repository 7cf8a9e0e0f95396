#include "Scenes/Cameras/GmFreeCamera.h"

#include <algorithm>
#include <cmath>

#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/MouseLook.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/WindowState.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/GmFreeCameraSync.h"

namespace Scenes::Cameras {
namespace {

constexpr float kRadians = 0.017453292f;
constexpr float kLookPerCount = 0.15f;
constexpr float kSpeed = 35.0f;
constexpr float kShiftFactor = 4.0f;

constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kShift = 16;

float WrapDegrees(float angle)
{
    return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
}

float Held(int key)
{
    return Core::Input::IsKeyDown(key) ? 1.0f : 0.0f;
}

}  // namespace

GmFreeCamera::GmFreeCamera(CameraState& state) : m_state(&state), m_config{90.0f, 10.0f, 8000.0f, 1.33f, 8000.0f} {}

void GmFreeCamera::Reset()
{
    m_position[0] = m_position[1] = m_position[2] = 0.0f;
    m_yaw = 0.0f;
    m_pitch = -90.0f;
}

void GmFreeCamera::SetConfig(const CameraConfig& config)
{
    m_config = config;
    UpdateFrustum();
}

void GmFreeCamera::OnActivate(const CameraState& incoming)
{
    for (int axis = 0; axis < 3; ++axis)
        m_position[axis] = incoming.position[axis];
    m_yaw = WrapDegrees(incoming.angle[2]);
    m_pitch = std::clamp(incoming.angle[0], kMinPitch, kMaxPitch);
    Core::Input::MouseLook::SetCaptured(true);
    GmFreeCameraSync::NotifyToggled();
}

void GmFreeCamera::OnDeactivate()
{
    Core::Input::MouseLook::SetCaptured(false);
    GmFreeCameraSync::NotifyToggled();
}

void GmFreeCamera::Update()
{
    ApplyMouseLook();
    ApplyMovement();
    ApplyToState();
    UpdateFrustum();
    GmFreeCameraSync::ReportPosition(m_position[0], m_position[1]);
    for (int axis = 0; axis < 3; ++axis) {
        g_Camera.position[axis] = m_state->position[axis];
        g_Camera.angle[axis] = m_state->angle[axis];
    }
    g_Camera.farPlane = m_state->farPlane;
    g_Camera.fieldOfView = m_state->fieldOfView;
}

void GmFreeCamera::ApplyMouseLook()
{
    float dx = 0.0f;
    float dy = 0.0f;
    Core::Input::MouseLook::ConsumeMotion(dx, dy);
    m_yaw = WrapDegrees(m_yaw + kLookPerCount * dx);
    m_pitch = std::clamp(m_pitch + kLookPerCount * dy, kMinPitch, kMaxPitch);
}

void GmFreeCamera::ViewDirection(float forward[3]) const
{
    const float yaw = m_yaw * kRadians;
    const float pitch = m_pitch * kRadians;
    forward[0] = -std::sin(yaw) * std::sin(pitch);
    forward[1] = -std::cos(yaw) * std::sin(pitch);
    forward[2] = -std::cos(pitch);
}

void GmFreeCamera::ApplyMovement()
{
    // Keys that belong to a text field or a window do not fly the camera.
    if (CInput::Instance().GetKeyLock() != 0)
        return;
    float forwardAxis = Held(kUp) - Held(kDown);
    float strafeAxis = Held(kRight) - Held(kLeft);
    float riseAxis = Held(kPageUp) - Held(kPageDown);
    const float length = std::sqrt(forwardAxis * forwardAxis + strafeAxis * strafeAxis + riseAxis * riseAxis);
    if (length == 0.0f)
        return;
    forwardAxis /= length;
    strafeAxis /= length;
    riseAxis /= length;
    float speed = kSpeed * FPS_ANIMATION_FACTOR;
    if (Core::Input::IsKeyDown(kShift))
        speed *= kShiftFactor;

    float forward[3];
    ViewDirection(forward);
    const float yaw = m_yaw * kRadians;
    const float right[3] = {std::cos(yaw), -std::sin(yaw), 0.0f};
    for (int axis = 0; axis < 3; ++axis)
        m_position[axis] += speed * (forwardAxis * forward[axis] + strafeAxis * right[axis]);
    m_position[2] += speed * riseAxis;
}

void GmFreeCamera::ApplyToState()
{
    for (int axis = 0; axis < 3; ++axis)
        m_state->position[axis] = m_position[axis];
    m_state->angle[0] = m_pitch;
    m_state->angle[1] = 0.0f;
    m_state->angle[2] = m_yaw;
    m_state->UpdateMatrix();
    m_state->distance = m_state->targetDistance = 0.0f;
    m_state->farPlane = m_config.farPlane;
    m_state->fieldOfView = VerticalFieldOfView(m_config.fov);
}

void GmFreeCamera::UpdateFrustum()
{
    float forward[3];
    ViewDirection(forward);
    VectorNormalize(forward);
    const float skyward[3] = {0.0f, 0.0f, 1.0f};
    float right[3];
    CrossProduct(forward, skyward, right);
    VectorNormalize(right);
    float up[3];
    CrossProduct(right, forward, up);
    VectorNormalize(up);
    const float aspect = static_cast<float>(std::max(WindowWidth, 1)) / static_cast<float>(std::max(WindowHeight, 1));
    m_frustum.BuildFromCamera(m_state->position, forward, up, VerticalFieldOfView(m_config.fov), aspect,
                              m_config.nearPlane, m_config.farPlane, m_config.terrainFar);
}

}  // namespace Scenes::Cameras
