#include "Scenes/Character/CharacterScene.h"

#include "Scenes/Cameras/CameraManager.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "World/MapManager/MapManager.h"

namespace {

// The world shown behind the character selection.
constexpr int kCharacterSceneWorld = 74;

}  // namespace

void CreateCharacterScene()
{
    CSceneUICoordinator::Instance().CreateCharacterScene();
    // The backdrop loads at once: the scene has nothing to show before it.
    gMapManager.WorldActive = kCharacterSceneWorld;
    gMapManager.LoadWorld(kCharacterSceneWorld);
}

void NewMoveCharacterScene()
{
    CameraManager::Instance().MoveMainCamera();
}

bool NewRenderCharacterScene(void* /*deviceContext*/)
{
    return false;
}
