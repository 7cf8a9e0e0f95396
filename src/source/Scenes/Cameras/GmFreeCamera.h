#pragma once
// The game master's free camera: mouse look and the arrow and page keys fly
// the view through the world, detached from the hero; the server follows
// the camera's tile (GmFreeCameraSync.h). Main thread only.

#include "Scenes/Cameras/ICamera.h"

namespace Scenes::Cameras {

class GmFreeCamera final : public ICamera {
public:
    static constexpr float kMinPitch = -160.0f;  // steeply up
    static constexpr float kMaxPitch = -20.0f;   // steeply down

    explicit GmFreeCamera(CameraState& state);

    void Update() override;
    void Reset() override;
    void OnActivate(const CameraState& incoming) override;
    void OnDeactivate() override;
    [[nodiscard]] const char* GetName() const override { return "GmFree"; }
    [[nodiscard]] const CameraConfig& GetConfig() const override { return m_config; }
    void SetConfig(const CameraConfig& config) override;
    [[nodiscard]] const Frustum& GetFrustum() const override { return m_frustum; }

    [[nodiscard]] const float* Position() const { return m_position; }
    [[nodiscard]] float Yaw() const { return m_yaw; }
    [[nodiscard]] float Pitch() const { return m_pitch; }

private:
    void ApplyMouseLook();
    void ApplyMovement();
    void ApplyToState();
    void UpdateFrustum();
    void ViewDirection(float forward[3]) const;

    CameraState* m_state;
    CameraConfig m_config;
    Frustum m_frustum;
    float m_position[3] = {};
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
};

}  // namespace Scenes::Cameras
