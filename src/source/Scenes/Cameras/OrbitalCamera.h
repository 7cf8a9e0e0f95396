#pragma once
// The world camera the player turns with the middle mouse button and zooms
// with the wheel (600 to 3000 units). Every frame a private DefaultCamera
// computes the usual follow view; this camera then swings the eye around the
// hero by the player's turn, tilts it by the player's pitch, pulls it to the
// orbit distance and keeps it at least 50 units above the hero. The distance
// is kept in the configuration (Camera/Zoom) between runs. Main thread only.

#include <memory>

#include "Scenes/Cameras/ICamera.h"

namespace Scenes::Cameras {

class DefaultCamera;
class ZoomSetting;

class OrbitalCamera final : public ICamera {
public:
    static constexpr float kDefaultDistance = 1735.0f;
    static constexpr float kMinDistance = 600.0f;
    static constexpr float kMaxDistance = 3000.0f;

    /// A camera writing `state`, keeping its distance in `zoom`; both and
    /// `wheelZoomLocked` must outlive it.
    OrbitalCamera(CameraState& state, ZoomSetting& zoom, const bool& wheelZoomLocked);
    ~OrbitalCamera() override;

    void Update() override;
    void Reset() override;
    void OnActivate(const CameraState& incoming) override;
    void OnDeactivate() override;
    void ResetView() override;
    [[nodiscard]] const char* GetName() const override { return "Orbital"; }
    bool DescribeState(wchar_t* buffer, std::size_t size) const override;
    [[nodiscard]] const CameraConfig& GetConfig() const override { return m_config; }
    void SetConfig(const CameraConfig& config) override;
    [[nodiscard]] const Frustum& GetFrustum() const override { return m_frustum; }

    [[nodiscard]] float TurnYaw() const { return m_turnYaw; }
    [[nodiscard]] float PitchOffset() const { return m_pitchOffset; }
    [[nodiscard]] float OrbitDistance() const { return m_orbitDistance; }

private:
    void LoadConfigForScene();
    void ApplyConfigToState();
    void UpdateConfigForView();
    void UpdateTarget();
    void HandleInput();
    void ComputeCameraTransform();
    void ResetForScene();
    void UpdateFrustum();
    void SaveDistance();

    CameraState* m_state;
    ZoomSetting& m_zoom;
    const bool& m_wheelZoomLocked;
    std::unique_ptr<DefaultCamera> m_base;
    CameraConfig m_config;
    Frustum m_frustum;
    float m_orbitOffset[3] = {};
    bool m_offsetCaptured = false;
    float m_target[3] = {};
    float m_turnYaw = 0.0f;
    float m_pitchOffset = 0.0f;
    float m_orbitDistance = kDefaultDistance;
    int m_lastScene = -1;
    bool m_skipNextUpdate = false;
    float m_activationMountOffset = 0.0f;
    bool m_dragging = false;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    float m_appliedPitch = 0.0f;
};

}  // namespace Scenes::Cameras
