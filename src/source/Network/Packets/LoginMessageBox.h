#pragma once
// How a refused login reaches the login scene's message boxes: through the
// handler installed here (it shows box `code` when the scene allows one).
// No handler is installed in this client, so refusals show no box; the
// console line of the refusal is written all the same.

using LoginMessageBoxHandler = void (*)(int code);

/// Installs `handler` (null: nothing is shown); returns the previous one.
LoginMessageBoxHandler SetLoginMessageBoxHandler(LoginMessageBoxHandler handler);

/// Shows login message box `code` through the installed handler.
void ShowLoginMessageBox(int code);
