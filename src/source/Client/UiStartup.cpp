#include "Client/UiStartup.h"


#include <SDL3/SDL_events.h>
#include <SDL3/SDL_video.h>
#include <spdlog/spdlog.h>

#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/Images/GameImages.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Bridge/WindowServices.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/Runtime/RuntimeSeams.h"
#include "Scenes/Cameras/CameraManager.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::client {
namespace {

bool StartUiRuntime(Core::TeardownStack& teardown)
{
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    RmlUiRuntime::SetRenderInterfaceFactory([](SDL_GPUDevice* device, SDL_Window* window) {
        return std::make_unique<RmlUiRenderInterface>(device, window);
    });
    // Documents, style sheets and fonts are read through the themes; the
    // hooks also put the UI framework's per-frame work in order.
    UI::RmlBridge::InstallGameImages();
    UI::RmlBridge::InstallWindowServices();
    UI::RmlBridge::InstallRuntimeHooks();
    ::Render::RmlUi::SetInterfaceHiddenQuery([] {
        const ::CameraManager& cameras = ::CameraManager::Instance();
        return cameras.Mode() == ::CameraMode::GmFree && cameras.HideInterfaceInFreeCamera();
    });

    int width = 0;
    int height = 0;
    SDL_Window* window = Core::GetGameWindow();
    if (window == nullptr || !SDL_GetWindowSizeInPixels(window, &width, &height)) {
        width = 1024;
        height = 768;
    }
    runtime.Create(width, height);
    if (!runtime.IsCreated()) {
        // The game runs on without mark-up windows; all input stays its own.
        SPDLOG_LOGGER_ERROR(vaar::log::Get("ui"), "The mark-up UI could not start; the client runs without it");
        return true;
    }
    SPDLOG_LOGGER_INFO(vaar::log::Get("ui"), "Mark-up UI started at {}x{}", width, height);
    teardown.Push("UI runtime", [] { RmlUiRuntime::Instance().Destroy(); });
    // Render targets shown in documents are redrawn at the start of each
    // end of frame, before the UI draws them.
    vaar::GetRenderer().SetOffscreenRenderCallback(&UI::RmlBridge::RenderTarget::RenderAll);
    teardown.Push("UI render targets", [] { vaar::GetRenderer().SetOffscreenRenderCallback({}); });
    return true;
}

bool StartWindowSystem(Core::TeardownStack& teardown)
{
    // A failed stage is logged by the window system; the game runs on with
    // the windows built so far.
    (void)vaar::ui::window::CSystem::GetInstance().Create();
    CSceneUICoordinator::Instance().Create();
    // Pushed after the UI runtime's step, so it runs before the runtime
    // goes: no window outlives the UI library.
    teardown.Push("window system", [] {
        CSceneUICoordinator::Instance().Release();
        UI::LoginScene::UnloadDocuments();
        vaar::ui::window::CSystem::GetInstance().Release();
    });
    return true;
}

bool OnUiEvent(SDL_Event& event)
{
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    if (event.type == SDL_EVENT_TEXT_EDITING && runtime.IsTextInputActive())
        runtime.ProcessTextEditing(event);
    else if (event.type == SDL_EVENT_WINDOW_DISPLAY_SCALE_CHANGED)
        runtime.RefreshScale();
    return true;
}

}  // namespace

void InstallUi()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "UI runtime", &StartUiRuntime);
    Core::AddStartupStep(Core::StartupStage::Systems, "window system", &StartWindowSystem);
    Core::GetFrameSteps().eventHandlers.push_back(&OnUiEvent);
    Core::AddWindowResizeListener([](int width, int height) {
        if (width > 0 && height > 0)
            RmlUiRuntime::Instance().OnResize(width, height);
        CSceneUICoordinator::Instance().RepositionSceneUI();
    });
}

}  // namespace vaar::client
