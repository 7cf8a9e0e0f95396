#pragma once
// The warning shown before the login window saves a password: a small
// modal document ("remember_password_prompt.rml", data model
// "remember_password_prompt") with a title, a body and OK / Cancel. It is
// no window of the window system, only a view with a choice state that the
// login window polls once a frame and applies; the prompt never touches the
// configuration. Main thread only.

namespace Rml {
class ElementDocument;
}

namespace UI::Login {

/// 0 no prompt, 1 open and awaiting an answer, 2 accepted, 3 declined.
enum RememberPasswordChoice : int { kChoiceNone = 0, kChoiceOpen = 1, kChoiceAccepted = 2, kChoiceDeclined = 3 };

/// Sets the state to open and shows the prompt (modal, focus on it); when
/// the document cannot load the state stays open and Enter / Escape still answer.
void OpenRememberPasswordPrompt();
/// While open: Enter accepts, else Escape declines (click, prompt hidden).
void Tick();
[[nodiscard]] int RememberPasswordChoiceState();
void ClearRememberPasswordChoice();

/// The prompt's document, null while not loaded (for tests and fuzzing).
[[nodiscard]] Rml::ElementDocument* RememberPasswordPromptDocument();
/// Unloads the prompt's document (before the UI library shuts down).
void ReleaseRememberPasswordPrompt();

}  // namespace UI::Login
