#include "Core/Platform/Dialogs.h"

#include <atomic>
#include <mutex>

#include <SDL3/SDL_clipboard.h>
#include <SDL3/SDL_messagebox.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/ExitDiagnostics.h"
#include "Core/Platform/MainWindow.h"
#include "Core/Platform/Quit.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"

namespace Core::Platform {
namespace {

std::atomic<bool> s_fatalShown{false};
std::mutex s_presenterMutex;
DialogPresenter s_presenter;

enum ButtonId : int { kCopy = 0, kContinue = 1, kQuit = 2 };

ErrorDialogChoice ShowWithSdl(const ErrorDialogRequest& request)
{
    SDL_MessageBoxButtonData buttons[3];
    int count = 0;
    buttons[count++] = {0, kCopy, "Copy text"};
    if (request.withContinue)
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kContinue, "Continue"};
    buttons[count++] = {request.withContinue ? 0u : SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kQuit, "Quit"};
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_ERROR;
    data.window = MainWindow();
    data.title = request.title.c_str();
    data.message = request.message.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    while (true) {
        int chosen = -1;
        if (!SDL_ShowMessageBox(&data, &chosen)) {
            // No way to ask (no display): a dialog that cannot be shown
            // must not keep the game running on an error the player never saw
            // when it offered no way to continue.
            SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "error dialog could not be shown: {}", SDL_GetError());
            return request.withContinue ? ErrorDialogChoice::Continue : ErrorDialogChoice::Quit;
        }
        if (chosen == kCopy) {
            const std::string text = request.title + "\n\n" + request.message;
            if (!SDL_SetClipboardText(text.c_str()))
                SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "error text not copied: {}", SDL_GetError());
            continue;
        }
        if (chosen == kContinue)
            return ErrorDialogChoice::Continue;
        if (chosen == kQuit)
            return ErrorDialogChoice::Quit;
        // Closed without a button.
        return request.withContinue ? ErrorDialogChoice::Continue : ErrorDialogChoice::Quit;
    }
}

ErrorDialogChoice Present(const ErrorDialogRequest& request)
{
    DialogPresenter presenter;
    {
        std::lock_guard lock(s_presenterMutex);
        presenter = s_presenter;
    }
    return presenter ? presenter(request) : ShowWithSdl(request);
}

}  // namespace

void SetDialogPresenter(DialogPresenter presenter)
{
    std::lock_guard lock(s_presenterMutex);
    s_presenter = std::move(presenter);
}

bool ErrorDialog::Show(std::string_view title, std::string_view message, bool withContinue)
{
    const ErrorDialogChoice choice = Present(ErrorDialogRequest{std::string(title), std::string(message), withContinue});
    if (choice != ErrorDialogChoice::Quit)
        return false;
    ExitDiagnostics::NoteExitRequest("Quit chosen in the error dialog \"" + std::string(title) + "\"");
    return true;
}

void ShowError(std::string_view title, std::string_view message)
{
    SPDLOG_LOGGER_ERROR(vaar::log::Get("core"), "{}: {}", title, message);
    if (QuitRequested())
        return;
    if (ErrorDialog::Show(title, message, true))
        RequestQuit();
}

void ShowFatalError(std::string_view title, std::string_view message)
{
    SPDLOG_LOGGER_ERROR(vaar::log::Get("core"), "{}: {}", title, message);
    if (!QuitRequested() && !s_fatalShown.exchange(true))
        (void)ErrorDialog::Show(title, message, false);
    RequestQuit();
}

void ShowFatalError(const wchar_t* title, const wchar_t* message)
{
    ShowFatalError(WideToUtf8(title != nullptr ? title : L""), WideToUtf8(message != nullptr ? message : L""));
}

void ResetDialogsForTests()
{
    s_fatalShown.store(false);
}

}  // namespace Core::Platform
