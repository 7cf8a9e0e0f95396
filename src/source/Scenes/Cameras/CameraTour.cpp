#include "Scenes/Cameras/CameraTour.h"

#include "Scenes/Cameras/CameraMove.h"

namespace Scenes::Cameras::Tour {

bool IsOn()
{
    return CCameraMove::GetInstancePtr()->TourMode() != 0;
}

void CurrentPosition(float position[3])
{
    CCameraMove::GetInstancePtr()->GetCurrentCameraPos(position);
}

float CurrentYaw()
{
    return CCameraMove::GetInstancePtr()->TourYaw();
}

float FrustumAngle()
{
    return CCameraMove::GetInstancePtr()->GetFrustumAngle();
}

void SetFrustumAngle(float pitch)
{
    CCameraMove::GetInstancePtr()->SetAngleFrustum(pitch);
}

float DistanceLevel()
{
    return CCameraMove::GetInstancePtr()->GetCurrentCameraDistanceLevel();
}

void UpdateTourWayPoint()
{
    CCameraMove::GetInstancePtr()->UpdateTourWayPoint();
}

}  // namespace Scenes::Cameras::Tour
