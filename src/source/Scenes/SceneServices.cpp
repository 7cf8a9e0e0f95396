#include "Scenes/SceneServices.h"

std::array<bool, 6> g_sceneInit{};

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
