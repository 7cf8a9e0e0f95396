#pragma once
// One-line messages through the generic confirm dialog (its "OK" and
// "Cancel" buttons). The dialog is built by a start-up stage of the window
// system; before it exists (or after the teardown) nothing is shown and the
// functions answer false. Main thread only.

#include <string>

namespace vaar::ui::window {

/// Shows `text` as the dialog's one line, without a title; the line is red
/// and bold when `colour` is not 0xFFFFFFFF (the colour itself and the last
/// argument are not used). True once shown or queued.
bool CreateOkMessageBox(const std::wstring& text, unsigned colour = 0xFFFFFFFFu, float unused = 0.0f);

/// Shows `text` as the dialog's one line under `title`.
bool CreateOkMessageBoxWithTitle(const std::wstring& title, const std::wstring& text);

}  // namespace vaar::ui::window
