#pragma once
// The login scene facade: how the packet handlers, the login-scene
// reconnect, the reconnect manager and the scene steps reach the login and
// character windows without touching the window globals. It holds one
// piece of state of its own, the queued notice, which carries a message
// code across the teardown of the world scene to the next login screen.
//
// Messages are the message box's codes; they show only while the login or
// character scene's windows exist (the coordinator's scene state 2 or 4).
// Main thread only: packet dispatch, scene steps and the reconnect update.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::LoginScene {

/// True while none of the server list, the credits, the login window and
/// the message box shows: the scene waits for a server.
[[nodiscard]] bool IsWaitingForServer();
[[nodiscard]] bool IsServerListShown();
/// Shows the message box with that code (login and character scenes only).
void ShowMessage(int code);
/// Keeps a code for the next login screen; a later call replaces it.
void QueueNotice(int code);
/// Shows the queued code once, if any, and forgets it.
void ShowQueuedNotice();
/// The coordinator pops the code right after it next builds the login scene.
void ShowMessageOnReturn(int code);
/// True while the message box shows that code.
[[nodiscard]] bool IsShowingMessage(int code);
/// Appends a line to the server message window (character scene only).
void AddServerMessage(std::wstring_view text);
/// A new server list arrived: shows the server selection with it and the
/// title window, unless the credits are open.
void ServerListReceived();
/// Shows the login window with the account field focused (text not selected).
void ShowLoginWindow();
void HideLoginWindow();
void CloseMessage();
/// A character was created: closes the message box and refreshes the
/// selection window and the balloons.
void CharacterCreated();

/// What the character windows ask of the scene steps and the legacy input,
/// which sit above them. Each empty entry has a least form (see below).
struct CharacterSceneHooks {
    /// Enters the world with the slot (0..4, not blocked). Least form:
    /// nothing, the character scene stays.
    std::function<void(int slot)> startGame;
    /// Resets the legacy text input (ClearInput(1)). Least form: lines 0
    /// to 9 of InputText emptied.
    std::function<void()> clearTextInput;
    /// True when a name is refused by the name and chat filter lists. Least
    /// form: no list refuses anything (the fixed checks of CheckName run
    /// either way).
    std::function<bool(std::wstring_view name)> filterRefuses;
};
/// Installs the hooks; a default-constructed set restores the least forms.
void SetCharacterSceneHooks(CharacterSceneHooks hooks);
[[nodiscard]] const CharacterSceneHooks& CharacterScene();

/// Enters the world with the selected slot (0..4; nothing otherwise): a
/// blocked character shows message 132 and stays; any other goes to the
/// start hook with its slot.
void StartGame();
/// Empties the legacy text input through its hook.
void ClearTextInput();
/// Whether a character name is refused: by the filter hook, or for a
/// space, an ideographic space, ".", U+00B7, U+223C, the maker's name or
/// the localised operation word (case-sensitive substring searches).
[[nodiscard]] bool CheckName(std::wstring_view name);

/// Unloads the login and character windows' documents (before the UI library shuts down).
void UnloadDocuments();

// Queries and set-up for tests and diagnostics.
[[nodiscard]] bool IsLoginWindowShown();
/// The message box's code, 0 while none shows.
[[nodiscard]] int ShownMessage();
/// How many server lists arrived since the last ResetForTests.
[[nodiscard]] int ServerListsReceived();
void HideServerList();
[[nodiscard]] std::vector<std::wstring> ServerMessages();
/// Hides every login window, forgets the queued notice and the counters and
/// makes the coordinator's scene state follow `sceneState` (2 login by default).
void ResetForTests(int sceneState = 2);

}  // namespace UI::LoginScene
