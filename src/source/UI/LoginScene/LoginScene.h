#pragma once
// The login scene's windows as the connection flow drives them, so far kept
// as state: whether the login window and the server selection show, which
// message box is up, and the lines of the character scene's server-message
// window. The windows themselves join here when they are built.

#include <string>
#include <vector>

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

/// A new server list arrived: shows the server selection with it and the
/// login main window.
void ServerListReceived();
/// How many server lists arrived since the last ResetForTests.
[[nodiscard]] int ServerListsReceived();
/// True while the server selection window shows the list.
[[nodiscard]] bool IsServerListShown();
void HideServerList();
/// True while neither the server list, the login window nor a message box
/// shows: the scene waits for a server.
[[nodiscard]] bool IsWaitingForServer();
/// A character was created: closes the message box and refreshes the
/// selection window.
void CharacterCreated();
/// Adds a line to the character scene's server-message window.
void AddServerMessage(const std::wstring& text);
[[nodiscard]] const std::vector<std::wstring>& ServerMessages();

/// Everything back to its start state: for tests.
void ResetForTests();

}  // namespace UI::LoginScene
