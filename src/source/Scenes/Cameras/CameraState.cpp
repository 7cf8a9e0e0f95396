#include "Scenes/Cameras/CameraState.h"

#include <cmath>

#include "Core/Math/LegacyMath.h"

CameraState g_Camera;

void CameraState::Reset()
{
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = 0.0f;
        angle[axis] = 0.0f;
        for (int column = 0; column < 4; ++column)
            viewMatrix[axis][column] = 0.0f;
    }
    nearPlane = 20.0f;
    farPlane = 2000.0f;
    fieldOfView = 55.0f;
    topView = false;
    distance = 1000.0f;
    targetDistance = 1000.0f;
    customDistance = 0.0f;
    pixelSlopeX = 0.0f;
    pixelSlopeY = 0.0f;
    centerX = 0;
    centerY = 0;
    flippedCenterY = 0;
}

void CameraState::UpdateMatrix()
{
    AngleMatrix(angle, viewMatrix);
}

namespace Scenes::Cameras {

float VerticalFieldOfView(float horizontalFovDegrees)
{
    constexpr float kRadians = 0.017453292f;
    const float half = std::tan(horizontalFovDegrees * kRadians * 0.5f) / 1.3333334f;
    return 2.0f * std::atan(half) / kRadians;
}

}  // namespace Scenes::Cameras
