#include "GameLogic/Siege/CrownSwitches.h"

#include <array>
#include <memory>

namespace {

constexpr int kFirstSwitchKey = 322;

std::unique_ptr<std::array<Switch_Info, 2>>& Records()
{
    static std::unique_ptr<std::array<Switch_Info, 2>> records;
    return records;
}

}  // namespace

void Check_Switch()
{
    if (!Records())
        Records() = std::make_unique<std::array<Switch_Info, 2>>();
}

void Delete_Switch()
{
    Records().reset();
}

Switch_Info* CrownSwitchRecord(int which)
{
    if (!Records() || (which != 0 && which != 1))
        return nullptr;
    return &(*Records())[static_cast<std::size_t>(which)];
}

int CrownSwitchOf(int key)
{
    return key == kFirstSwitchKey ? 0 : 1;
}

bool ClearCrownSwitchRecord(int which)
{
    Switch_Info* record = CrownSwitchRecord(which);
    if (record == nullptr)
        return false;
    *record = Switch_Info{};
    return true;
}
