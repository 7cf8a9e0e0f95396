#include "Scenes/SceneServices.h"

#include <utility>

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
LoadingOverlayDocument g_overlayDocument;

}  // namespace

void HideLoadingSceneOverlay()
{
    if (!g_overlayOpen)
        return;
    g_overlayOpen = false;
    if (g_overlayDocument.close)
        g_overlayDocument.close();
}

void ShowLoadingSceneOverlay()
{
    if (g_overlayOpen || !g_overlayDocument.open)
        return;
    g_overlayOpen = g_overlayDocument.open();
}

void SetLoadingOverlayDocument(LoadingOverlayDocument document)
{
    g_overlayDocument = std::move(document);
}

bool IsLoadingSceneOverlayOpen()
{
    return g_overlayOpen;
}
