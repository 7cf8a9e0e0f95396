#include "Scenes/Loading/LoadingScene.h"

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Shell/SceneState.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "Scenes/SceneServices.h"

namespace {

constexpr int kWorldScene = 5;
constexpr int kWarningLine = 4;

// Once per visit: StartGame clears the flag for the next one.
void EnterOnce(bool openOverlay)
{
    if (*InitLoading)
        return;
    LoadingWorld = Scenes::Loading::kLoadingWorldHold;
    *InitLoading = true;
    StopMp3("data\\music\\login_theme.mp3", 0);
    if (openOverlay)
        ShowLoadingSceneOverlay();
}

}  // namespace

namespace Scenes::Loading {

LoadingSceneHooks& GetLoadingSceneHooks()
{
    static LoadingSceneHooks hooks;
    return hooks;
}

}  // namespace Scenes::Loading

void LoadingScene(void* /*deviceContext*/)
{
    CvaarConsoleDebug::GetInstance().Write(kWarningLine, L"LoadingScene_Start");
    EnterOnce(true);
    FogEnable = false;
    BeginOpengl(0, 0, 640, 480);
    vaar::GetRenderer().ClearScreen();
    EndOpengl();
    if (const auto& draw = Scenes::Loading::GetLoadingSceneHooks().renderReconnectDialog)
        draw();
    SceneFlag = kWorldScene;
    ClearInput(1);
    CvaarConsoleDebug::GetInstance().Write(kWarningLine, L"LoadingScene_End");
}

void AdvanceLoadingSceneWithoutDrawing()
{
    EnterOnce(false);
    SceneFlag = kWorldScene;
}
