#include "Scenes/Frame/SceneHooks.h"

namespace Scenes {

SceneFrameHooks& GetSceneFrameHooks()
{
    static SceneFrameHooks hooks;
    return hooks;
}

}  // namespace Scenes
