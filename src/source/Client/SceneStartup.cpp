#include "Client/SceneStartup.h"

#include <SDL3/SDL_events.h>

#include <utility>

#include "Client/FontStartup.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/WindowState.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/ZoomSetting.h"
#include "Scenes/Character/CharacterScene.h"
#include "Scenes/Filters/WordFilters.h"
#include "Scenes/Frame/FramePacing.h"
#include "Scenes/Frame/SceneManager.h"
#include "Scenes/Intro/IntroScene.h"
#include "Scenes/Loading/LoadingScene.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/Scaling/Phone.h"
#include "UI/Scaling/ScaleRules.h"

namespace vaar::client {
namespace {

// F10 locks and unlocks the cameras' wheel zoom.
bool OnCameraKey(SDL_Event& event)
{
    if (event.type == SDL_EVENT_KEY_DOWN && event.key.scancode == SDL_SCANCODE_F10 && !event.key.repeat) {
        CameraManager& cameras = CameraManager::Instance();
        cameras.SetWheelZoomLocked(!cameras.WheelZoomLocked());
    }
    return true;
}

}  // namespace

void InstallScenes()
{
    Core::FrameSteps& steps = Core::GetFrameSteps();
    Scenes::InstallFramePacing(steps);
    Scenes::InstallSceneFrame(steps);
    Scenes::Loading::InstallLoadingOverlay();
    // New character names go through the name and chat word lists.
    Scenes::Filters::InstallNameFilterHook();
    Scenes::GetIntroHooks().uploadsOverStagingCap = [] { return vaar::BitmapUploadsOverStagingCap(); };
    steps.eventHandlers.push_back(&OnCameraKey);
    // The character scene's windows start the game and empty the text
    // input through the scene.
    UI::LoginScene::CharacterSceneHooks hooks = UI::LoginScene::CharacterScene();
    hooks.startGame = [](int slot) { (void)Scenes::StartGameWithSlot(slot); };
    hooks.clearTextInput = [] { ClearInput(1); };
    UI::LoginScene::SetCharacterSceneHooks(std::move(hooks));
    static Scenes::Cameras::GameConfigZoom configurationZoom;
    Scenes::Cameras::SetProcessZoomSetting(&configurationZoom);

    // The window's first size comes through here as well.
    Core::AddWindowResizeListener([](int width, int height) {
        RefreshWindowContentScale();
        UI::Scaling::Phone::RefreshUiProfile(width, height);
        UI::Scaling::SetActiveTransform(UI::Scaling::ScreenOverlayTransform(width, height));
    });
}

}  // namespace vaar::client
