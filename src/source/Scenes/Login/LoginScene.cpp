#include "Scenes/Login/LoginScene.h"

#include "Scenes/Cameras/CameraManager.h"
#include "UI/Windows/SceneUICoordinator.h"

void CreateLogInScene()
{
    CSceneUICoordinator::Instance().CreateLoginScene();
}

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
