#include "Scenes/Character/CharacterScene.h"

#include "Scenes/Cameras/CameraManager.h"
#include "UI/Windows/SceneUICoordinator.h"

void CreateCharacterScene()
{
    CSceneUICoordinator::Instance().CreateCharacterScene();
}

void NewMoveCharacterScene()
{
    CameraManager::Instance().MoveMainCamera();
}

bool NewRenderCharacterScene(void* /*deviceContext*/)
{
    return false;
}
