#include "Scenes/Cameras/CameraTour.h"

namespace Scenes::Cameras::Tour {
namespace {

float s_frustumAngle = -112.5f;

}  // namespace

bool IsOn()
{
    return false;
}

void CurrentPosition(float position[3])
{
    position[0] = position[1] = position[2] = 0.0f;
}

float CurrentYaw()
{
    return 0.0f;
}

float FrustumAngle()
{
    return s_frustumAngle;
}

void SetFrustumAngle(float pitch)
{
    s_frustumAngle = pitch;
}

float DistanceLevel()
{
    return 0.0f;
}

void UpdateTourWayPoint() {}

}  // namespace Scenes::Cameras::Tour
