#include "Scenes/Login/LoginScene.h"

#include "Scenes/Cameras/CameraManager.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

void CreateLogInScene()
{
    CSceneUICoordinator::Instance().CreateLoginScene();
    UI::LoginScene::ShowQueuedNotice();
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
