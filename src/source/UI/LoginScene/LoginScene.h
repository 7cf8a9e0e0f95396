#pragma once
// The login scene's windows as the connection flow drives them, so far kept
// as state: whether the login window shows and which message box is up.

namespace UI::LoginScene {

/// Shows the login window with the account field focused. Main thread.
void ShowLoginWindow();
void HideLoginWindow();
[[nodiscard]] bool IsLoginWindowShown();

/// Opens the message box with that message's text; numbers above 173 show nothing.
void ShowMessage(int message);
/// True while the message box shows that number.
[[nodiscard]] bool IsShowingMessage(int message);
void CloseMessage();
/// The message box's number, 0 when none shows.
[[nodiscard]] int ShownMessage();

}  // namespace UI::LoginScene
