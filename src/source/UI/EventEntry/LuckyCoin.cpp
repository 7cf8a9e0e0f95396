#include "UI/EventEntry/LuckyCoin.h"

namespace UI::LuckyCoin {

LuckyCoinState& State()
{
    static LuckyCoinState state;
    return state;
}

void ResetState()
{
    State() = LuckyCoinState{};
}

void SetRegistrationCount(int count)
{
    State().registrationCount = count;
}

void UnlockRegistration()
{
    State().registrationLocked = false;
}

void UnlockExchange()
{
    State().exchangeLocked = false;
}

}  // namespace UI::LuckyCoin
