#include "Scenes/SceneServices.h"

std::array<bool, 5> g_sceneInit{};
bool* const InitLogIn = &g_sceneInit[0];
bool* const InitLoading = &g_sceneInit[1];
bool* const InitCharacterScene = &g_sceneInit[2];
bool* const InitMainScene = &g_sceneInit[3];
bool* const EnableMainRender = &g_sceneInit[4];

int g_characterSelection = -1;
int LoadingWorld = 0;
int* const SelectedHero = &g_characterSelection;

namespace {

bool g_overlayOpen = false;

}  // namespace

void HideLoadingSceneOverlay()
{
    g_overlayOpen = false;
}

void ShowLoadingSceneOverlay()
{
    g_overlayOpen = true;
}

bool IsLoadingSceneOverlayOpen()
{
    return g_overlayOpen;
}
