#pragma once
// The character scene's camera move: it slides back for 40 updates, glides
// for 128 updates to the first target and then eases toward the second,
// where it stays. The move plays once per run of the program; the world
// objects read its cut and count to animate the scene's logo model with it.
//
// Main thread only.

/// The move's state, alive for the whole run.
struct LoginCameraState {
    /// Targets: position x, y, z and angle x, y, z of each row (rows 1 and 5
    /// are used).
    static const float WALK_PATHS[6][6];

    int walkCut = 0;
    int count = -1;
    int pathIndex = 0;
    int linear = 0;
    float position[3] = {};
    float angle[3] = {};
    float positionStep[3] = {};
    float angleStep[3] = {};
};

extern LoginCameraState g_loginCamera;

[[nodiscard]] int GetLoginCameraWalkCut();
[[nodiscard]] int GetLoginCameraCount();

/// One step of the move (nothing while a camera tour runs); places the
/// world camera.
void MoveCamera();

/// Places the world camera: yaw from `angle`, `position` turned back by that
/// yaw and added to `origin`, then the pitch.
void MoveCharacterCamera(const float origin[3], const float position[3], const float angle[3]);

namespace Scenes::Character {

/// One step of a move state; false while a tour runs (nothing changes).
bool StepCharacterCamera(LoginCameraState& state, bool tourRunning);

}  // namespace Scenes::Character
