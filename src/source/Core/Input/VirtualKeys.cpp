#include "Core/Input/VirtualKeys.h"

#include <SDL3/SDL_keycode.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_scancode.h>

namespace Core::Input {
namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    int virtualKey;
};

// Keys whose virtual-key code follows their position, not the layout.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114}, {SDL_SCANCODE_F4, 115},
    {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117}, {SDL_SCANCODE_F7, 118}, {SDL_SCANCODE_F8, 119},
    {SDL_SCANCODE_F9, 120}, {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122}, {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_F13, 124}, {SDL_SCANCODE_F14, 125}, {SDL_SCANCODE_F15, 126}, {SDL_SCANCODE_F16, 127},
    {SDL_SCANCODE_F17, 128}, {SDL_SCANCODE_F18, 129}, {SDL_SCANCODE_F19, 130}, {SDL_SCANCODE_F20, 131},
    {SDL_SCANCODE_F21, 132}, {SDL_SCANCODE_F22, 133}, {SDL_SCANCODE_F23, 134}, {SDL_SCANCODE_F24, 135},
    {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98}, {SDL_SCANCODE_KP_3, 99}, {SDL_SCANCODE_KP_4, 100},
    {SDL_SCANCODE_KP_5, 101}, {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103}, {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_LCTRL, VirtualKey::LeftControl}, {SDL_SCANCODE_LSHIFT, VirtualKey::LeftShift},
    {SDL_SCANCODE_LALT, VirtualKey::LeftAlt}, {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RCTRL, VirtualKey::RightControl}, {SDL_SCANCODE_RSHIFT, VirtualKey::RightShift},
    {SDL_SCANCODE_RALT, VirtualKey::RightAlt}, {SDL_SCANCODE_RGUI, 92},
};

struct CharacterKey {
    char character;
    int virtualKey;
};

// Punctuation by the character the layout puts on the key.
constexpr CharacterKey kCharacterKeys[] = {
    {';', 186}, {'=', 187}, {',', 188}, {'-', 189}, {'.', 190}, {'/', 191}, {'`', 192},
    {'[', 219}, {'\\', 220}, {']', 221}, {'\'', 222},
};

// The scancodes whose meaning the layout decides; any other scancode is
// looked up by position.
bool IsLayoutKey(SDL_Scancode scancode)
{
    return (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_0)
        || (scancode >= SDL_SCANCODE_MINUS && scancode <= SDL_SCANCODE_SLASH);
}

int FromCharacter(std::uint32_t keycode)
{
    if (keycode >= 'a' && keycode <= 'z')
        return static_cast<int>(keycode - 'a' + 'A');
    if (keycode >= 'A' && keycode <= 'Z')
        return static_cast<int>(keycode);
    if (keycode >= '0' && keycode <= '9')
        return static_cast<int>(keycode);
    for (const CharacterKey& key : kCharacterKeys) {
        if (static_cast<std::uint32_t>(static_cast<unsigned char>(key.character)) == keycode)
            return key.virtualKey;
    }
    return 0;
}

int FromScancode(SDL_Scancode scancode)
{
    for (const ScancodeKey& key : kScancodeKeys) {
        if (key.scancode == scancode)
            return key.virtualKey;
    }
    return 0;
}

// The US layout's meaning of a layout key, for layouts whose key gives a
// character the table does not know (accented letters and the like).
int FromUsPosition(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return '0';
    switch (scancode) {
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_NONUSHASH: return 220;
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    case SDL_SCANCODE_GRAVE: return 192;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    default: return 0;
    }
}

}  // namespace

int VirtualKeyFromSdl(std::uint32_t keycode, int scancode)
{
    // Checked before the conversion: an SDL_Scancode outside its range
    // cannot be formed.
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_SCANCODE_COUNT)
        return FromCharacter(keycode);
    const auto code = static_cast<SDL_Scancode>(scancode);
    if (IsLayoutKey(code)) {
        if (const int key = FromCharacter(keycode))
            return key;
        return FromUsPosition(code);
    }
    return FromScancode(code);
}

int VirtualKeyFromMouseButton(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return VirtualKey::LeftButton;
    case SDL_BUTTON_RIGHT: return VirtualKey::RightButton;
    case SDL_BUTTON_MIDDLE: return VirtualKey::MiddleButton;
    case SDL_BUTTON_X1: return 5;
    case SDL_BUTTON_X2: return 6;
    default: return 0;
    }
}

}  // namespace Core::Input
