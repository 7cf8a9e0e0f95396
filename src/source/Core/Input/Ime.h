#pragma once
// The legacy input-method calls.
//
// The desktop build keeps no input-method state beyond two saved words that
// nothing reads back; text input itself runs through SDL's text events.

namespace Input::IME {

/// Re-checks whether text input is active for the focused control. Nothing
/// to do here: SDL's text input follows the focused text field.
void CheckStatus(bool flag, int mode = 0);

/// Places the composition window at window pixel (x, y), through the hook set
/// with SetCompositionWindowHook (the shell's SDL_SetTextInputArea call).
void SetCompositionWindow(float x, float y);

using CompositionWindowHook = void (*)(float x, float y);
void SetCompositionWindowHook(CompositionWindowHook hook);

}  // namespace Input::IME

/// Clears the saved conversion and sentence words.
void SaveIMEStatus();

/// Nothing to restore on this platform.
void RestoreIMEStatus();

extern int g_bIMEBlock;
extern int g_dwBKConv;
extern int g_dwBKSent;
