#pragma once
// Camera walks along a list of way points laid on terrain tiles.
//
// Its main use is the login scene's tour: the world behind the login screen
// has a walk script, and while the login scene runs the default camera takes
// its eye position, yaw and distance from the tour every frame, gliding round
// the way points in a loop with smoothed corners (UpdateTourWayPoint). The
// class also keeps a simpler one-way walk (UpdateWayPoint), an editor view of
// the way points and the operations to build and save a script.
//
// One instance per process (GetInstancePtr); tests build their own. Main
// thread only.

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Cameras/CameraWalkScript.h"

/// Offsets of the tour's camera in the login world (world 73); the pitch and
/// yaw are applied by the default camera.
extern float g_LoginSceneOffsetX;
extern float g_LoginSceneOffsetY;
extern float g_LoginSceneOffsetZ;

class CCameraMove {
public:
    CCameraMove();
    ~CCameraMove();
    CCameraMove(const CCameraMove&) = delete;
    CCameraMove& operator=(const CCameraMove&) = delete;

    /// The process's instance, built on first use.
    static CCameraMove* GetInstancePtr();

    /// Replaces the way points with a script's; false when the file is
    /// missing, not a script or cut short (the whole records before the cut
    /// are kept). During an asset census only records the path.
    bool LoadCameraWalkScript(const std::wstring& path);
    /// Writes the way points (at least one) to `path`; true when every write
    /// succeeded. The content store is refreshed in every case.
    bool SaveCameraWalkScript(const std::wstring& path);
    /// Deletes every way point and resets the walk.
    void UnLoadCameraWalkScript();

    /// Starts (on) or stops the tour; heads for a random way point or for
    /// `start` modulo the count. False with fewer than two way points.
    bool SetTourMode(int on, int random, int start);
    /// Starts a walk from `position` when none is running.
    void PlayCameraWalk(const float position[3], float distanceLevel);
    /// Stops a running walk; finished (2) or idle (0).
    void StopCameraWalk(bool finish);
    void UpdateCameraStartPos(const float position[3]);
    void SetCameraWalkState(int state) { m_walkState = state; }
    [[nodiscard]] int GetCameraWalkState() const { return m_walkState; }
    [[nodiscard]] bool IsCameraMove() const { return m_walkState == 1; }
    /// The tour's camera position (with the login-world offsets in world 73)
    /// while the tour runs, else the walk position.
    void GetCurrentCameraPos(float out[3]) const;
    [[nodiscard]] float GetCurrentCameraDistanceLevel() const { return m_distanceLevel; }

    /// One step of the tour; called once per frame while it runs.
    void UpdateTourWayPoint();
    /// One step of the one-way walk.
    void UpdateWayPoint();

    void PauseTour(int paused);
    void ForwardTour(float speed) { m_tourSpeed = speed; }
    void BackwardTour(float speed) { m_tourSpeed = -speed; }
    void SetAngleFrustum(float angle) { m_frustumAngle = angle; }
    void SetFrustumAngle(float offset) { m_frustumAngleOffset = offset; }
    [[nodiscard]] float GetFrustumAngle() const { return m_frustumAngle - m_frustumAngleOffset; }

    [[nodiscard]] int TourMode() const { return m_tourMode; }
    [[nodiscard]] float TourYaw() const { return m_tourYaw; }
    [[nodiscard]] float TourTargetYaw() const { return m_tourTargetYaw; }
    [[nodiscard]] int CurrentIndex() const { return m_currentIndex; }
    [[nodiscard]] double Elapsed() const { return m_elapsed; }
    [[nodiscard]] const float* WalkPosition() const { return m_walkPosition; }
    [[nodiscard]] std::size_t WayPointCount() const { return m_wayPoints.size(); }

    // Editing.
    void AddWayPoint(int tileX, int tileY, float moveAccel, float distanceLevel, int delay);
    void RemoveWayPoint(int tileX, int tileY);
    void SetCameraMoveAccel(int tile, float value);
    void SetCameraDistanceLevel(int tile, float value);
    void SetDelay(int tile, int value);
    [[nodiscard]] float GetCameraMoveAccel(int tile) const;
    [[nodiscard]] float GetCameraDistanceLevel(int tile) const;
    [[nodiscard]] int GetDelay(int tile) const;
    [[nodiscard]] CameraWayPoint* FindWayPointByTile(int tile) const;
    [[nodiscard]] CameraWayPoint* GetWayPointByIndex(int index) const;
    void SetSelectedTile(int tile);
    [[nodiscard]] int GetSelectedTile() const { return m_selectedTile; }

    /// The editor view: a red square per way point and white lines between.
    void RenderWayPoint() const;

private:
    void Init();

    std::vector<std::unique_ptr<CameraWayPoint>> m_wayPoints;
    float m_startPosition[3] = {};
    float m_startDistanceLevel = 10.0f;
    double m_elapsed = 0.0;
    int m_walkState = 0;
    float m_walkPosition[3] = {};
    float m_distanceLevel = 0.0f;
    int m_currentIndex = 0;
    int m_selectedTile = -1;
    int m_tourMode = 0;
    int m_tourPaused = 0;
    float m_tourSpeed = 0.0f;
    float m_tourYaw = 0.0f;
    float m_tourTargetYaw = 0.0f;
    float m_tourCameraPosition[2] = {};
    float m_tourCameraZ = 0.0f;
    float m_frustumAngle = 0.0f;
    float m_frustumAngleOffset = 0.0f;
};

namespace Scenes::Cameras {

/// The tour's yaw turned toward `target` (degrees) the short way round by
/// at most a thirtieth of the difference and at most one degree; 0..360.
[[nodiscard]] float TurnTourYaw(float yaw, float target);

}  // namespace Scenes::Cameras

/// The instance for C callers.
CCameraMove* CCameraMove__GetInstancePtr();
