#include "Scenes/Login/LoginScene.h"

#include "Scenes/Cameras/CameraManager.h"

void CreateLogInScene() {}

void NewMoveLogInScene()
{
    CameraManager::Instance().MoveMainCamera();
}

bool NewRenderLogInScene(void* /*deviceContext*/)
{
    return false;
}

namespace Scenes::LoginOverlay {

void HideOutsideLoginScene() {}

}  // namespace Scenes::LoginOverlay
