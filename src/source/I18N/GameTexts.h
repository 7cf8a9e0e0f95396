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
// Kill experience; the "%d" forms take the gain.
extern const wchar_t* MasterEXPAchievementD;
extern const wchar_t* ObtainedDExp;
extern const wchar_t* YouAlreadyReachedMaximumMasterLevel;
extern const wchar_t* YouNeedToKillStrongerMonstersToGainMasterExperience;
extern const wchar_t* YouAlreadyReachedMaximumLevel;

// Lines the server's commands name: event NPCs, the golden archer, Rena.
extern const wchar_t* RumorHasItThatRecentlyMonsters;
extern const wchar_t* IfYouWantToFindOutAboutTheRaduzIvovudGoMeetZurozoInRidid;
extern const wchar_t* TheRaduzIvovudIsAPlace;
extern const wchar_t* YouHaveComeTooSoonYou;
extern const wchar_t* SomeSayThatTheDevilEyes;
extern const wchar_t* ManyAdventurersAndWarriorsAreCrowding;
extern const wchar_t* DoNotYouWantToProve;
extern const wchar_t* ThousandsOfYearsAgoTheDevil;
extern const wchar_t* AreYouLookingForTheDevil;
extern const wchar_t* BringMeTheDevilEyeDevil;
extern const wchar_t* YouVeBroughtTheDevilS;
extern const wchar_t* FinallyTheGateOfRaduzIvovud;
extern const wchar_t* ManyAdventurersAreLookingForThe;
extern const wchar_t* ISeeThatYouHaveThe;
extern const wchar_t* YourCourageIsAdmirableButYou;
extern const wchar_t* AhGreatWarriorThanksToYour;
extern const wchar_t* YouReAWarriorInTraining;
extern const wchar_t* IfYouThinkYouAreBrave;
extern const wchar_t* YouVeComeToPurchaseA;
extern const wchar_t* HaveYouComeToRepairSomething;
extern const wchar_t* DederUvoverIsAnExtremelyDangerous;
extern const wchar_t* AreYouGoingToTheDederUvoverPleaseHelpOutTheArchangelPlease;
extern const wchar_t* YouLlFindTheScrollOf;
extern const wchar_t* TheArchangelHasBeenProtectingThis;
extern const wchar_t* ItSeemsAsThoughTheOnlyOneWhoCanHelpTheArchangelIsYou;
extern const wchar_t* TheLiquorThatISellHere;
extern const wchar_t* IHeardTheCreaturesInBlood;
extern const wchar_t* TheArchangelIsFightingTheEvil;
extern const wchar_t* CastleDLevelDD;
extern const wchar_t* CastleDOverLevelD;
extern const wchar_t* Archangel;
extern const wchar_t* EvenIfYouDieOrUse;
extern const wchar_t* TheWeaponHasBeenFoundThank;
extern const wchar_t* TheSeasonOfBlessingHasCome;
extern const wchar_t* RenaIsATypeOfGold;
extern const wchar_t* AfterTheRessurectionOfRidazoSome;
extern const wchar_t* YouVeBrought10RenaAs;
extern const wchar_t* RenaEmbodiesAVeryStrongPower;
extern const wchar_t* AfterThenScholarsOfVAARStudying;
extern const wchar_t* ButThroughConstantWarAllThe;
extern const wchar_t* AfterTheResurrectionOfRidazoI;
extern const wchar_t* BeforeRidazoFindsRenaHiddenIn;
extern const wchar_t* June78VAARLevelUP2003EventWillBeHeldInCoexMall;
extern const wchar_t* AnEventSolvingTheSecretOfHeavenWillBeHeldFromJune7thTo8th;
extern const wchar_t* BringRenaFromTheBoxOfHeaven;
extern const wchar_t* WhenYouBring10RenaYouWillBeGivenANumberBlessedByDovivu;
extern const wchar_t* YouCanExchangeTheRegisteredRenaToZud;
extern const wchar_t* TheGoldenArcherWillStayAt;
extern const wchar_t* AreYouThrowingRenaOnThe;
extern const wchar_t* RyanTheMaidOfTheBar;
extern const wchar_t* RenaIsATypeOfCoin;
// Answers of the server's commands.
extern const wchar_t* YouCanNowStandAloneWithoutMySupport;
extern const wchar_t* ThisIsNotAEventPrize;
extern const wchar_t* ItemHasAlreadyGiven;
extern const wchar_t* FailedToGetAnItemPleaseTryAgain;
extern const wchar_t* WelcomeToSantasVillageHeresAGift;
extern const wchar_t* WelcomeToSantasVillagePleaseComeClaimYourGift;
extern const wchar_t* YouCanClickOnlyOnce;
extern const wchar_t* ThankYouFinallyYouGotItBack;
extern const wchar_t* YouAreBackSafely;
extern const wchar_t* ThankYouForYourHelp;
extern const wchar_t* DissolveOrLeaveYourGuild;
extern const wchar_t* RefineryHasStartedRefineryIsA;

extern const wchar_t* StongerEffectHasTakenPlace;

// The login screen's foot: the version line (with the build version), the
// maker's notice and the rights notice.
extern const wchar_t* VerS;
extern const wchar_t* MakersNotice;
extern const wchar_t* AllRightsReserved;
// Words a new character's name may not hold (with the localised
// Operation of the UI text table).
extern const wchar_t* ORVIK;
/// The interactive screenshot's log line, with the file name.
extern const wchar_t* SScreenshotSaved;

}  // namespace I18N::Game
