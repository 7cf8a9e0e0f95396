#include "Core/Input/KeyState.h"

#include <array>

#include "Core/Input/LegacyMouse.h"
#include "Core/Input/VirtualKeys.h"

namespace Core::Input {
namespace {

struct KeyTable {
    std::array<bool, kVirtualKeyCount> down{};
    std::array<bool, kVirtualKeyCount> wentDown{};
    std::array<bool, kVirtualKeyCount> virtualHold{};
    LeftButtonEvents left;
};

KeyTable& Table()
{
    static KeyTable table;
    return table;
}

bool InRange(int virtualKey)
{
    return virtualKey >= 0 && virtualKey < kVirtualKeyCount;
}

bool EitherDown(int leftKey, int rightKey, int genericKey)
{
    const KeyTable& table = Table();
    return table.down[leftKey] || table.down[rightKey] || table.down[genericKey];
}

}  // namespace

bool IsKeyDown(int virtualKey)
{
    if (!InRange(virtualKey))
        return false;
    const KeyTable& table = Table();
    if (table.virtualHold[virtualKey])
        return true;
    switch (virtualKey) {
    case VirtualKey::Shift:
        return EitherDown(VirtualKey::LeftShift, VirtualKey::RightShift, VirtualKey::Shift);
    case VirtualKey::Control:
        return EitherDown(VirtualKey::LeftControl, VirtualKey::RightControl, VirtualKey::Control);
    case VirtualKey::Alt:
        return EitherDown(VirtualKey::LeftAlt, VirtualKey::RightAlt, VirtualKey::Alt);
    default:
        return table.down[virtualKey];
    }
}

bool WentDown(int virtualKey)
{
    return InRange(virtualKey) && Table().wentDown[virtualKey];
}

void SetVirtualKeyHeld(int virtualKey, bool held)
{
    if (InRange(virtualKey))
        Table().virtualHold[virtualKey] = held;
}

void ClearPressEdges()
{
    Table().wentDown = {};
    MouseLButtonPop = false;
    MouseRButtonPop = false;
    MouseWheel = 0;
}

void PressKey(int virtualKey, bool repeat)
{
    if (!InRange(virtualKey) || virtualKey == 0)
        return;
    KeyTable& table = Table();
    if (!repeat && !table.down[virtualKey])
        table.wentDown[virtualKey] = true;
    table.down[virtualKey] = true;
}

void ReleaseKey(int virtualKey)
{
    if (InRange(virtualKey))
        Table().down[virtualKey] = false;
}

void ReleaseAllKeys()
{
    Table().down = {};
}

LeftButtonEvents TakeLeftButtonEvents()
{
    const LeftButtonEvents events = Table().left;
    Table().left = {};
    return events;
}

void NoteLeftButtonPress(int clicks)
{
    Table().left.wentDown = true;
    if (clicks >= 2)
        Table().left.doubleClicked = true;
}

void ResetKeyStateForTests()
{
    Table() = KeyTable{};
}

}  // namespace Core::Input
