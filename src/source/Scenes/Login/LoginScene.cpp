#include "Scenes/Login/LoginScene.h"

#include "Network/Login/LoginSceneReconnect.h"
#include "Scenes/Cameras/CameraManager.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

void CreateLogInScene()
{
    CSceneUICoordinator::Instance().CreateLoginScene();
    UI::LoginScene::ShowQueuedNotice();
    // The screen starts by asking the connect server for its list,
    // connecting first; the answer shows the server selection.
    Network::Login::LoginSceneReconnect::Instance().RequestServerList();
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
