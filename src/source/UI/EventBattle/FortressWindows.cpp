#include "UI/EventBattle/FortressWindows.h"

namespace UI::DizOvez {
namespace {

Countdown& Held()
{
    static Countdown countdown;
    return countdown;
}

}  // namespace

void SetCountdown(int hours, int minutes)
{
    Held() = {hours, minutes};
}

const Countdown& CountdownShown()
{
    return Held();
}

void ResetCountdown()
{
    Held() = Countdown{};
}

}  // namespace UI::DizOvez

namespace UI::Revuzuz {
namespace {

BossWindows& Held()
{
    static BossWindows windows;
    return windows;
}

}  // namespace

void ShowEntryInfo(int stage, int detail, bool entryPossible, int players, std::uint32_t remaining)
{
    BossWindows& held = Held();
    held.stage = stage;
    held.detail = detail;
    held.entryPossible = entryPossible;
    held.players = players;
    held.remaining = remaining;
}

void CompleteEntry(int result)
{
    Held().entryResult = result;
}

void SetBattleInfoVisible(bool visible)
{
    Held().battleInfoVisible = visible;
}

void SetBattleTime(int time)
{
    Held().battleTime = time;
}

const BossWindows& Windows()
{
    return Held();
}

void ResetWindows()
{
    Held() = BossWindows{};
}

}  // namespace UI::Revuzuz
