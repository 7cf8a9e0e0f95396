#pragma once
// The legacy key and text-input state around the hero: one press flag per
// virtual key (PressKey answers once per hold) and the ten text input lines
// the legacy chat and dialogs edit. Main thread only.

#include <cstdint>

#include "Core/Input/LegacyTextInput.h"  // InputText, InputLength

inline constexpr int kInputLines = kLegacyInputSlots;
inline constexpr int kInputLineChars = kLegacyInputTextLength;

/// 1 while a key has been reported newly pressed and is still held.
extern std::uint8_t KeyState[256];

/// Per text input line (text and length in Core/Input): the hidden mode (0
/// plain, 1 every character hidden, 2 hidden from the eighth character on)
/// and the composition text.
extern std::uint8_t InputTextHide[kInputLines];
extern wchar_t InputTextIME[kInputLines][4];
/// The line being edited; the resident-number line (-1 none); the caret
/// blink counter; the clip width of drawn lines in UI units.
extern int InputIndex;
extern int InputResidentNumber;
extern int InputFrame;
extern int InputTextWidth;

/// True on the first call while `key` is held (Core::Input::IsKeyDown);
/// false on later calls of the same hold, and false (the state cleared)
/// while the key is up. Keys outside 0..255 are never pressed.
[[nodiscard]] bool PressKey(int key);

/// Empties lines 0 and 2 to 9 (text, length, hidden mode), line 1 only
/// with `all` set; InputIndex becomes 0 and InputResidentNumber -1.
void ClearInput(int all);
