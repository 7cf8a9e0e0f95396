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
const wchar_t* MasterEXPAchievementD = L"Master EXP achievement %d";
const wchar_t* ObtainedDExp = L"Obtained %d Exp";
const wchar_t* YouAlreadyReachedMaximumMasterLevel = L"You already reached maximum master Level.";
const wchar_t* YouNeedToKillStrongerMonstersToGainMasterExperience =
    L"You need to kill stronger monsters to gain master experience.";
const wchar_t* YouAlreadyReachedMaximumLevel = L"You already reached maximum Level.";

const wchar_t* RumorHasItThatRecentlyMonsters = L"Rumor has it that recently monsters...";
const wchar_t* IfYouWantToFindOutAboutTheRaduzIvovudGoMeetZurozoInRidid = L"If you want to find out about the Raduz Ivovud go meet Zurozo in Ridid...";
const wchar_t* TheRaduzIvovudIsAPlace = L"The Raduz Ivovud is a place...";
const wchar_t* YouHaveComeTooSoonYou = L"You have come too soon you...";
const wchar_t* SomeSayThatTheDevilEyes = L"Some say that the devil eyes...";
const wchar_t* ManyAdventurersAndWarriorsAreCrowding = L"Many adventurers and warriors are crowding...";
const wchar_t* DoNotYouWantToProve = L"Do not you want to prove...";
const wchar_t* ThousandsOfYearsAgoTheDevil = L"Thousands of years ago the devil...";
const wchar_t* AreYouLookingForTheDevil = L"Are you looking for the devil...";
const wchar_t* BringMeTheDevilEyeDevil = L"Bring me the devil eye devil...";
const wchar_t* YouVeBroughtTheDevilS = L"You've brought the Devil's...";
const wchar_t* FinallyTheGateOfRaduzIvovud = L"Finally the gate of Raduz Ivovud...";
const wchar_t* ManyAdventurersAreLookingForThe = L"Many adventurers are looking for the...";
const wchar_t* ISeeThatYouHaveThe = L"I see that you have the...";
const wchar_t* YourCourageIsAdmirableButYou = L"Your courage is admirable but you...";
const wchar_t* AhGreatWarriorThanksToYour = L"Ah great warrior thanks to your...";
const wchar_t* YouReAWarriorInTraining = L"You're a warrior in training...";
const wchar_t* IfYouThinkYouAreBrave = L"If you think you are brave...";
const wchar_t* YouVeComeToPurchaseA = L"You've come to purchase a...";
const wchar_t* HaveYouComeToRepairSomething = L"Have you come to repair something...";
const wchar_t* DederUvoverIsAnExtremelyDangerous = L"Deder Uvover is an extremely dangerous...";
const wchar_t* AreYouGoingToTheDederUvoverPleaseHelpOutTheArchangelPlease = L"Are you going to the Deder Uvover please help out the Archangel please...";
const wchar_t* YouLlFindTheScrollOf = L"You'll find the scroll of...";
const wchar_t* TheArchangelHasBeenProtectingThis = L"The Archangel has been protecting this...";
const wchar_t* ItSeemsAsThoughTheOnlyOneWhoCanHelpTheArchangelIsYou = L"It seems as though the only one who can help the Archangel is you...";
const wchar_t* TheLiquorThatISellHere = L"The liquor that I sell here...";
const wchar_t* IHeardTheCreaturesInBlood = L"I heard the creatures in Blood...";
const wchar_t* TheArchangelIsFightingTheEvil = L"The Archangel is fighting the evil...";
const wchar_t* CastleDLevelDD = L"Castle %d: level %d to %d";
const wchar_t* CastleDOverLevelD = L"Castle %d: over level %d";
const wchar_t* Archangel = L"Archangel";
const wchar_t* EvenIfYouDieOrUse = L"Even if you die or use...";
const wchar_t* TheWeaponHasBeenFoundThank = L"The weapon has been found thank...";
const wchar_t* TheSeasonOfBlessingHasCome = L"The season of blessing has come...";
const wchar_t* RenaIsATypeOfGold = L"Rena is a type of gold...";
const wchar_t* AfterTheRessurectionOfRidazoSome = L"After the ressurection of Ridazo some...";
const wchar_t* YouVeBrought10RenaAs = L"You've brought 10 Rena as...";
const wchar_t* RenaEmbodiesAVeryStrongPower = L"Rena embodies a very strong power...";
const wchar_t* AfterThenScholarsOfVAARStudying = L"After then scholars of VAAR studying...";
const wchar_t* ButThroughConstantWarAllThe = L"But through constant war all the...";
const wchar_t* AfterTheResurrectionOfRidazoI = L"After the resurrection of Ridazo I...";
const wchar_t* BeforeRidazoFindsRenaHiddenIn = L"Before Ridazo finds Rena hidden in...";
const wchar_t* June78VAARLevelUP2003EventWillBeHeldInCoexMall = L"June 7-8, the VAAR Level UP 2003 event will be held in Coex Mall.";
const wchar_t* AnEventSolvingTheSecretOfHeavenWillBeHeldFromJune7thTo8th = L"An event solving the secret of Heaven will be held from June 7th to 8th.";
const wchar_t* BringRenaFromTheBoxOfHeaven = L"Bring Rena from the box of Heaven...";
const wchar_t* WhenYouBring10RenaYouWillBeGivenANumberBlessedByDovivu = L"When you bring 10 Rena you will be given a number blessed by Dovivu.";
const wchar_t* YouCanExchangeTheRegisteredRenaToZud = L"You can exchange the registered Rena to Zud...";
const wchar_t* TheGoldenArcherWillStayAt = L"The Golden Archer will stay at...";
const wchar_t* AreYouThrowingRenaOnThe = L"Are you throwing Rena on the...";
const wchar_t* RyanTheMaidOfTheBar = L"Ryan the maid of the bar...";
const wchar_t* RenaIsATypeOfCoin = L"Rena is a type of coin...";
const wchar_t* YouCanNowStandAloneWithoutMySupport = L"You can now stand alone without my support.";
const wchar_t* ThisIsNotAEventPrize = L"This is not a event prize.";
const wchar_t* ItemHasAlreadyGiven = L"Item has already given.";
const wchar_t* FailedToGetAnItemPleaseTryAgain = L"Failed to get an item. Please try again.";
const wchar_t* WelcomeToSantasVillageHeresAGift = L"Welcome to Santa's Village. Here's a gift for you. You will always find something to bring you a fortune here.";
const wchar_t* WelcomeToSantasVillagePleaseComeClaimYourGift = L"Welcome to Santa's Village. Please come claim your gift.";
const wchar_t* YouCanClickOnlyOnce = L"You can click only once.";
const wchar_t* ThankYouFinallyYouGotItBack = L"Thank you! Finally you got it back.";
const wchar_t* YouAreBackSafely = L"You are back safely.";
const wchar_t* ThankYouForYourHelp = L"Thank you for your help.";
const wchar_t* DissolveOrLeaveYourGuild = L"Dissolve or leave your guild";
const wchar_t* RefineryHasStartedRefineryIsA = L"Refinery has started. Refinery is a part of process to change the item to Refining Stone to be reinforced. Refined item will be disapper, make sure to check the item.";

const wchar_t* StongerEffectHasTakenPlace = L"Stonger effect has taken place.";

const wchar_t* VerS = L"Ver %ls";
const wchar_t* MakersNotice = L"Vaar Online client";
const wchar_t* AllRightsReserved = L"All rights reserved";
const wchar_t* ORVIK = L"ORVIK";
const wchar_t* SScreenshotSaved = L"%ls: Screenshot Saved";

}  // namespace I18N::Game
