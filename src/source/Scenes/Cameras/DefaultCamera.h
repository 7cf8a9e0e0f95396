#pragma once
// The camera the client normally runs: in the world it follows the hero
// from a fixed diagonal above and behind, with eight zoom steps on the mouse
// wheel; in the character scene it holds a fixed shot; in the login scene it
// rides the camera tour (or stands still without one). The orbital camera
// runs a private one as the base of its view.
//
// It also puts the hero on the ground each frame (AdjustHeroHeight): the
// hero's height is the terrain's plus its flight bob. Main thread only.

#include <array>

#include "Scenes/Cameras/ICamera.h"

/// The zoom step in force (the cinematic directions set their own).
extern short g_shCameraLevel;
// g_fSpecialHeight, the height of tiles that lift the camera, is the
// terrain's (Render/Terrain/ZzzLodTerrain.h); the camera sets it.

namespace Scenes::Cameras {

class DefaultCamera final : public ICamera {
public:
    static constexpr int kDefaultZoomLevel = 3;

    /// A camera writing `state`; `wheelZoomLocked` (the manager's switch,
    /// which must outlive the camera) stops the wheel from zooming.
    DefaultCamera(CameraState& state, const bool& wheelZoomLocked);

    void Update() override;
    void Reset() override;
    void OnActivate(const CameraState& incoming) override;
    void OnDeactivate() override {}
    void ResetView() override { m_zoomLevel = kDefaultZoomLevel; }
    [[nodiscard]] const char* GetName() const override { return "Default"; }
    [[nodiscard]] const CameraConfig& GetConfig() const override { return m_config; }
    void SetConfig(const CameraConfig& config) override;
    [[nodiscard]] const Frustum& GetFrustum() const override { return m_frustum; }

    /// Sets up the camera for a scene and makes the next frame rebuild the
    /// frustum.
    void ResetForScene(int scene);
    /// Puts the mount offset at its target at once.
    void SyncMountOffset();
    [[nodiscard]] float MountOffset() const { return m_mountOffset; }
    [[nodiscard]] int ZoomLevel() const { return m_zoomLevel; }

    /// The distance of a zoom step: 1000 to 1700; 1300 outside 0..7.
    [[nodiscard]] static float LadderDistance(int level);

private:
    void InitCharacterScene();
    void InitMainScene();
    void InitLoginScene();
    void ApplyConfigToState();
    void InvalidateFrustumCache();
    void HandleWheelZoom();
    void AdjustHeroHeight();
    [[nodiscard]] float GetTargetMountOffset() const;
    void CalculateCameraPosition();
    void SetCameraAngle();
    void UpdateCustomCameraDistance();
    void UpdateCameraDistance();
    void SetCameraFOV();
    [[nodiscard]] bool NeedsFrustumUpdate() const;
    void UpdateFrustum();
    [[nodiscard]] static bool IsHeroValid();
    void SetCharacterShot();

    CameraState* m_state;
    const bool& m_wheelZoomLocked;
    CameraConfig m_config;
    Frustum m_frustum;
    int m_lastScene = -1;
    bool m_justActivated = false;
    int m_framesSinceActivation = 0;
    int m_zoomLevel = kDefaultZoomLevel;
    float m_mountOffset = 0.0f;
    int m_lastCompanionType = -1;
    float m_quakeSample = 0.0f;
    // Position, angles and far plane, then aspect, the frustum was built for.
    std::array<float, 8> m_frustumCache{};
};

}  // namespace Scenes::Cameras
