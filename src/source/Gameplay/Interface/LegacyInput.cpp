#include "Gameplay/Interface/LegacyInput.h"

#include <algorithm>
#include <iterator>

#include "Core/Input/KeyState.h"

std::uint8_t KeyState[256] = {};
std::uint8_t InputTextHide[kInputLines] = {};
wchar_t InputTextIME[kInputLines][4] = {};
int InputIndex = 0;
int InputResidentNumber = -1;
int InputFrame = 0;
int InputTextWidth = 256;

bool PressKey(int key)
{
    if (key < 0 || key > 255)
        return false;
    if (!Core::Input::IsKeyDown(key)) {
        KeyState[key] = 0;
        return false;
    }
    if (KeyState[key] != 0)
        return false;
    KeyState[key] = 1;
    return true;
}

void ClearInput(int all)
{
    InputIndex = 0;
    InputResidentNumber = -1;
    for (int line = 0; line < kInputLines; ++line) {
        if (line == 1 && all == 0)
            continue;
        std::fill(std::begin(InputText[line]), std::end(InputText[line]), L'\0');
        InputLength[line] = 0;
        InputTextHide[line] = 0;
    }
}
