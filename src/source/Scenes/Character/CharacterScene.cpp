#include "Scenes/Character/CharacterScene.h"

#include "Scenes/Cameras/CameraManager.h"

void CreateCharacterScene() {}

void NewMoveCharacterScene()
{
    CameraManager::Instance().MoveMainCamera();
}

bool NewRenderCharacterScene(void* /*deviceContext*/)
{
    return false;
}
