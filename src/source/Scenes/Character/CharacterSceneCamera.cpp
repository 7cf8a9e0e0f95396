#include "Scenes/Character/CharacterSceneCamera.h"

#include "Core/Math/LegacyMath.h"
#include "Scenes/Cameras/CameraMove.h"
#include "Scenes/Cameras/CameraState.h"

namespace {

constexpr int kSlideSteps = 40;
constexpr int kGlideSteps = 128;
constexpr int kRestRow = 5;
constexpr float kEaseDivisor = 6.0f;
constexpr float kFieldOfView = 45.0f;

void StepsToward(LoginCameraState& state, int row)
{
    for (int axis = 0; axis < 3; ++axis) {
        state.positionStep[axis] =
            (LoginCameraState::WALK_PATHS[row][axis] - state.position[axis]) / static_cast<float>(kGlideSteps);
        state.angleStep[axis] =
            (LoginCameraState::WALK_PATHS[row][axis + 3] - state.angle[axis]) / static_cast<float>(kGlideSteps);
    }
}

}  // namespace

const float LoginCameraState::WALK_PATHS[6][6] = {
    {0.0f, -1000.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},
    {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},
    {0.0f, -1100.0f, 500.0f, -80.0f, 0.0f, 0.0f},   {200.0f, -800.0f, 250.0f, -87.0f, 0.0f, -10.0f},
};

LoginCameraState g_loginCamera;

int GetLoginCameraWalkCut()
{
    return g_loginCamera.walkCut;
}

int GetLoginCameraCount()
{
    return g_loginCamera.count;
}

bool Scenes::Character::StepCharacterCamera(LoginCameraState& state, bool tourRunning)
{
    if (tourRunning)
        return false;
    if (state.count == -1) {
        state.count = 0;
        state.pathIndex = 1;
        state.linear = 1;
        const float start[3] = {0.0f, -1000.0f, 500.0f};
        const float startAngle[3] = {-80.0f, 0.0f, 0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            state.position[axis] = start[axis];
            state.angle[axis] = startAngle[axis];
            state.positionStep[axis] = 0.0f;
            state.angleStep[axis] = 0.0f;
        }
        state.positionStep[1] = -0.78125f;
    } else {
        ++state.count;
        if (state.walkCut == 0 && state.count == kSlideSteps) {
            state.walkCut = 1;
            state.count = 0;
            StepsToward(state, state.pathIndex);
        } else if (state.walkCut != 0 && state.count == kGlideSteps) {
            state.count = 0;
            state.pathIndex = kRestRow;
            state.linear = 0;
            StepsToward(state, state.pathIndex);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (state.linear != 0) {
            state.position[axis] += state.positionStep[axis];
            state.angle[axis] += state.angleStep[axis];
        } else {
            const float* target = LoginCameraState::WALK_PATHS[state.pathIndex];
            state.position[axis] += (target[axis] - state.position[axis]) / kEaseDivisor;
            state.angle[axis] += (target[axis + 3] - state.angle[axis]) / kEaseDivisor;
        }
    }
    return true;
}

void MoveCamera()
{
    if (!Scenes::Character::StepCharacterCamera(g_loginCamera, CCameraMove::GetInstancePtr()->TourMode() != 0))
        return;
    g_Camera.fieldOfView = kFieldOfView;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    MoveCharacterCamera(origin, g_loginCamera.position, g_loginCamera.angle);
}

void MoveCharacterCamera(const float origin[3], const float position[3], const float angle[3])
{
    g_Camera.angle[0] = 0.0f;
    g_Camera.angle[1] = 0.0f;
    g_Camera.angle[2] = angle[2];
    float matrix[3][4];
    AngleMatrix(g_Camera.angle, matrix);
    float turned[3];
    VectorIRotate(position, matrix, turned);
    for (int axis = 0; axis < 3; ++axis)
        g_Camera.position[axis] = origin[axis] + turned[axis];
    g_Camera.angle[0] = angle[0];
}
