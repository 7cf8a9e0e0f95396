#pragma once
// The three cameras behind one interface and the one that is active.
//
// Each frame the scenes call MoveMainCamera: the function keys (F8 the game
// master's free camera, F7 hides the interface in it, F9 cycles default and
// orbital, F11 resets the view) act on their press edges, then the active
// camera runs and writes g_Camera. The orbital and free cameras exist only
// in the world scene; leaving it returns to the default camera on the next
// frame. The shell's key routing toggles wheelZoomLocked on F10.
// Main thread only.

#include <cstdint>
#include <memory>

class ICamera;
struct CameraConfig;

namespace Scenes::Cameras {
class ZoomSetting;
}

enum class CameraMode : std::int32_t {
    Default = 0,
    Orbital = 1,
    GmFree = 2,
};

class CameraManager {
public:
    /// The process-wide manager, built on first use; the orbital camera keeps
    /// its distance in the process's zoom store (ZoomSetting.h).
    static CameraManager& Instance();

    /// A manager whose orbital camera keeps its distance in `zoom` (borrowed,
    /// it must outlive the manager).
    explicit CameraManager(Scenes::Cameras::ZoomSetting& zoom);
    ~CameraManager();
    CameraManager(const CameraManager&) = delete;
    CameraManager& operator=(const CameraManager&) = delete;

    /// Creates the three cameras over g_Camera (replacing earlier ones) and
    /// activates the default camera.
    void Initialize();
    /// Deactivates the active camera and deletes the three.
    void Shutdown();
    /// Hands g_Camera over from the active camera to `camera`.
    void TransitionToCamera(ICamera* camera);

    /// Switches to a mode: the orbital camera only in the world scene, the
    /// free camera only there and for a game master. False, changing
    /// nothing, when refused or already active.
    bool SetCameraMode(CameraMode mode);
    /// The free camera on, or back to the default camera.
    bool ToggleGmFreeCamera();
    /// Default to orbital, anything else to default.
    bool CycleToNextMode();

    /// Runs the active camera (initialising on the first call).
    void Update();
    /// The scenes' camera step: function keys, Update, terrain hook.
    void MoveMainCamera();

    [[nodiscard]] CameraMode Mode() const { return m_mode; }
    [[nodiscard]] ICamera* Active() const { return m_active; }
    [[nodiscard]] bool WheelZoomLocked() const { return m_wheelZoomLocked; }
    void SetWheelZoomLocked(bool locked) { m_wheelZoomLocked = locked; }
    [[nodiscard]] bool HideInterfaceInFreeCamera() const { return m_hideInterfaceInFreeCamera; }

private:
    ICamera* CameraFor(CameraMode mode) const;

    Scenes::Cameras::ZoomSetting& m_zoom;
    CameraMode m_mode = CameraMode::Default;
    ICamera* m_active = nullptr;
    bool m_wheelZoomLocked = true;
    bool m_hideInterfaceInFreeCamera = false;
    std::unique_ptr<ICamera> m_defaultCamera;
    std::unique_ptr<ICamera> m_orbitalCamera;
    std::unique_ptr<ICamera> m_freeCamera;
    // Key states of the previous MoveMainCamera: F8, F7, F9, F11.
    bool m_keyWasDown[4] = {};
};

/// C entry points for code outside the camera classes.
CameraManager& CameraManager_Instance();
/// The active camera when it is the orbital one, else null.
ICamera* GetOrbitalCameraInstance();
/// The orbital camera's turned yaw and pitch offset; 0 without one. Null
/// outputs are skipped.
void GetOrbitalCameraAngles(float* yaw, float* pitch);
/// The active camera's field of view, near and far planes and terrain
/// distance; nothing without an active camera. Null outputs are skipped.
void GetActiveCameraConfig(float* fov, float* nearPlane, float* farPlane, float* terrainFar);
