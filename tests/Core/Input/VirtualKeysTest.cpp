#include "Core/Input/VirtualKeys.h"

#include <ostream>

#include <SDL3/SDL_keycode.h>
#include <SDL3/SDL_mouse.h>
#include <SDL3/SDL_scancode.h>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    SDL_Keycode keycode;
    int scancode;
    int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name << " (key " << c.keycode << ", scancode " << c.scancode << ")";
}

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, MapsSdlKeysToLegacyCodes)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(Core::Input::VirtualKeyFromSdl(c.keycode, c.scancode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyTest,
    ::testing::Values(KeyCase{"LetterA", SDLK_A, SDL_SCANCODE_A, 65},
        KeyCase{"LetterZ", SDLK_Z, SDL_SCANCODE_Z, 90},
        KeyCase{"Digit0", SDLK_0, SDL_SCANCODE_0, 48},
        KeyCase{"Digit9", SDLK_9, SDL_SCANCODE_9, 57},
        // An AZERTY keyboard: the key in the US "Q" place types "a".
        KeyCase{"LayoutDecidesLetters", SDLK_A, SDL_SCANCODE_Q, 65},
        // A key whose character the table lacks (here e-acute) keeps the US
        // meaning of its place.
        KeyCase{"UnknownCharacterFallsBackToPlace", 0xE9u, SDL_SCANCODE_2, 50},
        KeyCase{"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        KeyCase{"KeypadEnter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        KeyCase{"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        KeyCase{"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        KeyCase{"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 9},
        KeyCase{"PageUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        KeyCase{"PageDown", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        KeyCase{"Home", SDLK_HOME, SDL_SCANCODE_HOME, 36},
        KeyCase{"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        KeyCase{"Up", SDLK_UP, SDL_SCANCODE_UP, 38},
        KeyCase{"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        KeyCase{"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        KeyCase{"PrintScreen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 44},
        KeyCase{"F1", SDLK_F1, SDL_SCANCODE_F1, 112},
        KeyCase{"F7", SDLK_F7, SDL_SCANCODE_F7, 118},
        KeyCase{"F11", SDLK_F11, SDL_SCANCODE_F11, 122},
        KeyCase{"Keypad5", SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
        KeyCase{"LeftShift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
        KeyCase{"LeftCtrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, 162},
        KeyCase{"RightAlt", SDLK_RALT, SDL_SCANCODE_RALT, 165},
        KeyCase{"Semicolon", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        KeyCase{"Minus", SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        KeyCase{"Grave", SDLK_GRAVE, SDL_SCANCODE_GRAVE, 192},
        KeyCase{"Apostrophe", SDLK_APOSTROPHE, SDL_SCANCODE_APOSTROPHE, 222},
        KeyCase{"UnmappedKey", SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
        KeyCase{"ScancodeOutOfRange", SDLK_UNKNOWN, 100000, 0},
        KeyCase{"NegativeScancode", SDLK_UNKNOWN, -5, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& caseInfo) { return caseInfo.param.name; });

TEST(VirtualKeyTest, MouseButtons)
{
    EXPECT_EQ(Core::Input::VirtualKeyFromMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(Core::Input::VirtualKeyFromMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(Core::Input::VirtualKeyFromMouseButton(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(Core::Input::VirtualKeyFromMouseButton(0), 0);
    EXPECT_EQ(Core::Input::VirtualKeyFromMouseButton(42), 0);
}

}  // namespace
