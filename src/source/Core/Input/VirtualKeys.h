#pragma once
// The legacy virtual-key codes and their mapping from SDL keys.
//
// The game's key queries use the classic desktop virtual-key numbers: 1 left
// mouse button, 2 right, 4 middle, 8 Backspace, 9 Tab, 13 Enter, 16/17/18
// Shift/Ctrl/Alt, 27 Escape, 32 Space, 33-40 paging and arrows, 48-57 digits,
// 65-90 letters by their upper-case code, 96-111 keypad, 112-135 F1-F24,
// 160-165 left/right Shift, Ctrl, Alt, 186-222 punctuation.

#include <cstdint>

namespace Core::Input {

inline constexpr int kVirtualKeyCount = 256;

namespace VirtualKey {
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int LeftShift = 160;
inline constexpr int RightShift = 161;
inline constexpr int LeftControl = 162;
inline constexpr int RightControl = 163;
inline constexpr int LeftAlt = 164;
inline constexpr int RightAlt = 165;
}  // namespace VirtualKey

/// The virtual-key code of an SDL key event: letters, digits and punctuation
/// by the key's meaning in the active layout (`keycode`, an SDL_Keycode), the
/// rest by physical position (`scancode`, an SDL_Scancode). 0 when the key
/// has no virtual-key code.
[[nodiscard]] int VirtualKeyFromSdl(std::uint32_t keycode, int scancode);

/// The virtual-key code of an SDL mouse button (SDL_BUTTON_LEFT ...); 0 for
/// buttons the game does not know.
[[nodiscard]] int VirtualKeyFromMouseButton(int sdlButton);

}  // namespace Core::Input
