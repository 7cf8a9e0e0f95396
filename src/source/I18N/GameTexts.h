#pragma once
// Game texts of the current UI language, one wide-text pointer per text;
// readers take the pointer at the time of use. English until a language
// pack sets them.

namespace I18N::Game {

extern const wchar_t* YouAreConnectedToTheServer;
/// Shown under the name of a whisper's addressee the server does not know.
extern const wchar_t* NoUsers;
/// World entry greeting, with the world's name.
extern const wchar_t* WelcomeTo;
/// A summoned monster's name: its monster name and its owner's name.
extern const wchar_t* SummonedMonsterOwner;
extern const wchar_t* ReconnectedAfterConnectionLost;
// Buff messages; the "%d" forms take the amount.
extern const wchar_t* TheAttackAndDefensePowerHaveIncreased;
extern const wchar_t* MaximumLifeHasBeenIncreasedOfD;
extern const wchar_t* MaximumManaHasIncreasedOfD;
extern const wchar_t* AttackPowerHasIncreasedOfD;
extern const wchar_t* DefenseHasIncreasedOfD;
extern const wchar_t* AttackSpeedHasIncreasedOfD;
extern const wchar_t* AGRecoverySpeedHasIncreasedOfD;
extern const wchar_t* DamageAndDefenseIncreasedWithABlessing;

}  // namespace I18N::Game
