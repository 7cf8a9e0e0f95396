#include "Client/UiStartup.h"

#include <memory>
#include <optional>
#include <string>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_video.h>
#include <spdlog/spdlog.h>

#include "Core/Shell/Client.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/TeardownStack.h"
#include "Core/Shell/WindowState.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/Runtime/RuntimeSeams.h"
#include "RmlUi/Core/FileInterface.h"
#include "Scenes/Cameras/CameraManager.h"

namespace vaar::client {
namespace {

// The library reads documents, style sheets and fonts through the content
// store, relative to the data root like every other game file.
class ContentFileInterface final : public Rml::FileInterface {
public:
    bool LoadFile(const Rml::String& path, Rml::String& out) override
    {
        std::optional<std::string> bytes = Content::ReadFile(path);
        if (!bytes)
            return false;
        out = std::move(*bytes);
        return true;
    }
};

bool StartUiRuntime(Core::TeardownStack& teardown)
{
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    RmlUiRuntime::SetRenderInterfaceFactory([](SDL_GPUDevice* device, SDL_Window* window) {
        return std::make_unique<RmlUiRenderInterface>(device, window);
    });
    runtime.hooks.createFileInterface = [] { return std::make_unique<ContentFileInterface>(); };
    runtime.hooks.afterScale = [](Rml::Context* context) { UI::RmlBridge::ApplyScaleInputs(context); };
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
    Core::GetFrameSteps().eventHandlers.push_back(&OnUiEvent);
    Core::AddWindowResizeListener([](int width, int height) {
        if (width > 0 && height > 0)
            RmlUiRuntime::Instance().OnResize(width, height);
    });
}

}  // namespace vaar::client
