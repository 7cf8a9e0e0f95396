#include "Scenes/World/WorldScene.h"

#include "Scenes/Cameras/CameraManager.h"

void MoveMainScene()
{
    CameraManager::Instance().MoveMainCamera();
}

bool RenderMainScene()
{
    return false;
}
