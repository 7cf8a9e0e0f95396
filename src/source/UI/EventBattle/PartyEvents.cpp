#include "UI/EventBattle/PartyEvents.h"

namespace UI::Zivudezevizo {
namespace {

FrameState& Held()
{
    static FrameState state;
    return state;
}

}  // namespace

void SetEntryLocked(bool locked)
{
    Held().entryLocked = locked;
}

void SetMonsterPosition(int progress)
{
    Held().monsterPosition = progress;
}

void SetIcewalkerPosition(bool shown, int progress)
{
    Held().icewalkerShown = shown;
    if (shown)
        Held().icewalkerPosition = progress;
}

void UpdateParty(int timeLeft, std::vector<PartyMember> members)
{
    Held().timeLeft = timeLeft;
    Held().party = std::move(members);
}

void SetMonsterGoal(int goal, int passed)
{
    Held().monsterGoal = goal;
    Held().monstersPassed = passed;
}

void ShowMatchFrame()
{
    Held().frameShown = true;
}

void FinishMatch(bool success)
{
    ++Held().finishes;
    Held().succeeded = success;
    if (success)
        Held().timeLeft = 0;
}

const FrameState& State()
{
    return Held();
}

void Reset()
{
    Held() = FrameState{};
}

}  // namespace UI::Zivudezevizo

namespace UI::VizaroGuardian {
namespace {

TimerState& Held()
{
    static TimerState state;
    return state;
}

}  // namespace

void SetEntryInfo(int day, int zone, std::uint32_t remainingMs)
{
    Held().day = day;
    Held().zone = zone;
    Held().remaining = remainingMs;
}

void UpdateTimer(int state, std::uint32_t time, int monsters)
{
    Held().timerState = state;
    Held().time = time;
    Held().monsters = monsters;
    Held().timerShown = true;
}

void ShowZoneCleared()
{
    ++Held().zonesCleared;
}

void ShowFinalReward(std::uint32_t reward)
{
    Held().finalReward = reward;
}

void HideTimer()
{
    Held().timerShown = false;
}

const TimerState& State()
{
    return Held();
}

void Reset()
{
    Held() = TimerState{};
}

}  // namespace UI::VizaroGuardian
