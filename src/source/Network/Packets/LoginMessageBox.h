#pragma once
// How a refused login reaches the login scene's message boxes. The window
// system installs the handler (it shows box `code` when the scene allows
// one); until then refusals show nothing.

using LoginMessageBoxHandler = void (*)(int code);

/// Installs `handler` (null: nothing is shown); returns the previous one.
LoginMessageBoxHandler SetLoginMessageBoxHandler(LoginMessageBoxHandler handler);

/// Shows login message box `code` through the installed handler.
void ShowLoginMessageBox(int code);
