#include "Scenes/Frame/SceneNames.h"

namespace Scenes {

SceneNames NamesOf(EGameScene scene)
{
    switch (scene) {
    case EGameScene::ServerList:
        return {"server_list", "Server list"};
    case EGameScene::Intro:
        return {"orvik", "Intro"};
    case EGameScene::Login:
        return {"login", "Login"};
    case EGameScene::Loading:
        return {"loading", "Loading"};
    case EGameScene::CharacterSelect:
        return {"character_list", "Character select"};
    case EGameScene::World:
        return {"world", "In game"};
    }
    return {"unknown", "Unknown"};
}

}  // namespace Scenes

namespace vaar::scenes {

SceneEntries& TheSceneEntries()
{
    static SceneEntries entries;
    return entries;
}

}  // namespace vaar::scenes
