#include "I18N/GameTexts.h"

namespace I18N::Game {

const wchar_t* YouAreConnectedToTheServer = L"You are connected to the server";
const wchar_t* NoUsers = L"No users";

const wchar_t* WelcomeTo = L"Welcome to %ls";
const wchar_t* SummonedMonsterOwner = L"%ls of %ls";
const wchar_t* ReconnectedAfterConnectionLost = L"Reconnected: the connection to the server was lost.";
const wchar_t* TheAttackAndDefensePowerHaveIncreased = L"The attack and defense power have increased.";
const wchar_t* MaximumLifeHasBeenIncreasedOfD = L"Maximum Life has been increased of %d.";
const wchar_t* MaximumManaHasIncreasedOfD = L"Maximum Mana has increased of %d.";
const wchar_t* AttackPowerHasIncreasedOfD = L"Attack power has increased of %d.";
const wchar_t* DefenseHasIncreasedOfD = L"Defense has increased of %d.";
const wchar_t* AttackSpeedHasIncreasedOfD = L"Attack speed has increased of %d.";
const wchar_t* AGRecoverySpeedHasIncreasedOfD = L"AG recovery speed has increased of %d.";
const wchar_t* DamageAndDefenseIncreasedWithABlessing = L"Damage and defense increased with a blessing.";

}  // namespace I18N::Game
