#include "Scenes/Loading/LoadingScene.h"

#include "Core/Shell/SceneState.h"

namespace {

constexpr int kLoadingScene = 3;
constexpr int kWorldScene = 5;

void Advance()
{
    if (SceneFlag == kLoadingScene)
        SceneFlag = kWorldScene;
}

}  // namespace

void LoadingScene(void* /*deviceContext*/)
{
    Advance();
}

void AdvanceLoadingSceneWithoutDrawing()
{
    Advance();
}
