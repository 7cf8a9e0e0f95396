#include "Core/Platform/FatalError.h"

#include <atomic>
#include <mutex>
#include <string>

#include <SDL3/SDL_messagebox.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/Quit.h"
#include "Core/Utilities/Log/Log.h"

namespace Core::Platform {
namespace {

std::atomic<bool> s_fatalShown{false};
std::atomic<SDL_Window*> s_parentWindow{nullptr};
std::mutex s_presenterMutex;
FatalDialogPresenter s_presenter;

void ShowWithSdl(std::string_view title, std::string_view message)
{
    const std::string titleText(title);
    const std::string messageText(message);
    if (!SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), messageText.c_str(), s_parentWindow.load()))
        SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "error dialog could not be shown: {}", SDL_GetError());
}

}  // namespace

void ShowFatalError(std::string_view title, std::string_view message)
{
    SPDLOG_LOGGER_ERROR(vaar::log::Get("core"), "{}: {}", title, message);
    if (!QuitRequested() && !s_fatalShown.exchange(true)) {
        FatalDialogPresenter presenter;
        {
            std::lock_guard lock(s_presenterMutex);
            presenter = s_presenter;
        }
        if (presenter)
            presenter(title, message);
        else
            ShowWithSdl(title, message);
    }
    RequestQuit();
}

void SetFatalDialogPresenter(FatalDialogPresenter presenter)
{
    std::lock_guard lock(s_presenterMutex);
    s_presenter = std::move(presenter);
}

void SetDialogParentWindow(SDL_Window* window)
{
    s_parentWindow.store(window);
}

void ResetFatalErrorForTests()
{
    s_fatalShown.store(false);
}

}  // namespace Core::Platform
