#pragma once
// Error dialogs and the ways an error can end the run.
//
// Every dialog goes through one presenter: by default an SDL message box over
// the game window; tests install their own so that nothing blocks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Core::Platform {

enum class ErrorDialogChoice : std::uint8_t { Quit, Continue };

struct ErrorDialogRequest {
    std::string title;
    std::string message;
    bool withContinue = true;  // false: the only way out is Quit
};

/// Shows one error dialog and returns the player's choice. "Copy text" is
/// handled inside the presenter (it copies and asks again).
using DialogPresenter = std::function<ErrorDialogChoice(const ErrorDialogRequest&)>;

/// Replaces the presenter (null restores the SDL message box).
void SetDialogPresenter(DialogPresenter presenter);

namespace ErrorDialog {

/// A modal error box over the game window with "Copy text" (copies the
/// message to the clipboard), "Continue" (only with `withContinue`) and
/// "Quit". Returns true when Quit was chosen; the exit reason is noted.
bool Show(std::string_view title, std::string_view message, bool withContinue);

}  // namespace ErrorDialog

/// Logs "<title>: <message>" at error on `core`; unless a quit was requested,
/// shows the error dialog with Quit and Continue; requests a quit when Quit
/// is chosen, otherwise returns.
void ShowError(std::string_view title, std::string_view message);

/// Logs "<title>: <message>" at error on `core`; unless a quit was already
/// requested, shows the first fatal error of the run with no way to
/// continue; then requests a quit and returns, so the caller unwinds.
void ShowFatalError(std::string_view title, std::string_view message);
void ShowFatalError(const wchar_t* title, const wchar_t* message);

/// Forgets that a fatal dialog was shown: for tests.
void ResetDialogsForTests();

}  // namespace Core::Platform
