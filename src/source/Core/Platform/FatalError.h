#pragma once
// Fatal errors: the player is told once, then the client leaves its loop.

#include <functional>
#include <string_view>

struct SDL_Window;

namespace Core::Platform {

/// Shows a modal error with no way to continue. Tests install their own.
using FatalDialogPresenter = std::function<void(std::string_view title, std::string_view message)>;

/// Logs "<title>: <message>" at error on `core`; unless a quit was already
/// requested, shows the fatal dialog for the first fatal error of the run;
/// then requests a quit. Returns to the caller, which unwinds normally.
void ShowFatalError(std::string_view title, std::string_view message);

/// Replaces the dialog (null restores the SDL message box).
void SetFatalDialogPresenter(FatalDialogPresenter presenter);

/// The window dialogs are shown over; null before the window exists.
void SetDialogParentWindow(SDL_Window* window);

/// Forgets that a fatal dialog was shown: for tests only.
void ResetFatalErrorForTests();

}  // namespace Core::Platform
