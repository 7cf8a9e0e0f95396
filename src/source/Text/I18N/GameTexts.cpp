#include "Text/I18N/GameTexts.h"

// clang-format off
namespace I18N::Game {
namespace English {

constexpr const wchar_t* ABattleSoccerHasStartedWithSGuild = L"A Battle Soccer has started with %ls guild.";
constexpr const wchar_t* AGDD = L"A G: %d / %d";
constexpr const wchar_t* AGI = L"AGI";
constexpr const wchar_t* AGuildWarAgainstSGuildHasStarted = L"A Guild War against %ls guild has started!";
constexpr const wchar_t* AOEDamageDarkSideD = L"AOE Damage (Dark Side): %d%%";
constexpr const wchar_t* APartyWithThem = L"a party with them.";
constexpr const wchar_t* APlaceOfExile = L"A place of exile";
constexpr const wchar_t* ATKDmg = L"ATK Dmg";
constexpr const wchar_t* AboutRefinery = L"About refinery";
constexpr const wchar_t* AbsorbDAdditionalDamage = L"Absorb %d%% additional damage";
constexpr const wchar_t* AbsorbDamageWithTheProtectionShield = L"Absorb damage with the protection shield.";
constexpr const wchar_t* Account = L"Account";
constexpr const wchar_t* AccountLoggedInElsewhere = L"Your account was logged in from another place.";
constexpr const wchar_t* AchievedKillPoint = L"Achieved Kill Point";
constexpr const wchar_t* AcquiringTaxRateInformationHasFailed = L"Acquiring tax rate information has failed";
constexpr const wchar_t* ActivationSkill = L"Activation Skill";
constexpr const wchar_t* ActivationSkill1 = L"Activation Skill 1";
constexpr const wchar_t* ActivationSkill2 = L"Activation Skill 2";
constexpr const wchar_t* Add = L"Add";
constexpr const wchar_t* Add380ItemOption = L"Add 380 item option";
constexpr const wchar_t* AddExtraItem = L"Add Extra Item";
constexpr const wchar_t* AddFriend = L"Add Friend";
constexpr const wchar_t* AdditionalCurseSpellD = L"Additional Curse Spell +%d";
constexpr const wchar_t* AdditionalDefenseD = L"Additional defense +%d";
constexpr const wchar_t* AdditionalDefenseRateD = L"Additional defense rate +%d";
constexpr const wchar_t* AdditionalDmgD = L"Additional Dmg +%d";
constexpr const wchar_t* AdditionalWizardryDmgD = L"Additional Wizardry Dmg +%d";
constexpr const wchar_t* AdjustTaxRate = L"Adjust tax rate";
constexpr const wchar_t* AdvanceToTheTempleAfterDSeconds = L"Advance to the temple after %d seconds.";
constexpr const wchar_t* AfterDMinutesYouMayEnterS = L"After %d minutes you may enter %ls.";
constexpr const wchar_t* AfterSelectingAColorWith = L"After selecting a color with";
constexpr const wchar_t* Agility = L"Agility";
constexpr const wchar_t* AllNPCsInDizovezHaveBeenDeleted = L"All NPCs in Dizovez have been deleted.";
constexpr const wchar_t* AllTheItemsAndZudInTheGuildVaultWillDisappear = L"All the items and zud in the guild vault will disappear";
constexpr const wchar_t* Alliance = L"Alliance";
constexpr const wchar_t* AllianceFunctionWillBeRestrictedDueToTheCastleSiege = L"Alliance function will be restricted due to the Castle Siege.";
constexpr const wchar_t* AllianceGuild = L"Alliance guild.";
constexpr const wchar_t* AllianceMasterCanTDisbandTheGuild = L"Alliance master can't disband the guild.";
constexpr const wchar_t* AllianceMasterCanTWithdrawTheGuild = L"Alliance master can't withdraw the guild.";
constexpr const wchar_t* AllianceOppositeAllianceShould = L"alliance, opposite alliance should";
constexpr const wchar_t* AllowedThemToReachThePointLine = L"allowed them to reach the point line.";
constexpr const wchar_t* AlphabetOAndNumber0AndAlphabetIAndNumber1 = L"Alphabet O and number 0, and Alphabet I and number 1";
constexpr const wchar_t* AlreadyExists = L"Already exists.";
constexpr const wchar_t* AlreadyRegisteredInCastleSiege = L"Already registered in Castle Siege.";
constexpr const wchar_t* AlsoTheGuildRankingInformationWillDisappear = L"Also the guild ranking information will disappear.";
constexpr const wchar_t* AltItemsSelectItemsInPrimaryOrder = L"Alt+items: Select items in primary order";
constexpr const wchar_t* AltShowDroppedItems = L"Alt: Show dropped items";
constexpr const wchar_t* AlthoughWeHaveLostThisBattle = L"Although we have lost this battle, we will continue on until the allies win!";
constexpr const wchar_t* AlwaysShowNames = L"Always show names";
constexpr const wchar_t* AnExpensiveItem = L"An expensive item!";
constexpr const wchar_t* AnItemUsableForThePlayerCharacterSClass = L"An item usable for the player character's class";
constexpr const wchar_t* AndCanBeUsed = L"and can be used";
constexpr const wchar_t* AndEtc = L"and etc.";
constexpr const wchar_t* AndExchangeThemForItems = L"and exchange them for items.";
constexpr const wchar_t* AndStayPositiveAtAllTimes = L"and stay positive at all times!";
constexpr const wchar_t* AndYouCanCreate = L"and you can create";
constexpr const wchar_t* AndYouCanJoinTheGuild = L"and you can join the guild.";
constexpr const wchar_t* AngerD = L"Anger: %d";
constexpr const wchar_t* AnotherCharacterIsRegisteringTheOfficialSeal = L"Another character is registering the official seal";
constexpr const wchar_t* Application = L"Application";
constexpr const wchar_t* Apply = L"Apply";
constexpr const wchar_t* Apply1568 = L"Apply?";
constexpr const wchar_t* AppointAsABattleMaster = L"Appoint as a battle master";
constexpr const wchar_t* AppointAsAssistantGuildMaster = L"Appoint as assistant guild master";
constexpr const wchar_t* Appointed = L"Appointed";
constexpr const wchar_t* ApprovalFromTheLordOfACastleIsRequired = L"Approval from the lord of a castle is required";
constexpr const wchar_t* Approve = L"Approve?";
constexpr const wchar_t* AreAllowedToEnter = L"are allowed to enter.";
constexpr const wchar_t* AreYouSureToCombineSXD = L"Are you sure to combine %ls x %d?";
constexpr const wchar_t* AreYouSureToDisbandSD = L"Are you sure to disband %ls %d?";
constexpr const wchar_t* AreYouSureYouWantToDeleteTheLetter = L"Are you sure you want to delete the letter?";
constexpr const wchar_t* AreYouSureYouWantToSellIt = L"Are you sure you want to sell it?";
constexpr const wchar_t* Arena = L"Arena";
constexpr const wchar_t* ArrowsDD = L"Arrows: %d (%d)";
constexpr const wchar_t* Assembly = L"Assembly";
constexpr const wchar_t* AssemblyPredictionS = L"Assembly prediction: %ls";
constexpr const wchar_t* AssistM = L"Assist. M.";
constexpr const wchar_t* AtTheMarket = L"at the market.";
constexpr const wchar_t* Attack = L"Attack";
constexpr const wchar_t* AttackRateD = L"Attack rate: %d";
constexpr const wchar_t* AttackRateDD = L"Attack rate: %d (+%d)";
constexpr const wchar_t* AttackSpeedD = L"Attack speed: %d";
constexpr const wchar_t* AttackTarget = L"Attack target";
constexpr const wchar_t* AttackTogether = L"Attack Together";
constexpr const wchar_t* AttackWithOwner = L"Attack with owner";
constexpr const wchar_t* Audio = L"Audio";
constexpr const wchar_t* AutoAcceptFriend = L"Auto accept - Friend";
constexpr const wchar_t* AutoAcceptGuildMember = L"Auto accept - Guild Member";
constexpr const wchar_t* AutoAttack = L"Auto Attack";
constexpr const wchar_t* AutoHeal = L"Auto Heal";
constexpr const wchar_t* AutoPotion = L"Auto Potion";
constexpr const wchar_t* AutoPotionEnabled = L"Enabled";
constexpr const wchar_t* AutoPotionSave = L"Save";
constexpr const wchar_t* AutoPotionTitle = L"Auto Potion";
constexpr const wchar_t* AutoPotionUseAt = L"Use a potion at %d%% of life";
constexpr const wchar_t* AutoRecovery = L"Auto Recovery";
constexpr const wchar_t* AutoResetTitle = L"Auto Reset";
constexpr const wchar_t* AutomaticAttack = L"Automatic Attack";
constexpr const wchar_t* AutomaticHPRecoveryD = L"Automatic HP recovery %d%%";
constexpr const wchar_t* AvailableForPurchase = L"available for purchase.";
constexpr const wchar_t* Back = L"Back";
constexpr const wchar_t* BaseAttributes = L"Base Attributes";
constexpr const wchar_t* BasicAction = L"Basic action";
constexpr const wchar_t* BasicAttackFallback = L"Basic Attack Fallback";
constexpr const wchar_t* BasicSkill = L"Basic Skill";
constexpr const wchar_t* Battle2987 = L"(Battle)";
constexpr const wchar_t* BattleBeginsInDSeconds = L"Battle begins in %d seconds.";
constexpr const wchar_t* BattleHasAlreadyCommencedYouCannotEnter = L"Battle has already commenced. You cannot enter.";
constexpr const wchar_t* BattleM = L"Battle M.";
constexpr const wchar_t* BattleZone = L"Battle Zone";
constexpr const wchar_t* BeCarefulItMightBeBeneficialToTheEnemy = L"Be careful! It might be beneficial to the enemy";
constexpr const wchar_t* BeCautiousOfTheFactThat = L"Be cautious of the fact that the mobility slows down while carrying the sacred items.";
constexpr const wchar_t* BeTheMainAllianceForCreating = L"be the main alliance for creating";
constexpr const wchar_t* BeastUppercutManaD = L"Beast Uppercut (Mana: %d)";
constexpr const wchar_t* BeepSoundForWhispering = L"Beep sound for whispering";
constexpr const wchar_t* BeforeTheTargetSDefense = L"before the target's defense";
constexpr const wchar_t* BlessingD = L"Blessing: %d";
constexpr const wchar_t* BoltsDD = L"Bolts: %d (%d)";
constexpr const wchar_t* BorderlessFullscreen = L"Borderless fullscreen";
constexpr const wchar_t* BossDamageYouS = L"You %ls";
constexpr const wchar_t* BoughtItemsUsedOrTakenOutOfStorageCannotBeReturned = L"Bought items used or taken out of storage cannot be returned.";
constexpr const wchar_t* BraveryD = L"Bravery: %d";
constexpr const wchar_t* Bridge = L"Bridge";
constexpr const wchar_t* BringTheDevilSInvitationToEnter = L"Bring the Devil's invitation to enter.";
constexpr const wchar_t* BuffDuration = L"Buff Duration";
constexpr const wchar_t* BuffDurationForAllPartyMembers = L"Buff Duration for All Party Members";
constexpr const wchar_t* BuffItemUseConfirmation = L"Buff Item Use Confirmation";
constexpr const wchar_t* BuffSupport = L"Buff Support";
constexpr const wchar_t* ButtonInCommandWindow = L"button in command window.";
constexpr const wchar_t* ByRefiningTheLuckyItem = L"by refining the Lucky Item.";
constexpr const wchar_t* CCharacterInfo = L"C : Character Info";
constexpr const wchar_t* Camp = L"Camp";
constexpr const wchar_t* CanAdjustTheTaxRate = L"can adjust the tax rate.";
constexpr const wchar_t* CanBeEquippedByS = L"Can be equipped by %ls";
constexpr const wchar_t* CanCommandToOpenOrClose = L"Can command to open or close";
constexpr const wchar_t* CanCreateLostMap = L"Can create lost map.";
constexpr const wchar_t* CanNoLongerBeAppointed = L"Can no longer be appointed";
constexpr const wchar_t* CanTBeDismantled = L"Can't be dismantled.";
constexpr const wchar_t* CanTBeUsedInTheSafeZone = L"Can't be used in the safe zone";
constexpr const wchar_t* CanTWearItem = L"Can't wear item.";
constexpr const wchar_t* Cancel = L"Cancel";
constexpr const wchar_t* CancelSkillQuestion = L"Would you like to cancel %ls?";
constexpr const wchar_t* Cancelled = L"Cancelled";
constexpr const wchar_t* CannotBeDecreasedUnderTheDefaultStatValue = L"Cannot be decreased under the default stat value.";
constexpr const wchar_t* CannotBeSold = L"Cannot be sold.";
constexpr const wchar_t* CannotBeTraded = L"Cannot be traded.";
constexpr const wchar_t* CannotUse = L"Cannot Use";
constexpr const wchar_t* CannotUseSymbols = L"Cannot use symbols.";
constexpr const wchar_t* CapacityExceeded = L"Capacity Exceeded";
constexpr const wchar_t* CashQrBalance = L"Your balance: %ls Cash Points";
constexpr const wchar_t* CashQrCancelOrder = L"Cancel order";
constexpr const wchar_t* CashQrCancelled = L"The order was cancelled.";
constexpr const wchar_t* CashQrCreating = L"Creating your order...";
constexpr const wchar_t* CashQrExpired = L"This QR code expired. Pick a pack again to get a new one.";
constexpr const wchar_t* CashQrExpiresIn = L"Expires in %ls";
constexpr const wchar_t* CashQrFailed = L"The payment could not be completed.";
constexpr const wchar_t* CashQrHeading = L"Buy Cash Points with Mercado Pago";
constexpr const wchar_t* CashQrLoading = L"Loading packs...";
constexpr const wchar_t* CashQrNoPacks = L"There are no packs for sale right now.";
constexpr const wchar_t* CashQrPaid = L"Payment received: +%ls Cash Points";
constexpr const wchar_t* CashQrPickHint = L"Pick a pack, then scan its QR code with your phone camera.";
constexpr const wchar_t* CashQrPoints = L"%ls Cash Points";
constexpr const wchar_t* CashQrProviderError = L"Mercado Pago did not answer. Try again.";
constexpr const wchar_t* CashQrScan = L"Scan this code with your phone camera to pay with Mercado Pago (card or account)";
constexpr const wchar_t* CashQrSection = L"Buy Cash Points";
constexpr const wchar_t* CashQrTooMany = L"Too many orders. Try again in a while.";
constexpr const wchar_t* CashQrUnavailable = L"Payments are not available right now";
constexpr const wchar_t* CashQrUnknownPack = L"That pack is no longer for sale.";
constexpr const wchar_t* CastleGate = L"Castle Gate";
constexpr const wchar_t* CastleGate1 = L"Castle Gate 1";
constexpr const wchar_t* CastleGate2 = L"Castle Gate 2";
constexpr const wchar_t* CastleGate3 = L"Castle Gate 3";
constexpr const wchar_t* CastleGateSwitch = L"Castle Gate Switch";
constexpr const wchar_t* CastleGuildIsDisappeared = L"Castle guild is disappeared";
constexpr const wchar_t* CastleInformationFailed = L"Castle information failed";
constexpr const wchar_t* CastleNoDMasterLevel = L"Castle no. %d (Master Level)";
constexpr const wchar_t* CastleSiegeRegistrationIsSuccessful = L"Castle Siege registration is successful";
constexpr const wchar_t* CeaseAttack = L"Cease Attack";
constexpr const wchar_t* Changed = L"Changed";
constexpr const wchar_t* ChangingTaxRateInformationHasFailed = L"Changing tax rate information has failed";
constexpr const wchar_t* Chaos = L"Chaos";
constexpr const wchar_t* ChaosCardCombination = L"Chaos card combination";
constexpr const wchar_t* ChaosCombinationHasFailed = L"Chaos combination has failed";
constexpr const wchar_t* ChaosCombinationHasSucceeded = L"Chaos combination has succeeded";
constexpr const wchar_t* ChaosCombinationVerizaDD = L"Chaos combination Vovevo: %d(%d)%%";
constexpr const wchar_t* ChaosCombinationVerizaTaxRateD = L"Chaos combination Vovevo tax rate %d%%";
constexpr const wchar_t* ChaosD = L"Chaos: %d";
constexpr const wchar_t* ChaosDragonAxeChaosLightningStaff = L"Chaos Dragon Axe, Chaos Lightning Staff";
constexpr const wchar_t* ChaosNatureBow = L"Chaos Nature Bow";
constexpr const wchar_t* ChaosWeaponCombination = L"Chaos Weapon Combination";
constexpr const wchar_t* Character = L"Character";
constexpr const wchar_t* CharacterC = L"Character (C)";
constexpr const wchar_t* CharacterD = L"Character: %d";
constexpr const wchar_t* CharacterLevelAboveDCannotBeDeleted = L"Character level above %d cannot be deleted.";
constexpr const wchar_t* CharacterS = L"Character '%ls'";
constexpr const wchar_t* CharacterWasDeletedSuccessfully = L"Character was deleted successfully.";
constexpr const wchar_t* CharismaticCharacterThatCanCommandThe = L"Charismatic character that can command the troops and handle the Dark spirit and Dark horse.";
constexpr const wchar_t* Chat = L"Chat";
constexpr const wchar_t* ChatCommandsAddFavourite = L"Add to favourites";
constexpr const wchar_t* ChatCommandsBack = L"Back";
constexpr const wchar_t* ChatCommandsExecute = L"Execute";
constexpr const wchar_t* ChatCommandsFillRequired = L"Please enter the required values first.";
constexpr const wchar_t* ChatCommandsNoTemplates = L"No templates saved yet.";
constexpr const wchar_t* ChatCommandsNotSupported = L"This server does not offer a command list.";
constexpr const wchar_t* ChatCommandsOwnValue = L"mine";
constexpr const wchar_t* ChatCommandsRemoveFavourite = L"Remove from favourites";
constexpr const wchar_t* ChatCommandsSaveTemplate = L"Save as template";
constexpr const wchar_t* ChatCommandsTemplates = L"Templates";
constexpr const wchar_t* ChatCommandsTitle = L"Commands";
constexpr const wchar_t* ChatCommandsUnknownCommand = L"This command is not available anymore.";
constexpr const wchar_t* ChatCommandsValueOutOfRange = L"Please correct the values marked in red first.";
constexpr const wchar_t* ChatDisplayOnOffF2 = L"Chat display On/Off (F2)";
constexpr const wchar_t* ChatRoomIsFull = L"Chat room is full.";
constexpr const wchar_t* ChatWindowBackgroundOnOffF5 = L"Chat window background On/Off (F5)";
constexpr const wchar_t* ChattingInstructions = L"Chatting Instructions";
constexpr const wchar_t* CheckTheItemPlease = L"Check the item please";
constexpr const wchar_t* CheckingServerAvailability = L"Checking server availability";
constexpr const wchar_t* Choose = L"Choose.";
constexpr const wchar_t* ChooseANumberButtonToCombine = L"Choose a 'number' button to combine.";
constexpr const wchar_t* ChractersOverLevel6CanJoinAGuild = L"Chracters over level 6 can join a guild.";
constexpr const wchar_t* Class = L"Class";
constexpr const wchar_t* ClickOnTheButtonToReinitializeAllStatPoints = L"Click on the button to reinitialize all stat points.";
constexpr const wchar_t* ClickOnTheStorageOfThe = L"Click on the storage of the sacred item from the start location; and you will gain the points accordingly.";
constexpr const wchar_t* Close388 = L"Close";
constexpr const wchar_t* CloseIV = L"Close (I,V)";
constexpr const wchar_t* CloseInventoryAfterMovingYourItemsInTheInventory = L"Close inventory after moving your items in the inventory.";
constexpr const wchar_t* ClosePartyWindowP = L"Close Party Window (P)";
constexpr const wchar_t* ClosePersonalStoreS = L"Close personal store(S)";
constexpr const wchar_t* CloseS = L"Close (%ls)";
constexpr const wchar_t* Closed = L"Closed";
constexpr const wchar_t* Colosseum = L"Colosseum";
constexpr const wchar_t* ColosseumD = L"Colosseum # %d";
constexpr const wchar_t* CombinationCostDZud = L"Combination cost: %d zud";
constexpr const wchar_t* CombineDDZudIsRequired = L"Combine %d (%d zud is required)";
constexpr const wchar_t* Combining = L"Combining";
constexpr const wchar_t* Combo = L"Combo";
constexpr const wchar_t* Command = L"Command";
constexpr const wchar_t* CommandD = L"Command (D)";
constexpr const wchar_t* CommandInspect = L"Inspect";
constexpr const wchar_t* CommandWindow = L"Command Window";
constexpr const wchar_t* Commoner = L"Commoner";
constexpr const wchar_t* CompleteRecoverOfManaInDRate = L"Complete recover of Mana in %d%% rate";
constexpr const wchar_t* CompleteRecoveryOfLifeInDRate = L"Complete recovery of life in %d%% rate";
constexpr const wchar_t* ComplexCharacterThatHasACharacteristics = L"Complex character that has a characteristics of the Rovu zadar and Zize rezoru. Master in a close-range combat and can command spells freely.";
constexpr const wchar_t* Con = L"Con";
constexpr const wchar_t* Confirm = L"Confirm";
constexpr const wchar_t* Congratulations = L"Congratulations!";
constexpr const wchar_t* Connect = L"Connect";
constexpr const wchar_t* ConnectingToTheServer = L"Connecting to the server";
constexpr const wchar_t* ConnectionClosedDueTo3FailedAttempts = L"Connection closed due to 3 failed attempts.";
constexpr const wchar_t* ConnectionError = L"Connection error";
constexpr const wchar_t* ConnectionErrorReopeningFriendWindowToReconnect = L"Connection Error: Reopening Friend window to reconnect.";
constexpr const wchar_t* ConnectionLost = L"Connection lost";
constexpr const wchar_t* ConquerD = L"Conquer: %d";
constexpr const wchar_t* ContractCanTBeMadeWhenYouAreOnAMount = L"Contract can't be made when you are on a mount.";
constexpr const wchar_t* ConversationIsOver = L"Conversation is over";
constexpr const wchar_t* CorrespondingItemIsInappropriate = L"Corresponding item is inappropriate.";
constexpr const wchar_t* Cost = L"Cost";
constexpr const wchar_t* CouldnTDelete = L"Couldn't delete.";
constexpr const wchar_t* CouldnTDeleteLetter = L"Couldn't delete letter.";
constexpr const wchar_t* Create = L"Create";
constexpr const wchar_t* CreateGuild = L"Create guild";
constexpr const wchar_t* CreatingAPartyHasFailed = L"Creating a party has failed.";
constexpr const wchar_t* CriticalDamage = L"Critical damage";
constexpr const wchar_t* CriticalDamageFromABuffLsD = L"%ls: +%d";
constexpr const wchar_t* CriticalDamageFromHarmonyOptionsD = L"Harmony options: +%d";
constexpr const wchar_t* CriticalDamageFromSetOptionsD = L"Set options: +%d";
constexpr const wchar_t* CriticalDamageFromSocketOptionsD = L"Socket options: +%d";
constexpr const wchar_t* CriticalDamageRate = L"Critical damage rate";
constexpr const wchar_t* CriticalDamageRateD = L"Critical damage rate: %d%%";
constexpr const wchar_t* CriticalDamageRateDD = L"Critical damage rate: %d%% (+%d%%)";
constexpr const wchar_t* CriticalDamageTotalD = L"Total: +%d";
constexpr const wchar_t* CriticalHitD = L"Critical hit: %d";
constexpr const wchar_t* CrownSwitchD = L"Crown switch %d";
constexpr const wchar_t* CrownSwitchHasBeenActivated = L"Crown Switch has been activated!";
constexpr const wchar_t* CrownSwitchHasBeenReleased = L"Crown Switch has been released!";
constexpr const wchar_t* CtrlClickPvPModeAttackOtherPlayers = L"Ctrl+Click: PvP mode, attack other players";
constexpr const wchar_t* CtrlNumSetHotKeysForSkills = L"Ctrl+Num: Set hot keys for skills";
constexpr const wchar_t* CurrentMembersD = L"Current members: %d";
constexpr const wchar_t* Curse = L"Curse";
constexpr const wchar_t* CurseSpellDD1694 = L" Curse Spell: %d ~ %d";
constexpr const wchar_t* CurseSpellDDD = L" Curse Spell: %d ~ %d(+%d)";
constexpr const wchar_t* CycloneCuttingSkillManaD = L"Cyclone Cutting skill (Mana:%d)";
constexpr const wchar_t* DD = L"%d / %d";
constexpr const wchar_t* DD1907 = L"[+]:%d%%|[-]:%d%%";
constexpr const wchar_t* DEF = L"DEF";
constexpr const wchar_t* DEFRate = L"DEF rate";
constexpr const wchar_t* DGuardianJewelAndDZudAreRequired = L"%d Guardian jewel and %d zud are required.";
constexpr const wchar_t* DIsLackingToCreateLostMap = L"%d is lacking to create lost map.";
constexpr const wchar_t* DLettersAreSavedInYourMailboxMaxD = L"%d letters are saved in your mailbox (Max: %d)";
constexpr const wchar_t* DPD = L"DP : %d";
constexpr const wchar_t* DPD1564 = L"DP +%d";
constexpr const wchar_t* DSecondsLeftToEliminateIceWalker = L"%d seconds left to eliminate Ice Walker.";
constexpr const wchar_t* DSecondsLeftUntilTheEndOfZivudezevizo = L"%d seconds left until the end of Zivudezevizo.";
constexpr const wchar_t* DURD = L"DUR +%d";
constexpr const wchar_t* DURDD = L"DUR : %d/%d";
constexpr const wchar_t* DZudIsRequired = L"%d zud is required.";
constexpr const wchar_t* DZudSHaveBeenSpentInImplementingOfficialVAARHelper = L"%d zud(s) have been spent in implementing Official VAAR Helper";
constexpr const wchar_t* Damage = L"Damage";
constexpr const wchar_t* DamageDecrease4 = L"Damage Decrease +4%%";
constexpr const wchar_t* DarkHorse = L"Dark horse";
constexpr const wchar_t* DateRcvd = L" Date Rcvd.";
constexpr const wchar_t* Day = L"Day";
constexpr const wchar_t* Decrease = L"Decrease";
constexpr const wchar_t* DederUvover = L"Deder Uvover";
constexpr const wchar_t* DederUvoverPointD = L"Deder Uvover Point: %d";
constexpr const wchar_t* DederUvoverQuestCompleted = L"Congratulations! You have successfully completed the Deder Uvover Quest!";
constexpr const wchar_t* DederUvoverQuestFailed = L"Unfortunately, you have failed to complete the Deder Uvover Quest.";
constexpr const wchar_t* DefaultFont = L"Default";
constexpr const wchar_t* DefendSkillManaD = L"Defend skill (Mana:%d)";
constexpr const wchar_t* DefenseSuccessRate10 = L"Defense success rate +10%%";
constexpr const wchar_t* Delay = L"Delay";
constexpr const wchar_t* Delete = L"Delete";
constexpr const wchar_t* DeleteFriend = L"Delete Friend";
constexpr const wchar_t* Delgado = L"Delgado";
constexpr const wchar_t* Deposit = L"Deposit";
constexpr const wchar_t* DesiredAttackingLocation = L"Desired attacking location";
constexpr const wchar_t* Destruction = L"Destruction";
constexpr const wchar_t* DestructionD = L"Destruction: %d";
constexpr const wchar_t* DeterminationD = L"Determination: %d";
constexpr const wchar_t* DezeRovaza = L"Deze Rovaza";
constexpr const wchar_t* DezeVidara = L"Deze Vidara";
constexpr const wchar_t* DirazMarket = L"Zorod Avarad";
constexpr const wchar_t* Dirova = L"Dirova";
constexpr const wchar_t* Disband = L"Disband";
constexpr const wchar_t* DisbandAlliance = L"Disband alliance";
constexpr const wchar_t* DisbandGuildAlliance = L"Disband guild alliance";
constexpr const wchar_t* DisbandOfAllianceGuildOrRequest = L"Disband of alliance (guild) or request for alliance is not allowed during the siege period";
constexpr const wchar_t* DismantleJewel = L"Dismantle jewel";
constexpr const wchar_t* Display = L"Display";
constexpr const wchar_t* DisplayMode = L"Display mode";
constexpr const wchar_t* DisplayModeTooltip = L"Borderless fullscreen covers the screen at the desktop resolution\nand switches to other windows at once.\nFullscreen changes the monitor to the chosen resolution.";
constexpr const wchar_t* DisqualifiedForTheContractRequirement = L"Disqualified for the contract requirement.";
constexpr const wchar_t* Dissolve = L"Dissolve";
constexpr const wchar_t* DissolvingCostDZud = L"Dissolving cost: %d zud";
constexpr const wchar_t* DivineDamageRoarSlasherD = L"Divine Damage (Roar, Slasher): %d%%";
constexpr const wchar_t* DizovezFortress = L"Dizovez Fortress";
constexpr const wchar_t* DoNotBelieveAnythingYouSeeInThere = L"Do not believe anything you see in there.";
constexpr const wchar_t* DoYouReallyWishToDeleteThisFriend = L"Do you really wish to delete this friend?";
constexpr const wchar_t* DoYouWantToAppoint = L"Do you want to appoint?";
constexpr const wchar_t* DoYouWantToCombineYourItems = L"Do you want to combine your items?";
constexpr const wchar_t* DoYouWantToExchange = L"Do you want to exchange?";
constexpr const wchar_t* DoYouWantToGiftTheFollowingItemS = L"Do you want to gift the following item(s)?";
constexpr const wchar_t* DoYouWantToUseTheFruit = L"Do you want to use the fruit?";
constexpr const wchar_t* DoYouWishToBeTheGuildMaster = L"Do you wish to be the guild master?";
constexpr const wchar_t* DoYouWishToBuyTheFollowingItemS = L"Do you wish to buy the following item(s)?";
constexpr const wchar_t* DoYouWishToGoToTheDoveruduZavode = L"Do you wish to go to the Zaredari Vidivi?";
constexpr const wchar_t* DoYouWishToUseS = L"Do you wish to use %ls?##*With the exception of seals and scrolls, all items will be transferred to your Inventory.##Items removed from storage or gift inventory cannot be recovered or returned.";
constexpr const wchar_t* DoorkeeperTitus = L"Zaridavavu Virad";
constexpr const wchar_t* DoveruduZavode = L"Zaredari Vidivi";
constexpr const wchar_t* Dovezez = L"Dovezez";
constexpr const wchar_t* Dovivu = L"Dovivu";
constexpr const wchar_t* DozaviElf = L"Dozavi Elf";
constexpr const wchar_t* DrainLife = L"Drain Life";
constexpr const wchar_t* Dude = L"Dude";
constexpr const wchar_t* DudeChatOnOff = L"Dude Chat On/Off";
constexpr const wchar_t* DudeDescription = L"Dude Description";
constexpr const wchar_t* DudeInfoB = L"Dude Info (B)";
constexpr const wchar_t* DudeInfoWindow = L"Dude Info Window";
constexpr const wchar_t* DudeRanking = L"Dude Ranking";
constexpr const wchar_t* DudeRankingRewardsAreGivenOut = L"Dude ranking rewards are given out with the patch in the first week of each month.";
constexpr const wchar_t* DudeRankingRewardsCanBeClaimed = L"Dude ranking rewards can be claimed from the dude steward NPC.## Dude rewards will automatically disappear if not claimed within a week.";
constexpr const wchar_t* Duel = L"Duel";
constexpr const wchar_t* DuelFinished = L"Duel Finished";
constexpr const wchar_t* DuelingIsNotPossibleInThisArea = L"Dueling is not possible in this area.";
constexpr const wchar_t* Dungeon = L"Dungeon";
constexpr const wchar_t* DurabilityDD = L"Durability: [%d/%d]";
constexpr const wchar_t* Duration = L"Duration";
constexpr const wchar_t* DurationPeriodS = L"Duration period: %ls";
constexpr const wchar_t* DurationS = L"Duration: %ls";
constexpr const wchar_t* DuringTrucePeriod = L"during Truce Period.";
constexpr const wchar_t* E6PlayerModels = L"E6 player models";
constexpr const wchar_t* E6PlayerModelsTooltip = L"On: original E6 models. Off: improved models. Restart the game to apply.";
constexpr const wchar_t* ENG = L"ENG";
constexpr const wchar_t* EUseAntidote = L"E : Use Antidote";
constexpr const wchar_t* EXP = L"EXP";
constexpr const wchar_t* EXP62f = L"EXP: %6.2f%%";
constexpr const wchar_t* EXPI64dI64d = L"EXP:%llu / %llu";
constexpr const wchar_t* EarthShakeSkillManaD = L"Earth shake skill (mana:%d)";
constexpr const wchar_t* EffectLimitation = L"+Effect limitation";
constexpr const wchar_t* Effects = L"Effects";
constexpr const wchar_t* EitherApplyTheSeedSphere = L"Either apply the seed sphere";
constexpr const wchar_t* EitherTheReceiverDoesNotExistOrThereIsNoMailBox = L"Either the receiver does not exist or there is no mail box.";
constexpr const wchar_t* Elf = L"Elf";
constexpr const wchar_t* ElfViziPotionGirl = L"Elf Vizi, Potion Girl";
constexpr const wchar_t* Energy = L"Energy";
constexpr const wchar_t* EnhancedGraphics = L"Enhanced graphics";
constexpr const wchar_t* EnhancedMovement = L"Enhanced movement";
constexpr const wchar_t* Enter = L"Enter";
constexpr const wchar_t* EnterAfterDMinutes = L"Enter after %d minutes";
constexpr const wchar_t* EnterAllianceOrGuildAlliance = L"Enter /alliance or Guild alliance";
constexpr const wchar_t* EnterChattingMode = L"Enter: Chatting Mode";
constexpr const wchar_t* EnterThe12DigitLuckyNumber = L"Enter the 12 digit lucky number";
constexpr const wchar_t* EnterTheLuckyNumber = L"Enter the lucky number";
constexpr const wchar_t* EnterTheWithdrawalAmount = L"Enter the withdrawal amount.";
constexpr const wchar_t* EnterYourAccount = L"Enter your account";
constexpr const wchar_t* EnterYourPassword = L"Enter your password";
constexpr const wchar_t* EnteringIsNotAllowed = L"Entering is not allowed";
constexpr const wchar_t* EnteringTheGame = L"Entering the game";
constexpr const wchar_t* EntranceDisabled = L"Entrance disabled.";
constexpr const wchar_t* EntranceEnabled = L"Entrance enabled.";
constexpr const wchar_t* EntranceFeeRange0SZud = L"Entrance fee range: 0 ~ %ls zud";
constexpr const wchar_t* EntranceFeeSZud = L"Entrance fee : %ls Zud";
constexpr const wchar_t* EntranceFeeSetting = L"Entrance fee setting";
constexpr const wchar_t* EntranceFeeSzud = L"Entrance fee %lszud";
constexpr const wchar_t* EntranceRestriction = L"Entrance restriction";
constexpr const wchar_t* EntranceToZivudezevizoWillCloseInDSeconds = L"Entrance to Zivudezevizo will close in %d seconds.";
constexpr const wchar_t* EntryTime = L"Entry Time";
constexpr const wchar_t* EntryTime2798 = L"Entry Time:";
constexpr const wchar_t* Error = L"Error";
constexpr const wchar_t* ErrorCode = L"Error Code :";
constexpr const wchar_t* EventNameCastleSiege = L"Castle Siege";
constexpr const wchar_t* EventNameDederUvover = L"Deder Uvover";
constexpr const wchar_t* EventNameDoveruduZavode = L"Zaredari Vidivi";
constexpr const wchar_t* EventNameDurazoInvasion = L"Durazo Invasion";
constexpr const wchar_t* EventNameGoldenInvasion = L"Golden Invasion";
constexpr const wchar_t* EventNameHappyHour = L"Happy Hour";
constexpr const wchar_t* EventNameHydraInvasion = L"Hydra Invasion";
constexpr const wchar_t* EventNameLastManStanding = L"Last Man Standing";
constexpr const wchar_t* EventNameRaduzIvovud = L"Raduz Ivovud";
constexpr const wchar_t* EventNameRedDragonInvasion = L"Red Dragon Invasion";
constexpr const wchar_t* EventNameRevuzuz = L"Revuzuz";
constexpr const wchar_t* EventNameRidavoInvasion = L"Ridavo Invasion";
constexpr const wchar_t* EventNameRivoZaderaInvasion = L"Rivo Zadera Invasion";
constexpr const wchar_t* EventNameSwitchConquest = L"Switch Conquest";
constexpr const wchar_t* EventNameTreasureHunt = L"Treasure Hunt";
constexpr const wchar_t* EventNameTrivia = L"Trivia";
constexpr const wchar_t* EventNameUnknownD = L"Event %d";
constexpr const wchar_t* EventNameVorizuInvasion = L"Vorizu Invasion";
constexpr const wchar_t* EventNameVuzavUduroz = L"Vuzav Uduroz";
constexpr const wchar_t* EventNameWhiteWizardInvasion = L"White Wizard Invasion";
constexpr const wchar_t* EventNameZivudezevizo = L"Zivudezevizo";
constexpr const wchar_t* EventStateOpen = L"Open";
constexpr const wchar_t* EventTimersLoading = L"Waiting for the server...";
constexpr const wchar_t* EventTimersNextPage = L"More events";
constexpr const wchar_t* EventTimersPreviousPage = L"Previous events";
constexpr const wchar_t* EvolutionOptionAbility = L"+%u AG";
constexpr const wchar_t* EvolutionOptionAttackSpeed = L"+%u Attack speed";
constexpr const wchar_t* EvolutionOptionDefense = L"+%u Defense";
constexpr const wchar_t* EvolutionOptionDefenseRatePvm = L"+%u%% Defense rate (PvM)";
constexpr const wchar_t* EvolutionOptionDefenseRatePvp = L"+%u%% Defense rate (PvP)";
constexpr const wchar_t* EvolutionOptionDoubleDamage = L"+%u%% Double damage chance";
constexpr const wchar_t* EvolutionOptionMana = L"+%u Mana";
constexpr const wchar_t* EvolutionOptionMaximumDamage = L"+%u Maximum damage";
constexpr const wchar_t* EvolutionOptionMinimumDamage = L"+%u Minimum damage";
constexpr const wchar_t* EvolutionOptionPhysicalDamage = L"+%u%% Physical damage";
constexpr const wchar_t* EvolutionOptionShield = L"+%u SD";
constexpr const wchar_t* EvolutionOptionTotalDamage = L"+%u%% Total damage";
constexpr const wchar_t* EvolutionOptionVitality = L"+%u Health";
constexpr const wchar_t* EvolutionOptionWizardryDamage = L"+%u%% Wizardry damage";
constexpr const wchar_t* Excellent = L"Excellent";
constexpr const wchar_t* ExcellentDamageRate10 = L"Excellent Damage rate +10%%";
constexpr const wchar_t* ExcellentHitD = L"Excellent hit: %d";
constexpr const wchar_t* ExcellentItem = L"Excellent Item";
constexpr const wchar_t* Exchange10Coins = L"Exchange 10 Coins";
constexpr const wchar_t* Exchange1940 = L"Exchange";
constexpr const wchar_t* Exchange20Coins = L"Exchange 20 Coins";
constexpr const wchar_t* Exchange30Coins = L"Exchange 30 Coins";
constexpr const wchar_t* ExchangeHasBeenMade = L"Exchange has been made.";
constexpr const wchar_t* ExchangeLuckyItem = L"Exchange Lucky Item";
constexpr const wchar_t* ExchangedLuckyCoins = L"Exchanged Lucky Coins";
constexpr const wchar_t* Exit = L"Exit";
constexpr const wchar_t* ExitGame = L"Exit Game";
constexpr const wchar_t* ExitGameAfterClosingTheChaosInterface = L"Exit game after closing the Chaos interface.";
constexpr const wchar_t* ExpandedInventory = L"Expanded Inventory";
constexpr const wchar_t* ExpandedVault = L"Expanded Vault";
constexpr const wchar_t* ExpiresInUDaysUHours = L"Expires in: %ud %uh";
constexpr const wchar_t* ExpiresInUHoursUMinutes = L"Expires in: %uh %um";
constexpr const wchar_t* ExpiresInUMinutes = L"Expires in: %u minutes";
constexpr const wchar_t* ExplosionSkillManaD = L"Explosion Skill (Mana: %d)";
constexpr const wchar_t* ExtractTheSeedOrTheSeedSphere = L"Extract the seed or the seed sphere";
constexpr const wchar_t* Extraction = L"Extraction";
constexpr const wchar_t* F10LockUnlockCameraZoom = L"F10 - Lock / Unlock Camera Zoom";
constexpr const wchar_t* F11ResetCameraView = L"F11 - Reset Camera View";
constexpr const wchar_t* F1HelpOnOff = L"F1 : Help On/Off";
constexpr const wchar_t* F2ChatWindowOnOff = L"F2 : Chat window on/off";
constexpr const wchar_t* F3WhisperModeWindowOnOff = L"F3 : Whisper Mode window on/off";
constexpr const wchar_t* F4AdjustChatWindowSize = L"F4 : Adjust Chat Window size";
constexpr const wchar_t* F8ToggleMonsterHPBar = L"F8 - Toggle Monster HP Bar";
constexpr const wchar_t* F9Toggle3DCamera = L"F9 - Toggle 3D Camera";
constexpr const wchar_t* FPSLimit = L"FPS Limit";
constexpr const wchar_t* FaceTheGuildMaster = L"Face the guild master";
constexpr const wchar_t* Failed = L"Failed";
constexpr const wchar_t* FailedToEnter = L"Failed to enter.";
constexpr const wchar_t* FailedToPurchase = L"Failed to purchase.";
constexpr const wchar_t* FailedToPurchasePleaseTryAgain = L"Failed to purchase. Please try again.";
constexpr const wchar_t* FailedToRegisterForCastleSiege = L"Failed to register for Castle Siege";
constexpr const wchar_t* FallingSlashSkillManaD = L"Falling Slash skill (Mana:%d)";
constexpr const wchar_t* FightingSpiritD = L"Fighting Spirit: %d";
constexpr const wchar_t* Filter = L"/filter";
constexpr const wchar_t* FilterWord1Word2ViewChatsWithWord = L"/filter word1 word2: View Chats with word";
constexpr const wchar_t* FilteringHasBeenActivated = L"Filtering has been activated";
constexpr const wchar_t* FilteringHasBeenCanceled = L"Filtering has been canceled";
constexpr const wchar_t* FixedJoystick = L"Fixed joystick";
constexpr const wchar_t* Follow = L"Follow";
constexpr const wchar_t* Font = L"Font";
constexpr const wchar_t* ForAChanceToGet = L"for a chance to get";
constexpr const wchar_t* ForEntering = L"for entering";
constexpr const wchar_t* ForSetting = L"for setting";
constexpr const wchar_t* ForZizeRezoruWillBeCreated = L"for Zize Rezoru will be created.";
constexpr const wchar_t* ForceWaveSkillManaD = L"Force wave skill (mana:%d)";
constexpr const wchar_t* FortressOfVizaroGuardians = L"Fortress of Vevuvu Zizidedus.";
constexpr const wchar_t* FortressOfVizaroGuardiansRoundD = L"Fortress of Vevuvu Zizidedus Round %d";
constexpr const wchar_t* FourShotSkillManaD = L"4 shot skill (Mana: %d)";
constexpr const wchar_t* FriendF = L"Friend (F)";
constexpr const wchar_t* FriendSName = L" Friend's Name";
constexpr const wchar_t* FriendsList = L"Friends List";
constexpr const wchar_t* FromSForAGuildAlliance = L"From %ls, for a guild alliance";
constexpr const wchar_t* FromSForAHostileGuild = L"From %ls, for a hostile guild";
constexpr const wchar_t* FromTheMarketInZodoraze = L"from the market in Zodoraze.";
constexpr const wchar_t* FrontYard = L"Front yard";
constexpr const wchar_t* FrontYard1 = L"Front yard1";
constexpr const wchar_t* FrontYard2 = L"Front yard2";
constexpr const wchar_t* FruitCaption = L"( %ls fruit )";
constexpr const wchar_t* FruitDecreaseIsFailed = L"Fruit decrease is failed.";
constexpr const wchar_t* FruitStatDecreased = L"(%ls fruit) %d stat points have been removed.";
constexpr const wchar_t* FruitStatIncreased = L"(%ls fruit) %d stat points have been added.";
constexpr const wchar_t* Fullscreen = L"Fullscreen";
constexpr const wchar_t* GGuildWindow = L"G : Guild Window";
constexpr const wchar_t* GMSummonZone = L"GM summon zone";
constexpr const wchar_t* GainContribution = L"Gain Contribution";
constexpr const wchar_t* GainContributionU = L"Gain Contribution: %u";
constexpr const wchar_t* Gameplay = L"Gameplay";
constexpr const wchar_t* GemstoneOfJewelOfZevidaHas = L"Gemstone of Jewel of Zevida has a sealed power. Magical energy and special ability can remove the seal and it's called as the refinery.";
constexpr const wchar_t* Gift = L"Gift";
constexpr const wchar_t* GiftConfirmation = L"Gift Confirmation";
constexpr const wchar_t* GiftInfoWindow = L"Gift Info Window";
constexpr const wchar_t* GiftInventory = L"Gift Inventory";
constexpr const wchar_t* GiftRecipientSIDIsMissing = L"Gift recipient's ID is missing.";
constexpr const wchar_t* GiftedItemsCannotBeReturnedDeliverTheGiftS = L"Gifted items cannot be returned. Deliver the gift(s)?";
constexpr const wchar_t* GoldenCherryBlossomsBranches = L"Golden Cherry Blossoms branches";
constexpr const wchar_t* GoogleAccountsBack = L"Back";
constexpr const wchar_t* GoogleAccountsBanned = L"Banned";
constexpr const wchar_t* GoogleAccountsClose = L"Close";
constexpr const wchar_t* GoogleAccountsCreateHint = L"3 to 10 characters, no spaces. Keep the password: you can still log in with it.";
constexpr const wchar_t* GoogleAccountsCreateShort = L"New account";
constexpr const wchar_t* GoogleAccountsCreateSubmit = L"Create account";
constexpr const wchar_t* GoogleAccountsCreateTitle = L"Create new account";
constexpr const wchar_t* GoogleAccountsCurrentPassword = L"Current password";
constexpr const wchar_t* GoogleAccountsEmpty = L"No Vaar accounts linked yet. Link one you already have, or create a new one.";
constexpr const wchar_t* GoogleAccountsKeep = L"Keep";
constexpr const wchar_t* GoogleAccountsLinkHint = L"The password is asked once, to prove the account is yours. After that you play with Google.";
constexpr const wchar_t* GoogleAccountsLinkShort = L"Link an account";
constexpr const wchar_t* GoogleAccountsLinkSubmit = L"Link account";
constexpr const wchar_t* GoogleAccountsLinkTitle = L"Link existing account";
constexpr const wchar_t* GoogleAccountsOnline = L"Online";
constexpr const wchar_t* GoogleAccountsPlay = L"Play";
constexpr const wchar_t* GoogleAccountsSignOut = L"Sign out";
constexpr const wchar_t* GoogleAccountsSignedInAs = L"Signed in as";
constexpr const wchar_t* GoogleAccountsTitle = L"Your accounts";
constexpr const wchar_t* GoogleAccountsUnlink = L"Unlink";
constexpr const wchar_t* GoogleSignInAgain = L"Sign in with Google again to play.";
constexpr const wchar_t* GoogleSignInExpired = L"Your Google sign-in expired.";
constexpr const wchar_t* GrandDukeDukeMarquisCountViscount = L"Grand Duke#Duke#Marquis#Count#Viscount#Baron#Knight Commander#Superior Knight#Knight#Guard Prefect#Officer#Lieutenant#Sergeant#Private";
constexpr const wchar_t* Graphics = L"Graphics";
constexpr const wchar_t* GraphicsAmbientLife = L"Ambient life";
constexpr const wchar_t* GraphicsDrawDistance = L"Draw distance";
constexpr const wchar_t* GraphicsGrass = L"Grass";
constexpr const wchar_t* GraphicsItemGlow = L"Item glow";
constexpr const wchar_t* GraphicsParticles = L"Particles";
constexpr const wchar_t* GraphicsPixelDensity = L"Pixel density";
constexpr const wchar_t* GraphicsPresetHigh = L"High";
constexpr const wchar_t* GraphicsPresetLow = L"Low";
constexpr const wchar_t* GraphicsReloadNoteFirstLine = L"Reload the page to apply";
constexpr const wchar_t* GraphicsReloadNoteSecondLine = L"the pixel density.";
constexpr const wchar_t* GraphicsShadows = L"Shadows";
constexpr const wchar_t* GraphicsSkillEffects = L"Skill effects";
constexpr const wchar_t* GraphicsTrails = L"Trails";
constexpr const wchar_t* GraphicsWingLayers = L"Wing layers";
constexpr const wchar_t* GuardNPC = L"Guard NPC";
constexpr const wchar_t* GuardianD = L"Guardian: %d";
constexpr const wchar_t* GuardianStatue = L"Guardian Statue";
constexpr const wchar_t* Guild = L"Guild";
constexpr const wchar_t* GuildAllianceDoesNotExist = L"Guild alliance does not exist.";
constexpr const wchar_t* GuildAllianceExists = L"Guild alliance exists.";
constexpr const wchar_t* GuildAllianceRegistrationIsSuccessful = L"Guild alliance registration is successful.";
constexpr const wchar_t* GuildAllianceRequestThe = L"guild alliance. Request the";
constexpr const wchar_t* GuildAllianceWithdrawalIsSuccessful = L"Guild alliance withdrawal is successful.";
constexpr const wchar_t* GuildAnnouncement = L"Guild announcement";
constexpr const wchar_t* GuildCreationDate = L"Guild creation date";
constexpr const wchar_t* GuildG = L"Guild (G)";
constexpr const wchar_t* GuildMasterHasRefusedYourRequestToJoinTheGuild = L"Guild master has refused your request to join the guild.";
constexpr const wchar_t* GuildMasterSLevelIsInsufficient = L"Guild master's level is insufficient.";
constexpr const wchar_t* GuildMemberD = L"Guild member: %d";
constexpr const wchar_t* GuildMemberHasBeenWithdrawn = L"guild member has been withdrawn.";
constexpr const wchar_t* GuildMembersDD = L"Guild members %d/%d";
constexpr const wchar_t* GuildNameMustBeAtLeast4Characters = L"Guild name must be at least 4 characters";
constexpr const wchar_t* GuildPointingPlayerFormAGuild = L"/guild(pointing player): form a guild";
constexpr const wchar_t* GuildScoreD = L"Guild score: %d";
constexpr const wchar_t* GuiltChat = L"Guilt chat";
constexpr const wchar_t* HPDD = L"HP: %d / %d";
constexpr const wchar_t* HPDIncreased = L"HP +%d increased";
constexpr const wchar_t* HPStatus = L"HP Status";
constexpr const wchar_t* HPStatusOfPartyMembers = L"HP Status of Party Members";
constexpr const wchar_t* HasBeenCleared = L"has been cleared.";
constexpr const wchar_t* HasBeenInvited = L"has been invited.";
constexpr const wchar_t* HasEntered = L"has entered.";
constexpr const wchar_t* HasLeft = L"has left.";
constexpr const wchar_t* HasNotBeenConfirmedYet = L"Has not been confirmed yet.";
constexpr const wchar_t* HasRequestedToListYouAsAFriend = L"has requested to list you as a friend.";
constexpr const wchar_t* HaveAnotherGreatDay = L"Have another great day";
constexpr const wchar_t* HealSupport = L"Heal Support";
constexpr const wchar_t* HelpF1 = L"Help (F1)";
constexpr const wchar_t* Hero = L"Hero";
constexpr const wchar_t* HeroList = L"Hero List";
constexpr const wchar_t* Hi = L"Hi";
constexpr const wchar_t* HideAll = L"Hide All";
constexpr const wchar_t* HomeToggleVAARHelper = L"Home - Toggle VAAR Helper";
constexpr const wchar_t* HonorD = L"Honor: %d";
constexpr const wchar_t* HoorayForTheIllusionSorceryWe = L"Hooray for the Zizadezu Zodovod! We are almost there! Come to the frontier now!";
constexpr const wchar_t* HostileGuild = L"Hostile guild.";
constexpr const wchar_t* HostileGuildDoesNotExist = L"Hostile guild does not exist.";
constexpr const wchar_t* HostileGuildExists = L"Hostile guild exists.";
constexpr const wchar_t* HostileGuildIsConnected = L"Hostile guild is connected.";
constexpr const wchar_t* HostileGuildIsDisconnected = L"Hostile guild is disconnected.";
constexpr const wchar_t* HostilityGuild = L"Hostility guild";
constexpr const wchar_t* Hour = L"Hour";
constexpr const wchar_t* HubTabInvasions = L"Invasions";
constexpr const wchar_t* HubTabInvasionsShort = L"Events";
constexpr const wchar_t* HubTabItemShop = L"Item Shop";
constexpr const wchar_t* HubTabItemShopShort = L"Shop";
constexpr const wchar_t* HubTabJewelBank = L"Jewel Bank";
constexpr const wchar_t* HubTabJewelBankShort = L"Bank";
constexpr const wchar_t* HubTabMarket = L"Market";
constexpr const wchar_t* HubTabMarketShort = L"Market";
constexpr const wchar_t* HubTabParty = L"Party Finder";
constexpr const wchar_t* HubTabPartyShort = L"Party";
constexpr const wchar_t* HubTabResetRewards = L"Reset Rewards";
constexpr const wchar_t* HubTabResetRewardsShort = L"Rewards";
constexpr const wchar_t* HudMinimapHide = L"Hide the minimap";
constexpr const wchar_t* HudMinimapOpen = L"World map (Tab)";
constexpr const wchar_t* HudMinimapShow = L"Show the minimap";
constexpr const wchar_t* Hunting = L"Hunting";
constexpr const wchar_t* IDDoesNotExist = L"ID does not exist.";
constexpr const wchar_t* IVInventory = L"I,V : Inventory";
constexpr const wchar_t* IfTheOppositeIsGuildAlliance = L"if the opposite is guild alliance.";
constexpr const wchar_t* IfTheOppositeIsNotAGuild = L"If the opposite is not a guild";
constexpr const wchar_t* IfYouAreAZizeRezoruExclusiveItem = L"If you are a Zize Rezoru, exclusive item";
constexpr const wchar_t* IfYouGoToTheMarketInZodoraze = L"If you go to the market in Zodoraze,";
constexpr const wchar_t* IfYouHaveItemsYouWantToSell = L"If you have items you want to sell,";
constexpr const wchar_t* IfYouRefuseChatAllChatWindowsWillClose = L"If you refuse chat, all chat windows will close!";
constexpr const wchar_t* IfYouWantToLeaveYourGuild = L"If you want to leave your guild,";
constexpr const wchar_t* IfYouWishToStayAliveChooseAnotherSquare = L"If you wish to stay alive, choose another square.";
constexpr const wchar_t* IgnoreOpponentsDefensivePowerByD = L"Ignor opponent's defensive power by %d%%";
constexpr const wchar_t* IllusionSorcery = L"Zizadezu Zodovod";
constexpr const wchar_t* ImpossibleSinceTheUsableFruitPointsAreAtMaximum = L"Impossible since the usable fruit points are at maximum.";
constexpr const wchar_t* Improve = L"Improve";
constexpr const wchar_t* InOrderToUseComboSkill = L"In order to use Combo Skill, Basic Skill and Activation Skill should be registered first";
constexpr const wchar_t* InSCurrentlyDDEntered = L"In %ls, Currently [%d/%d] entered.";
constexpr const wchar_t* Income = L"Income";
constexpr const wchar_t* IncompleteRequirementsForCreatingAGuildAlliance = L"Incomplete requirements for creating a guild alliance";
constexpr const wchar_t* IncorrectCharacterNameWasEnteredOrSameCharacterNameExists = L"Incorrect character name was entered or same character name exists.";
constexpr const wchar_t* IncorrectGuild = L"Incorrect guild.";
constexpr const wchar_t* IncorrectItem = L"Incorrect item";
constexpr const wchar_t* IncorrectItemWasRegistered = L"Incorrect item was registered.";
constexpr const wchar_t* IncorrectPassword = L"Incorrect password";
constexpr const wchar_t* IncorrectRequestedValue = L"Incorrect requested value.";
constexpr const wchar_t* IncorrectType = L"Incorrect type.";
constexpr const wchar_t* IncreaseAgilityD = L"Increase agility +%d";
constexpr const wchar_t* IncreaseAttackingWizardrySpeedD = L"Increase Attacking(Wizardry)speed +%d";
constexpr const wchar_t* IncreaseCommandD = L"Increase command +%d";
constexpr const wchar_t* IncreaseDOfDamage = L"Increase %d%% of Damage";
constexpr const wchar_t* IncreaseDamageD = L"Increase Damage +%d%%";
constexpr const wchar_t* IncreaseDamageLevel20 = L"Increase Damage +level/20";
constexpr const wchar_t* IncreaseDefensiveSkillD = L"Increase defensive skill +%d";
constexpr const wchar_t* IncreaseEnergyD = L"Increase energy +%d";
constexpr const wchar_t* IncreaseMaxHP4 = L"Increase Max HP +4%%";
constexpr const wchar_t* IncreaseMaxMana4 = L"Increase Max Mana +4%%";
constexpr const wchar_t* IncreaseStaminaD = L"Increase stamina +%d";
constexpr const wchar_t* IncreaseStrengthD = L"Increase strength +%d";
constexpr const wchar_t* IncreaseUnitSZud = L"(Increase unit:%ls zud)";
constexpr const wchar_t* IncreaseWizardryDmgD = L"Increase Wizardry Dmg +%d%%";
constexpr const wchar_t* IncreaseWizardryDmgLevel20 = L"Increase Wizardry Dmg +level/20";
constexpr const wchar_t* IncreasesAcquisitionRateOfLife = L"Increases acquisition rate of Life after hunting monsters +life/8";
constexpr const wchar_t* IncreasesAcquisitionRateOfMana = L"Increases acquisition rate of Mana after hunting monsters +Mana/8";
constexpr const wchar_t* IncreasesAcquisitionRateOfZud30 = L"Increases acquisition rate of Zud after hunting monsters +30%%";
constexpr const wchar_t* Initialization = L"Initialization";
constexpr const wchar_t* InsufficientZudForEntering = L"Insufficient zud for entering";
constexpr const wchar_t* Interface = L"Interface";
constexpr const wchar_t* InvasionCounterLineDD = L"%ls %d / %d";
constexpr const wchar_t* Inventory = L"Inventory";
constexpr const wchar_t* InventoryIV = L"Inventory (I,V)";
constexpr const wchar_t* InventoryIsAlreadyLocked = L"Inventory is already locked";
constexpr const wchar_t* InventoryIsFull = L"Inventory is full.";
constexpr const wchar_t* InventorySpaceIsInsufficient = L"Inventory space is insufficient.";
constexpr const wchar_t* IsAllowed = L"is allowed";
constexpr const wchar_t* IsAlreadyRegistered = L"is already registered.";
constexpr const wchar_t* ItCannotBeUsedDueToTheDistance = L"It cannot be used due to the distance.";
constexpr const wchar_t* ItContainsProhibitedWords = L"It contains prohibited words.";
constexpr const wchar_t* ItSAGiftFromS = L"It's a gift from %ls.";
constexpr const wchar_t* ItSNotARegistrationPeriodForCastleSiege = L"It's not a registration period for Castle Siege.";
constexpr const wchar_t* ItSNotASurrenderingPeriodForCastleSiege = L"It's not a surrendering period for Castle Siege.";
constexpr const wchar_t* ItWillStartAfterDSeconds = L"It will start after %d seconds";
constexpr const wchar_t* ItemInfoWindow = L"Item Info Window";
constexpr const wchar_t* ItemName = L"Item Name";
constexpr const wchar_t* ItemNameItemInfo = L"/<item name>: item info";
constexpr const wchar_t* ItemOptionCombination = L"Item option combination";
constexpr const wchar_t* ItemS = L"Item: %ls";
constexpr const wchar_t* ItemWasSoldToS = L"Item was sold to %ls.";
constexpr const wchar_t* ItemsForCombinationSystemIsLacking = L"Items for combination system is lacking.";
constexpr const wchar_t* JToggleChatCommands = L"J : Chat Commands On/Off";
constexpr const wchar_t* JewelBankTitle = L"Jewel Bank";
constexpr const wchar_t* JewelCombination = L"Jewel combination";
constexpr const wchar_t* JewelCombinationFailed = L"Jewel combination failed.";
constexpr const wchar_t* JewelCombinationSucceeded = L"Jewel combination succeeded.";
constexpr const wchar_t* JewelDismantlingFailed = L"Jewel dismantling failed.";
constexpr const wchar_t* JewelDismantlingSucceeded = L"Jewel dismantling succeeded.";
constexpr const wchar_t* JewelGem = L"Jewel/Gem";
constexpr const wchar_t* JewelIsLacking = L"Jewel is lacking.";
constexpr const wchar_t* JewelRevealFailure = L"Failed";
constexpr const wchar_t* JewelRevealSuccess = L"Success!";
constexpr const wchar_t* JewelShopBalance = L"Your Jewel Bank:";
constexpr const wchar_t* JewelShopBankFull = L"Your Jewel Bank cannot hold more of this jewel. Nothing was charged.";
constexpr const wchar_t* JewelShopBoughtS = L"%ls added to your Jewel Bank";
constexpr const wchar_t* JewelShopBuy = L"Buy";
constexpr const wchar_t* JewelShopBuying = L"Buying...";
constexpr const wchar_t* JewelShopConfirmAnd = L"and";
constexpr const wchar_t* JewelShopConfirmBuy = L"Buy %ls for %ls?";
constexpr const wchar_t* JewelShopHint = L"Prices are paid from, and jewels are added to, the Jewel Bank.";
constexpr const wchar_t* JewelShopInvalidProduct = L"This product is not available.";
constexpr const wchar_t* JewelShopNoAnswer = L"No answer from the server yet. Check your Jewel Bank before buying again.";
constexpr const wchar_t* JewelShopNotAtNpc = L"Talk to the jewel seller again to buy.";
constexpr const wchar_t* JewelShopNotEnoughJewels = L"You do not have enough jewels in the Jewel Bank for this product.";
constexpr const wchar_t* JewelShopRefused = L"The purchase was refused.";
constexpr const wchar_t* JewelShopTitle = L"Jewel Shop";
constexpr const wchar_t* JewelShopWaiting = L"Waiting for the shop...";
constexpr const wchar_t* JusticeD = L"Justice: %d";
constexpr const wchar_t* KeepFlightEquipmentInRovadi = L"In Rovadi you cannot take off your last wings or flying mount.";
constexpr const wchar_t* KeyFunction = L"Key Function";
constexpr const wchar_t* KillPointDAchieved = L"Kill Point %d achieved.";
constexpr const wchar_t* KillPointIsnTSufficient = L"Kill Point isn't sufficient.";
constexpr const wchar_t* KillersAreRestrictedToEnterS = L"Killers are restricted to enter %ls.";
constexpr const wchar_t* KillingBlowManaD = L"Killing Blow (Mana: %d)";
constexpr const wchar_t* KingdomOfElvesDescendantsOfRidid = L"Kingdom of elves, descendants of Ridid. A master of arrows and bows and commands various spells.";
constexpr const wchar_t* KingdomOfKnightsDescendantOfZodoraze = L"Kingdom of knights, descendant of Zodoraze.With a powerful strength and swordsmanship he can handle most of the close-range weapons.";
constexpr const wchar_t* KingdomOfWizardsDescendantOfDozre = L"Kingdom of wizards, descendant of Dozre. He has a inferior physical condition but has a enormous power and can command attacking spells freely.";
constexpr const wchar_t* KnightSpecificSkill = L"Knight specific skill";
constexpr const wchar_t* LV = L"LV";
constexpr const wchar_t* LancerOfTheImperialKnights = L"A lancer of the Imperial Knights who fights with a lance and a shield.";
constexpr const wchar_t* LandOfVozira = L"Land of Vozira";
constexpr const wchar_t* Language = L"Language";
constexpr const wchar_t* LastManStandingAlive = L"Alive";
constexpr const wchar_t* LastManStandingFight = L"Fight!";
constexpr const wchar_t* LastManStandingFightInD = L"Fight in %d s";
constexpr const wchar_t* LastManStandingKills = L"Your kills";
constexpr const wchar_t* LastManStandingNoWinner = L"No winner";
constexpr const wchar_t* LastManStandingTab = L"ARENA";
constexpr const wchar_t* LastManStandingTimeLeft = L"Time left";
constexpr const wchar_t* LastManStandingTitle = L"Last Man Standing";
constexpr const wchar_t* LastManStandingWinnerS = L"Winner: %ls";
constexpr const wchar_t* Leave = L"Leave";
constexpr const wchar_t* LeaveAtLeastOneEmptySlotInYourInventory = L"Leave at least one empty slot in your inventory.";
constexpr const wchar_t* LeftClickRotation = L"Left Click: Rotation";
constexpr const wchar_t* LeftHandedControls = L"Left-handed controls";
constexpr const wchar_t* LegitimateBearersOfTheDovezezRoyal = L"Legitimate bearers of the Dovezez Royal Knights and martial artists of great physical strength. They also help other party memgers by casting subsidiary buffs.";
constexpr const wchar_t* LessThan1Minutes = L"Less than 1 minutes";
constexpr const wchar_t* LetterBox = L"Letter Box";
constexpr const wchar_t* LetterHasBeenSentCostDZud = L"Letter has been sent (cost: %d zud)";
constexpr const wchar_t* Level = L"Level";
constexpr const wchar_t* Level3095 = L"Level:";
constexpr const wchar_t* LevelCalloutLevel = L"Level Up!";
constexpr const wchar_t* LevelCalloutMaster = L"Master Level Up!";
constexpr const wchar_t* LevelD = L"Level: %d";
constexpr const wchar_t* LevelDD = L"Level %d-%d";
constexpr const wchar_t* LevelPointD = L"Level point: %d";
constexpr const wchar_t* LevelUResetsU = L"Level: %u | Resets: %u";
constexpr const wchar_t* LifeDD = L"Life: %d/%d";
constexpr const wchar_t* LifeHasBeenRecovered = L"Life has been recovered";
constexpr const wchar_t* ListenToThisTheAlliesHave = L"Listen to this. The allies have approached the entrance of this temple. We must fight with all our might and keep the temple from them so that we may secure the sacred items as they are.";
constexpr const wchar_t* LoadingCharacterList = L"Loading character list";
constexpr const wchar_t* LoggingIn = L"Logging in";
constexpr const wchar_t* LoginRememberPassword = L"Remember Password";
constexpr const wchar_t* LoginRememberUsername = L"Remember Username";
constexpr const wchar_t* LoginSavePasswordWarningBody = L"Saving the password lets anyone using this computer log into your account. Only do this on a PC you trust. Save the password?";
constexpr const wchar_t* LoginSavePasswordWarningTitle = L"WARNING!!!";
constexpr const wchar_t* LoginTrustWarning = L"Only save the password on a PC you trust.";
constexpr const wchar_t* LoginWithGoogle = L"Sign in with Google";
constexpr const wchar_t* LoginWithGoogleFailed = L"Google sign-in failed. Try again.";
constexpr const wchar_t* LoginWithGoogleRedeeming = L"Logging in...";
constexpr const wchar_t* LoginWithGoogleWaiting = L"Waiting for the browser... (click to cancel)";
constexpr const wchar_t* LongDistanceCounterAttack = L"Long-Distance Counter Attack";
constexpr const wchar_t* LongSpearSkillManaD = L"Long spear skill (mana:%d)";
constexpr const wchar_t* Lose = L"Lose";
constexpr const wchar_t* LostVodaro = L"Lost Vodaro";
constexpr const wchar_t* LsD = L"%ls: +%d%%";
constexpr const wchar_t* Luck = L"+Luck";
constexpr const wchar_t* LuckDD = L"Luck (×%d): %d%%";
constexpr const wchar_t* LuckyCoinExchange = L"Lucky Coin Exchange";
constexpr const wchar_t* LuckyCoinRegistration = L"Lucky Coin Registration";
constexpr const wchar_t* LuckyNumberRegistered = L"Lucky number registered";
constexpr const wchar_t* LuckyNumberRegistrationPeriod = L"Lucky number registration period";
constexpr const wchar_t* LungeSkillManaD = L"Lunge skill (Mana:%d)";
constexpr const wchar_t* MagicStoneOfOwner = L"Magic stone of %ls";
constexpr const wchar_t* MagicStoneWillAppearWhenYouThrowItInTheScreen = L"Magic stone will appear when you throw it in the screen";
constexpr const wchar_t* MainFrameChar = L"CHAR";
constexpr const wchar_t* MainFrameFriend = L"FRIEND";
constexpr const wchar_t* MainFrameInv = L"INV";
constexpr const wchar_t* MainFrameMenu = L"MENU";
constexpr const wchar_t* MainFrameShop = L"SHOP";
constexpr const wchar_t* MakerName = L"ORVIK";
constexpr const wchar_t* ManaDD = L"Mana: %d / %d";
constexpr const wchar_t* ManaDD359 = L"Mana: %d/%d";
constexpr const wchar_t* ManaDIncreased = L"Mana +%d increased";
constexpr const wchar_t* Map = L"Map";
constexpr const wchar_t* MapTab = L"Map (Tab)";
constexpr const wchar_t* MarketCategoryAll = L"All items";
constexpr const wchar_t* MarketCategoryArmors = L"Armors";
constexpr const wchar_t* MarketCategoryAxes = L"Axes";
constexpr const wchar_t* MarketCategoryBoots = L"Boots";
constexpr const wchar_t* MarketCategoryBows = L"Bows & Crossbows";
constexpr const wchar_t* MarketCategoryGloves = L"Gloves";
constexpr const wchar_t* MarketCategoryHelms = L"Helms";
constexpr const wchar_t* MarketCategoryJewelry = L"Jewelry";
constexpr const wchar_t* MarketCategoryMaces = L"Maces & Scepters";
constexpr const wchar_t* MarketCategoryOthers = L"Others";
constexpr const wchar_t* MarketCategoryPants = L"Pants";
constexpr const wchar_t* MarketCategoryShields = L"Shields";
constexpr const wchar_t* MarketCategorySpears = L"Spears";
constexpr const wchar_t* MarketCategoryStaffs = L"Staffs & Books";
constexpr const wchar_t* MarketCategorySwords = L"Swords";
constexpr const wchar_t* MarketCategoryWeapons = L"Weapons";
constexpr const wchar_t* MarketCategoryWings = L"Wings";
constexpr const wchar_t* MarketClassAny = L"Any class";
constexpr const wchar_t* MarketClassDezeVidara = L"Deze Vidara";
constexpr const wchar_t* MarketClassRovuZadar = L"Rovu Zadar";
constexpr const wchar_t* MarketClassRuveziElf = L"Ruvezi Elf";
constexpr const wchar_t* MarketClassSummoner = L"Summoner";
constexpr const wchar_t* MarketClassVodizOzazezovu = L"Vodiz Ozazezovu";
constexpr const wchar_t* MarketClassVudoDado = L"Vudo Dado";
constexpr const wchar_t* MarketClassZevaZuvazar = L"Zeva Zuvazar";
constexpr const wchar_t* MarketClassZizeRezoru = L"Zize Rezoru";
constexpr const wchar_t* MarketCoinOCoin = L"Cash Points";
constexpr const wchar_t* MarketCoinOCoinP = L"Cash Points (P)";
constexpr const wchar_t* MarketCoinVerizaPoints = L"Game Points";
constexpr const wchar_t* MarketHistoryBought = L"Bought";
constexpr const wchar_t* MarketHistoryCancelled = L"Cancelled";
constexpr const wchar_t* MarketHistoryClaimed = L"Claimed";
constexpr const wchar_t* MarketHistoryExpired = L"Expired";
constexpr const wchar_t* MarketHistoryReturned = L"Returned";
constexpr const wchar_t* MarketHistorySold = L"Sold";
constexpr const wchar_t* MarketResultBought = L"Purchase complete. The item is in your inventory.";
constexpr const wchar_t* MarketResultBusy = L"The market is busy. Try again in a moment.";
constexpr const wchar_t* MarketResultCancelled = L"Listing cancelled. The item is back.";
constexpr const wchar_t* MarketResultClaimed = L"Item claimed.";
constexpr const wchar_t* MarketResultCreated = L"Your item is now listed on the market.";
constexpr const wchar_t* MarketResultDisabled = L"The market is closed right now.";
constexpr const wchar_t* MarketResultInsufficientFunds = L"You do not have enough to pay that price.";
constexpr const wchar_t* MarketResultInternalError = L"Something went wrong. Nothing was charged.";
constexpr const wchar_t* MarketResultInvalidPrice = L"That price is not valid.";
constexpr const wchar_t* MarketResultInventoryFull = L"Your inventory is full.";
constexpr const wchar_t* MarketResultItemNotAllowed = L"That item cannot be sold on the market.";
constexpr const wchar_t* MarketResultItemNotFound = L"That item is no longer in your inventory.";
constexpr const wchar_t* MarketResultNotAvailable = L"That listing is no longer available.";
constexpr const wchar_t* MarketResultNotOwner = L"That listing is not yours.";
constexpr const wchar_t* MarketResultOwnListing = L"You cannot buy your own listing.";
constexpr const wchar_t* MarketResultPlayerBusy = L"Finish trading, your store or the mix first.";
constexpr const wchar_t* MarketResultPriceChanged = L"The price changed. Check it and try again.";
constexpr const wchar_t* MarketResultTooManyListings = L"You already have the most listings allowed.";
constexpr const wchar_t* MarketResultZudNotAllowed = L"Zud cannot be used as a market currency.";
constexpr const wchar_t* MarketSortEndingSoon = L"Ending soon";
constexpr const wchar_t* MarketSortLevel = L"Highest +level";
constexpr const wchar_t* MarketSortName = L"Name";
constexpr const wchar_t* MarketSortNewest = L"Newest";
constexpr const wchar_t* MarketSortPriceHigh = L"Price: high to low";
constexpr const wchar_t* MarketSortPriceLow = L"Price: low to high";
constexpr const wchar_t* MarketStateActive = L"Active";
constexpr const wchar_t* MarketStateCancelled = L"Cancelled";
constexpr const wchar_t* MarketStateClaimable = L"Waiting to be claimed";
constexpr const wchar_t* MarketStateExpired = L"Expired";
constexpr const wchar_t* MarketStateReturned = L"Returned";
constexpr const wchar_t* MarketStateSold = L"Sold";
constexpr const wchar_t* MarketTimeEnded = L"Ended";
constexpr const wchar_t* MarketUnknownCurrency = L"?";
constexpr const wchar_t* MarketUnknownItem = L"Unknown item";
constexpr const wchar_t* Master = L"Master";
constexpr const wchar_t* MasterLevel = L"Master Level";
constexpr const wchar_t* MasterLevelD = L"Master level: %d";
constexpr const wchar_t* MasterLevelPointRequirementD = L"Master level point requirement: %d";
constexpr const wchar_t* MasterSkillTreeA = L"Master skill tree (A)";
constexpr const wchar_t* MaterialUsedForCombiningWillDisappear = L"Material used for combining will disappear.";
constexpr const wchar_t* Max = L"Max";
constexpr const wchar_t* MaxAGDIncreased = L"Max AG +%d increased";
constexpr const wchar_t* MaxAGIncreasedByD = L"Max AG increased by %d%%";
constexpr const wchar_t* MaxManaIncreasedByD = L"Max mana increased by %d%%";
constexpr const wchar_t* Maximum15000000Zud = L"(Maximum 15,000,000 Zud)";
constexpr const wchar_t* MaximumNoOfGuildAllianceIs7 = L"Maximum no. of guild alliance is 7.";
constexpr const wchar_t* MaximumTaxRates3 = L"Maximum Tax rates: 3%%";
constexpr const wchar_t* MayPassThroughTheZivudezevizoGate = L"may pass through the Zivudezevizo gate.";
constexpr const wchar_t* MeleeDamageD = L"Melee Damage: %d%%";
constexpr const wchar_t* Members = L"Members";
constexpr const wchar_t* MenuU = L"Menu (U)";
constexpr const wchar_t* Merchant = L"Merchant";
constexpr const wchar_t* MessageToTheRecipient = L"<Message to the Recipient>";
constexpr const wchar_t* MessengerOfArchangel = L"Messenger of Archangel";
constexpr const wchar_t* MinLevel = L"Min. Level";
constexpr const wchar_t* Minute = L"Minute";
constexpr const wchar_t* MirrorOfDimensions = L"Mirror of Dimensions";
constexpr const wchar_t* MobileCommandStopDuel = L"Duel";
constexpr const wchar_t* MobileInventoryDrop = L"Drop";
constexpr const wchar_t* MobileMixAgainHint = L"Take your items out, close the machine and talk to the NPC again to combine once more.";
constexpr const wchar_t* MobileMixAutoFill = L"Auto-fill";
constexpr const wchar_t* MobileMixAutoFillCount = L"%d materials from your bag";
constexpr const wchar_t* MobileMixAutoFillOne = L"1 material from your bag";
constexpr const wchar_t* MobileMixAutoFilling = L"Putting them in...";
constexpr const wchar_t* MobileMixBagCaption = L"Your bag";
constexpr const wchar_t* MobileMixBagItemHint = L"Tap Put in box to add it to the combination. Items dimmed in the bag are not part of any combination here.";
constexpr const wchar_t* MobileMixBoxCaption = L"Combination box";
constexpr const wchar_t* MobileMixBoxItemHint = L"Tap Take out to return it to your bag.";
constexpr const wchar_t* MobileMixBtnAddItems = L"Add items first";
constexpr const wchar_t* MobileMixBtnBlocked = L"Cannot combine yet";
constexpr const wchar_t* MobileMixBtnDone = L"Finished";
constexpr const wchar_t* MobileMixBtnNoRecipe = L"No recipe matches";
constexpr const wchar_t* MobileMixBtnWaiting = L"Combining...";
constexpr const wchar_t* MobileMixCombine = L"Combine";
constexpr const wchar_t* MobileMixEmpty = L"Put the items of a combination in the box and the recipe shows here, with its success rate and Zud cost.";
constexpr const wchar_t* MobileMixEndedTitle = L"The combination ended.";
constexpr const wchar_t* MobileMixFailureTitle = L"Combination failed";
constexpr const wchar_t* MobileMixLost = L"Lost: %ls";
constexpr const wchar_t* MobileMixNoRecipe = L"No recipe matches these items.";
constexpr const wchar_t* MobileMixNothingLost = L"Nothing was lost.";
constexpr const wchar_t* MobileMixObtained = L"You obtained: %ls";
constexpr const wchar_t* MobileMixPutIn = L"Put in box";
constexpr const wchar_t* MobileMixSuccessTitle = L"Combination succeeded!";
constexpr const wchar_t* MobileMixTakeOut = L"Take out";
constexpr const wchar_t* MobileMixTapHint = L"Tap an item of your bag or of the box to see it. Put the ingredients in the box, then tap Combine.";
constexpr const wchar_t* MobileMixWaiting = L"Combining...";
constexpr const wchar_t* MobileMyShopEntry = L"My shop";
constexpr const wchar_t* MobilePartyKick = L"Kick";
constexpr const wchar_t* MobilePartyLeader = L"Leader";
constexpr const wchar_t* MobilePartyLeave = L"Leave party";
constexpr const wchar_t* MobileShopBagFull = L"Your inventory has no room for this item.";
constexpr const wchar_t* MobileShopBusy = L"Wait for the merchant to answer.";
constexpr const wchar_t* MobileShopBuy = L"Buy";
constexpr const wchar_t* MobileShopBuyHint = L"Tap Buy, then confirm. Hold and drag the goods to see more.";
constexpr const wchar_t* MobileShopCannotSell = L"The merchant does not buy this item.";
constexpr const wchar_t* MobileShopConfirmBuy = L"Confirm buy";
constexpr const wchar_t* MobileShopConfirmSell = L"Confirm sell";
constexpr const wchar_t* MobileShopNotEnoughZud = L"You do not have enough Zud.";
constexpr const wchar_t* MobileShopNothingToRepair = L"There is nothing to repair here.";
constexpr const wchar_t* MobileShopRepair = L"Repair";
constexpr const wchar_t* MobileShopRepairAll = L"Repair all";
constexpr const wchar_t* MobileShopSell = L"Sell";
constexpr const wchar_t* MobileShopSellHint = L"Tap Sell, then confirm. The price shown is what the merchant pays.";
constexpr const wchar_t* MobileShopTapHint = L"Tap an item of the merchant or of your bag to see its price.";
constexpr const wchar_t* MobileShopZudLimit = L"You cannot carry that much Zud.";
constexpr const wchar_t* MobileTradeAlertHint = L"Your partner changed an item. Check the items marked Warning before you tap OK.";
constexpr const wchar_t* MobileTradeBagItemHint = L"Tap Offer to put it in the trade. Cash shop items cannot be traded.";
constexpr const wchar_t* MobileTradeBusy = L"Wait for the trade to answer.";
constexpr const wchar_t* MobileTradeMoveIn = L"Offer";
constexpr const wchar_t* MobileTradeMoveOut = L"Take back";
constexpr const wchar_t* MobileTradeMyItemHint = L"Tap Take back to return it to your bag. Changing your offer takes back your OK.";
constexpr const wchar_t* MobileTradeOfferFull = L"Your offer has no room for this item.";
constexpr const wchar_t* MobileTradePartnerItemHint = L"This is your partner's offer. Check it before you tap OK.";
constexpr const wchar_t* MobileTradeTapHint = L"Tap an item to see it. Select one of your bag, then tap Offer to put it in the trade. Zud opens the zud offer.";
constexpr const wchar_t* MobileTradeWait = L"Wait a moment: your partner needs to see the change.";
constexpr const wchar_t* MobileVaultBagFull = L"Your inventory has no room for this item.";
constexpr const wchar_t* MobileVaultBagItemHint = L"Tap Put in vault to store it. Cash shop items cannot be stored.";
constexpr const wchar_t* MobileVaultBusy = L"Wait for the vault to answer.";
constexpr const wchar_t* MobileVaultFull = L"The vault has no room for this item.";
constexpr const wchar_t* MobileVaultItemHint = L"Tap Take out to return it to your bag. A locked vault asks for its password first.";
constexpr const wchar_t* MobileVaultLock = L"Lock vault";
constexpr const wchar_t* MobileVaultMoveIn = L"Put in vault";
constexpr const wchar_t* MobileVaultMoveOut = L"Take out";
constexpr const wchar_t* MobileVaultTapHint = L"Tap an item of your bag or of the vault to see it. Select one, then tap Put in vault or Take out.";
constexpr const wchar_t* MobilityDisabled = L"Mobility disabled.";
constexpr const wchar_t* MomentAncientDrop = L"Ancient item obtained";
constexpr const wchar_t* MomentExcellentDrop = L"Excellent item obtained";
constexpr const wchar_t* MomentLevelD = L"Level %d";
constexpr const wchar_t* MomentMasterLevelD = L"Master level %d";
constexpr const wchar_t* MomentMixFailure = L"Combination failed";
constexpr const wchar_t* MomentMixSuccess = L"Combination succeeded";
constexpr const wchar_t* MomentReset = L"Reset complete";
constexpr const wchar_t* MomentResetD = L"Reset %d";
constexpr const wchar_t* MonsterAttackingMe = L"Monster Attacking Me";
constexpr const wchar_t* MonsterBoss2182 = L"Monster : Boss";
constexpr const wchar_t* MonsterD = L"Monster : %d";
constexpr const wchar_t* MonsterDropListEmpty = L"Drops nothing";
constexpr const wchar_t* MonsterDropListExtraLoot = L"Extra loot";
constexpr const wchar_t* MonsterDropListLoading = L"Loading...";
constexpr const wchar_t* MonsterDropListTitle = L"Drops";
constexpr const wchar_t* MonsterDropListTitleNamed = L"Drops [%ls]";
constexpr const wchar_t* MonsterHealthBar = L"Monster health bar";
constexpr const wchar_t* MonsterKillCountD = L"Monster Kill count: %d";
constexpr const wchar_t* MonsterWithinHuntingRange = L"Monster Within Hunting range";
constexpr const wchar_t* MonstersPassedDD = L"Monsters Passed: ( %d/%d )";
constexpr const wchar_t* MoonstonePendantAuthenticationHasFailed = L"'Moonstone Pendant' authentication has failed.";
constexpr const wchar_t* MoreThan2Mobs = L"More Than 2 Mobs";
constexpr const wchar_t* MoreThan2X4SpaceInInventoryIsNeeded = L"More than 2 X 4 space in inventory is needed.";
constexpr const wchar_t* MoreThan3Mobs = L"More Than 3 Mobs";
constexpr const wchar_t* MoreThan4Mobs = L"More than 4 mobs";
constexpr const wchar_t* MoreThan5Mobs = L"More than 5 mobs";
constexpr const wchar_t* MouseWheelButtonChangeSkillTypesShiftMouseRightClickUse = L"Mouse wheel button ? change skill types, Shift + mouse right-click ? use";
constexpr const wchar_t* Move = L"Move";
constexpr const wchar_t* MoveCursorDownAdjustChatWindow = L"Move cursor down-> Adjust chat window";
constexpr const wchar_t* MoveM = L"Move (M)";
constexpr const wchar_t* MsgMakeMessageAppearLonger = L"# <msg>: Make message appear longer";
constexpr const wchar_t* MsgMessageToGuildMembers = L"@ <msg>: Message to guild members";
constexpr const wchar_t* MsgMessageToPartyMembers = L"~ <msg>: Message to party members";
constexpr const wchar_t* MsgPostingToGuildMembers = L"@> <msg>: Posting to guild members";
constexpr const wchar_t* MusicVolume = L"Music volume";
constexpr const wchar_t* MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud = L"Must be over level 10 to combine the invitation to Raduz Ivovud.";
constexpr const wchar_t* MustBeOverLevel10ToUseFruits = L"Must be over level 10 to use fruits";
constexpr const wchar_t* MustBeOverLevel15ToCombineACloakOfInvisibility = L"Must be over level 15 to combine a Cloak of Invisibility.";
constexpr const wchar_t* MyFriend = L"My Friend";
constexpr const wchar_t* MyInfo = L"My Info";
constexpr const wchar_t* MyOCoinPS = L"My Cash Points (P) : %ls";
constexpr const wchar_t* MyOCoinS = L"My Cash Points : %ls";
constexpr const wchar_t* NAME = L"NAME";
constexpr const wchar_t* NPCDD = L"NPC: %d(%d)%%";
constexpr const wchar_t* NPCDoesNotExist = L"NPC does not exist.";
constexpr const wchar_t* NPCsInclude = L"NPCs include";
constexpr const wchar_t* Name = L"Name";
constexpr const wchar_t* NewMailHasArrived = L"New mail has arrived.";
constexpr const wchar_t* NewMessageHasArrived = L"New message has arrived.";
constexpr const wchar_t* NewPowerCanBeGrantedTo = L"New power can be granted to the item using the power of refined Jewel of Zevida.";
constexpr const wchar_t* NewVersionOfGameIsRequired = L"New version of game is required";
constexpr const wchar_t* Next = L"Next";
constexpr const wchar_t* NextLevel = L"# #Next Level:#";
constexpr const wchar_t* No = L"No";
constexpr const wchar_t* NoAffiliatedGuild = L"No affiliated guild.";
constexpr const wchar_t* NoAuthorization = L"No authorization";
constexpr const wchar_t* NoChargeInfo = L"No charge info";
constexpr const wchar_t* NoDuelOn = L"No duel on.";
constexpr const wchar_t* NoExtensionFunctionBeingUsed = L"No Extension Function Being Used";
constexpr const wchar_t* NoHumanHasEverGoneThere = L"No human has ever gone there.";
constexpr const wchar_t* NoItem = L"No item";
constexpr const wchar_t* NoItemApplication = L"No item application";
constexpr const wchar_t* NoMoreCharactersCanBeCreated = L"No more characters can be created.";
constexpr const wchar_t* NoOneHasEverEnteredTheRaduzIvovudYet = L"No one has ever entered the Raduz Ivovud yet.";
constexpr const wchar_t* NoSpaceAllowedInGuildNames = L"No space allowed in guild names";
constexpr const wchar_t* NoSymbolsAllowedInGuildNames = L"No symbols allowed in guild names";
constexpr const wchar_t* None = L"None";
constexpr const wchar_t* NormalHitDD = L"Normal hit: %d~%d";
constexpr const wchar_t* NotAGuildMaster = L"Not a guild master";
constexpr const wchar_t* NotAMasterOfGuildAlliance = L"Not a master of guild alliance";
constexpr const wchar_t* NotEnoughZudToCombineItems = L"Not enough Zud to combine items";
constexpr const wchar_t* NoticeForGuildMembersS = L"[Notice for guild members] %ls";
constexpr const wchar_t* NumUseSkillHotKeys = L"Num: Use skill hot keys";
constexpr const wchar_t* NumberOfGuildMembersIsLacking = L"Number of guild members is lacking.";
constexpr const wchar_t* NumberOfRegisteredRena = L"Number of Registered Rena";
constexpr const wchar_t* NumberOfRenaYouHaveCollected = L"Number of Rena you have collected";
constexpr const wchar_t* OK = L"OK";
constexpr const wchar_t* Obtained = L"Obtained";
constexpr const wchar_t* Obtaining = L"Obtaining";
constexpr const wchar_t* Oct282003Nov30 = L"Oct. 28, 2003 ~ Nov. 30";
constexpr const wchar_t* October28November112010 = L"October 28 ~ November 11, 2010";
constexpr const wchar_t* OfDesiredGuildForGuildAlliance = L"of desired guild for guild alliance";
constexpr const wchar_t* Off = L"Off";
constexpr const wchar_t* OfficialSealRegistrationIsSuccessful = L"Official seal registration is successful";
constexpr const wchar_t* OfficialVAARHelper = L"Official VAAR Helper";
constexpr const wchar_t* OfficialVAARHelperSetting = L"Official VAAR Helper Setting";
constexpr const wchar_t* Offline1039 = L"Offline";
constexpr const wchar_t* OfflineLevelingDisconnected = L"Your character stays online and keeps fighting. Log in again to take control.";
constexpr const wchar_t* OnceYouDisbandTheGuild = L"Once you disband the guild";
constexpr const wchar_t* OnlyAGuildMasterCanDisbandAGuild = L"Only a guild master can disband a guild.";
constexpr const wchar_t* OnlyATicketItemCanBeCombined = L"Only a Ticket item can be combined.";
constexpr const wchar_t* OnlyAboveLevelDCanUse = L"Only above level %d can use.";
constexpr const wchar_t* OnlyGuildMastersCanDeclareAGuildWar = L"Only guild masters can declare a Guild War.";
constexpr const wchar_t* OnlyLevelAbove350IsAllowedToMakeAContract = L"Only level above 350 is allowed to make a contract.";
constexpr const wchar_t* OnlyPlayersAge18AndOverArePermittedToConnectToThisServer = L"Only players age 18 and over are permitted to connect to this server";
constexpr const wchar_t* OnlyTheGuildMembers = L"Only the guild members";
constexpr const wchar_t* OnlyTheLordOfTheCastle = L"Only the lord of the castle";
constexpr const wchar_t* OnlyThoseInPossessionOfAMirrorOfDimensions = L"Only those in possession of a Mirror of Dimensions";
constexpr const wchar_t* OnlyTrustYourBraveryAndStrength = L"Only trust your bravery and strength";
constexpr const wchar_t* OnlyVudodadoCanUseIt = L"Only Vudodado can use it.";
constexpr const wchar_t* OnlyYourBraveryAndStrengthWillKeepYouAlive = L"Only your bravery and strength will keep you alive.";
constexpr const wchar_t* Open = L"open";
constexpr const wchar_t* Open1107 = L"Open";
constexpr const wchar_t* OpenExpandedInventoryK = L"Open Expanded Inventory (K)";
constexpr const wchar_t* OpenItToNonMembers = L"Open it to non-members.";
constexpr const wchar_t* OpenOnlyForLevelDOrHigher = L"Open only for level %d or higher.";
constexpr const wchar_t* OpenPersonalStoreS = L"Open personal store(S)";
constexpr const wchar_t* Operation = L"Operation";
constexpr const wchar_t* OperationChaosCardCombination = L"Chaos card combination";
constexpr const wchar_t* OperationCherryBlossomAssembly = L"Cherry blossom branch assembly";
constexpr const wchar_t* OperationRefining = L"Refining";
constexpr const wchar_t* OperationRegistration = L"Registration";
constexpr const wchar_t* OperationRestoring = L"Restoring";
constexpr const wchar_t* Option = L"+Option";
constexpr const wchar_t* Option385 = L"Option";
constexpr const wchar_t* OrDestroyTheSeedSphereAccordingly = L"or destroy the seed sphere accordingly.";
constexpr const wchar_t* OriginalPosition = L"Original Position";
constexpr const wchar_t* OriginalTextures = L"Original";
constexpr const wchar_t* OtherSettings = L"Other Settings";
constexpr const wchar_t* OtherSiegeTeamIsRunningTheCrownSwitch = L"Other siege team is running the crown switch.";
constexpr const wchar_t* OutlawWarning = L"Outlaw Warning";
constexpr const wchar_t* OverMonsters = L"Over monsters";
constexpr const wchar_t* OvercomeD = L"Overcome: %d";
constexpr const wchar_t* PPartyWindow = L"P : Party Window";
constexpr const wchar_t* PVPCounterattack = L"PVP Counterattack";
constexpr const wchar_t* PageUPPageDNScrollMessage = L"PageUP, PageDN: Scroll Message";
constexpr const wchar_t* Parrying10Increased = L"Parrying 10%% increased";
constexpr const wchar_t* PartiesAreNotActivatedWithinABattleZone = L"Parties are not activated within a Battle Zone.";
constexpr const wchar_t* Party = L"Party";
constexpr const wchar_t* PartyChat = L"Party chat";
constexpr const wchar_t* PartyFinderAskCodeText = L"Enter the password of this party.";
constexpr const wchar_t* PartyFinderAskCodeTitle = L"Password required";
constexpr const wchar_t* PartyFinderCancel = L"Cancel";
constexpr const wchar_t* PartyFinderCodeLabel = L"Password (optional)";
constexpr const wchar_t* PartyFinderCreateButton = L"Create";
constexpr const wchar_t* PartyFinderCreateNote = L"Up to 20 characters. Leave the password empty to let anyone join.";
constexpr const wchar_t* PartyFinderCreateTab = L"Create party";
constexpr const wchar_t* PartyFinderEmpty = L"No party to join yet. Create one!";
constexpr const wchar_t* PartyFinderHeadMaster = L"Leader";
constexpr const wchar_t* PartyFinderHeadMembers = L"Members";
constexpr const wchar_t* PartyFinderHeadName = L"Party";
constexpr const wchar_t* PartyFinderJoinButton = L"Join";
constexpr const wchar_t* PartyFinderJoinTab = L"Join a party";
constexpr const wchar_t* PartyFinderLoading = L"Loading parties...";
constexpr const wchar_t* PartyFinderNameLabel = L"Party name";
constexpr const wchar_t* PartyFinderRefresh = L"Refresh";
constexpr const wchar_t* PartyFinderTitle = L"Party Finder";
constexpr const wchar_t* PartyFinderWaiting = L"Waiting for the server...";
constexpr const wchar_t* PartyIsFull = L"Party is full.";
constexpr const wchar_t* PartyP = L"Party (P)";
constexpr const wchar_t* PartyPointingPlayerFormAParty = L"/party(pointing player): form a party";
constexpr const wchar_t* Password = L"Password";
constexpr const wchar_t* PasswordIsIncorrect = L"Password is incorrect";
constexpr const wchar_t* PayEntranceFeeToEnter = L"Pay entrance fee to enter";
constexpr const wchar_t* PeaceD = L"Peace: %d";
constexpr const wchar_t* Pet = L"Pet";
constexpr const wchar_t* PhoenixShotManaD = L"Phoenix Shot (Mana:%d)";
constexpr const wchar_t* PhoneCharacterCreateNew = L"Create new";
constexpr const wchar_t* PhoneChatCooldown = L"Wait a moment before the next line";
constexpr const wchar_t* PhoneChatDude = L"Dude";
constexpr const wchar_t* PhoneChatGuild = L"Guild";
constexpr const wchar_t* PhoneChatLinkItem = L"Link";
constexpr const wchar_t* PhoneChatNeedsTarget = L"Type who to whisper to";
constexpr const wchar_t* PhoneChatNormal = L"Normal";
constexpr const wchar_t* PhoneChatParty = L"Party";
constexpr const wchar_t* PhoneChatWhisper = L"Whisper";
constexpr const wchar_t* PhoneHelperActivation = L"Activate";
constexpr const wchar_t* PhoneHelperAlways = L"Always";
constexpr const wchar_t* PhoneHelperBuff1 = L"Buff 1";
constexpr const wchar_t* PhoneHelperBuff2 = L"Buff 2";
constexpr const wchar_t* PhoneHelperBuff3 = L"Buff 3";
constexpr const wchar_t* PhoneHelperBuffs = L"Buffs";
constexpr const wchar_t* PhoneHelperClear = L"Clear";
constexpr const wchar_t* PhoneHelperDrainHp = L"Drain life at HP below";
constexpr const wchar_t* PhoneHelperHealHp = L"Heal at HP below";
constexpr const wchar_t* PhoneHelperHealing = L"Healing";
constexpr const wchar_t* PhoneHelperInterval = L"Delay between uses";
constexpr const wchar_t* PhoneHelperItemDuplicate = L"That item is already in the list";
constexpr const wchar_t* PhoneHelperItemEmpty = L"Type an item name first";
constexpr const wchar_t* PhoneHelperItemTooLong = L"That name is too long, 14 characters at most";
constexpr const wchar_t* PhoneHelperItemTooMany = L"The list is full, 12 items at most";
constexpr const wchar_t* PhoneHelperMoreThanMobs = L"More than (mobs)";
constexpr const wchar_t* PhoneHelperNoSkill = L"No skill";
constexpr const wchar_t* PhoneHelperPotionHp = L"Potion at HP below";
constexpr const wchar_t* PhoneHelperRavenMode = L"Vuda Rizo mode";
constexpr const wchar_t* PhoneHelperSafeZone = L"The Vaar Helper cannot start in a safe zone";
constexpr const wchar_t* PhoneHelperSaveChanges = L"Save changes";
constexpr const wchar_t* PhoneHelperSaved = L"Saved";
constexpr const wchar_t* PhoneInventoryUnequip = L"Unequip";
constexpr const wchar_t* PhoneMenuFriends = L"Friends";
constexpr const wchar_t* PhoneMenuOptions = L"Options";
constexpr const wchar_t* PhoneMenuQuests = L"Quests";
constexpr const wchar_t* PhoneMenuShop = L"VAAR Item Shop";
constexpr const wchar_t* PhoneMenuSkills = L"Skills";
constexpr const wchar_t* PhoneMenuSystem = L"System";
constexpr const wchar_t* PhoneMenuTitle = L"Menu";
constexpr const wchar_t* PhoneMoveAll = L"All";
constexpr const wchar_t* PhoneMoveAvailable = L"Available";
constexpr const wchar_t* PhoneMoveBand1 = L"Lv 1-49";
constexpr const wchar_t* PhoneMoveBand2 = L"Lv 50-149";
constexpr const wchar_t* PhoneMoveBand3 = L"Lv 150-299";
constexpr const wchar_t* PhoneMoveBand4 = L"Lv 300+";
constexpr const wchar_t* PhoneMoveEmpty = L"No maps in this list";
constexpr const wchar_t* PhoneMoveLevelD = L"Lv %d";
constexpr const wchar_t* PhoneMoveTitle = L"Move";
constexpr const wchar_t* PhoneOptionsFrameRate = L"Frame rate";
constexpr const wchar_t* PhoneOptionsGame = L"Game and sound";
constexpr const wchar_t* PhoneOptionsGraphics = L"Graphics";
constexpr const wchar_t* PhoneOptionsQuality = L"Quality";
constexpr const wchar_t* PhoneOptionsWorldResolution = L"World resolution";
constexpr const wchar_t* PhoneQuestTabChain = L"Chain";
constexpr const wchar_t* PhoneQuestTabClassic = L"Classic";
constexpr const wchar_t* PhoneShopBalanceLine = L"You have: %ls %ls";
constexpr const wchar_t* PhoneShopBusy = L"Wait for the server's answer first";
constexpr const wchar_t* PhoneShopBuyCash = L"Buy Cash Points";
constexpr const wchar_t* PhoneShopCash = L"Cash Points";
constexpr const wchar_t* PhoneShopCategoryBoosts = L"Boosts";
constexpr const wchar_t* PhoneShopCategoryCharms = L"Charms";
constexpr const wchar_t* PhoneShopCategoryEventTickets = L"Event Tickets";
constexpr const wchar_t* PhoneShopCategoryExtraSpace = L"Extra Space";
constexpr const wchar_t* PhoneShopCategoryPets = L"Pets";
constexpr const wchar_t* PhoneShopCategoryRings = L"Rings";
constexpr const wchar_t* PhoneShopCategoryScrolls = L"Scrolls";
constexpr const wchar_t* PhoneShopCategorySkills = L"Skills";
constexpr const wchar_t* PhoneShopCategoryWings = L"Wings";
constexpr const wchar_t* PhoneShopConfirmBuy = L"Pay %ls %ls";
constexpr const wchar_t* PhoneShopConfirmUse = L"Use %ls";
constexpr const wchar_t* PhoneShopDuration1Day = L"%d day";
constexpr const wchar_t* PhoneShopDurationDays = L"%d days";
constexpr const wchar_t* PhoneShopEmptyCategory = L"No products in this category";
constexpr const wchar_t* PhoneShopEmptyGifts = L"No gifts. A gift sent to you waits here until you use it.";
constexpr const wchar_t* PhoneShopEmptyStorage = L"Your storage is empty. What you buy waits here until you use it.";
constexpr const wchar_t* PhoneShopFromPrice = L"From %ls %ls";
constexpr const wchar_t* PhoneShopGame = L"Game Points";
constexpr const wchar_t* PhoneShopNoAnswer = L"The shop did not answer";
constexpr const wchar_t* PhoneShopNotEnough = L"You do not have enough %ls for this";
constexpr const wchar_t* PhoneShopOption = L"Option %d";
constexpr const wchar_t* PhoneShopPage = L"%d / %d";
constexpr const wchar_t* PhoneShopPickItem = L"Pick an item in your storage first";
constexpr const wchar_t* PhoneShopPriceLine = L"Price: %ls %ls";
constexpr const wchar_t* PhoneShopStorageHint = L"Tap an item, then Use to move it to your bag";
constexpr const wchar_t* PhoneShopTitle = L"Vaar Item Shop";
constexpr const wchar_t* PickAllNearItems = L"Pick All Near Items";
constexpr const wchar_t* PickSelectedItems = L"Pick Selected Items";
constexpr const wchar_t* PlaceATicketItem = L"Place a Ticket item.";
constexpr const wchar_t* PlasmaStormSkillManaD = L"Plasma storm skill (Mana:%d)";
constexpr const wchar_t* PlayerPanelClose = L"Close (Esc)";
constexpr const wchar_t* PlayerPanelEventsNote = L"Times in your computer's time zone.";
constexpr const wchar_t* PlayerPanelEventsTitle = L"Upcoming events";
constexpr const wchar_t* PlayerPanelHeroLine = L"Level %d · %d resets";
constexpr const wchar_t* PlayerPanelHeroLineOne = L"Level %d · %d reset";
constexpr const wchar_t* PlayerPanelNew = L"NEW";
constexpr const wchar_t* PlayersKillCountD = L"Players Kill count: %d";
constexpr const wchar_t* PleaseCheckOnWebSite = L"Please see the account page on the operator's web site.";
constexpr const wchar_t* PleaseCheckTheWebPageForTheEventDetails = L"Please check the web page for the event details.";
constexpr const wchar_t* PleaseDownloadTheNewVersion = L"Please download the new version";
constexpr const wchar_t* PleaseDrawYourGuildEmblem = L"Please draw your guild emblem";
constexpr const wchar_t* PleaseEnterYourWebAccountPassword = L"Please enter the password of your account on the game's web site.";
constexpr const wchar_t* PleaseGoBack = L"Please go back";
constexpr const wchar_t* PleaseMakeSureToDifferentiate = L"Please make sure to differentiate";
constexpr const wchar_t* PleasePurchaseGoldChannelTicketToEnter = L"Please purchase 'gold channel ticket' to enter.";
constexpr const wchar_t* PleaseTryAgainInAWhile = L"Please try again in a while.";
constexpr const wchar_t* PleaseUploadTheAssemblyItems = L"Please upload the assembly items.";
constexpr const wchar_t* PleaseWait = L"Please wait";
constexpr const wchar_t* Point = L"point";
constexpr const wchar_t* PointD = L"Point: %d";
constexpr const wchar_t* PointNoMoreDates = L"Point - no more dates";
constexpr const wchar_t* PointNoMorePointsLeft = L"Point - no more points left";
constexpr const wchar_t* PollutionSkillManaD = L"Pollution skill (Mana: %d)";
constexpr const wchar_t* Position = L"Position";
constexpr const wchar_t* Potion = L"Potion";
constexpr const wchar_t* PowerSlashSkillManaD = L"Power Slash Skill (Mana:%d)";
constexpr const wchar_t* PreCon = L"Pre-con";
constexpr const wchar_t* PreferenceOfPartyHeal = L"Preference of Party Heal";
constexpr const wchar_t* Previous = L"Previous";
constexpr const wchar_t* Price3464 = L"Price";
constexpr const wchar_t* PriceS = L"Price: %ls";
constexpr const wchar_t* PrintScreenSaveScreenshots = L"Print Screen: Save screenshots";
constexpr const wchar_t* ProceedWithQuest = L"Proceed with quest";
constexpr const wchar_t* ProtectionD = L"Protection: %d";
constexpr const wchar_t* PurchaseAndRepair = L"Purchase and repair";
constexpr const wchar_t* PurchaseConfirmation = L"Purchase Confirmation";
constexpr const wchar_t* PurchasingCostIsInsufficient = L"Purchasing cost is insufficient.";
constexpr const wchar_t* PurchasingPriceSS = L"Purchasing price: %ls(%ls)";
constexpr const wchar_t* QUseHealingPotion = L"Q : Use Healing Potion";
constexpr const wchar_t* Quality = L"Quality";
constexpr const wchar_t* Quantity = L"Quantity";
constexpr const wchar_t* QuantityS = L"Quantity: %ls";
constexpr const wchar_t* Quest = L"Quest";
constexpr const wchar_t* QuestChainAllDone = L"All quests completed";
constexpr const wchar_t* QuestChainClaim = L"Claim reward";
constexpr const wchar_t* QuestChainItemBankSD = L"%ls x%d (bank)";
constexpr const wchar_t* QuestChainItemSD = L"%ls x%d";
constexpr const wchar_t* QuestChainKillS = L"Kill %ls";
constexpr const wchar_t* QuestChainQuestD = L"Quest %d";
constexpr const wchar_t* QuestChainReward = L"Reward:";
constexpr const wchar_t* QuestChainTabLabel = L"QUEST";
constexpr const wchar_t* QuestChainTitle = L"Quest chain";
constexpr const wchar_t* QuestChainZudS = L"%ls Zud";
constexpr const wchar_t* QuestCompletedSuccessfully = L"You have successfully completed the quest.";
constexpr const wchar_t* QuestFailedUnfortunately = L"Unfortunately, you have failed the quest.";
constexpr const wchar_t* QuestItemMissing = L"Quest Item Missing";
constexpr const wchar_t* RRD = L"RR : %d%%";
constexpr const wchar_t* RRD1565 = L"RR +%d%%";
constexpr const wchar_t* RaduzIvovud = L"Raduz Ivovud";
constexpr const wchar_t* RaduzIvovudIsFull = L"Raduz Ivovud is full.";
constexpr const wchar_t* RaduzIvovudWillOpenInDMinutes = L"Raduz Ivovud will open in %d minutes.";
constexpr const wchar_t* RaidSkillManaD = L"Raid Skill (Mana:%d)";
constexpr const wchar_t* RandomAutomaticAttack = L"Random automatic attack";
constexpr const wchar_t* Range = L"Range";
constexpr const wchar_t* Rank = L"Rank";
constexpr const wchar_t* ReInitializationHelper = L"Re-Initialization Helper";
constexpr const wchar_t* ReS = L"Re: %ls";
constexpr const wchar_t* Read = L"Read";
constexpr const wchar_t* ReadLetterS = L"Read letter: %ls";
constexpr const wchar_t* ReceivedARegistrationRequest = L"Received a registration request";
constexpr const wchar_t* ReceivedAWithdrawalRequest = L"Received a withdrawal request";
constexpr const wchar_t* ReceivedApprovalRequest = L"Received approval request.";
constexpr const wchar_t* ReceivedCancellationRequest = L"Received cancellation request.";
constexpr const wchar_t* RechargeOCoin = L"Recharge O Coin";
constexpr const wchar_t* RecipientSCharacterName = L"Recipient's Character Name:";
constexpr const wchar_t* Reconnect = L"Reconnect";
constexpr const wchar_t* ReduceMotion = L"Reduce motion";
constexpr const wchar_t* Refine = L"Refine";
constexpr const wchar_t* RefineGemstone = L"Refine Gemstone";
constexpr const wchar_t* RefineLuckyItem = L"Refine Lucky Item";
constexpr const wchar_t* RefineryTower = L"Refinery Tower";
constexpr const wchar_t* ReflectDamage5 = L"Reflect Damage +5%%";
constexpr const wchar_t* Refresh = L"Refresh";
constexpr const wchar_t* RefuseChat = L"Refuse Chat";
constexpr const wchar_t* Register = L"Register";
constexpr const wchar_t* Register255LuckyCoinsDuringTheEvent = L"Register 255 Lucky Coins during the event";
constexpr const wchar_t* RegisterAccountEmail = L"E-mail";
constexpr const wchar_t* RegisterAccountMessageAccountAlreadyCreated = L"You already created an account. Log in with it.";
constexpr const wchar_t* RegisterAccountMessageAttemptsSpent = L"Too many attempts. Go back to the server list and try again.";
constexpr const wchar_t* RegisterAccountMessageConnectionLost = L"The connection to the server was lost.";
constexpr const wchar_t* RegisterAccountMessageEmailEmpty = L"Enter an e-mail address.";
constexpr const wchar_t* RegisterAccountMessageEmailInvalidCharacters = L"The e-mail address has a character that is not allowed.";
constexpr const wchar_t* RegisterAccountMessageEmailNotAnAddress = L"That does not look like an e-mail address.";
constexpr const wchar_t* RegisterAccountMessageEmailTooLong = L"The e-mail address can have 64 characters at most.";
constexpr const wchar_t* RegisterAccountMessageLoginEmpty = L"Enter an account name.";
constexpr const wchar_t* RegisterAccountMessageLoginInvalidCharacters = L"Use only letters, numbers and symbols, without spaces.";
constexpr const wchar_t* RegisterAccountMessageLoginNameTaken = L"That account name is already taken.";
constexpr const wchar_t* RegisterAccountMessageLoginTooLong = L"The account name needs 3 to 10 characters.";
constexpr const wchar_t* RegisterAccountMessageLoginTooShort = L"The account name needs 3 to 10 characters.";
constexpr const wchar_t* RegisterAccountMessagePasswordEmpty = L"Enter a password.";
constexpr const wchar_t* RegisterAccountMessagePasswordInvalidCharacters = L"Use only letters, numbers, symbols and spaces.";
constexpr const wchar_t* RegisterAccountMessagePasswordTooLong = L"The password needs 3 to 20 characters.";
constexpr const wchar_t* RegisterAccountMessagePasswordTooShort = L"The password needs 3 to 20 characters.";
constexpr const wchar_t* RegisterAccountMessageRepeatPasswordDiffers = L"The passwords do not match.";
constexpr const wchar_t* RegisterAccountMessageServerRejectedEmail = L"The server did not accept that e-mail address.";
constexpr const wchar_t* RegisterAccountMessageServerRejectedLoginName = L"The server did not accept that account name.";
constexpr const wchar_t* RegisterAccountMessageServerRejectedPassword = L"The server did not accept that password.";
constexpr const wchar_t* RegisterAccountMessageSuccess = L"Account created. You can log in now.";
constexpr const wchar_t* RegisterAccountMessageTimedOut = L"No answer from the server. Try logging in, or try again later.";
constexpr const wchar_t* RegisterAccountMessageTooManyAttempts = L"Too many attempts. Wait a moment and try again.";
constexpr const wchar_t* RegisterAccountMessageTooManyRegistrations = L"Too many accounts were created from your network today.";
constexpr const wchar_t* RegisterAccountMessageUnavailable = L"Account creation is not available right now.";
constexpr const wchar_t* RegisterAccountMessageUnknownFailure = L"The account could not be created.";
constexpr const wchar_t* RegisterAccountOpen = L"Create account";
constexpr const wchar_t* RegisterAccountRepeatPassword = L"Repeat password";
constexpr const wchar_t* RegisterAccountSending = L"Sending...";
constexpr const wchar_t* RegisterAccountSubmit = L"Create";
constexpr const wchar_t* RegisterAccountTitle = L"Create account";
constexpr const wchar_t* RegisterTheSignInGame = L"Register the sign in game";
constexpr const wchar_t* RegisterYourLuckyCoinsOr = L"Register your Lucky Coins or";
constexpr const wchar_t* Registered = L"Registered";
constexpr const wchar_t* RegisteringRena = L"Registering Rena";
constexpr const wchar_t* RegistrationOfSignHasFailed = L"Registration of sign has failed.";
constexpr const wchar_t* RegistrationToOppositeAlliance = L"registration to opposite alliance,";
constexpr const wchar_t* RegularChat = L"Regular chat";
constexpr const wchar_t* RegularCombination = L"Regular Combination";
constexpr const wchar_t* ReinforcedItemCanTBeDropped = L"Reinforced item can't be dropped.";
constexpr const wchar_t* ReinforcedItemCanTBeTraded = L"Reinforced item can't be traded.";
constexpr const wchar_t* ReinforcementOptionError = L"Reinforcement option error";
constexpr const wchar_t* Release = L"Release";
constexpr const wchar_t* RelocateToTheCharacterThatCarriesTheSacredItem = L"Relocate to the character that carries the sacred item.";
constexpr const wchar_t* RemainingHoursD0D = L"Remaining hours %d:0%d";
constexpr const wchar_t* RemainingSecondsDD = L"Remaining seconds %d:%d";
constexpr const wchar_t* RenderFullEffects = L"Render full effects";
constexpr const wchar_t* Repair = L"Repair";
constexpr const wchar_t* RepairItem = L"Repair Item";
constexpr const wchar_t* RepairL = L"Repair (L)";
constexpr const wchar_t* RepairingCostS = L"Repairing cost: %ls";
constexpr const wchar_t* Reply = L"Reply";
constexpr const wchar_t* ReportABug = L"Report a bug";
constexpr const wchar_t* ReqLV = L"Req LV";
constexpr const wchar_t* RequestHasBeenCancelled = L"Request has been cancelled.";
constexpr const wchar_t* RequestHasFailed = L"The request has failed.";
constexpr const wchar_t* RequiemManaD = L"Requiem (Mana: %d)";
constexpr const wchar_t* RequiredKillPoint = L"Required Kill Point";
constexpr const wchar_t* RequiredZudForPotionSS = L"Required zud for potion: %ls(%ls)";
constexpr const wchar_t* RequiredZudSS = L"Required zud: %ls(%ls)";
constexpr const wchar_t* Requirements3329 = L"# #Requirements:#";
constexpr const wchar_t* ReservedName = L"Reserved name";
constexpr const wchar_t* ResetRewardsTitle = L"Reset Rewards";
constexpr const wchar_t* Resolution = L"Resolution";
constexpr const wchar_t* Restore = L"Restore";
constexpr const wchar_t* RestoreLifeDurability = L"Restore life (durability)";
constexpr const wchar_t* ResurrectSpirit = L"Resurrect spirit";
constexpr const wchar_t* Resurrection = L"Resurrection";
constexpr const wchar_t* ResurrectionFailed = L"Resurrection failed.";
constexpr const wchar_t* RetryingInSeconds = L"Retrying in %d seconds...";
constexpr const wchar_t* ReturnAfter = L"Return after";
constexpr const wchar_t* ReturnsTheEnemysAttackPowerInD = L"Return's the enemy's attack power in %d%%";
constexpr const wchar_t* Revuzuz = L"Revuzuz";
constexpr const wchar_t* Revuzuz3 = L"Revuzuz Relics";
constexpr const wchar_t* Reward = L"Reward";
constexpr const wchar_t* RewardedExpD = L"Rewarded Exp: %d";
constexpr const wchar_t* RewardedZudD = L"Rewarded Zud: %d";
constexpr const wchar_t* Ridid = L"Ridid";
constexpr const wchar_t* RightClickDefault = L"Right Click: Default";
constexpr const wchar_t* RightClickForPriceSetting = L"Right click for price setting";
constexpr const wchar_t* RightClickOnMsgWhisperingID = L"Right click on msg: Whispering ID";
constexpr const wchar_t* Rizavu = L"Rizavu";
constexpr const wchar_t* Rovadi = L"Rovadi";
constexpr const wchar_t* RovuDorazu = L"Rovu Dorazu";
constexpr const wchar_t* RovuVedazo = L"Rovu Vedazo";
constexpr const wchar_t* RovuZadar = L"Rovu Zadar";
constexpr const wchar_t* Rudolf = L"Rudolf";
constexpr const wchar_t* Rudov = L"Rudov";
constexpr const wchar_t* RuzadoSummoner = L"Ruzado Summoner";
constexpr const wchar_t* S = L"%ls";
constexpr const wchar_t* SAllianceIsTryingToRegisterTheOfficialSealNow = L"%ls alliance is trying to register the official seal now";
constexpr const wchar_t* SAsAS = L"'%ls'as a %ls";
constexpr const wchar_t* SClosingInDSeconds = L"%ls Closing (in %d seconds)";
constexpr const wchar_t* SDDD = L" S D : %d / %d";
constexpr const wchar_t* SEventEndsInDSeconds = L"%ls Event ends (in %d seconds)";
constexpr const wchar_t* SEventShutsDownInDSeconds = L"%ls Event shuts down (in %d seconds)";
constexpr const wchar_t* SGuildChallengesYou = L"%ls guild challenges you";
constexpr const wchar_t* SGuildFromTheAlliance = L"%ls guild from the alliance";
constexpr const wchar_t* SGuildHasRegisteredTheOfficialSealSuccessfully = L"%ls guild has registered the official seal successfully";
constexpr const wchar_t* SHasFailed = L"%ls has failed..";
constexpr const wchar_t* SHasFailed2112 = L"%ls has failed.";
constexpr const wchar_t* SInfiltrationInDSeconds = L"%ls Infiltration (in %d seconds)";
constexpr const wchar_t* SPenetrationInDSeconds = L"%ls Penetration (in %d seconds)";
constexpr const wchar_t* SSuccessRateD = L"%ls Success rate: %d%%";
constexpr const wchar_t* STA = L"STA";
constexpr const wchar_t* STEP1BattleBegins = L"<STEP 1: Battle Begins>";
constexpr const wchar_t* STEP2StorageOfTheSacredItem = L"<STEP 2: Storage of the Sacred Item>";
constexpr const wchar_t* STEP3OfficialSkills = L"<STEP 3: Official Skills>";
constexpr const wchar_t* STR = L"STR";
constexpr const wchar_t* SWasSuccessful = L"%ls was successful.";
constexpr const wchar_t* SWhatIsYourCommand = L"%ls what is your command?";
constexpr const wchar_t* SYourBraveryIsProvenInRaduzIvovud = L"%ls, Your bravery is proven in Raduz Ivovud.";
constexpr const wchar_t* SZudIsLackingToRecoverLife = L"%ls zud is lacking to recover life.";
constexpr const wchar_t* SZudIsRequiredToRecoverLife = L"%ls zud is required to recover life.";
constexpr const wchar_t* SalvationD = L"Salvation: %d";
constexpr const wchar_t* SantaClause = L"Santa Clause";
constexpr const wchar_t* SantaSVillage = L"Santa's village";
constexpr const wchar_t* SaveSetting = L"Save Setting";
constexpr const wchar_t* SealDurationOneDay = L"Duration: 1 day";
constexpr const wchar_t* SealDurationUDays = L"Duration: %u days";
constexpr const wchar_t* Second = L"Second";
constexpr const wchar_t* SeedExtraction = L"Seed Extraction";
constexpr const wchar_t* SeedMaster = L"Seed Master";
constexpr const wchar_t* SeedResearcher = L"Seed researcher";
constexpr const wchar_t* SeedSphereApplication = L"Seed sphere application";
constexpr const wchar_t* SeedSphereAssembly = L"Seed Sphere Assembly";
constexpr const wchar_t* SeedSphereDestruction = L"Seed sphere destruction";
constexpr const wchar_t* SelectAJewelToCombine = L"Select a jewel to combine.";
constexpr const wchar_t* SelectAJewelToDissolve = L"Select a jewel to dissolve.";
constexpr const wchar_t* SelectAnColosseumYouDLikeToWatch = L"Select an Colosseum you'd like to watch.";
constexpr const wchar_t* SelectMethodOfCombination = L"Select method of combination";
constexpr const wchar_t* SelectServer = L"Select Server";
constexpr const wchar_t* SelectTheButtonAndPress = L"Select the button and press";
constexpr const wchar_t* SelectTheLetterYouDLikeToDelete = L"Select the letter you'd like to delete";
constexpr const wchar_t* SelectThePetToRecoverLife = L"Select the pet to recover life";
constexpr const wchar_t* SellingPriceS = L"Selling Price: %ls";
constexpr const wchar_t* SendGiftItems = L"Send Gift Items";
constexpr const wchar_t* SendOCoin = L"Send O Coin";
constexpr const wchar_t* SendScreenshotsWithTheReport = L"Send screenshots with the report.";
constexpr const wchar_t* Sender = L" Sender";
constexpr const wchar_t* SeniorNPC = L"Senior NPC";
constexpr const wchar_t* Server = L"Server";
constexpr const wchar_t* Set = L"Set";
constexpr const wchar_t* SetItem = L"Set Item";
constexpr const wchar_t* SetOption = L"Set option";
constexpr const wchar_t* SetOptionsD = L"Set options: %d%%";
constexpr const wchar_t* Setting = L"Setting";
constexpr const wchar_t* Shadows = L"Shadows";
constexpr const wchar_t* SheetDamage = L"Dmg: %d~%d%ls%ls";
constexpr const wchar_t* SheetDamageWithRate = L"Dmg(rate): %d~%d%ls%ls (%d)";
constexpr const wchar_t* SheetDefense = L"Defense: %d%ls";
constexpr const wchar_t* SheetDefenseBlocking = L"Defense: %d%ls (+%d)";
constexpr const wchar_t* SheetDefenseRate = L"Defense (rate):%d%ls (%d%ls)";
constexpr const wchar_t* SheetDefenseRateBlocking = L"Defense (rate):%d%ls (%d%ls +%d)";
constexpr const wchar_t* SheetDefenseRatePvp = L"Defense rate: %d%ls";
constexpr const wchar_t* SheetDefenseRatePvpBonus = L"Defense rate: %d%ls (+%d)";
constexpr const wchar_t* SheetDoubleDamageChance = L"Double damage: %u%%";
constexpr const wchar_t* SheetEvolutionExtraFlat = L" +(%u)";
constexpr const wchar_t* SheetEvolutionExtraPercent = L" +(%u%%)";
constexpr const wchar_t* SheetEvolutionExtraRange = L" +(%u~%u)";
constexpr const wchar_t* SheetTotalDamage = L"Total damage: +%u%%";
constexpr const wchar_t* SheetWizardryDamage = L"Wizardry Dmg: %d~%d%ls";
constexpr const wchar_t* SheetWizardryDamageWithBonus = L"Wizardry Dmg: %d~%d%ls (+%d)";
constexpr const wchar_t* ShieldGageReducedOf50 = L"Shield gage reduced of 50%%.";
constexpr const wchar_t* ShieldOfTheCrownHasBeenActivated = L"Shield of the crown has been activated";
constexpr const wchar_t* ShieldOfTheCrownHasBeenRemoved = L"Shield of the crown has been removed";
constexpr const wchar_t* ShiftCharacterLockupKey = L"Shift: Character lockup key";
constexpr const wchar_t* Shoot = L"Shoot";
constexpr const wchar_t* Shop = L"Shop";
constexpr const wchar_t* SinceBrunmarServer = L"Since Brunmar server";
constexpr const wchar_t* SizeAdjustmentF4 = L"Size Adjustment (F4)";
constexpr const wchar_t* Skill = L"+Skill";
constexpr const wchar_t* SkillDamageD = L"Skill Damage: %d%%";
constexpr const wchar_t* SlashingSkillManaD = L"Slashing skill (Mana:%d)";
constexpr const wchar_t* SlideHelp = L"Slide Help";
constexpr const wchar_t* Snowman = L"Snowman";
constexpr const wchar_t* SocketOption = L"Socket option";
constexpr const wchar_t* SocketOptionsD = L"Socket options: %d%%";
constexpr const wchar_t* SolidityD = L"Solidity: %d";
constexpr const wchar_t* SomeoneRequestsYouToJoinTheirAParty = L"Someone requests you to join their a party";
constexpr const wchar_t* SoundVolume = L"Sound volume";
constexpr const wchar_t* SpecialCommands = L"Special";
constexpr const wchar_t* SpiritOfCherryBlossoms = L"Spirit of Cherry Blossoms";
constexpr const wchar_t* SquareNoDMasterLevel = L"Square no. %d (Master Level)";
constexpr const wchar_t* Stamina = L"Stamina";
constexpr const wchar_t* StartOfficialVAARHelper = L"Start Official VAAR Helper";
constexpr const wchar_t* StatAddApply = L"Apply";
constexpr const wchar_t* StatAddClose = L"Close";
constexpr const wchar_t* StatAddFreePoints = L"Free points";
constexpr const wchar_t* StatAddNote = L"Type how many points go to each stat";
constexpr const wchar_t* StatAddRemaining = L"Remaining";
constexpr const wchar_t* StatAddTitle = L"Add stats";
constexpr const wchar_t* StatAddTooltip = L"Add stats in bulk";
constexpr const wchar_t* StatCreationFailedFromFruitCombination = L"stat creation failed from fruit combination.";
constexpr const wchar_t* StatPointsAdded = L"Added";
constexpr const wchar_t* StatPointsRemoved = L"Removed";
constexpr const wchar_t* StatReInitialization = L"Stat re-initialization";
constexpr const wchar_t* StopOfficialVAARHelper = L"Stop Official VAAR Helper";
constexpr const wchar_t* Storage = L"Storage";
constexpr const wchar_t* StorageFee = L"Storage fee";
constexpr const wchar_t* Store1640 = L"Store";
constexpr const wchar_t* StoreIsNotOpenAtTheMoment = L"Store is not open at the moment.";
constexpr const wchar_t* StormD = L"Storm: %d";
constexpr const wchar_t* Strength = L"Strength";
constexpr const wchar_t* StrongMentalityAndExcellentInsightCreates = L"Strong mentality and excellent insight creates the most powerful curse spell. Also this item pulls out another world summoners and use the detrimental sorcery against them.";
constexpr const wchar_t* SubCon = L"Sub-con";
constexpr const wchar_t* SubscriptionTermIsOverOnYourIP = L"Subscription term is over on your IP.";
constexpr const wchar_t* SubscriptionTimeIsOverOnYourIP = L"Subscription time is over on your IP.";
constexpr const wchar_t* Summoner = L"Summoner";
constexpr const wchar_t* SurrenderingCastleSiegeHasFailed = L"Surrendering Castle Siege has failed.";
constexpr const wchar_t* SurrenderingCastleSiegeIsSuccessful = L"Surrendering Castle Siege is successful.";
constexpr const wchar_t* SurvivalArena = L"Survival Arena";
constexpr const wchar_t* SuspendHostilities = L"Suspend hostilities";
constexpr const wchar_t* SwampOfRizeva = L"Swamp of Rizeva";
constexpr const wchar_t* SwitchArena = L"Switch Arena";
constexpr const wchar_t* SwitchCharacter = L"Switch Character";
constexpr const wchar_t* SwitchConquestRankingTab = L"RANKING";
constexpr const wchar_t* SwitchConquestTitle = L"Switch Conquest";
constexpr const wchar_t* SystemEsc = L"System (Esc)";
constexpr const wchar_t* SystemMenu = L"System Menu";
constexpr const wchar_t* SystemMessagePopUp = L"System message pop-up";
constexpr const wchar_t* TabSwitchToTheIDWindow = L"Tab: switch to the ID window";
constexpr const wchar_t* Talking = L"Talking:";
constexpr const wchar_t* Tax = L"Tax";
constexpr const wchar_t* TaxAdjustmentAvailable = L"Tax adjustment available";
constexpr const wchar_t* TaxBelongsToTheCastle = L"Tax belongs to the castle";
constexpr const wchar_t* TaxRateDChangedInRealTime = L"Tax rate: %d%% (changed in real-time)";
constexpr const wchar_t* TendsToBeCrowded = L"tends to be crowded";
constexpr const wchar_t* Text2374 = L"/";
constexpr const wchar_t* ThatGuildDoesNotExist = L"That guild does not exist.";
constexpr const wchar_t* TheAbsoluteWeapon = L"the Absolute Weapon.";
constexpr const wchar_t* TheAdmissionAndScrollLevelsDoNotMatch = L"The admission and scroll levels do not match.";
constexpr const wchar_t* TheAllianceMasterHasNotJoinedTheDude = L"The alliance master has not joined the dude.";
constexpr const wchar_t* TheAlliesAreAdvancingOnWeAreNotFarFromTheVictoryChargeOn = L"The allies are advancing on. We are not far from the victory! Charge on!";
constexpr const wchar_t* TheAmountOfContributionNeededForPromotionToTheNextRankIsD = L"The amount of contribution needed for promotion to the next rank is %d.";
constexpr const wchar_t* TheAppliedEquipmentsCannotBeReset = L"The applied equipments cannot be reset.";
constexpr const wchar_t* TheCastleGateInFront = L"the castle gate in front";
constexpr const wchar_t* TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand = L"the character dying, the server disconnecting, or using the warp command";
constexpr const wchar_t* TheCharacterIsItemBlocked = L"The character is item blocked";
constexpr const wchar_t* TheChatServerIsNowUnavailable = L"The chat server is now unavailable.";
constexpr const wchar_t* TheCommandWindowCannotBeActivatedInBattleZone = L"The Command window cannot be activated in Battle Zone.";
constexpr const wchar_t* TheConversationCannotContinue = L"The conversation cannot continue.";
constexpr const wchar_t* TheDDoveruduZavode = L"The %d Zaredari Vidivi";
constexpr const wchar_t* TheDSquareDDLevel = L"The %d Square (%d-%d level)";
constexpr const wchar_t* TheEvent = L"The event.";
constexpr const wchar_t* TheFilesOfThisMapCouldNotBeDownloaded = L"The files of this map could not be downloaded.";
constexpr const wchar_t* TheFriendSStatusWillBe = L"The friend's status will be displayed as [Offline] until both parties are registered as friends";
constexpr const wchar_t* TheGateOfRaduzIvovudIsClosingDownDSecondsRemaining = L"The gate of Raduz Ivovud is closing down (%d seconds remaining)";
constexpr const wchar_t* TheGateOfRaduzIvovudWillCloseDownInDSeconds = L"The gate of Raduz Ivovud will close down in %d seconds";
constexpr const wchar_t* TheGoalIsToAchieveAsManyPointsAsPossibleWithinTheGivenPeriod = L"The goal is to achieve as many points as possible within the given period.";
constexpr const wchar_t* TheGuildHasBeenDissolved = L"The guild has been dissolved";
constexpr const wchar_t* TheGuildIsFull = L"The guild is full.";
constexpr const wchar_t* TheGuildMasterHasNotJoinedTheDude = L"The guild master has not joined the dude.";
constexpr const wchar_t* TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild = L"The guild master is too busy to approve your request to join the guild";
constexpr const wchar_t* TheGuildMasterIsWithADifferentDude = L"The guild master is with a different dude.";
constexpr const wchar_t* TheGuildMasterYouWantToJoin = L"the guild master you want to join";
constexpr const wchar_t* TheGuildNameAlreadyExists = L"The guild name already exists";
constexpr const wchar_t* TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull = L"The letter can't be sent because the receiver's mail box is full.";
constexpr const wchar_t* TheLetterCouldNotBeSentPleaseTryAgain = L"The letter could not be sent. Please try again.";
constexpr const wchar_t* TheLevelOfTheCloakOfInvisibilityIsIncorrect = L"The level of the Cloak of Invisibility is incorrect.";
constexpr const wchar_t* TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD = L"The maximum capacity of %ls has been reached. The max. number allowed is %d.";
constexpr const wchar_t* TheMousePleaseDraw = L"the mouse, please draw.";
constexpr const wchar_t* TheOpposingGuildMasterIsNotInTheGame = L"The opposing guild master is not in the game.";
constexpr const wchar_t* TheOtherCharacterHasClosedTheStore = L"The other character has closed the store.";
constexpr const wchar_t* TheOtherCharacterMustBeOverLevel6 = L"The other character must be over level 6.";
constexpr const wchar_t* ThePasswordYouHaveEnteredIsIncorrect = L"The password you have entered is incorrect.";
constexpr const wchar_t* ThePlayerCharacter = L"the player character.";
constexpr const wchar_t* ThePlayerYouWouldLike = L"the player you would like";
constexpr const wchar_t* TheSacredItemMayBeAchievedByClickingOnTheStoneStatue = L"The sacred item may be achieved by clicking on the stone statue.";
constexpr const wchar_t* TheSameItemThatYouWantToTrade = L"the same item that you want to trade.";
constexpr const wchar_t* TheServerIsFull = L"The server is full";
constexpr const wchar_t* TheSpiritOfTheGuardHasBeenPurified = L"The spirit of the guard has been purified";
constexpr const wchar_t* TheStoneStatueAppearsRandomlyFromOneOfTheTwoLocations = L"The stone statue appears randomly from one of the two locations.";
constexpr const wchar_t* TheStoneStatueReappearsAfterTheStorageLookForTheStatue = L"The stone statue reappears after the storage. Look for the statue.";
constexpr const wchar_t* TheTimeToEnterSHasPassed = L"The time to enter %ls has passed.";
constexpr const wchar_t* TheUserHasLeftTheGame = L"The user has left the game.";
constexpr const wchar_t* TheUserIsAlreadyInAnotherParty = L"The user is already in another party.";
constexpr const wchar_t* TheUserIsNotAGuildMaster = L"The user is not a guild master.";
constexpr const wchar_t* ThereAre4TypesOfSkills = L"There are 4 types of skills that can be appropriately used for each situation.";
constexpr const wchar_t* ThereAreNoActiveQuests = L"There are no active quests.";
constexpr const wchar_t* ThereIsStillTimeRemainingInThisZone = L"There is still time remaining in this zone.";
constexpr const wchar_t* TheseItemsCannotBeStoredInTheInventory = L"These items cannot be stored in the inventory.";
constexpr const wchar_t* TheseItemsCannotBeTraded = L"These items cannot be traded.";
constexpr const wchar_t* ThisAccountIsBlocked = L"This account is blocked";
constexpr const wchar_t* ThisAccountIsItemBlocked = L"This account is item blocked.";
constexpr const wchar_t* ThisDoesNotBelongToTheGuild = L"This does not belong to the guild.";
constexpr const wchar_t* ThisGuildHasNotParticipatedInCastleSiege = L"This guild has not participated in Castle Siege.";
constexpr const wchar_t* ThisGuildIsNotRegisteredInCastleSiege = L"This guild is not registered in Castle Siege.";
constexpr const wchar_t* ThisIsABlockedCharacter = L"This is a blocked character";
constexpr const wchar_t* ThisIsMoreThanTheValueOfYourResettablePoints = L"This is more than the value of your resettable points.";
constexpr const wchar_t* ThisItemCannotBeDropped = L"This item cannot be dropped.";
constexpr const wchar_t* ThisItemCannotBeUsedAlongWithAnItemThatSAlreadyInUse = L"This item cannot be used along with an item that's already in use.";
constexpr const wchar_t* ThisStatCannotBeDecreasedAnyMore = L"This stat cannot be decreased any more.";
constexpr const wchar_t* ThisStatCannotBeIncreasedAnyMore = L"This stat cannot be increased any more.";
constexpr const wchar_t* Tie = L"Tie!";
constexpr const wchar_t* Tied = L"Tied!!!";
constexpr const wchar_t* TimeLeft = L"Time Left";
constexpr const wchar_t* TimeSpaceOfCastingBuff = L"Time Space of Casting Buff";
constexpr const wchar_t* Title1030 = L" Title";
constexpr const wchar_t* ToAGuildWar = L"to a Guild War.";
constexpr const wchar_t* ToBeAbleToJoin = L"To be able to join.";
constexpr const wchar_t* ToCreateAPartyWith = L"to create a party with";
constexpr const wchar_t* ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved = L"To decrease the fruit, weapons, armors and others must be removed.";
constexpr const wchar_t* ToMakeTheAlliance = L"To make the alliance,";
constexpr const wchar_t* ToOperateTheCastle = L"to operate the castle.";
constexpr const wchar_t* ToPurchaseSelectedCastleGate = L"To purchase selected castle gate";
constexpr const wchar_t* ToPurchaseSelectedStatue = L"To purchase selected statue";
constexpr const wchar_t* ToRepairSelectedCastleGate = L"To repair selected castle gate";
constexpr const wchar_t* ToRepairSelectedStatue = L"To repair selected statue";
constexpr const wchar_t* ToShoot = L"To shoot.";
constexpr const wchar_t* Top = L"Top";
constexpr const wchar_t* TotalD = L"Total: %d%%";
constexpr const wchar_t* TournamentResult = L"Tournament result";
constexpr const wchar_t* Trade = L"Trade";
constexpr const wchar_t* TradePointingPlayerTrade = L"/trade(pointing player): trade";
constexpr const wchar_t* TradeRequestIsCanceled = L"Trade request is canceled";
constexpr const wchar_t* Trainer = L"Trainer";
constexpr const wchar_t* TranslateItemNames = L"Translate item names";
constexpr const wchar_t* TransparencyAdjustment = L"Transparency Adjustment";
constexpr const wchar_t* TripleShotSkillManaD = L"Triple Shot skill (Mana:%d)";
constexpr const wchar_t* TryAgainNextTime = L"Try again next time";
constexpr const wchar_t* TuningCellsUnit = L"cells";
constexpr const wchar_t* TuningCustom = L"Custom";
constexpr const wchar_t* TuningImmediate = L"Immediate";
constexpr const wchar_t* TuningLockedClassic = L"Tick Enhanced graphics to use these settings. Your values are kept.";
constexpr const wchar_t* TuningLockedNeedsDynamicLights = L"Sunlight needs Dynamic lights: its ground shadows are drawn in the same pass.";
constexpr const wchar_t* TuningLockedNeedsLighting = L"Needs Enhanced lighting. Your values are kept.";
constexpr const wchar_t* TuningLockedOff = L"Switch this feature on to use these settings. Your values are kept.";
constexpr const wchar_t* TuningLockedSession = L"Switched off for this session by a developer command.";
constexpr const wchar_t* TuningLockedSessionValue = L"Set for this session by a developer command.";
constexpr const wchar_t* TuningLockedUnavailable = L"Not available on this graphics device.";
constexpr const wchar_t* TuningMapDefault = L"Defaults";
constexpr const wchar_t* TuningMoreSettings = L"More settings";
constexpr const wchar_t* TuningNoCap = L"No cap";
constexpr const wchar_t* TuningNotSaved = L"Not saved";
constexpr const wchar_t* TuningPreviewAuthoring = L"The look is being edited and shows as authored, without these settings; $look preview player shows them again.";
constexpr const wchar_t* TuningReset = L"Reset";
constexpr const wchar_t* TuningResetAll = L"Reset all tuning";
constexpr const wchar_t* TuningResetGroup = L"Reset these settings";
constexpr const wchar_t* TuningSaveFailed = L"Your graphics tuning could not be saved; the change is shown but not saved:";
constexpr const wchar_t* TuningSecondsUnit = L"s";
constexpr const wchar_t* TypeGuildInFrontOf = L"Type /guild in front of";
constexpr const wchar_t* TypeMoreThan4Letters = L"Type more than 4 letters";
constexpr const wchar_t* TypePartyWithTheMouseCursorOn = L"Type /party with the mouse cursor on";
constexpr const wchar_t* UIScale = L"UI Scale";
constexpr const wchar_t* UIScaleTooltip = L"Multiplier on top of the automatic fit to the window size";
constexpr const wchar_t* UiChatAlpha = L"Alpha";
constexpr const wchar_t* UiChatFrame = L"Frame";
constexpr const wchar_t* UiChatLog = L"Log";
constexpr const wchar_t* UiChatSize = L"Size";
constexpr const wchar_t* UiCredits = L"Credits";
constexpr const wchar_t* UiMacroTime = L"Macro Time";
constexpr const wchar_t* UltimatumD = L"Ultimatum: %d";
constexpr const wchar_t* Uncapped = L"Uncapped";
constexpr const wchar_t* UnequippbleItemsCannotBeCombined = L"Unequippble items cannot be combined.";
constexpr const wchar_t* UnknownMap = L"Unknown map";
constexpr const wchar_t* UnlockVault = L"Unlock Vault";
constexpr const wchar_t* UnusualCastleInformation = L"Unusual castle information";
constexpr const wchar_t* UpDownViewChattingHistory = L"Up/Down: View Chatting History";
constexpr const wchar_t* UpdateInformation = L"Update Information";
constexpr const wchar_t* UpgradingDefensivePowerOfSelectedStatue = L"Upgrading defensive power of selected statue";
constexpr const wchar_t* UpgradingDurabilityOfSelectedCastleGate = L"Upgrading durability of selected castle gate";
constexpr const wchar_t* UpgradingRecoveryPowerOfSelectedStatue = L"Upgrading recovery power of selected statue";
constexpr const wchar_t* UpgradingTheDefensivePowerOfSelectedCastleGate = L"Upgrading the defensive power of selected castle gate";
constexpr const wchar_t* UpgradingTheDurabilityOfSelectedCastleGate = L"Upgrading the durability of selected castle gate";
constexpr const wchar_t* UppercutSkillManaD = L"Uppercut skill (Mana:%d)";
constexpr const wchar_t* Use = L"Use";
constexpr const wchar_t* UseConfirmation = L"Use Confirmation";
constexpr const wchar_t* UseDarkSpirits = L"Use Dark Spirits";
constexpr const wchar_t* UseTheLuckyCoinsYouAlreadyHave = L"use the Lucky Coins you already have";
constexpr const wchar_t* UsedExtensionFunction = L"Used Extension function";
constexpr const wchar_t* UserIsOffline = L"User is offline.";
constexpr const wchar_t* UsingTheSItemWillNegate = L"Using the %ls item will extend the remaining time of the current %ls buff.##Would you like to use the %ls item?";
constexpr const wchar_t* VAARAlliance = L"VAAR alliance";
constexpr const wchar_t* VAARItemShopX = L"VAAR Item Shop(X)";
constexpr const wchar_t* VS = L"VS";
constexpr const wchar_t* VSync = L"VSync";
constexpr const wchar_t* VSyncAlwaysOn = L"Always on here: this display paces every frame itself.";
constexpr const wchar_t* VaarCoinRouletteDay = L"day";
constexpr const wchar_t* VaarCoinRouletteDayShort = L"d";
constexpr const wchar_t* VaarCoinRouletteDays = L"days";
constexpr const wchar_t* VaarCoinRouletteGamePoints = L"Game Points";
constexpr const wchar_t* VaarCoinRouletteGamePointsShort = L"GP";
constexpr const wchar_t* VaarCoinRouletteHint = L"Vaar Coins are paid from the Jewel Bank.";
constexpr const wchar_t* VaarCoinRouletteInvalidTier = L"This roulette is not available.";
constexpr const wchar_t* VaarCoinRouletteInventoryFull = L"Your inventory has no room for this prize. Make room and spin again; nothing was charged.";
constexpr const wchar_t* VaarCoinRouletteNotAtNpc = L"Talk to the roulette keeper again to spin.";
constexpr const wchar_t* VaarCoinRouletteNotEnoughCoins = L"You do not have enough Vaar Coins in the Jewel Bank for this roulette.";
constexpr const wchar_t* VaarCoinRouletteNothing = L"Nothing";
constexpr const wchar_t* VaarCoinRouletteNumberedD = L"Bronze";
constexpr const wchar_t* VaarCoinRoulettePrizes = L"Prizes";
constexpr const wchar_t* VaarCoinRouletteRefused = L"The spin was refused.";
constexpr const wchar_t* VaarCoinRouletteTitle = L"Vaar Coin Roulette";
constexpr const wchar_t* VaarHelperOfflevel = L"Offlevel";
constexpr const wchar_t* VaarHelperOfflevelNeedsHelper = L"Start the Vaar Helper first to use Offlevel";
constexpr const wchar_t* VaarHelperStatusRunning = L"Running";
constexpr const wchar_t* VaarHelperStatusStopped = L"Stopped";
constexpr const wchar_t* ValleyOfDiraz = L"Valley of Diraz";
constexpr const wchar_t* VariousJewels = L"various jewels.";
constexpr const wchar_t* VariousNPCTaxRateD = L"Various NPC tax rate %d%%";
constexpr const wchar_t* Vaze = L"Vaze";
constexpr const wchar_t* VerifyingYourAccount = L"Verifying your account";
constexpr const wchar_t* VerizaPointsS = L"Game Points : %ls";
constexpr const wchar_t* Vidod = L"Vidod";
constexpr const wchar_t* ViraZelu = L"Re Rirez";
constexpr const wchar_t* Viriva = L"Viriva";
constexpr const wchar_t* VisitOurHomepage = L"Visit our homepage";
constexpr const wchar_t* Vitality = L"Vitality";
constexpr const wchar_t* VizeriElf = L"Vizeri Elf";
constexpr const wchar_t* Vizivudo = L"Vizivudo";
constexpr const wchar_t* VizoduMaster = L"Vizodu Master";
constexpr const wchar_t* Vodaro = L"Vodaro";
constexpr const wchar_t* VodizDorazu = L"Vodiz Dorazu";
constexpr const wchar_t* VodizOzazezovu = L"Vodiz Ozazezovu";
constexpr const wchar_t* VoduTower = L"Vodu Tower";
constexpr const wchar_t* Vovizoz = L"Vovizoz";
constexpr const wchar_t* VozuveSHornScrollOfBloodRozadiSFeather = L"Vozuve's Horn, Scroll of Blood, Rozadi's Feather";
constexpr const wchar_t* VudaRizo = L"Vuda Rizo";
constexpr const wchar_t* VudoDado = L"Vudo Dado";
constexpr const wchar_t* VudoDadoExclusiveSkill = L"Vudo Dado exclusive skill";
constexpr const wchar_t* VudoZizaru = L"Vudo Zizaru";
constexpr const wchar_t* VuzavUduroz = L"Vuzav Uduroz";
constexpr const wchar_t* WIZDmg = L"WIZ Dmg";
constexpr const wchar_t* WUseManaPotion = L"W : Use Mana Potion";
constexpr const wchar_t* WarGuildNameDeclareGuildWar = L"/war <guild name>: Declare Guild War";
constexpr const wchar_t* Warning = L"Warning!";
constexpr const wchar_t* Warning2223 = L"!! Warning !!";
constexpr const wchar_t* Warp3016 = L"Warp";
constexpr const wchar_t* WarpBlockedByEquipment = L"You can't warp there with your equipment.";
constexpr const wchar_t* WarpCommandWindow = L"Warp Command Window";
constexpr const wchar_t* WarpWorldWarpToAnotherWorld = L"/warp <world>: Warp to another world";
constexpr const wchar_t* Watch = L"Watch";
constexpr const wchar_t* WeHaveEnteredTheHeartOf = L"We have entered the heart of the Zaredari Vidivi. The sacred items of this temple are our ultimate goal. Move as many sacred items as you can to our storage. The brave one will certainly be compensated";
constexpr const wchar_t* WeRecommendThatYouUseOtherServers = L"we recommend that you use other servers.";
constexpr const wchar_t* WeaponForDefendingTeam = L"Weapon for defending team";
constexpr const wchar_t* WeaponForInvadingTeam = L"Weapon for Invading team";
constexpr const wchar_t* WhatWouldYouLikeToKnow = L"What would you like to know?";
constexpr const wchar_t* WheelButtonZoomInOut = L"Wheel Button: Zoom In/Out";
constexpr const wchar_t* WhenD = L"when %d";
constexpr const wchar_t* Whisper = L"Whisper";
constexpr const wchar_t* WhisperBlockOnOff = L"Whisper block: On/Off";
constexpr const wchar_t* WillBeCreated = L"will be created.";
constexpr const wchar_t* WillBeExchangedWithAnItemUsableFor = L"Will be exchanged with an item usable for";
constexpr const wchar_t* WillNotBeReturned = L"will not be returned.";
constexpr const wchar_t* WillResultInZivudezevizoDefenseFailure = L"will result in Zivudezevizo defense failure.";
constexpr const wchar_t* WillYouBeGoingBackToTownNow = L"Will you be going back to town now?";
constexpr const wchar_t* WillYouShowMeYourMirror = L"Will you show me your mirror?";
constexpr const wchar_t* WillpowerD = L"Willpower: %d";
constexpr const wchar_t* Win = L"Win";
constexpr const wchar_t* WindowList = L"Window List";
constexpr const wchar_t* WindowTitle = L"Window Title";
constexpr const wchar_t* Windowed = L"Windowed";
constexpr const wchar_t* Wings7TypesFruitDevilSInvitation = L"Wings(7 types), Fruit, Devil's Invitation";
constexpr const wchar_t* WisdomD = L"Wisdom: %d";
constexpr const wchar_t* Withdraw = L"Withdraw";
constexpr const wchar_t* WithdrawalFailed = L"Withdrawal failed";
constexpr const wchar_t* WizardArenaGuard = L"Wizard, Arena Guard";
constexpr const wchar_t* WorldMapBackHere = L"My map";
constexpr const wchar_t* WorldMapGoTo = L"Go to";
constexpr const wchar_t* WorldMapGoToArrived = L"You arrived at";
constexpr const wchar_t* WorldMapGoToNoWarp = L"No warp you can use leads there.";
constexpr const wchar_t* WorldMapGoToNoWay = L"There is no way there from here.";
constexpr const wchar_t* WorldMapGoToStop = L"Move or attack to stop.";
constexpr const wchar_t* WorldMapGoToWalking = L"Walking to";
constexpr const wchar_t* WorldMapGoToWarpFailed = L"The trip did not happen. Try again from the Move window.";
constexpr const wchar_t* WorldMapGoToWarping = L"Travelling to";
constexpr const wchar_t* WorldMapLevel = L"Lv";
constexpr const wchar_t* WorldMapLoading = L"Loading map...";
constexpr const wchar_t* WorldMapNoSpots = L"This map has no monster spots.";
constexpr const wchar_t* WorldMapNoWarpThere = L"No warp reaches this map";
constexpr const wchar_t* WorldMapSpots = L"Monster spots";
constexpr const wchar_t* WorldMapWarpVia = L"Warp";
constexpr const wchar_t* WorldMapYouAreHere = L"You are here";
constexpr const wchar_t* WorldMapZud = L"Zud";
constexpr const wchar_t* WouldYouLikeToAcceptTheChallenge = L"Would you like to accept the challenge?";
constexpr const wchar_t* WouldYouLikeToCancelTheRanking = L"Would you like to cancel the ranking?";
constexpr const wchar_t* WouldYouLikeToDeleteSCharacter = L"Would you like to delete %ls character?";
constexpr const wchar_t* WouldYouLikeToDisbandTheGuild = L"Would you like to disband the guild?";
constexpr const wchar_t* WouldYouLikeToEnter = L"Would you like to enter?";
constexpr const wchar_t* WouldYouLikeToGoToTheMarket = L"Would you like to go to the market?";
constexpr const wchar_t* WouldYouLikeToGoToTown = L"Would you like to go to town?";
constexpr const wchar_t* WouldYouLikeToMoveToTheSantaSVillage = L"Would you like to move to the Santa's Village?";
constexpr const wchar_t* WouldYouLikeToPurchase = L"Would you like to purchase?";
constexpr const wchar_t* WouldYouLikeToReceiveTheItem = L"Would you like to receive the item?";
constexpr const wchar_t* WouldYouLikeToRelease = L"Would you like to release?";
constexpr const wchar_t* WouldYouLikeToRepair = L"Would you like to repair?";
constexpr const wchar_t* WouldYouLikeToRepairVozuveSHorn = L"Would you like to repair Vozuve's horn?";
constexpr const wchar_t* WouldYouLikeToReset = L"Would you like to reset?";
constexpr const wchar_t* WouldYouLikeToReturnToRizavu = L"Would you like to return to Rizavu?";
constexpr const wchar_t* WouldYouLikeToSaveTheLocation = L"Would you like to save the location?";
constexpr const wchar_t* WouldYouLikeToStrengthenTheSkill = L"Would you like to strengthen the skill?";
constexpr const wchar_t* Write = L"Write";
constexpr const wchar_t* WriteLetterCostDZud = L"Write letter (Cost: %d zud)";
constexpr const wchar_t* WrittenOnThe100WinningCard = L"written on the 100%% winning card.";
constexpr const wchar_t* WrongAppointment = L"Wrong appointment";
constexpr const wchar_t* XDCoins = L"X %d Coins";
constexpr const wchar_t* Yes = L"Yes";
constexpr const wchar_t* YouAreAlreadyInAGuild = L"You are already in a guild";
constexpr const wchar_t* YouAreAlreadyInAGuild518 = L"You are already in a guild.";
constexpr const wchar_t* YouAreAlreadyInAParty = L"You are already in a party";
constexpr const wchar_t* YouAreChallengedToADuel = L"You are challenged to a duel.";
constexpr const wchar_t* YouAreCurrentGainingTheSacredItem = L"You are current gaining the sacred item.";
constexpr const wchar_t* YouAreCurrentlyStoringTheSacredItem = L"You are currently storing the sacred item.";
constexpr const wchar_t* YouAreDisconnectedFromTheServer = L"You are disconnected from the server.";
constexpr const wchar_t* YouAreLackOfSItems = L"You are lack of %ls items.";
constexpr const wchar_t* YouAreNotAllowedToDropThisExpensiveItem = L"You are not allowed to drop this expensive item";
constexpr const wchar_t* YouAreNotAllowedToEnterMoreThanDTimesInOneDay = L"You are not allowed to enter more than %d times in one day.";
constexpr const wchar_t* YouAreShortOfZud = L"You are short of Zud.";
constexpr const wchar_t* YouAreWithADifferentDudeThanTheAllianceMaster = L"You are with a different dude than the alliance master.";
constexpr const wchar_t* YouBelongToTheGuildOfTheDefendingTeam = L"You belong to the guild of the defending team.";
constexpr const wchar_t* YouCanCombineAnExclusiveRefiningStone = L"You can combine an exclusive Refining Stone";
constexpr const wchar_t* YouCanCombineOrDissolve = L"You can combine or dissolve";
constexpr const wchar_t* YouCanEnterRaduzIvovudNow = L"You can enter Raduz Ivovud now!!";
constexpr const wchar_t* YouCanEnterRovadiOnlyWithWingsZorivadVozuver = L"You can enter Rovadi only with wings, zorivad, vozuver";
constexpr const wchar_t* YouCanEnterSNow = L"You can enter %ls now.";
constexpr const wchar_t* YouCanNotDeclareAGuildWarNow = L"You can not declare a Guild War now.";
constexpr const wchar_t* YouCanOnlyApplyOncePerYourAccount = L"You can only apply once per your account.";
constexpr const wchar_t* YouCanOnlyEnterAsAMemberOfAParty = L"You can only enter as a member of a party.";
constexpr const wchar_t* YouCanOnlyUseThisInASafeZone = L"You can only use this in a safe zone.";
constexpr const wchar_t* YouCanOnlyWarpRidingA = L"You can only warp riding a Dynorant, Dark Horse, Vozuve or wearing the wings, cloak.";
constexpr const wchar_t* YouCanSellThem = L"you can sell them";
constexpr const wchar_t* YouCanShareMoreExpWith = L"You can share more Exp with";
constexpr const wchar_t* YouCanTDeleteTheCharacterThatBelongsToTheGuild = L"You can't delete the character that belongs to the guild";
constexpr const wchar_t* YouCanTWarpWearingTheRingOfTransformation = L"You can't warp wearing the Ring of Transformation.";
constexpr const wchar_t* YouCanUseTheTradeCommandAtCharacterLevel6 = L"You can use the trade command at character level 6";
constexpr const wchar_t* YouCannotAddMorePleaseDeleteToAdd = L"You cannot add more. Please delete to add.";
constexpr const wchar_t* YouCannotChallengePlayerIsAlreadyInADuel = L"You cannot challenge, player is already in a duel.";
constexpr const wchar_t* YouCannotEngageInDuelsWhileInDirazMarket = L"You cannot engage in duels while in Zorod Avarad.";
constexpr const wchar_t* YouCannotEnterIfYouAreA1stStageOutlaw = L"You cannot enter if you are a 1st Stage Outlaw.";
constexpr const wchar_t* YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit = L"You cannot enter the zone with the number of members exceeding the limit.";
constexpr const wchar_t* YouCannotEnterVuzavUduroz = L"You cannot enter Vuzav Uduroz";
constexpr const wchar_t* YouCannotFormAPartyWithAMemberOfTheOpposingDude = L"You cannot form a party with a member of the opposing dude.";
constexpr const wchar_t* YouCannotFormAPartyWithinABattleZone = L"You cannot form a party within a Battle Zone.";
constexpr const wchar_t* YouCannotGoToVirivaWhileRidingAUnicorn = L"You cannot go to Viriva while riding a Unicorn";
constexpr const wchar_t* YouCannotJoinMoreThanOneGuild = L"You cannot join more than one guild.";
constexpr const wchar_t* YouCannotRegisterYourOwnID = L"You cannot register your own ID.";
constexpr const wchar_t* YouCannotSendAGiftToYourself = L"You cannot send a gift to yourself.";
constexpr const wchar_t* YouCannotSendALetterToYourself = L"You cannot send a letter to yourself.";
constexpr const wchar_t* YouCannotTradeRightNow = L"You cannot trade right now.";
constexpr const wchar_t* YouCannotUseTheItemAtCertainApplicableLocations = L"You cannot use the item at certain applicable locations.";
constexpr const wchar_t* YouCannotUseThisItemWhileThePotionEffectsRemainActive = L" You cannot use this item while the Potion effects remain active.";
constexpr const wchar_t* YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading = L"You cannot use your items while using the vault or while trading.";
constexpr const wchar_t* YouCannotWarpWhileRidingOnAUnicorn = L"You cannot warp while riding on a unicorn";
constexpr const wchar_t* YouFailedToFendOffMonstersAnd = L"You failed to fend off monsters and";
constexpr const wchar_t* YouHaveBeenChallengedToBattleSoccer = L"You have been challenged to Battle Soccer";
constexpr const wchar_t* YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf = L"You have been registered to be a guardian to protect the wolf.";
constexpr const wchar_t* YouHaveDeclaredAGuildWar = L"You have declared a Guild War.";
constexpr const wchar_t* YouHaveFailedFromTheGuild = L"You have failed from the guild";
constexpr const wchar_t* YouHaveFailedToConquerThe = L"You have failed to conquer the";
constexpr const wchar_t* YouHaveJustJoinedTheGuild = L"You have just joined the guild.";
constexpr const wchar_t* YouHaveJustLeftTheParty = L"You have just left the party.";
constexpr const wchar_t* YouHaveLeftTheGuild = L"You have left the guild.";
constexpr const wchar_t* YouHaveLostTheGuildWar = L"You have lost the Guild War!!!";
constexpr const wchar_t* YouHaveLostTheGuildWarGuildDisbanded = L"You have lost the Guild War!!!(Guild disbanded)";
constexpr const wchar_t* YouHaveLostTheGuildWarGuildMasterLeft = L"You have lost the Guild War!!!(Guild master left)";
constexpr const wchar_t* YouHaveNotJoinedADude = L"You have not joined a dude.";
constexpr const wchar_t* YouHaveReachedTheMaximumNumberOfFriendsYouCanList = L"You have reached the maximum number of friends you can list.";
constexpr const wchar_t* YouHaveReachedYourZudLimit = L"You have reached your Zud limit.";
constexpr const wchar_t* YouHaveReceivedAnOfferToJoinAGuild = L"You have received an offer to join a guild.";
constexpr const wchar_t* YouHaveWonTheGuildWar = L"You have won the Guild War!!!";
constexpr const wchar_t* YouHaveWonTheGuildWarOpposingGuildDisbanded = L"You have won the Guild War!!!(Opposing guild disbanded)";
constexpr const wchar_t* YouHaveWonTheGuildWarOpposingGuildMasterLeft = L"You have won the Guild War!!!(Opposing guild master left)";
constexpr const wchar_t* YouLlFindManyItemsYouNeed = L"you'll find many items you need";
constexpr const wchar_t* YouMayAchieveTheKillPoints = L"You may achieve the kill points from hunting monsters and the opponent players in their zone.";
constexpr const wchar_t* YouMayAssemblyThemTogether = L"You may assembly them together.";
constexpr const wchar_t* YouMayBeCompensatedByClickingOnTheCloseButton = L"You may be compensated by clicking on the Close button.";
constexpr const wchar_t* YouMayEnterOnlyDTimesPerDay = L"You may enter only %d times per day.";
constexpr const wchar_t* YouMayNowEnter = L"You may now enter.";
constexpr const wchar_t* YouMustBeAtLeastLevel6ToUseTheMyFriendFunction = L"You must be at least level 6 to use the 'My Friend' function.";
constexpr const wchar_t* YouMustBeOfTheMinimumLevel220ToEnterTheZone = L"You must be of the minimum level 220 to enter the zone.";
constexpr const wchar_t* YouMustBelongToTheSame = L"You must belong to the same dude as the guild master in order to join the guild.";
constexpr const wchar_t* YouMustMeetAllSkillRequirements = L"You must meet all skill requirements.";
constexpr const wchar_t* YouMustNotLoseTheTemple = L"You must not lose the temple. Let us prepare for the battle to secure this temple.";
constexpr const wchar_t* YouNeedToWearTheRequiredEquipmentToLevelUpThisSkill = L"You need to wear the required equipment to level up this skill.";
constexpr const wchar_t* YouReUnderestimatingYourselfChooseAnotherSquare = L"You're underestimating yourself. Choose another square.";
constexpr const wchar_t* YouVeBeenGivenAChanceToProveYourBravery = L"You've been given a chance to prove your bravery.";
constexpr const wchar_t* YouVeComeTooLateToEnterTheRaduzIvovud = L"You've come too late to enter the Raduz Ivovud.";
constexpr const wchar_t* YouVeSuccessfullyDefendedZivudezevizo = L"You've successfully defended Zivudezevizo.";
constexpr const wchar_t* YouWillEnterRaduzIvovudDSecondsFromNow = L"You will enter Raduz Ivovud (%d seconds from now)";
constexpr const wchar_t* YourAccountIsAlreadyConnected = L"Your account is already connected";
constexpr const wchar_t* YourAccountIsInvalid = L"Your account is invalid";
constexpr const wchar_t* YourIPIsNotAllowedToConnect = L"Your IP is not allowed to connect";
constexpr const wchar_t* YourIndividualSubscriptionTermIsOver = L"Your individual subscription term is over.";
constexpr const wchar_t* YourIndividualSubscriptionTimeIsOver = L"Your individual subscription time is over.";
constexpr const wchar_t* YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes = L"Your mailbox is full. You must delete letters to receive new ones.";
constexpr const wchar_t* YourPartyMembersBasedOnLevel = L"your party members based on level.";
constexpr const wchar_t* YourRequestForAGuildWarIsRefused = L"Your request for a Guild War is refused.";
constexpr const wchar_t* YourRequestHasBeenDenied = L"Your request has been denied.";
constexpr const wchar_t* YourRoleAsAGuardianWillBeCancelledWhenYouWarp = L"Your role as a guardian will be cancelled when you warp.";
constexpr const wchar_t* YourTradeHasBeenCanceled = L"Your trade has been canceled.";
constexpr const wchar_t* YourTradeHasBeenCanceledBecauseYourInventoryIsFull = L"Your trade has been canceled because your inventory is full.";
constexpr const wchar_t* YourWillToHelpTheArchangel = L"Your will to help the Archangel is appreciated. But be careful, young warrior for Deder Uvover is a dangerous place. May God be with you.";
constexpr const wchar_t* Zedarivi = L"Zedarivi";
constexpr const wchar_t* Zeruvad = L"Zeruvad";
constexpr const wchar_t* ZevaDorazu = L"Zeva Dorazu";
constexpr const wchar_t* ZevaZuvazar = L"Zeva Zuvazar";
constexpr const wchar_t* ZiridevBarrack = L"Ziridev' Barrack";
constexpr const wchar_t* ZiridevRestingPlace = L"Ziridev' Resting Place";
constexpr const wchar_t* Zivudezevizo = L"Zivudezevizo";
constexpr const wchar_t* ZivudezevizoDefenseFailed = L"Zivudezevizo defense failed.";
constexpr const wchar_t* ZivudezevizoWillBeginInDSeconds = L"Zivudezevizo will begin in %d seconds.";
constexpr const wchar_t* ZizeDorazu = L"Zize Dorazu";
constexpr const wchar_t* ZizeRezoru = L"Zize Rezoru";
constexpr const wchar_t* ZizeVovaru = L"Zize Vovaru";
constexpr const wchar_t* Ziziru = L"Ziziru";
constexpr const wchar_t* Zodoraze = L"Zodoraze";
constexpr const wchar_t* ZoneDCleared = L"Zone %d cleared";
constexpr const wchar_t* Zorivad1015ItemsCloakOfInvisibility = L"Zorivad, +10, +15 items, Cloak of Invisibility";
constexpr const wchar_t* Zud = L"Zud";
constexpr const wchar_t* ZudIsInsufficient = L"Zud is insufficient.";
constexpr const wchar_t* Zuveri = L"Zuveri";
constexpr const wchar_t* _15PlayersHaveAlreadyEnteredYouCanNoLongerEnter = L"15 players have already entered. You can no longer enter.";
constexpr const wchar_t* _1stStageOutlaw = L"1st Stage Outlaw";
constexpr const wchar_t* _2dServer = L" %2d Server";
constexpr const wchar_t* _2ndStageOutlaw = L"2nd Stage Outlaw";
constexpr const wchar_t* _3MonstersReachingTheMagicCircle = L"3 monsters reaching the magic circle,";
constexpr const wchar_t* _5IncreaseInCastleAndArenaInvitationCombineRate = L"5%% increase in castle and arena invitation combine rate.";

}  // namespace English

const wchar_t* ABattleSoccerHasStartedWithSGuild = English::ABattleSoccerHasStartedWithSGuild;
const wchar_t* AGDD = English::AGDD;
const wchar_t* AGI = English::AGI;
const wchar_t* AGuildWarAgainstSGuildHasStarted = English::AGuildWarAgainstSGuildHasStarted;
const wchar_t* AOEDamageDarkSideD = English::AOEDamageDarkSideD;
const wchar_t* APartyWithThem = English::APartyWithThem;
const wchar_t* APlaceOfExile = English::APlaceOfExile;
const wchar_t* ATKDmg = English::ATKDmg;
const wchar_t* AboutRefinery = English::AboutRefinery;
const wchar_t* AbsorbDAdditionalDamage = English::AbsorbDAdditionalDamage;
const wchar_t* AbsorbDamageWithTheProtectionShield = English::AbsorbDamageWithTheProtectionShield;
const wchar_t* Account = English::Account;
const wchar_t* AccountLoggedInElsewhere = English::AccountLoggedInElsewhere;
const wchar_t* AchievedKillPoint = English::AchievedKillPoint;
const wchar_t* AcquiringTaxRateInformationHasFailed = English::AcquiringTaxRateInformationHasFailed;
const wchar_t* ActivationSkill = English::ActivationSkill;
const wchar_t* ActivationSkill1 = English::ActivationSkill1;
const wchar_t* ActivationSkill2 = English::ActivationSkill2;
const wchar_t* Add = English::Add;
const wchar_t* Add380ItemOption = English::Add380ItemOption;
const wchar_t* AddExtraItem = English::AddExtraItem;
const wchar_t* AddFriend = English::AddFriend;
const wchar_t* AdditionalCurseSpellD = English::AdditionalCurseSpellD;
const wchar_t* AdditionalDefenseD = English::AdditionalDefenseD;
const wchar_t* AdditionalDefenseRateD = English::AdditionalDefenseRateD;
const wchar_t* AdditionalDmgD = English::AdditionalDmgD;
const wchar_t* AdditionalWizardryDmgD = English::AdditionalWizardryDmgD;
const wchar_t* AdjustTaxRate = English::AdjustTaxRate;
const wchar_t* AdvanceToTheTempleAfterDSeconds = English::AdvanceToTheTempleAfterDSeconds;
const wchar_t* AfterDMinutesYouMayEnterS = English::AfterDMinutesYouMayEnterS;
const wchar_t* AfterSelectingAColorWith = English::AfterSelectingAColorWith;
const wchar_t* Agility = English::Agility;
const wchar_t* AllNPCsInDizovezHaveBeenDeleted = English::AllNPCsInDizovezHaveBeenDeleted;
const wchar_t* AllTheItemsAndZudInTheGuildVaultWillDisappear = English::AllTheItemsAndZudInTheGuildVaultWillDisappear;
const wchar_t* Alliance = English::Alliance;
const wchar_t* AllianceFunctionWillBeRestrictedDueToTheCastleSiege = English::AllianceFunctionWillBeRestrictedDueToTheCastleSiege;
const wchar_t* AllianceGuild = English::AllianceGuild;
const wchar_t* AllianceMasterCanTDisbandTheGuild = English::AllianceMasterCanTDisbandTheGuild;
const wchar_t* AllianceMasterCanTWithdrawTheGuild = English::AllianceMasterCanTWithdrawTheGuild;
const wchar_t* AllianceOppositeAllianceShould = English::AllianceOppositeAllianceShould;
const wchar_t* AllowedThemToReachThePointLine = English::AllowedThemToReachThePointLine;
const wchar_t* AlphabetOAndNumber0AndAlphabetIAndNumber1 = English::AlphabetOAndNumber0AndAlphabetIAndNumber1;
const wchar_t* AlreadyExists = English::AlreadyExists;
const wchar_t* AlreadyRegisteredInCastleSiege = English::AlreadyRegisteredInCastleSiege;
const wchar_t* AlsoTheGuildRankingInformationWillDisappear = English::AlsoTheGuildRankingInformationWillDisappear;
const wchar_t* AltItemsSelectItemsInPrimaryOrder = English::AltItemsSelectItemsInPrimaryOrder;
const wchar_t* AltShowDroppedItems = English::AltShowDroppedItems;
const wchar_t* AlthoughWeHaveLostThisBattle = English::AlthoughWeHaveLostThisBattle;
const wchar_t* AlwaysShowNames = English::AlwaysShowNames;
const wchar_t* AnExpensiveItem = English::AnExpensiveItem;
const wchar_t* AnItemUsableForThePlayerCharacterSClass = English::AnItemUsableForThePlayerCharacterSClass;
const wchar_t* AndCanBeUsed = English::AndCanBeUsed;
const wchar_t* AndEtc = English::AndEtc;
const wchar_t* AndExchangeThemForItems = English::AndExchangeThemForItems;
const wchar_t* AndStayPositiveAtAllTimes = English::AndStayPositiveAtAllTimes;
const wchar_t* AndYouCanCreate = English::AndYouCanCreate;
const wchar_t* AndYouCanJoinTheGuild = English::AndYouCanJoinTheGuild;
const wchar_t* AngerD = English::AngerD;
const wchar_t* AnotherCharacterIsRegisteringTheOfficialSeal = English::AnotherCharacterIsRegisteringTheOfficialSeal;
const wchar_t* Application = English::Application;
const wchar_t* Apply = English::Apply;
const wchar_t* Apply1568 = English::Apply1568;
const wchar_t* AppointAsABattleMaster = English::AppointAsABattleMaster;
const wchar_t* AppointAsAssistantGuildMaster = English::AppointAsAssistantGuildMaster;
const wchar_t* Appointed = English::Appointed;
const wchar_t* ApprovalFromTheLordOfACastleIsRequired = English::ApprovalFromTheLordOfACastleIsRequired;
const wchar_t* Approve = English::Approve;
const wchar_t* AreAllowedToEnter = English::AreAllowedToEnter;
const wchar_t* AreYouSureToCombineSXD = English::AreYouSureToCombineSXD;
const wchar_t* AreYouSureToDisbandSD = English::AreYouSureToDisbandSD;
const wchar_t* AreYouSureYouWantToDeleteTheLetter = English::AreYouSureYouWantToDeleteTheLetter;
const wchar_t* AreYouSureYouWantToSellIt = English::AreYouSureYouWantToSellIt;
const wchar_t* Arena = English::Arena;
const wchar_t* ArrowsDD = English::ArrowsDD;
const wchar_t* Assembly = English::Assembly;
const wchar_t* AssemblyPredictionS = English::AssemblyPredictionS;
const wchar_t* AssistM = English::AssistM;
const wchar_t* AtTheMarket = English::AtTheMarket;
const wchar_t* Attack = English::Attack;
const wchar_t* AttackRateD = English::AttackRateD;
const wchar_t* AttackRateDD = English::AttackRateDD;
const wchar_t* AttackSpeedD = English::AttackSpeedD;
const wchar_t* AttackTarget = English::AttackTarget;
const wchar_t* AttackTogether = English::AttackTogether;
const wchar_t* AttackWithOwner = English::AttackWithOwner;
const wchar_t* Audio = English::Audio;
const wchar_t* AutoAcceptFriend = English::AutoAcceptFriend;
const wchar_t* AutoAcceptGuildMember = English::AutoAcceptGuildMember;
const wchar_t* AutoAttack = English::AutoAttack;
const wchar_t* AutoHeal = English::AutoHeal;
const wchar_t* AutoPotion = English::AutoPotion;
const wchar_t* AutoPotionEnabled = English::AutoPotionEnabled;
const wchar_t* AutoPotionSave = English::AutoPotionSave;
const wchar_t* AutoPotionTitle = English::AutoPotionTitle;
const wchar_t* AutoPotionUseAt = English::AutoPotionUseAt;
const wchar_t* AutoRecovery = English::AutoRecovery;
const wchar_t* AutoResetTitle = English::AutoResetTitle;
const wchar_t* AutomaticAttack = English::AutomaticAttack;
const wchar_t* AutomaticHPRecoveryD = English::AutomaticHPRecoveryD;
const wchar_t* AvailableForPurchase = English::AvailableForPurchase;
const wchar_t* Back = English::Back;
const wchar_t* BaseAttributes = English::BaseAttributes;
const wchar_t* BasicAction = English::BasicAction;
const wchar_t* BasicAttackFallback = English::BasicAttackFallback;
const wchar_t* BasicSkill = English::BasicSkill;
const wchar_t* Battle2987 = English::Battle2987;
const wchar_t* BattleBeginsInDSeconds = English::BattleBeginsInDSeconds;
const wchar_t* BattleHasAlreadyCommencedYouCannotEnter = English::BattleHasAlreadyCommencedYouCannotEnter;
const wchar_t* BattleM = English::BattleM;
const wchar_t* BattleZone = English::BattleZone;
const wchar_t* BeCarefulItMightBeBeneficialToTheEnemy = English::BeCarefulItMightBeBeneficialToTheEnemy;
const wchar_t* BeCautiousOfTheFactThat = English::BeCautiousOfTheFactThat;
const wchar_t* BeTheMainAllianceForCreating = English::BeTheMainAllianceForCreating;
const wchar_t* BeastUppercutManaD = English::BeastUppercutManaD;
const wchar_t* BeepSoundForWhispering = English::BeepSoundForWhispering;
const wchar_t* BeforeTheTargetSDefense = English::BeforeTheTargetSDefense;
const wchar_t* BlessingD = English::BlessingD;
const wchar_t* BoltsDD = English::BoltsDD;
const wchar_t* BorderlessFullscreen = English::BorderlessFullscreen;
const wchar_t* BossDamageYouS = English::BossDamageYouS;
const wchar_t* BoughtItemsUsedOrTakenOutOfStorageCannotBeReturned = English::BoughtItemsUsedOrTakenOutOfStorageCannotBeReturned;
const wchar_t* BraveryD = English::BraveryD;
const wchar_t* Bridge = English::Bridge;
const wchar_t* BringTheDevilSInvitationToEnter = English::BringTheDevilSInvitationToEnter;
const wchar_t* BuffDuration = English::BuffDuration;
const wchar_t* BuffDurationForAllPartyMembers = English::BuffDurationForAllPartyMembers;
const wchar_t* BuffItemUseConfirmation = English::BuffItemUseConfirmation;
const wchar_t* BuffSupport = English::BuffSupport;
const wchar_t* ButtonInCommandWindow = English::ButtonInCommandWindow;
const wchar_t* ByRefiningTheLuckyItem = English::ByRefiningTheLuckyItem;
const wchar_t* CCharacterInfo = English::CCharacterInfo;
const wchar_t* Camp = English::Camp;
const wchar_t* CanAdjustTheTaxRate = English::CanAdjustTheTaxRate;
const wchar_t* CanBeEquippedByS = English::CanBeEquippedByS;
const wchar_t* CanCommandToOpenOrClose = English::CanCommandToOpenOrClose;
const wchar_t* CanCreateLostMap = English::CanCreateLostMap;
const wchar_t* CanNoLongerBeAppointed = English::CanNoLongerBeAppointed;
const wchar_t* CanTBeDismantled = English::CanTBeDismantled;
const wchar_t* CanTBeUsedInTheSafeZone = English::CanTBeUsedInTheSafeZone;
const wchar_t* CanTWearItem = English::CanTWearItem;
const wchar_t* Cancel = English::Cancel;
const wchar_t* CancelSkillQuestion = English::CancelSkillQuestion;
const wchar_t* Cancelled = English::Cancelled;
const wchar_t* CannotBeDecreasedUnderTheDefaultStatValue = English::CannotBeDecreasedUnderTheDefaultStatValue;
const wchar_t* CannotBeSold = English::CannotBeSold;
const wchar_t* CannotBeTraded = English::CannotBeTraded;
const wchar_t* CannotUse = English::CannotUse;
const wchar_t* CannotUseSymbols = English::CannotUseSymbols;
const wchar_t* CapacityExceeded = English::CapacityExceeded;
const wchar_t* CashQrBalance = English::CashQrBalance;
const wchar_t* CashQrCancelOrder = English::CashQrCancelOrder;
const wchar_t* CashQrCancelled = English::CashQrCancelled;
const wchar_t* CashQrCreating = English::CashQrCreating;
const wchar_t* CashQrExpired = English::CashQrExpired;
const wchar_t* CashQrExpiresIn = English::CashQrExpiresIn;
const wchar_t* CashQrFailed = English::CashQrFailed;
const wchar_t* CashQrHeading = English::CashQrHeading;
const wchar_t* CashQrLoading = English::CashQrLoading;
const wchar_t* CashQrNoPacks = English::CashQrNoPacks;
const wchar_t* CashQrPaid = English::CashQrPaid;
const wchar_t* CashQrPickHint = English::CashQrPickHint;
const wchar_t* CashQrPoints = English::CashQrPoints;
const wchar_t* CashQrProviderError = English::CashQrProviderError;
const wchar_t* CashQrScan = English::CashQrScan;
const wchar_t* CashQrSection = English::CashQrSection;
const wchar_t* CashQrTooMany = English::CashQrTooMany;
const wchar_t* CashQrUnavailable = English::CashQrUnavailable;
const wchar_t* CashQrUnknownPack = English::CashQrUnknownPack;
const wchar_t* CastleGate = English::CastleGate;
const wchar_t* CastleGate1 = English::CastleGate1;
const wchar_t* CastleGate2 = English::CastleGate2;
const wchar_t* CastleGate3 = English::CastleGate3;
const wchar_t* CastleGateSwitch = English::CastleGateSwitch;
const wchar_t* CastleGuildIsDisappeared = English::CastleGuildIsDisappeared;
const wchar_t* CastleInformationFailed = English::CastleInformationFailed;
const wchar_t* CastleNoDMasterLevel = English::CastleNoDMasterLevel;
const wchar_t* CastleSiegeRegistrationIsSuccessful = English::CastleSiegeRegistrationIsSuccessful;
const wchar_t* CeaseAttack = English::CeaseAttack;
const wchar_t* Changed = English::Changed;
const wchar_t* ChangingTaxRateInformationHasFailed = English::ChangingTaxRateInformationHasFailed;
const wchar_t* Chaos = English::Chaos;
const wchar_t* ChaosCardCombination = English::ChaosCardCombination;
const wchar_t* ChaosCombinationHasFailed = English::ChaosCombinationHasFailed;
const wchar_t* ChaosCombinationHasSucceeded = English::ChaosCombinationHasSucceeded;
const wchar_t* ChaosCombinationVerizaDD = English::ChaosCombinationVerizaDD;
const wchar_t* ChaosCombinationVerizaTaxRateD = English::ChaosCombinationVerizaTaxRateD;
const wchar_t* ChaosD = English::ChaosD;
const wchar_t* ChaosDragonAxeChaosLightningStaff = English::ChaosDragonAxeChaosLightningStaff;
const wchar_t* ChaosNatureBow = English::ChaosNatureBow;
const wchar_t* ChaosWeaponCombination = English::ChaosWeaponCombination;
const wchar_t* Character = English::Character;
const wchar_t* CharacterC = English::CharacterC;
const wchar_t* CharacterD = English::CharacterD;
const wchar_t* CharacterLevelAboveDCannotBeDeleted = English::CharacterLevelAboveDCannotBeDeleted;
const wchar_t* CharacterS = English::CharacterS;
const wchar_t* CharacterWasDeletedSuccessfully = English::CharacterWasDeletedSuccessfully;
const wchar_t* CharismaticCharacterThatCanCommandThe = English::CharismaticCharacterThatCanCommandThe;
const wchar_t* Chat = English::Chat;
const wchar_t* ChatCommandsAddFavourite = English::ChatCommandsAddFavourite;
const wchar_t* ChatCommandsBack = English::ChatCommandsBack;
const wchar_t* ChatCommandsExecute = English::ChatCommandsExecute;
const wchar_t* ChatCommandsFillRequired = English::ChatCommandsFillRequired;
const wchar_t* ChatCommandsNoTemplates = English::ChatCommandsNoTemplates;
const wchar_t* ChatCommandsNotSupported = English::ChatCommandsNotSupported;
const wchar_t* ChatCommandsOwnValue = English::ChatCommandsOwnValue;
const wchar_t* ChatCommandsRemoveFavourite = English::ChatCommandsRemoveFavourite;
const wchar_t* ChatCommandsSaveTemplate = English::ChatCommandsSaveTemplate;
const wchar_t* ChatCommandsTemplates = English::ChatCommandsTemplates;
const wchar_t* ChatCommandsTitle = English::ChatCommandsTitle;
const wchar_t* ChatCommandsUnknownCommand = English::ChatCommandsUnknownCommand;
const wchar_t* ChatCommandsValueOutOfRange = English::ChatCommandsValueOutOfRange;
const wchar_t* ChatDisplayOnOffF2 = English::ChatDisplayOnOffF2;
const wchar_t* ChatRoomIsFull = English::ChatRoomIsFull;
const wchar_t* ChatWindowBackgroundOnOffF5 = English::ChatWindowBackgroundOnOffF5;
const wchar_t* ChattingInstructions = English::ChattingInstructions;
const wchar_t* CheckTheItemPlease = English::CheckTheItemPlease;
const wchar_t* CheckingServerAvailability = English::CheckingServerAvailability;
const wchar_t* Choose = English::Choose;
const wchar_t* ChooseANumberButtonToCombine = English::ChooseANumberButtonToCombine;
const wchar_t* ChractersOverLevel6CanJoinAGuild = English::ChractersOverLevel6CanJoinAGuild;
const wchar_t* Class = English::Class;
const wchar_t* ClickOnTheButtonToReinitializeAllStatPoints = English::ClickOnTheButtonToReinitializeAllStatPoints;
const wchar_t* ClickOnTheStorageOfThe = English::ClickOnTheStorageOfThe;
const wchar_t* Close388 = English::Close388;
const wchar_t* CloseIV = English::CloseIV;
const wchar_t* CloseInventoryAfterMovingYourItemsInTheInventory = English::CloseInventoryAfterMovingYourItemsInTheInventory;
const wchar_t* ClosePartyWindowP = English::ClosePartyWindowP;
const wchar_t* ClosePersonalStoreS = English::ClosePersonalStoreS;
const wchar_t* CloseS = English::CloseS;
const wchar_t* Closed = English::Closed;
const wchar_t* Colosseum = English::Colosseum;
const wchar_t* ColosseumD = English::ColosseumD;
const wchar_t* CombinationCostDZud = English::CombinationCostDZud;
const wchar_t* CombineDDZudIsRequired = English::CombineDDZudIsRequired;
const wchar_t* Combining = English::Combining;
const wchar_t* Combo = English::Combo;
const wchar_t* Command = English::Command;
const wchar_t* CommandD = English::CommandD;
const wchar_t* CommandInspect = English::CommandInspect;
const wchar_t* CommandWindow = English::CommandWindow;
const wchar_t* Commoner = English::Commoner;
const wchar_t* CompleteRecoverOfManaInDRate = English::CompleteRecoverOfManaInDRate;
const wchar_t* CompleteRecoveryOfLifeInDRate = English::CompleteRecoveryOfLifeInDRate;
const wchar_t* ComplexCharacterThatHasACharacteristics = English::ComplexCharacterThatHasACharacteristics;
const wchar_t* Con = English::Con;
const wchar_t* Confirm = English::Confirm;
const wchar_t* Congratulations = English::Congratulations;
const wchar_t* Connect = English::Connect;
const wchar_t* ConnectingToTheServer = English::ConnectingToTheServer;
const wchar_t* ConnectionClosedDueTo3FailedAttempts = English::ConnectionClosedDueTo3FailedAttempts;
const wchar_t* ConnectionError = English::ConnectionError;
const wchar_t* ConnectionErrorReopeningFriendWindowToReconnect = English::ConnectionErrorReopeningFriendWindowToReconnect;
const wchar_t* ConnectionLost = English::ConnectionLost;
const wchar_t* ConquerD = English::ConquerD;
const wchar_t* ContractCanTBeMadeWhenYouAreOnAMount = English::ContractCanTBeMadeWhenYouAreOnAMount;
const wchar_t* ConversationIsOver = English::ConversationIsOver;
const wchar_t* CorrespondingItemIsInappropriate = English::CorrespondingItemIsInappropriate;
const wchar_t* Cost = English::Cost;
const wchar_t* CouldnTDelete = English::CouldnTDelete;
const wchar_t* CouldnTDeleteLetter = English::CouldnTDeleteLetter;
const wchar_t* Create = English::Create;
const wchar_t* CreateGuild = English::CreateGuild;
const wchar_t* CreatingAPartyHasFailed = English::CreatingAPartyHasFailed;
const wchar_t* CriticalDamage = English::CriticalDamage;
const wchar_t* CriticalDamageFromABuffLsD = English::CriticalDamageFromABuffLsD;
const wchar_t* CriticalDamageFromHarmonyOptionsD = English::CriticalDamageFromHarmonyOptionsD;
const wchar_t* CriticalDamageFromSetOptionsD = English::CriticalDamageFromSetOptionsD;
const wchar_t* CriticalDamageFromSocketOptionsD = English::CriticalDamageFromSocketOptionsD;
const wchar_t* CriticalDamageRate = English::CriticalDamageRate;
const wchar_t* CriticalDamageRateD = English::CriticalDamageRateD;
const wchar_t* CriticalDamageRateDD = English::CriticalDamageRateDD;
const wchar_t* CriticalDamageTotalD = English::CriticalDamageTotalD;
const wchar_t* CriticalHitD = English::CriticalHitD;
const wchar_t* CrownSwitchD = English::CrownSwitchD;
const wchar_t* CrownSwitchHasBeenActivated = English::CrownSwitchHasBeenActivated;
const wchar_t* CrownSwitchHasBeenReleased = English::CrownSwitchHasBeenReleased;
const wchar_t* CtrlClickPvPModeAttackOtherPlayers = English::CtrlClickPvPModeAttackOtherPlayers;
const wchar_t* CtrlNumSetHotKeysForSkills = English::CtrlNumSetHotKeysForSkills;
const wchar_t* CurrentMembersD = English::CurrentMembersD;
const wchar_t* Curse = English::Curse;
const wchar_t* CurseSpellDD1694 = English::CurseSpellDD1694;
const wchar_t* CurseSpellDDD = English::CurseSpellDDD;
const wchar_t* CycloneCuttingSkillManaD = English::CycloneCuttingSkillManaD;
const wchar_t* DD = English::DD;
const wchar_t* DD1907 = English::DD1907;
const wchar_t* DEF = English::DEF;
const wchar_t* DEFRate = English::DEFRate;
const wchar_t* DGuardianJewelAndDZudAreRequired = English::DGuardianJewelAndDZudAreRequired;
const wchar_t* DIsLackingToCreateLostMap = English::DIsLackingToCreateLostMap;
const wchar_t* DLettersAreSavedInYourMailboxMaxD = English::DLettersAreSavedInYourMailboxMaxD;
const wchar_t* DPD = English::DPD;
const wchar_t* DPD1564 = English::DPD1564;
const wchar_t* DSecondsLeftToEliminateIceWalker = English::DSecondsLeftToEliminateIceWalker;
const wchar_t* DSecondsLeftUntilTheEndOfZivudezevizo = English::DSecondsLeftUntilTheEndOfZivudezevizo;
const wchar_t* DURD = English::DURD;
const wchar_t* DURDD = English::DURDD;
const wchar_t* DZudIsRequired = English::DZudIsRequired;
const wchar_t* DZudSHaveBeenSpentInImplementingOfficialVAARHelper = English::DZudSHaveBeenSpentInImplementingOfficialVAARHelper;
const wchar_t* Damage = English::Damage;
const wchar_t* DamageDecrease4 = English::DamageDecrease4;
const wchar_t* DarkHorse = English::DarkHorse;
const wchar_t* DateRcvd = English::DateRcvd;
const wchar_t* Day = English::Day;
const wchar_t* Decrease = English::Decrease;
const wchar_t* DederUvover = English::DederUvover;
const wchar_t* DederUvoverPointD = English::DederUvoverPointD;
const wchar_t* DederUvoverQuestCompleted = English::DederUvoverQuestCompleted;
const wchar_t* DederUvoverQuestFailed = English::DederUvoverQuestFailed;
const wchar_t* DefaultFont = English::DefaultFont;
const wchar_t* DefendSkillManaD = English::DefendSkillManaD;
const wchar_t* DefenseSuccessRate10 = English::DefenseSuccessRate10;
const wchar_t* Delay = English::Delay;
const wchar_t* Delete = English::Delete;
const wchar_t* DeleteFriend = English::DeleteFriend;
const wchar_t* Delgado = English::Delgado;
const wchar_t* Deposit = English::Deposit;
const wchar_t* DesiredAttackingLocation = English::DesiredAttackingLocation;
const wchar_t* Destruction = English::Destruction;
const wchar_t* DestructionD = English::DestructionD;
const wchar_t* DeterminationD = English::DeterminationD;
const wchar_t* DezeRovaza = English::DezeRovaza;
const wchar_t* DezeVidara = English::DezeVidara;
const wchar_t* DirazMarket = English::DirazMarket;
const wchar_t* Dirova = English::Dirova;
const wchar_t* Disband = English::Disband;
const wchar_t* DisbandAlliance = English::DisbandAlliance;
const wchar_t* DisbandGuildAlliance = English::DisbandGuildAlliance;
const wchar_t* DisbandOfAllianceGuildOrRequest = English::DisbandOfAllianceGuildOrRequest;
const wchar_t* DismantleJewel = English::DismantleJewel;
const wchar_t* Display = English::Display;
const wchar_t* DisplayMode = English::DisplayMode;
const wchar_t* DisplayModeTooltip = English::DisplayModeTooltip;
const wchar_t* DisqualifiedForTheContractRequirement = English::DisqualifiedForTheContractRequirement;
const wchar_t* Dissolve = English::Dissolve;
const wchar_t* DissolvingCostDZud = English::DissolvingCostDZud;
const wchar_t* DivineDamageRoarSlasherD = English::DivineDamageRoarSlasherD;
const wchar_t* DizovezFortress = English::DizovezFortress;
const wchar_t* DoNotBelieveAnythingYouSeeInThere = English::DoNotBelieveAnythingYouSeeInThere;
const wchar_t* DoYouReallyWishToDeleteThisFriend = English::DoYouReallyWishToDeleteThisFriend;
const wchar_t* DoYouWantToAppoint = English::DoYouWantToAppoint;
const wchar_t* DoYouWantToCombineYourItems = English::DoYouWantToCombineYourItems;
const wchar_t* DoYouWantToExchange = English::DoYouWantToExchange;
const wchar_t* DoYouWantToGiftTheFollowingItemS = English::DoYouWantToGiftTheFollowingItemS;
const wchar_t* DoYouWantToUseTheFruit = English::DoYouWantToUseTheFruit;
const wchar_t* DoYouWishToBeTheGuildMaster = English::DoYouWishToBeTheGuildMaster;
const wchar_t* DoYouWishToBuyTheFollowingItemS = English::DoYouWishToBuyTheFollowingItemS;
const wchar_t* DoYouWishToGoToTheDoveruduZavode = English::DoYouWishToGoToTheDoveruduZavode;
const wchar_t* DoYouWishToUseS = English::DoYouWishToUseS;
const wchar_t* DoorkeeperTitus = English::DoorkeeperTitus;
const wchar_t* DoveruduZavode = English::DoveruduZavode;
const wchar_t* Dovezez = English::Dovezez;
const wchar_t* Dovivu = English::Dovivu;
const wchar_t* DozaviElf = English::DozaviElf;
const wchar_t* DrainLife = English::DrainLife;
const wchar_t* Dude = English::Dude;
const wchar_t* DudeChatOnOff = English::DudeChatOnOff;
const wchar_t* DudeDescription = English::DudeDescription;
const wchar_t* DudeInfoB = English::DudeInfoB;
const wchar_t* DudeInfoWindow = English::DudeInfoWindow;
const wchar_t* DudeRanking = English::DudeRanking;
const wchar_t* DudeRankingRewardsAreGivenOut = English::DudeRankingRewardsAreGivenOut;
const wchar_t* DudeRankingRewardsCanBeClaimed = English::DudeRankingRewardsCanBeClaimed;
const wchar_t* Duel = English::Duel;
const wchar_t* DuelFinished = English::DuelFinished;
const wchar_t* DuelingIsNotPossibleInThisArea = English::DuelingIsNotPossibleInThisArea;
const wchar_t* Dungeon = English::Dungeon;
const wchar_t* DurabilityDD = English::DurabilityDD;
const wchar_t* Duration = English::Duration;
const wchar_t* DurationPeriodS = English::DurationPeriodS;
const wchar_t* DurationS = English::DurationS;
const wchar_t* DuringTrucePeriod = English::DuringTrucePeriod;
const wchar_t* E6PlayerModels = English::E6PlayerModels;
const wchar_t* E6PlayerModelsTooltip = English::E6PlayerModelsTooltip;
const wchar_t* ENG = English::ENG;
const wchar_t* EUseAntidote = English::EUseAntidote;
const wchar_t* EXP = English::EXP;
const wchar_t* EXP62f = English::EXP62f;
const wchar_t* EXPI64dI64d = English::EXPI64dI64d;
const wchar_t* EarthShakeSkillManaD = English::EarthShakeSkillManaD;
const wchar_t* EffectLimitation = English::EffectLimitation;
const wchar_t* Effects = English::Effects;
const wchar_t* EitherApplyTheSeedSphere = English::EitherApplyTheSeedSphere;
const wchar_t* EitherTheReceiverDoesNotExistOrThereIsNoMailBox = English::EitherTheReceiverDoesNotExistOrThereIsNoMailBox;
const wchar_t* Elf = English::Elf;
const wchar_t* ElfViziPotionGirl = English::ElfViziPotionGirl;
const wchar_t* Energy = English::Energy;
const wchar_t* EnhancedGraphics = English::EnhancedGraphics;
const wchar_t* EnhancedMovement = English::EnhancedMovement;
const wchar_t* Enter = English::Enter;
const wchar_t* EnterAfterDMinutes = English::EnterAfterDMinutes;
const wchar_t* EnterAllianceOrGuildAlliance = English::EnterAllianceOrGuildAlliance;
const wchar_t* EnterChattingMode = English::EnterChattingMode;
const wchar_t* EnterThe12DigitLuckyNumber = English::EnterThe12DigitLuckyNumber;
const wchar_t* EnterTheLuckyNumber = English::EnterTheLuckyNumber;
const wchar_t* EnterTheWithdrawalAmount = English::EnterTheWithdrawalAmount;
const wchar_t* EnterYourAccount = English::EnterYourAccount;
const wchar_t* EnterYourPassword = English::EnterYourPassword;
const wchar_t* EnteringIsNotAllowed = English::EnteringIsNotAllowed;
const wchar_t* EnteringTheGame = English::EnteringTheGame;
const wchar_t* EntranceDisabled = English::EntranceDisabled;
const wchar_t* EntranceEnabled = English::EntranceEnabled;
const wchar_t* EntranceFeeRange0SZud = English::EntranceFeeRange0SZud;
const wchar_t* EntranceFeeSZud = English::EntranceFeeSZud;
const wchar_t* EntranceFeeSetting = English::EntranceFeeSetting;
const wchar_t* EntranceFeeSzud = English::EntranceFeeSzud;
const wchar_t* EntranceRestriction = English::EntranceRestriction;
const wchar_t* EntranceToZivudezevizoWillCloseInDSeconds = English::EntranceToZivudezevizoWillCloseInDSeconds;
const wchar_t* EntryTime = English::EntryTime;
const wchar_t* EntryTime2798 = English::EntryTime2798;
const wchar_t* Error = English::Error;
const wchar_t* ErrorCode = English::ErrorCode;
const wchar_t* EventNameCastleSiege = English::EventNameCastleSiege;
const wchar_t* EventNameDederUvover = English::EventNameDederUvover;
const wchar_t* EventNameDoveruduZavode = English::EventNameDoveruduZavode;
const wchar_t* EventNameDurazoInvasion = English::EventNameDurazoInvasion;
const wchar_t* EventNameGoldenInvasion = English::EventNameGoldenInvasion;
const wchar_t* EventNameHappyHour = English::EventNameHappyHour;
const wchar_t* EventNameHydraInvasion = English::EventNameHydraInvasion;
const wchar_t* EventNameLastManStanding = English::EventNameLastManStanding;
const wchar_t* EventNameRaduzIvovud = English::EventNameRaduzIvovud;
const wchar_t* EventNameRedDragonInvasion = English::EventNameRedDragonInvasion;
const wchar_t* EventNameRevuzuz = English::EventNameRevuzuz;
const wchar_t* EventNameRidavoInvasion = English::EventNameRidavoInvasion;
const wchar_t* EventNameRivoZaderaInvasion = English::EventNameRivoZaderaInvasion;
const wchar_t* EventNameSwitchConquest = English::EventNameSwitchConquest;
const wchar_t* EventNameTreasureHunt = English::EventNameTreasureHunt;
const wchar_t* EventNameTrivia = English::EventNameTrivia;
const wchar_t* EventNameUnknownD = English::EventNameUnknownD;
const wchar_t* EventNameVorizuInvasion = English::EventNameVorizuInvasion;
const wchar_t* EventNameVuzavUduroz = English::EventNameVuzavUduroz;
const wchar_t* EventNameWhiteWizardInvasion = English::EventNameWhiteWizardInvasion;
const wchar_t* EventNameZivudezevizo = English::EventNameZivudezevizo;
const wchar_t* EventStateOpen = English::EventStateOpen;
const wchar_t* EventTimersLoading = English::EventTimersLoading;
const wchar_t* EventTimersNextPage = English::EventTimersNextPage;
const wchar_t* EventTimersPreviousPage = English::EventTimersPreviousPage;
const wchar_t* EvolutionOptionAbility = English::EvolutionOptionAbility;
const wchar_t* EvolutionOptionAttackSpeed = English::EvolutionOptionAttackSpeed;
const wchar_t* EvolutionOptionDefense = English::EvolutionOptionDefense;
const wchar_t* EvolutionOptionDefenseRatePvm = English::EvolutionOptionDefenseRatePvm;
const wchar_t* EvolutionOptionDefenseRatePvp = English::EvolutionOptionDefenseRatePvp;
const wchar_t* EvolutionOptionDoubleDamage = English::EvolutionOptionDoubleDamage;
const wchar_t* EvolutionOptionMana = English::EvolutionOptionMana;
const wchar_t* EvolutionOptionMaximumDamage = English::EvolutionOptionMaximumDamage;
const wchar_t* EvolutionOptionMinimumDamage = English::EvolutionOptionMinimumDamage;
const wchar_t* EvolutionOptionPhysicalDamage = English::EvolutionOptionPhysicalDamage;
const wchar_t* EvolutionOptionShield = English::EvolutionOptionShield;
const wchar_t* EvolutionOptionTotalDamage = English::EvolutionOptionTotalDamage;
const wchar_t* EvolutionOptionVitality = English::EvolutionOptionVitality;
const wchar_t* EvolutionOptionWizardryDamage = English::EvolutionOptionWizardryDamage;
const wchar_t* Excellent = English::Excellent;
const wchar_t* ExcellentDamageRate10 = English::ExcellentDamageRate10;
const wchar_t* ExcellentHitD = English::ExcellentHitD;
const wchar_t* ExcellentItem = English::ExcellentItem;
const wchar_t* Exchange10Coins = English::Exchange10Coins;
const wchar_t* Exchange1940 = English::Exchange1940;
const wchar_t* Exchange20Coins = English::Exchange20Coins;
const wchar_t* Exchange30Coins = English::Exchange30Coins;
const wchar_t* ExchangeHasBeenMade = English::ExchangeHasBeenMade;
const wchar_t* ExchangeLuckyItem = English::ExchangeLuckyItem;
const wchar_t* ExchangedLuckyCoins = English::ExchangedLuckyCoins;
const wchar_t* Exit = English::Exit;
const wchar_t* ExitGame = English::ExitGame;
const wchar_t* ExitGameAfterClosingTheChaosInterface = English::ExitGameAfterClosingTheChaosInterface;
const wchar_t* ExpandedInventory = English::ExpandedInventory;
const wchar_t* ExpandedVault = English::ExpandedVault;
const wchar_t* ExpiresInUDaysUHours = English::ExpiresInUDaysUHours;
const wchar_t* ExpiresInUHoursUMinutes = English::ExpiresInUHoursUMinutes;
const wchar_t* ExpiresInUMinutes = English::ExpiresInUMinutes;
const wchar_t* ExplosionSkillManaD = English::ExplosionSkillManaD;
const wchar_t* ExtractTheSeedOrTheSeedSphere = English::ExtractTheSeedOrTheSeedSphere;
const wchar_t* Extraction = English::Extraction;
const wchar_t* F10LockUnlockCameraZoom = English::F10LockUnlockCameraZoom;
const wchar_t* F11ResetCameraView = English::F11ResetCameraView;
const wchar_t* F1HelpOnOff = English::F1HelpOnOff;
const wchar_t* F2ChatWindowOnOff = English::F2ChatWindowOnOff;
const wchar_t* F3WhisperModeWindowOnOff = English::F3WhisperModeWindowOnOff;
const wchar_t* F4AdjustChatWindowSize = English::F4AdjustChatWindowSize;
const wchar_t* F8ToggleMonsterHPBar = English::F8ToggleMonsterHPBar;
const wchar_t* F9Toggle3DCamera = English::F9Toggle3DCamera;
const wchar_t* FPSLimit = English::FPSLimit;
const wchar_t* FaceTheGuildMaster = English::FaceTheGuildMaster;
const wchar_t* Failed = English::Failed;
const wchar_t* FailedToEnter = English::FailedToEnter;
const wchar_t* FailedToPurchase = English::FailedToPurchase;
const wchar_t* FailedToPurchasePleaseTryAgain = English::FailedToPurchasePleaseTryAgain;
const wchar_t* FailedToRegisterForCastleSiege = English::FailedToRegisterForCastleSiege;
const wchar_t* FallingSlashSkillManaD = English::FallingSlashSkillManaD;
const wchar_t* FightingSpiritD = English::FightingSpiritD;
const wchar_t* Filter = English::Filter;
const wchar_t* FilterWord1Word2ViewChatsWithWord = English::FilterWord1Word2ViewChatsWithWord;
const wchar_t* FilteringHasBeenActivated = English::FilteringHasBeenActivated;
const wchar_t* FilteringHasBeenCanceled = English::FilteringHasBeenCanceled;
const wchar_t* FixedJoystick = English::FixedJoystick;
const wchar_t* Follow = English::Follow;
const wchar_t* Font = English::Font;
const wchar_t* ForAChanceToGet = English::ForAChanceToGet;
const wchar_t* ForEntering = English::ForEntering;
const wchar_t* ForSetting = English::ForSetting;
const wchar_t* ForZizeRezoruWillBeCreated = English::ForZizeRezoruWillBeCreated;
const wchar_t* ForceWaveSkillManaD = English::ForceWaveSkillManaD;
const wchar_t* FortressOfVizaroGuardians = English::FortressOfVizaroGuardians;
const wchar_t* FortressOfVizaroGuardiansRoundD = English::FortressOfVizaroGuardiansRoundD;
const wchar_t* FourShotSkillManaD = English::FourShotSkillManaD;
const wchar_t* FriendF = English::FriendF;
const wchar_t* FriendSName = English::FriendSName;
const wchar_t* FriendsList = English::FriendsList;
const wchar_t* FromSForAGuildAlliance = English::FromSForAGuildAlliance;
const wchar_t* FromSForAHostileGuild = English::FromSForAHostileGuild;
const wchar_t* FromTheMarketInZodoraze = English::FromTheMarketInZodoraze;
const wchar_t* FrontYard = English::FrontYard;
const wchar_t* FrontYard1 = English::FrontYard1;
const wchar_t* FrontYard2 = English::FrontYard2;
const wchar_t* FruitCaption = English::FruitCaption;
const wchar_t* FruitDecreaseIsFailed = English::FruitDecreaseIsFailed;
const wchar_t* FruitStatDecreased = English::FruitStatDecreased;
const wchar_t* FruitStatIncreased = English::FruitStatIncreased;
const wchar_t* Fullscreen = English::Fullscreen;
const wchar_t* GGuildWindow = English::GGuildWindow;
const wchar_t* GMSummonZone = English::GMSummonZone;
const wchar_t* GainContribution = English::GainContribution;
const wchar_t* GainContributionU = English::GainContributionU;
const wchar_t* Gameplay = English::Gameplay;
const wchar_t* GemstoneOfJewelOfZevidaHas = English::GemstoneOfJewelOfZevidaHas;
const wchar_t* Gift = English::Gift;
const wchar_t* GiftConfirmation = English::GiftConfirmation;
const wchar_t* GiftInfoWindow = English::GiftInfoWindow;
const wchar_t* GiftInventory = English::GiftInventory;
const wchar_t* GiftRecipientSIDIsMissing = English::GiftRecipientSIDIsMissing;
const wchar_t* GiftedItemsCannotBeReturnedDeliverTheGiftS = English::GiftedItemsCannotBeReturnedDeliverTheGiftS;
const wchar_t* GoldenCherryBlossomsBranches = English::GoldenCherryBlossomsBranches;
const wchar_t* GoogleAccountsBack = English::GoogleAccountsBack;
const wchar_t* GoogleAccountsBanned = English::GoogleAccountsBanned;
const wchar_t* GoogleAccountsClose = English::GoogleAccountsClose;
const wchar_t* GoogleAccountsCreateHint = English::GoogleAccountsCreateHint;
const wchar_t* GoogleAccountsCreateShort = English::GoogleAccountsCreateShort;
const wchar_t* GoogleAccountsCreateSubmit = English::GoogleAccountsCreateSubmit;
const wchar_t* GoogleAccountsCreateTitle = English::GoogleAccountsCreateTitle;
const wchar_t* GoogleAccountsCurrentPassword = English::GoogleAccountsCurrentPassword;
const wchar_t* GoogleAccountsEmpty = English::GoogleAccountsEmpty;
const wchar_t* GoogleAccountsKeep = English::GoogleAccountsKeep;
const wchar_t* GoogleAccountsLinkHint = English::GoogleAccountsLinkHint;
const wchar_t* GoogleAccountsLinkShort = English::GoogleAccountsLinkShort;
const wchar_t* GoogleAccountsLinkSubmit = English::GoogleAccountsLinkSubmit;
const wchar_t* GoogleAccountsLinkTitle = English::GoogleAccountsLinkTitle;
const wchar_t* GoogleAccountsOnline = English::GoogleAccountsOnline;
const wchar_t* GoogleAccountsPlay = English::GoogleAccountsPlay;
const wchar_t* GoogleAccountsSignOut = English::GoogleAccountsSignOut;
const wchar_t* GoogleAccountsSignedInAs = English::GoogleAccountsSignedInAs;
const wchar_t* GoogleAccountsTitle = English::GoogleAccountsTitle;
const wchar_t* GoogleAccountsUnlink = English::GoogleAccountsUnlink;
const wchar_t* GoogleSignInAgain = English::GoogleSignInAgain;
const wchar_t* GoogleSignInExpired = English::GoogleSignInExpired;
const wchar_t* GrandDukeDukeMarquisCountViscount = English::GrandDukeDukeMarquisCountViscount;
const wchar_t* Graphics = English::Graphics;
const wchar_t* GraphicsAmbientLife = English::GraphicsAmbientLife;
const wchar_t* GraphicsDrawDistance = English::GraphicsDrawDistance;
const wchar_t* GraphicsGrass = English::GraphicsGrass;
const wchar_t* GraphicsItemGlow = English::GraphicsItemGlow;
const wchar_t* GraphicsParticles = English::GraphicsParticles;
const wchar_t* GraphicsPixelDensity = English::GraphicsPixelDensity;
const wchar_t* GraphicsPresetHigh = English::GraphicsPresetHigh;
const wchar_t* GraphicsPresetLow = English::GraphicsPresetLow;
const wchar_t* GraphicsReloadNoteFirstLine = English::GraphicsReloadNoteFirstLine;
const wchar_t* GraphicsReloadNoteSecondLine = English::GraphicsReloadNoteSecondLine;
const wchar_t* GraphicsShadows = English::GraphicsShadows;
const wchar_t* GraphicsSkillEffects = English::GraphicsSkillEffects;
const wchar_t* GraphicsTrails = English::GraphicsTrails;
const wchar_t* GraphicsWingLayers = English::GraphicsWingLayers;
const wchar_t* GuardNPC = English::GuardNPC;
const wchar_t* GuardianD = English::GuardianD;
const wchar_t* GuardianStatue = English::GuardianStatue;
const wchar_t* Guild = English::Guild;
const wchar_t* GuildAllianceDoesNotExist = English::GuildAllianceDoesNotExist;
const wchar_t* GuildAllianceExists = English::GuildAllianceExists;
const wchar_t* GuildAllianceRegistrationIsSuccessful = English::GuildAllianceRegistrationIsSuccessful;
const wchar_t* GuildAllianceRequestThe = English::GuildAllianceRequestThe;
const wchar_t* GuildAllianceWithdrawalIsSuccessful = English::GuildAllianceWithdrawalIsSuccessful;
const wchar_t* GuildAnnouncement = English::GuildAnnouncement;
const wchar_t* GuildCreationDate = English::GuildCreationDate;
const wchar_t* GuildG = English::GuildG;
const wchar_t* GuildMasterHasRefusedYourRequestToJoinTheGuild = English::GuildMasterHasRefusedYourRequestToJoinTheGuild;
const wchar_t* GuildMasterSLevelIsInsufficient = English::GuildMasterSLevelIsInsufficient;
const wchar_t* GuildMemberD = English::GuildMemberD;
const wchar_t* GuildMemberHasBeenWithdrawn = English::GuildMemberHasBeenWithdrawn;
const wchar_t* GuildMembersDD = English::GuildMembersDD;
const wchar_t* GuildNameMustBeAtLeast4Characters = English::GuildNameMustBeAtLeast4Characters;
const wchar_t* GuildPointingPlayerFormAGuild = English::GuildPointingPlayerFormAGuild;
const wchar_t* GuildScoreD = English::GuildScoreD;
const wchar_t* GuiltChat = English::GuiltChat;
const wchar_t* HPDD = English::HPDD;
const wchar_t* HPDIncreased = English::HPDIncreased;
const wchar_t* HPStatus = English::HPStatus;
const wchar_t* HPStatusOfPartyMembers = English::HPStatusOfPartyMembers;
const wchar_t* HasBeenCleared = English::HasBeenCleared;
const wchar_t* HasBeenInvited = English::HasBeenInvited;
const wchar_t* HasEntered = English::HasEntered;
const wchar_t* HasLeft = English::HasLeft;
const wchar_t* HasNotBeenConfirmedYet = English::HasNotBeenConfirmedYet;
const wchar_t* HasRequestedToListYouAsAFriend = English::HasRequestedToListYouAsAFriend;
const wchar_t* HaveAnotherGreatDay = English::HaveAnotherGreatDay;
const wchar_t* HealSupport = English::HealSupport;
const wchar_t* HelpF1 = English::HelpF1;
const wchar_t* Hero = English::Hero;
const wchar_t* HeroList = English::HeroList;
const wchar_t* Hi = English::Hi;
const wchar_t* HideAll = English::HideAll;
const wchar_t* HomeToggleVAARHelper = English::HomeToggleVAARHelper;
const wchar_t* HonorD = English::HonorD;
const wchar_t* HoorayForTheIllusionSorceryWe = English::HoorayForTheIllusionSorceryWe;
const wchar_t* HostileGuild = English::HostileGuild;
const wchar_t* HostileGuildDoesNotExist = English::HostileGuildDoesNotExist;
const wchar_t* HostileGuildExists = English::HostileGuildExists;
const wchar_t* HostileGuildIsConnected = English::HostileGuildIsConnected;
const wchar_t* HostileGuildIsDisconnected = English::HostileGuildIsDisconnected;
const wchar_t* HostilityGuild = English::HostilityGuild;
const wchar_t* Hour = English::Hour;
const wchar_t* HubTabInvasions = English::HubTabInvasions;
const wchar_t* HubTabInvasionsShort = English::HubTabInvasionsShort;
const wchar_t* HubTabItemShop = English::HubTabItemShop;
const wchar_t* HubTabItemShopShort = English::HubTabItemShopShort;
const wchar_t* HubTabJewelBank = English::HubTabJewelBank;
const wchar_t* HubTabJewelBankShort = English::HubTabJewelBankShort;
const wchar_t* HubTabMarket = English::HubTabMarket;
const wchar_t* HubTabMarketShort = English::HubTabMarketShort;
const wchar_t* HubTabParty = English::HubTabParty;
const wchar_t* HubTabPartyShort = English::HubTabPartyShort;
const wchar_t* HubTabResetRewards = English::HubTabResetRewards;
const wchar_t* HubTabResetRewardsShort = English::HubTabResetRewardsShort;
const wchar_t* HudMinimapHide = English::HudMinimapHide;
const wchar_t* HudMinimapOpen = English::HudMinimapOpen;
const wchar_t* HudMinimapShow = English::HudMinimapShow;
const wchar_t* Hunting = English::Hunting;
const wchar_t* IDDoesNotExist = English::IDDoesNotExist;
const wchar_t* IVInventory = English::IVInventory;
const wchar_t* IfTheOppositeIsGuildAlliance = English::IfTheOppositeIsGuildAlliance;
const wchar_t* IfTheOppositeIsNotAGuild = English::IfTheOppositeIsNotAGuild;
const wchar_t* IfYouAreAZizeRezoruExclusiveItem = English::IfYouAreAZizeRezoruExclusiveItem;
const wchar_t* IfYouGoToTheMarketInZodoraze = English::IfYouGoToTheMarketInZodoraze;
const wchar_t* IfYouHaveItemsYouWantToSell = English::IfYouHaveItemsYouWantToSell;
const wchar_t* IfYouRefuseChatAllChatWindowsWillClose = English::IfYouRefuseChatAllChatWindowsWillClose;
const wchar_t* IfYouWantToLeaveYourGuild = English::IfYouWantToLeaveYourGuild;
const wchar_t* IfYouWishToStayAliveChooseAnotherSquare = English::IfYouWishToStayAliveChooseAnotherSquare;
const wchar_t* IgnoreOpponentsDefensivePowerByD = English::IgnoreOpponentsDefensivePowerByD;
const wchar_t* IllusionSorcery = English::IllusionSorcery;
const wchar_t* ImpossibleSinceTheUsableFruitPointsAreAtMaximum = English::ImpossibleSinceTheUsableFruitPointsAreAtMaximum;
const wchar_t* Improve = English::Improve;
const wchar_t* InOrderToUseComboSkill = English::InOrderToUseComboSkill;
const wchar_t* InSCurrentlyDDEntered = English::InSCurrentlyDDEntered;
const wchar_t* Income = English::Income;
const wchar_t* IncompleteRequirementsForCreatingAGuildAlliance = English::IncompleteRequirementsForCreatingAGuildAlliance;
const wchar_t* IncorrectCharacterNameWasEnteredOrSameCharacterNameExists = English::IncorrectCharacterNameWasEnteredOrSameCharacterNameExists;
const wchar_t* IncorrectGuild = English::IncorrectGuild;
const wchar_t* IncorrectItem = English::IncorrectItem;
const wchar_t* IncorrectItemWasRegistered = English::IncorrectItemWasRegistered;
const wchar_t* IncorrectPassword = English::IncorrectPassword;
const wchar_t* IncorrectRequestedValue = English::IncorrectRequestedValue;
const wchar_t* IncorrectType = English::IncorrectType;
const wchar_t* IncreaseAgilityD = English::IncreaseAgilityD;
const wchar_t* IncreaseAttackingWizardrySpeedD = English::IncreaseAttackingWizardrySpeedD;
const wchar_t* IncreaseCommandD = English::IncreaseCommandD;
const wchar_t* IncreaseDOfDamage = English::IncreaseDOfDamage;
const wchar_t* IncreaseDamageD = English::IncreaseDamageD;
const wchar_t* IncreaseDamageLevel20 = English::IncreaseDamageLevel20;
const wchar_t* IncreaseDefensiveSkillD = English::IncreaseDefensiveSkillD;
const wchar_t* IncreaseEnergyD = English::IncreaseEnergyD;
const wchar_t* IncreaseMaxHP4 = English::IncreaseMaxHP4;
const wchar_t* IncreaseMaxMana4 = English::IncreaseMaxMana4;
const wchar_t* IncreaseStaminaD = English::IncreaseStaminaD;
const wchar_t* IncreaseStrengthD = English::IncreaseStrengthD;
const wchar_t* IncreaseUnitSZud = English::IncreaseUnitSZud;
const wchar_t* IncreaseWizardryDmgD = English::IncreaseWizardryDmgD;
const wchar_t* IncreaseWizardryDmgLevel20 = English::IncreaseWizardryDmgLevel20;
const wchar_t* IncreasesAcquisitionRateOfLife = English::IncreasesAcquisitionRateOfLife;
const wchar_t* IncreasesAcquisitionRateOfMana = English::IncreasesAcquisitionRateOfMana;
const wchar_t* IncreasesAcquisitionRateOfZud30 = English::IncreasesAcquisitionRateOfZud30;
const wchar_t* Initialization = English::Initialization;
const wchar_t* InsufficientZudForEntering = English::InsufficientZudForEntering;
const wchar_t* Interface = English::Interface;
const wchar_t* InvasionCounterLineDD = English::InvasionCounterLineDD;
const wchar_t* Inventory = English::Inventory;
const wchar_t* InventoryIV = English::InventoryIV;
const wchar_t* InventoryIsAlreadyLocked = English::InventoryIsAlreadyLocked;
const wchar_t* InventoryIsFull = English::InventoryIsFull;
const wchar_t* InventorySpaceIsInsufficient = English::InventorySpaceIsInsufficient;
const wchar_t* IsAllowed = English::IsAllowed;
const wchar_t* IsAlreadyRegistered = English::IsAlreadyRegistered;
const wchar_t* ItCannotBeUsedDueToTheDistance = English::ItCannotBeUsedDueToTheDistance;
const wchar_t* ItContainsProhibitedWords = English::ItContainsProhibitedWords;
const wchar_t* ItSAGiftFromS = English::ItSAGiftFromS;
const wchar_t* ItSNotARegistrationPeriodForCastleSiege = English::ItSNotARegistrationPeriodForCastleSiege;
const wchar_t* ItSNotASurrenderingPeriodForCastleSiege = English::ItSNotASurrenderingPeriodForCastleSiege;
const wchar_t* ItWillStartAfterDSeconds = English::ItWillStartAfterDSeconds;
const wchar_t* ItemInfoWindow = English::ItemInfoWindow;
const wchar_t* ItemName = English::ItemName;
const wchar_t* ItemNameItemInfo = English::ItemNameItemInfo;
const wchar_t* ItemOptionCombination = English::ItemOptionCombination;
const wchar_t* ItemS = English::ItemS;
const wchar_t* ItemWasSoldToS = English::ItemWasSoldToS;
const wchar_t* ItemsForCombinationSystemIsLacking = English::ItemsForCombinationSystemIsLacking;
const wchar_t* JToggleChatCommands = English::JToggleChatCommands;
const wchar_t* JewelBankTitle = English::JewelBankTitle;
const wchar_t* JewelCombination = English::JewelCombination;
const wchar_t* JewelCombinationFailed = English::JewelCombinationFailed;
const wchar_t* JewelCombinationSucceeded = English::JewelCombinationSucceeded;
const wchar_t* JewelDismantlingFailed = English::JewelDismantlingFailed;
const wchar_t* JewelDismantlingSucceeded = English::JewelDismantlingSucceeded;
const wchar_t* JewelGem = English::JewelGem;
const wchar_t* JewelIsLacking = English::JewelIsLacking;
const wchar_t* JewelRevealFailure = English::JewelRevealFailure;
const wchar_t* JewelRevealSuccess = English::JewelRevealSuccess;
const wchar_t* JewelShopBalance = English::JewelShopBalance;
const wchar_t* JewelShopBankFull = English::JewelShopBankFull;
const wchar_t* JewelShopBoughtS = English::JewelShopBoughtS;
const wchar_t* JewelShopBuy = English::JewelShopBuy;
const wchar_t* JewelShopBuying = English::JewelShopBuying;
const wchar_t* JewelShopConfirmAnd = English::JewelShopConfirmAnd;
const wchar_t* JewelShopConfirmBuy = English::JewelShopConfirmBuy;
const wchar_t* JewelShopHint = English::JewelShopHint;
const wchar_t* JewelShopInvalidProduct = English::JewelShopInvalidProduct;
const wchar_t* JewelShopNoAnswer = English::JewelShopNoAnswer;
const wchar_t* JewelShopNotAtNpc = English::JewelShopNotAtNpc;
const wchar_t* JewelShopNotEnoughJewels = English::JewelShopNotEnoughJewels;
const wchar_t* JewelShopRefused = English::JewelShopRefused;
const wchar_t* JewelShopTitle = English::JewelShopTitle;
const wchar_t* JewelShopWaiting = English::JewelShopWaiting;
const wchar_t* JusticeD = English::JusticeD;
const wchar_t* KeepFlightEquipmentInRovadi = English::KeepFlightEquipmentInRovadi;
const wchar_t* KeyFunction = English::KeyFunction;
const wchar_t* KillPointDAchieved = English::KillPointDAchieved;
const wchar_t* KillPointIsnTSufficient = English::KillPointIsnTSufficient;
const wchar_t* KillersAreRestrictedToEnterS = English::KillersAreRestrictedToEnterS;
const wchar_t* KillingBlowManaD = English::KillingBlowManaD;
const wchar_t* KingdomOfElvesDescendantsOfRidid = English::KingdomOfElvesDescendantsOfRidid;
const wchar_t* KingdomOfKnightsDescendantOfZodoraze = English::KingdomOfKnightsDescendantOfZodoraze;
const wchar_t* KingdomOfWizardsDescendantOfDozre = English::KingdomOfWizardsDescendantOfDozre;
const wchar_t* KnightSpecificSkill = English::KnightSpecificSkill;
const wchar_t* LV = English::LV;
const wchar_t* LancerOfTheImperialKnights = English::LancerOfTheImperialKnights;
const wchar_t* LandOfVozira = English::LandOfVozira;
const wchar_t* Language = English::Language;
const wchar_t* LastManStandingAlive = English::LastManStandingAlive;
const wchar_t* LastManStandingFight = English::LastManStandingFight;
const wchar_t* LastManStandingFightInD = English::LastManStandingFightInD;
const wchar_t* LastManStandingKills = English::LastManStandingKills;
const wchar_t* LastManStandingNoWinner = English::LastManStandingNoWinner;
const wchar_t* LastManStandingTab = English::LastManStandingTab;
const wchar_t* LastManStandingTimeLeft = English::LastManStandingTimeLeft;
const wchar_t* LastManStandingTitle = English::LastManStandingTitle;
const wchar_t* LastManStandingWinnerS = English::LastManStandingWinnerS;
const wchar_t* Leave = English::Leave;
const wchar_t* LeaveAtLeastOneEmptySlotInYourInventory = English::LeaveAtLeastOneEmptySlotInYourInventory;
const wchar_t* LeftClickRotation = English::LeftClickRotation;
const wchar_t* LeftHandedControls = English::LeftHandedControls;
const wchar_t* LegitimateBearersOfTheDovezezRoyal = English::LegitimateBearersOfTheDovezezRoyal;
const wchar_t* LessThan1Minutes = English::LessThan1Minutes;
const wchar_t* LetterBox = English::LetterBox;
const wchar_t* LetterHasBeenSentCostDZud = English::LetterHasBeenSentCostDZud;
const wchar_t* Level = English::Level;
const wchar_t* Level3095 = English::Level3095;
const wchar_t* LevelCalloutLevel = English::LevelCalloutLevel;
const wchar_t* LevelCalloutMaster = English::LevelCalloutMaster;
const wchar_t* LevelD = English::LevelD;
const wchar_t* LevelDD = English::LevelDD;
const wchar_t* LevelPointD = English::LevelPointD;
const wchar_t* LevelUResetsU = English::LevelUResetsU;
const wchar_t* LifeDD = English::LifeDD;
const wchar_t* LifeHasBeenRecovered = English::LifeHasBeenRecovered;
const wchar_t* ListenToThisTheAlliesHave = English::ListenToThisTheAlliesHave;
const wchar_t* LoadingCharacterList = English::LoadingCharacterList;
const wchar_t* LoggingIn = English::LoggingIn;
const wchar_t* LoginRememberPassword = English::LoginRememberPassword;
const wchar_t* LoginRememberUsername = English::LoginRememberUsername;
const wchar_t* LoginSavePasswordWarningBody = English::LoginSavePasswordWarningBody;
const wchar_t* LoginSavePasswordWarningTitle = English::LoginSavePasswordWarningTitle;
const wchar_t* LoginTrustWarning = English::LoginTrustWarning;
const wchar_t* LoginWithGoogle = English::LoginWithGoogle;
const wchar_t* LoginWithGoogleFailed = English::LoginWithGoogleFailed;
const wchar_t* LoginWithGoogleRedeeming = English::LoginWithGoogleRedeeming;
const wchar_t* LoginWithGoogleWaiting = English::LoginWithGoogleWaiting;
const wchar_t* LongDistanceCounterAttack = English::LongDistanceCounterAttack;
const wchar_t* LongSpearSkillManaD = English::LongSpearSkillManaD;
const wchar_t* Lose = English::Lose;
const wchar_t* LostVodaro = English::LostVodaro;
const wchar_t* LsD = English::LsD;
const wchar_t* Luck = English::Luck;
const wchar_t* LuckDD = English::LuckDD;
const wchar_t* LuckyCoinExchange = English::LuckyCoinExchange;
const wchar_t* LuckyCoinRegistration = English::LuckyCoinRegistration;
const wchar_t* LuckyNumberRegistered = English::LuckyNumberRegistered;
const wchar_t* LuckyNumberRegistrationPeriod = English::LuckyNumberRegistrationPeriod;
const wchar_t* LungeSkillManaD = English::LungeSkillManaD;
const wchar_t* MagicStoneOfOwner = English::MagicStoneOfOwner;
const wchar_t* MagicStoneWillAppearWhenYouThrowItInTheScreen = English::MagicStoneWillAppearWhenYouThrowItInTheScreen;
const wchar_t* MainFrameChar = English::MainFrameChar;
const wchar_t* MainFrameFriend = English::MainFrameFriend;
const wchar_t* MainFrameInv = English::MainFrameInv;
const wchar_t* MainFrameMenu = English::MainFrameMenu;
const wchar_t* MainFrameShop = English::MainFrameShop;
const wchar_t* MakerName = English::MakerName;
const wchar_t* ManaDD = English::ManaDD;
const wchar_t* ManaDD359 = English::ManaDD359;
const wchar_t* ManaDIncreased = English::ManaDIncreased;
const wchar_t* Map = English::Map;
const wchar_t* MapTab = English::MapTab;
const wchar_t* MarketCategoryAll = English::MarketCategoryAll;
const wchar_t* MarketCategoryArmors = English::MarketCategoryArmors;
const wchar_t* MarketCategoryAxes = English::MarketCategoryAxes;
const wchar_t* MarketCategoryBoots = English::MarketCategoryBoots;
const wchar_t* MarketCategoryBows = English::MarketCategoryBows;
const wchar_t* MarketCategoryGloves = English::MarketCategoryGloves;
const wchar_t* MarketCategoryHelms = English::MarketCategoryHelms;
const wchar_t* MarketCategoryJewelry = English::MarketCategoryJewelry;
const wchar_t* MarketCategoryMaces = English::MarketCategoryMaces;
const wchar_t* MarketCategoryOthers = English::MarketCategoryOthers;
const wchar_t* MarketCategoryPants = English::MarketCategoryPants;
const wchar_t* MarketCategoryShields = English::MarketCategoryShields;
const wchar_t* MarketCategorySpears = English::MarketCategorySpears;
const wchar_t* MarketCategoryStaffs = English::MarketCategoryStaffs;
const wchar_t* MarketCategorySwords = English::MarketCategorySwords;
const wchar_t* MarketCategoryWeapons = English::MarketCategoryWeapons;
const wchar_t* MarketCategoryWings = English::MarketCategoryWings;
const wchar_t* MarketClassAny = English::MarketClassAny;
const wchar_t* MarketClassDezeVidara = English::MarketClassDezeVidara;
const wchar_t* MarketClassRovuZadar = English::MarketClassRovuZadar;
const wchar_t* MarketClassRuveziElf = English::MarketClassRuveziElf;
const wchar_t* MarketClassSummoner = English::MarketClassSummoner;
const wchar_t* MarketClassVodizOzazezovu = English::MarketClassVodizOzazezovu;
const wchar_t* MarketClassVudoDado = English::MarketClassVudoDado;
const wchar_t* MarketClassZevaZuvazar = English::MarketClassZevaZuvazar;
const wchar_t* MarketClassZizeRezoru = English::MarketClassZizeRezoru;
const wchar_t* MarketCoinOCoin = English::MarketCoinOCoin;
const wchar_t* MarketCoinOCoinP = English::MarketCoinOCoinP;
const wchar_t* MarketCoinVerizaPoints = English::MarketCoinVerizaPoints;
const wchar_t* MarketHistoryBought = English::MarketHistoryBought;
const wchar_t* MarketHistoryCancelled = English::MarketHistoryCancelled;
const wchar_t* MarketHistoryClaimed = English::MarketHistoryClaimed;
const wchar_t* MarketHistoryExpired = English::MarketHistoryExpired;
const wchar_t* MarketHistoryReturned = English::MarketHistoryReturned;
const wchar_t* MarketHistorySold = English::MarketHistorySold;
const wchar_t* MarketResultBought = English::MarketResultBought;
const wchar_t* MarketResultBusy = English::MarketResultBusy;
const wchar_t* MarketResultCancelled = English::MarketResultCancelled;
const wchar_t* MarketResultClaimed = English::MarketResultClaimed;
const wchar_t* MarketResultCreated = English::MarketResultCreated;
const wchar_t* MarketResultDisabled = English::MarketResultDisabled;
const wchar_t* MarketResultInsufficientFunds = English::MarketResultInsufficientFunds;
const wchar_t* MarketResultInternalError = English::MarketResultInternalError;
const wchar_t* MarketResultInvalidPrice = English::MarketResultInvalidPrice;
const wchar_t* MarketResultInventoryFull = English::MarketResultInventoryFull;
const wchar_t* MarketResultItemNotAllowed = English::MarketResultItemNotAllowed;
const wchar_t* MarketResultItemNotFound = English::MarketResultItemNotFound;
const wchar_t* MarketResultNotAvailable = English::MarketResultNotAvailable;
const wchar_t* MarketResultNotOwner = English::MarketResultNotOwner;
const wchar_t* MarketResultOwnListing = English::MarketResultOwnListing;
const wchar_t* MarketResultPlayerBusy = English::MarketResultPlayerBusy;
const wchar_t* MarketResultPriceChanged = English::MarketResultPriceChanged;
const wchar_t* MarketResultTooManyListings = English::MarketResultTooManyListings;
const wchar_t* MarketResultZudNotAllowed = English::MarketResultZudNotAllowed;
const wchar_t* MarketSortEndingSoon = English::MarketSortEndingSoon;
const wchar_t* MarketSortLevel = English::MarketSortLevel;
const wchar_t* MarketSortName = English::MarketSortName;
const wchar_t* MarketSortNewest = English::MarketSortNewest;
const wchar_t* MarketSortPriceHigh = English::MarketSortPriceHigh;
const wchar_t* MarketSortPriceLow = English::MarketSortPriceLow;
const wchar_t* MarketStateActive = English::MarketStateActive;
const wchar_t* MarketStateCancelled = English::MarketStateCancelled;
const wchar_t* MarketStateClaimable = English::MarketStateClaimable;
const wchar_t* MarketStateExpired = English::MarketStateExpired;
const wchar_t* MarketStateReturned = English::MarketStateReturned;
const wchar_t* MarketStateSold = English::MarketStateSold;
const wchar_t* MarketTimeEnded = English::MarketTimeEnded;
const wchar_t* MarketUnknownCurrency = English::MarketUnknownCurrency;
const wchar_t* MarketUnknownItem = English::MarketUnknownItem;
const wchar_t* Master = English::Master;
const wchar_t* MasterLevel = English::MasterLevel;
const wchar_t* MasterLevelD = English::MasterLevelD;
const wchar_t* MasterLevelPointRequirementD = English::MasterLevelPointRequirementD;
const wchar_t* MasterSkillTreeA = English::MasterSkillTreeA;
const wchar_t* MaterialUsedForCombiningWillDisappear = English::MaterialUsedForCombiningWillDisappear;
const wchar_t* Max = English::Max;
const wchar_t* MaxAGDIncreased = English::MaxAGDIncreased;
const wchar_t* MaxAGIncreasedByD = English::MaxAGIncreasedByD;
const wchar_t* MaxManaIncreasedByD = English::MaxManaIncreasedByD;
const wchar_t* Maximum15000000Zud = English::Maximum15000000Zud;
const wchar_t* MaximumNoOfGuildAllianceIs7 = English::MaximumNoOfGuildAllianceIs7;
const wchar_t* MaximumTaxRates3 = English::MaximumTaxRates3;
const wchar_t* MayPassThroughTheZivudezevizoGate = English::MayPassThroughTheZivudezevizoGate;
const wchar_t* MeleeDamageD = English::MeleeDamageD;
const wchar_t* Members = English::Members;
const wchar_t* MenuU = English::MenuU;
const wchar_t* Merchant = English::Merchant;
const wchar_t* MessageToTheRecipient = English::MessageToTheRecipient;
const wchar_t* MessengerOfArchangel = English::MessengerOfArchangel;
const wchar_t* MinLevel = English::MinLevel;
const wchar_t* Minute = English::Minute;
const wchar_t* MirrorOfDimensions = English::MirrorOfDimensions;
const wchar_t* MobileCommandStopDuel = English::MobileCommandStopDuel;
const wchar_t* MobileInventoryDrop = English::MobileInventoryDrop;
const wchar_t* MobileMixAgainHint = English::MobileMixAgainHint;
const wchar_t* MobileMixAutoFill = English::MobileMixAutoFill;
const wchar_t* MobileMixAutoFillCount = English::MobileMixAutoFillCount;
const wchar_t* MobileMixAutoFillOne = English::MobileMixAutoFillOne;
const wchar_t* MobileMixAutoFilling = English::MobileMixAutoFilling;
const wchar_t* MobileMixBagCaption = English::MobileMixBagCaption;
const wchar_t* MobileMixBagItemHint = English::MobileMixBagItemHint;
const wchar_t* MobileMixBoxCaption = English::MobileMixBoxCaption;
const wchar_t* MobileMixBoxItemHint = English::MobileMixBoxItemHint;
const wchar_t* MobileMixBtnAddItems = English::MobileMixBtnAddItems;
const wchar_t* MobileMixBtnBlocked = English::MobileMixBtnBlocked;
const wchar_t* MobileMixBtnDone = English::MobileMixBtnDone;
const wchar_t* MobileMixBtnNoRecipe = English::MobileMixBtnNoRecipe;
const wchar_t* MobileMixBtnWaiting = English::MobileMixBtnWaiting;
const wchar_t* MobileMixCombine = English::MobileMixCombine;
const wchar_t* MobileMixEmpty = English::MobileMixEmpty;
const wchar_t* MobileMixEndedTitle = English::MobileMixEndedTitle;
const wchar_t* MobileMixFailureTitle = English::MobileMixFailureTitle;
const wchar_t* MobileMixLost = English::MobileMixLost;
const wchar_t* MobileMixNoRecipe = English::MobileMixNoRecipe;
const wchar_t* MobileMixNothingLost = English::MobileMixNothingLost;
const wchar_t* MobileMixObtained = English::MobileMixObtained;
const wchar_t* MobileMixPutIn = English::MobileMixPutIn;
const wchar_t* MobileMixSuccessTitle = English::MobileMixSuccessTitle;
const wchar_t* MobileMixTakeOut = English::MobileMixTakeOut;
const wchar_t* MobileMixTapHint = English::MobileMixTapHint;
const wchar_t* MobileMixWaiting = English::MobileMixWaiting;
const wchar_t* MobileMyShopEntry = English::MobileMyShopEntry;
const wchar_t* MobilePartyKick = English::MobilePartyKick;
const wchar_t* MobilePartyLeader = English::MobilePartyLeader;
const wchar_t* MobilePartyLeave = English::MobilePartyLeave;
const wchar_t* MobileShopBagFull = English::MobileShopBagFull;
const wchar_t* MobileShopBusy = English::MobileShopBusy;
const wchar_t* MobileShopBuy = English::MobileShopBuy;
const wchar_t* MobileShopBuyHint = English::MobileShopBuyHint;
const wchar_t* MobileShopCannotSell = English::MobileShopCannotSell;
const wchar_t* MobileShopConfirmBuy = English::MobileShopConfirmBuy;
const wchar_t* MobileShopConfirmSell = English::MobileShopConfirmSell;
const wchar_t* MobileShopNotEnoughZud = English::MobileShopNotEnoughZud;
const wchar_t* MobileShopNothingToRepair = English::MobileShopNothingToRepair;
const wchar_t* MobileShopRepair = English::MobileShopRepair;
const wchar_t* MobileShopRepairAll = English::MobileShopRepairAll;
const wchar_t* MobileShopSell = English::MobileShopSell;
const wchar_t* MobileShopSellHint = English::MobileShopSellHint;
const wchar_t* MobileShopTapHint = English::MobileShopTapHint;
const wchar_t* MobileShopZudLimit = English::MobileShopZudLimit;
const wchar_t* MobileTradeAlertHint = English::MobileTradeAlertHint;
const wchar_t* MobileTradeBagItemHint = English::MobileTradeBagItemHint;
const wchar_t* MobileTradeBusy = English::MobileTradeBusy;
const wchar_t* MobileTradeMoveIn = English::MobileTradeMoveIn;
const wchar_t* MobileTradeMoveOut = English::MobileTradeMoveOut;
const wchar_t* MobileTradeMyItemHint = English::MobileTradeMyItemHint;
const wchar_t* MobileTradeOfferFull = English::MobileTradeOfferFull;
const wchar_t* MobileTradePartnerItemHint = English::MobileTradePartnerItemHint;
const wchar_t* MobileTradeTapHint = English::MobileTradeTapHint;
const wchar_t* MobileTradeWait = English::MobileTradeWait;
const wchar_t* MobileVaultBagFull = English::MobileVaultBagFull;
const wchar_t* MobileVaultBagItemHint = English::MobileVaultBagItemHint;
const wchar_t* MobileVaultBusy = English::MobileVaultBusy;
const wchar_t* MobileVaultFull = English::MobileVaultFull;
const wchar_t* MobileVaultItemHint = English::MobileVaultItemHint;
const wchar_t* MobileVaultLock = English::MobileVaultLock;
const wchar_t* MobileVaultMoveIn = English::MobileVaultMoveIn;
const wchar_t* MobileVaultMoveOut = English::MobileVaultMoveOut;
const wchar_t* MobileVaultTapHint = English::MobileVaultTapHint;
const wchar_t* MobilityDisabled = English::MobilityDisabled;
const wchar_t* MomentAncientDrop = English::MomentAncientDrop;
const wchar_t* MomentExcellentDrop = English::MomentExcellentDrop;
const wchar_t* MomentLevelD = English::MomentLevelD;
const wchar_t* MomentMasterLevelD = English::MomentMasterLevelD;
const wchar_t* MomentMixFailure = English::MomentMixFailure;
const wchar_t* MomentMixSuccess = English::MomentMixSuccess;
const wchar_t* MomentReset = English::MomentReset;
const wchar_t* MomentResetD = English::MomentResetD;
const wchar_t* MonsterAttackingMe = English::MonsterAttackingMe;
const wchar_t* MonsterBoss2182 = English::MonsterBoss2182;
const wchar_t* MonsterD = English::MonsterD;
const wchar_t* MonsterDropListEmpty = English::MonsterDropListEmpty;
const wchar_t* MonsterDropListExtraLoot = English::MonsterDropListExtraLoot;
const wchar_t* MonsterDropListLoading = English::MonsterDropListLoading;
const wchar_t* MonsterDropListTitle = English::MonsterDropListTitle;
const wchar_t* MonsterDropListTitleNamed = English::MonsterDropListTitleNamed;
const wchar_t* MonsterHealthBar = English::MonsterHealthBar;
const wchar_t* MonsterKillCountD = English::MonsterKillCountD;
const wchar_t* MonsterWithinHuntingRange = English::MonsterWithinHuntingRange;
const wchar_t* MonstersPassedDD = English::MonstersPassedDD;
const wchar_t* MoonstonePendantAuthenticationHasFailed = English::MoonstonePendantAuthenticationHasFailed;
const wchar_t* MoreThan2Mobs = English::MoreThan2Mobs;
const wchar_t* MoreThan2X4SpaceInInventoryIsNeeded = English::MoreThan2X4SpaceInInventoryIsNeeded;
const wchar_t* MoreThan3Mobs = English::MoreThan3Mobs;
const wchar_t* MoreThan4Mobs = English::MoreThan4Mobs;
const wchar_t* MoreThan5Mobs = English::MoreThan5Mobs;
const wchar_t* MouseWheelButtonChangeSkillTypesShiftMouseRightClickUse = English::MouseWheelButtonChangeSkillTypesShiftMouseRightClickUse;
const wchar_t* Move = English::Move;
const wchar_t* MoveCursorDownAdjustChatWindow = English::MoveCursorDownAdjustChatWindow;
const wchar_t* MoveM = English::MoveM;
const wchar_t* MsgMakeMessageAppearLonger = English::MsgMakeMessageAppearLonger;
const wchar_t* MsgMessageToGuildMembers = English::MsgMessageToGuildMembers;
const wchar_t* MsgMessageToPartyMembers = English::MsgMessageToPartyMembers;
const wchar_t* MsgPostingToGuildMembers = English::MsgPostingToGuildMembers;
const wchar_t* MusicVolume = English::MusicVolume;
const wchar_t* MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud = English::MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud;
const wchar_t* MustBeOverLevel10ToUseFruits = English::MustBeOverLevel10ToUseFruits;
const wchar_t* MustBeOverLevel15ToCombineACloakOfInvisibility = English::MustBeOverLevel15ToCombineACloakOfInvisibility;
const wchar_t* MyFriend = English::MyFriend;
const wchar_t* MyInfo = English::MyInfo;
const wchar_t* MyOCoinPS = English::MyOCoinPS;
const wchar_t* MyOCoinS = English::MyOCoinS;
const wchar_t* NAME = English::NAME;
const wchar_t* NPCDD = English::NPCDD;
const wchar_t* NPCDoesNotExist = English::NPCDoesNotExist;
const wchar_t* NPCsInclude = English::NPCsInclude;
const wchar_t* Name = English::Name;
const wchar_t* NewMailHasArrived = English::NewMailHasArrived;
const wchar_t* NewMessageHasArrived = English::NewMessageHasArrived;
const wchar_t* NewPowerCanBeGrantedTo = English::NewPowerCanBeGrantedTo;
const wchar_t* NewVersionOfGameIsRequired = English::NewVersionOfGameIsRequired;
const wchar_t* Next = English::Next;
const wchar_t* NextLevel = English::NextLevel;
const wchar_t* No = English::No;
const wchar_t* NoAffiliatedGuild = English::NoAffiliatedGuild;
const wchar_t* NoAuthorization = English::NoAuthorization;
const wchar_t* NoChargeInfo = English::NoChargeInfo;
const wchar_t* NoDuelOn = English::NoDuelOn;
const wchar_t* NoExtensionFunctionBeingUsed = English::NoExtensionFunctionBeingUsed;
const wchar_t* NoHumanHasEverGoneThere = English::NoHumanHasEverGoneThere;
const wchar_t* NoItem = English::NoItem;
const wchar_t* NoItemApplication = English::NoItemApplication;
const wchar_t* NoMoreCharactersCanBeCreated = English::NoMoreCharactersCanBeCreated;
const wchar_t* NoOneHasEverEnteredTheRaduzIvovudYet = English::NoOneHasEverEnteredTheRaduzIvovudYet;
const wchar_t* NoSpaceAllowedInGuildNames = English::NoSpaceAllowedInGuildNames;
const wchar_t* NoSymbolsAllowedInGuildNames = English::NoSymbolsAllowedInGuildNames;
const wchar_t* None = English::None;
const wchar_t* NormalHitDD = English::NormalHitDD;
const wchar_t* NotAGuildMaster = English::NotAGuildMaster;
const wchar_t* NotAMasterOfGuildAlliance = English::NotAMasterOfGuildAlliance;
const wchar_t* NotEnoughZudToCombineItems = English::NotEnoughZudToCombineItems;
const wchar_t* NoticeForGuildMembersS = English::NoticeForGuildMembersS;
const wchar_t* NumUseSkillHotKeys = English::NumUseSkillHotKeys;
const wchar_t* NumberOfGuildMembersIsLacking = English::NumberOfGuildMembersIsLacking;
const wchar_t* NumberOfRegisteredRena = English::NumberOfRegisteredRena;
const wchar_t* NumberOfRenaYouHaveCollected = English::NumberOfRenaYouHaveCollected;
const wchar_t* OK = English::OK;
const wchar_t* Obtained = English::Obtained;
const wchar_t* Obtaining = English::Obtaining;
const wchar_t* Oct282003Nov30 = English::Oct282003Nov30;
const wchar_t* October28November112010 = English::October28November112010;
const wchar_t* OfDesiredGuildForGuildAlliance = English::OfDesiredGuildForGuildAlliance;
const wchar_t* Off = English::Off;
const wchar_t* OfficialSealRegistrationIsSuccessful = English::OfficialSealRegistrationIsSuccessful;
const wchar_t* OfficialVAARHelper = English::OfficialVAARHelper;
const wchar_t* OfficialVAARHelperSetting = English::OfficialVAARHelperSetting;
const wchar_t* Offline1039 = English::Offline1039;
const wchar_t* OfflineLevelingDisconnected = English::OfflineLevelingDisconnected;
const wchar_t* OnceYouDisbandTheGuild = English::OnceYouDisbandTheGuild;
const wchar_t* OnlyAGuildMasterCanDisbandAGuild = English::OnlyAGuildMasterCanDisbandAGuild;
const wchar_t* OnlyATicketItemCanBeCombined = English::OnlyATicketItemCanBeCombined;
const wchar_t* OnlyAboveLevelDCanUse = English::OnlyAboveLevelDCanUse;
const wchar_t* OnlyGuildMastersCanDeclareAGuildWar = English::OnlyGuildMastersCanDeclareAGuildWar;
const wchar_t* OnlyLevelAbove350IsAllowedToMakeAContract = English::OnlyLevelAbove350IsAllowedToMakeAContract;
const wchar_t* OnlyPlayersAge18AndOverArePermittedToConnectToThisServer = English::OnlyPlayersAge18AndOverArePermittedToConnectToThisServer;
const wchar_t* OnlyTheGuildMembers = English::OnlyTheGuildMembers;
const wchar_t* OnlyTheLordOfTheCastle = English::OnlyTheLordOfTheCastle;
const wchar_t* OnlyThoseInPossessionOfAMirrorOfDimensions = English::OnlyThoseInPossessionOfAMirrorOfDimensions;
const wchar_t* OnlyTrustYourBraveryAndStrength = English::OnlyTrustYourBraveryAndStrength;
const wchar_t* OnlyVudodadoCanUseIt = English::OnlyVudodadoCanUseIt;
const wchar_t* OnlyYourBraveryAndStrengthWillKeepYouAlive = English::OnlyYourBraveryAndStrengthWillKeepYouAlive;
const wchar_t* Open = English::Open;
const wchar_t* Open1107 = English::Open1107;
const wchar_t* OpenExpandedInventoryK = English::OpenExpandedInventoryK;
const wchar_t* OpenItToNonMembers = English::OpenItToNonMembers;
const wchar_t* OpenOnlyForLevelDOrHigher = English::OpenOnlyForLevelDOrHigher;
const wchar_t* OpenPersonalStoreS = English::OpenPersonalStoreS;
const wchar_t* Operation = English::Operation;
const wchar_t* OperationChaosCardCombination = English::OperationChaosCardCombination;
const wchar_t* OperationCherryBlossomAssembly = English::OperationCherryBlossomAssembly;
const wchar_t* OperationRefining = English::OperationRefining;
const wchar_t* OperationRegistration = English::OperationRegistration;
const wchar_t* OperationRestoring = English::OperationRestoring;
const wchar_t* Option = English::Option;
const wchar_t* Option385 = English::Option385;
const wchar_t* OrDestroyTheSeedSphereAccordingly = English::OrDestroyTheSeedSphereAccordingly;
const wchar_t* OriginalPosition = English::OriginalPosition;
const wchar_t* OriginalTextures = English::OriginalTextures;
const wchar_t* OtherSettings = English::OtherSettings;
const wchar_t* OtherSiegeTeamIsRunningTheCrownSwitch = English::OtherSiegeTeamIsRunningTheCrownSwitch;
const wchar_t* OutlawWarning = English::OutlawWarning;
const wchar_t* OverMonsters = English::OverMonsters;
const wchar_t* OvercomeD = English::OvercomeD;
const wchar_t* PPartyWindow = English::PPartyWindow;
const wchar_t* PVPCounterattack = English::PVPCounterattack;
const wchar_t* PageUPPageDNScrollMessage = English::PageUPPageDNScrollMessage;
const wchar_t* Parrying10Increased = English::Parrying10Increased;
const wchar_t* PartiesAreNotActivatedWithinABattleZone = English::PartiesAreNotActivatedWithinABattleZone;
const wchar_t* Party = English::Party;
const wchar_t* PartyChat = English::PartyChat;
const wchar_t* PartyFinderAskCodeText = English::PartyFinderAskCodeText;
const wchar_t* PartyFinderAskCodeTitle = English::PartyFinderAskCodeTitle;
const wchar_t* PartyFinderCancel = English::PartyFinderCancel;
const wchar_t* PartyFinderCodeLabel = English::PartyFinderCodeLabel;
const wchar_t* PartyFinderCreateButton = English::PartyFinderCreateButton;
const wchar_t* PartyFinderCreateNote = English::PartyFinderCreateNote;
const wchar_t* PartyFinderCreateTab = English::PartyFinderCreateTab;
const wchar_t* PartyFinderEmpty = English::PartyFinderEmpty;
const wchar_t* PartyFinderHeadMaster = English::PartyFinderHeadMaster;
const wchar_t* PartyFinderHeadMembers = English::PartyFinderHeadMembers;
const wchar_t* PartyFinderHeadName = English::PartyFinderHeadName;
const wchar_t* PartyFinderJoinButton = English::PartyFinderJoinButton;
const wchar_t* PartyFinderJoinTab = English::PartyFinderJoinTab;
const wchar_t* PartyFinderLoading = English::PartyFinderLoading;
const wchar_t* PartyFinderNameLabel = English::PartyFinderNameLabel;
const wchar_t* PartyFinderRefresh = English::PartyFinderRefresh;
const wchar_t* PartyFinderTitle = English::PartyFinderTitle;
const wchar_t* PartyFinderWaiting = English::PartyFinderWaiting;
const wchar_t* PartyIsFull = English::PartyIsFull;
const wchar_t* PartyP = English::PartyP;
const wchar_t* PartyPointingPlayerFormAParty = English::PartyPointingPlayerFormAParty;
const wchar_t* Password = English::Password;
const wchar_t* PasswordIsIncorrect = English::PasswordIsIncorrect;
const wchar_t* PayEntranceFeeToEnter = English::PayEntranceFeeToEnter;
const wchar_t* PeaceD = English::PeaceD;
const wchar_t* Pet = English::Pet;
const wchar_t* PhoenixShotManaD = English::PhoenixShotManaD;
const wchar_t* PhoneCharacterCreateNew = English::PhoneCharacterCreateNew;
const wchar_t* PhoneChatCooldown = English::PhoneChatCooldown;
const wchar_t* PhoneChatDude = English::PhoneChatDude;
const wchar_t* PhoneChatGuild = English::PhoneChatGuild;
const wchar_t* PhoneChatLinkItem = English::PhoneChatLinkItem;
const wchar_t* PhoneChatNeedsTarget = English::PhoneChatNeedsTarget;
const wchar_t* PhoneChatNormal = English::PhoneChatNormal;
const wchar_t* PhoneChatParty = English::PhoneChatParty;
const wchar_t* PhoneChatWhisper = English::PhoneChatWhisper;
const wchar_t* PhoneHelperActivation = English::PhoneHelperActivation;
const wchar_t* PhoneHelperAlways = English::PhoneHelperAlways;
const wchar_t* PhoneHelperBuff1 = English::PhoneHelperBuff1;
const wchar_t* PhoneHelperBuff2 = English::PhoneHelperBuff2;
const wchar_t* PhoneHelperBuff3 = English::PhoneHelperBuff3;
const wchar_t* PhoneHelperBuffs = English::PhoneHelperBuffs;
const wchar_t* PhoneHelperClear = English::PhoneHelperClear;
const wchar_t* PhoneHelperDrainHp = English::PhoneHelperDrainHp;
const wchar_t* PhoneHelperHealHp = English::PhoneHelperHealHp;
const wchar_t* PhoneHelperHealing = English::PhoneHelperHealing;
const wchar_t* PhoneHelperInterval = English::PhoneHelperInterval;
const wchar_t* PhoneHelperItemDuplicate = English::PhoneHelperItemDuplicate;
const wchar_t* PhoneHelperItemEmpty = English::PhoneHelperItemEmpty;
const wchar_t* PhoneHelperItemTooLong = English::PhoneHelperItemTooLong;
const wchar_t* PhoneHelperItemTooMany = English::PhoneHelperItemTooMany;
const wchar_t* PhoneHelperMoreThanMobs = English::PhoneHelperMoreThanMobs;
const wchar_t* PhoneHelperNoSkill = English::PhoneHelperNoSkill;
const wchar_t* PhoneHelperPotionHp = English::PhoneHelperPotionHp;
const wchar_t* PhoneHelperRavenMode = English::PhoneHelperRavenMode;
const wchar_t* PhoneHelperSafeZone = English::PhoneHelperSafeZone;
const wchar_t* PhoneHelperSaveChanges = English::PhoneHelperSaveChanges;
const wchar_t* PhoneHelperSaved = English::PhoneHelperSaved;
const wchar_t* PhoneInventoryUnequip = English::PhoneInventoryUnequip;
const wchar_t* PhoneMenuFriends = English::PhoneMenuFriends;
const wchar_t* PhoneMenuOptions = English::PhoneMenuOptions;
const wchar_t* PhoneMenuQuests = English::PhoneMenuQuests;
const wchar_t* PhoneMenuShop = English::PhoneMenuShop;
const wchar_t* PhoneMenuSkills = English::PhoneMenuSkills;
const wchar_t* PhoneMenuSystem = English::PhoneMenuSystem;
const wchar_t* PhoneMenuTitle = English::PhoneMenuTitle;
const wchar_t* PhoneMoveAll = English::PhoneMoveAll;
const wchar_t* PhoneMoveAvailable = English::PhoneMoveAvailable;
const wchar_t* PhoneMoveBand1 = English::PhoneMoveBand1;
const wchar_t* PhoneMoveBand2 = English::PhoneMoveBand2;
const wchar_t* PhoneMoveBand3 = English::PhoneMoveBand3;
const wchar_t* PhoneMoveBand4 = English::PhoneMoveBand4;
const wchar_t* PhoneMoveEmpty = English::PhoneMoveEmpty;
const wchar_t* PhoneMoveLevelD = English::PhoneMoveLevelD;
const wchar_t* PhoneMoveTitle = English::PhoneMoveTitle;
const wchar_t* PhoneOptionsFrameRate = English::PhoneOptionsFrameRate;
const wchar_t* PhoneOptionsGame = English::PhoneOptionsGame;
const wchar_t* PhoneOptionsGraphics = English::PhoneOptionsGraphics;
const wchar_t* PhoneOptionsQuality = English::PhoneOptionsQuality;
const wchar_t* PhoneOptionsWorldResolution = English::PhoneOptionsWorldResolution;
const wchar_t* PhoneQuestTabChain = English::PhoneQuestTabChain;
const wchar_t* PhoneQuestTabClassic = English::PhoneQuestTabClassic;
const wchar_t* PhoneShopBalanceLine = English::PhoneShopBalanceLine;
const wchar_t* PhoneShopBusy = English::PhoneShopBusy;
const wchar_t* PhoneShopBuyCash = English::PhoneShopBuyCash;
const wchar_t* PhoneShopCash = English::PhoneShopCash;
const wchar_t* PhoneShopCategoryBoosts = English::PhoneShopCategoryBoosts;
const wchar_t* PhoneShopCategoryCharms = English::PhoneShopCategoryCharms;
const wchar_t* PhoneShopCategoryEventTickets = English::PhoneShopCategoryEventTickets;
const wchar_t* PhoneShopCategoryExtraSpace = English::PhoneShopCategoryExtraSpace;
const wchar_t* PhoneShopCategoryPets = English::PhoneShopCategoryPets;
const wchar_t* PhoneShopCategoryRings = English::PhoneShopCategoryRings;
const wchar_t* PhoneShopCategoryScrolls = English::PhoneShopCategoryScrolls;
const wchar_t* PhoneShopCategorySkills = English::PhoneShopCategorySkills;
const wchar_t* PhoneShopCategoryWings = English::PhoneShopCategoryWings;
const wchar_t* PhoneShopConfirmBuy = English::PhoneShopConfirmBuy;
const wchar_t* PhoneShopConfirmUse = English::PhoneShopConfirmUse;
const wchar_t* PhoneShopDuration1Day = English::PhoneShopDuration1Day;
const wchar_t* PhoneShopDurationDays = English::PhoneShopDurationDays;
const wchar_t* PhoneShopEmptyCategory = English::PhoneShopEmptyCategory;
const wchar_t* PhoneShopEmptyGifts = English::PhoneShopEmptyGifts;
const wchar_t* PhoneShopEmptyStorage = English::PhoneShopEmptyStorage;
const wchar_t* PhoneShopFromPrice = English::PhoneShopFromPrice;
const wchar_t* PhoneShopGame = English::PhoneShopGame;
const wchar_t* PhoneShopNoAnswer = English::PhoneShopNoAnswer;
const wchar_t* PhoneShopNotEnough = English::PhoneShopNotEnough;
const wchar_t* PhoneShopOption = English::PhoneShopOption;
const wchar_t* PhoneShopPage = English::PhoneShopPage;
const wchar_t* PhoneShopPickItem = English::PhoneShopPickItem;
const wchar_t* PhoneShopPriceLine = English::PhoneShopPriceLine;
const wchar_t* PhoneShopStorageHint = English::PhoneShopStorageHint;
const wchar_t* PhoneShopTitle = English::PhoneShopTitle;
const wchar_t* PickAllNearItems = English::PickAllNearItems;
const wchar_t* PickSelectedItems = English::PickSelectedItems;
const wchar_t* PlaceATicketItem = English::PlaceATicketItem;
const wchar_t* PlasmaStormSkillManaD = English::PlasmaStormSkillManaD;
const wchar_t* PlayerPanelClose = English::PlayerPanelClose;
const wchar_t* PlayerPanelEventsNote = English::PlayerPanelEventsNote;
const wchar_t* PlayerPanelEventsTitle = English::PlayerPanelEventsTitle;
const wchar_t* PlayerPanelHeroLine = English::PlayerPanelHeroLine;
const wchar_t* PlayerPanelHeroLineOne = English::PlayerPanelHeroLineOne;
const wchar_t* PlayerPanelNew = English::PlayerPanelNew;
const wchar_t* PlayersKillCountD = English::PlayersKillCountD;
const wchar_t* PleaseCheckOnWebSite = English::PleaseCheckOnWebSite;
const wchar_t* PleaseCheckTheWebPageForTheEventDetails = English::PleaseCheckTheWebPageForTheEventDetails;
const wchar_t* PleaseDownloadTheNewVersion = English::PleaseDownloadTheNewVersion;
const wchar_t* PleaseDrawYourGuildEmblem = English::PleaseDrawYourGuildEmblem;
const wchar_t* PleaseEnterYourWebAccountPassword = English::PleaseEnterYourWebAccountPassword;
const wchar_t* PleaseGoBack = English::PleaseGoBack;
const wchar_t* PleaseMakeSureToDifferentiate = English::PleaseMakeSureToDifferentiate;
const wchar_t* PleasePurchaseGoldChannelTicketToEnter = English::PleasePurchaseGoldChannelTicketToEnter;
const wchar_t* PleaseTryAgainInAWhile = English::PleaseTryAgainInAWhile;
const wchar_t* PleaseUploadTheAssemblyItems = English::PleaseUploadTheAssemblyItems;
const wchar_t* PleaseWait = English::PleaseWait;
const wchar_t* Point = English::Point;
const wchar_t* PointD = English::PointD;
const wchar_t* PointNoMoreDates = English::PointNoMoreDates;
const wchar_t* PointNoMorePointsLeft = English::PointNoMorePointsLeft;
const wchar_t* PollutionSkillManaD = English::PollutionSkillManaD;
const wchar_t* Position = English::Position;
const wchar_t* Potion = English::Potion;
const wchar_t* PowerSlashSkillManaD = English::PowerSlashSkillManaD;
const wchar_t* PreCon = English::PreCon;
const wchar_t* PreferenceOfPartyHeal = English::PreferenceOfPartyHeal;
const wchar_t* Previous = English::Previous;
const wchar_t* Price3464 = English::Price3464;
const wchar_t* PriceS = English::PriceS;
const wchar_t* PrintScreenSaveScreenshots = English::PrintScreenSaveScreenshots;
const wchar_t* ProceedWithQuest = English::ProceedWithQuest;
const wchar_t* ProtectionD = English::ProtectionD;
const wchar_t* PurchaseAndRepair = English::PurchaseAndRepair;
const wchar_t* PurchaseConfirmation = English::PurchaseConfirmation;
const wchar_t* PurchasingCostIsInsufficient = English::PurchasingCostIsInsufficient;
const wchar_t* PurchasingPriceSS = English::PurchasingPriceSS;
const wchar_t* QUseHealingPotion = English::QUseHealingPotion;
const wchar_t* Quality = English::Quality;
const wchar_t* Quantity = English::Quantity;
const wchar_t* QuantityS = English::QuantityS;
const wchar_t* Quest = English::Quest;
const wchar_t* QuestChainAllDone = English::QuestChainAllDone;
const wchar_t* QuestChainClaim = English::QuestChainClaim;
const wchar_t* QuestChainItemBankSD = English::QuestChainItemBankSD;
const wchar_t* QuestChainItemSD = English::QuestChainItemSD;
const wchar_t* QuestChainKillS = English::QuestChainKillS;
const wchar_t* QuestChainQuestD = English::QuestChainQuestD;
const wchar_t* QuestChainReward = English::QuestChainReward;
const wchar_t* QuestChainTabLabel = English::QuestChainTabLabel;
const wchar_t* QuestChainTitle = English::QuestChainTitle;
const wchar_t* QuestChainZudS = English::QuestChainZudS;
const wchar_t* QuestCompletedSuccessfully = English::QuestCompletedSuccessfully;
const wchar_t* QuestFailedUnfortunately = English::QuestFailedUnfortunately;
const wchar_t* QuestItemMissing = English::QuestItemMissing;
const wchar_t* RRD = English::RRD;
const wchar_t* RRD1565 = English::RRD1565;
const wchar_t* RaduzIvovud = English::RaduzIvovud;
const wchar_t* RaduzIvovudIsFull = English::RaduzIvovudIsFull;
const wchar_t* RaduzIvovudWillOpenInDMinutes = English::RaduzIvovudWillOpenInDMinutes;
const wchar_t* RaidSkillManaD = English::RaidSkillManaD;
const wchar_t* RandomAutomaticAttack = English::RandomAutomaticAttack;
const wchar_t* Range = English::Range;
const wchar_t* Rank = English::Rank;
const wchar_t* ReInitializationHelper = English::ReInitializationHelper;
const wchar_t* ReS = English::ReS;
const wchar_t* Read = English::Read;
const wchar_t* ReadLetterS = English::ReadLetterS;
const wchar_t* ReceivedARegistrationRequest = English::ReceivedARegistrationRequest;
const wchar_t* ReceivedAWithdrawalRequest = English::ReceivedAWithdrawalRequest;
const wchar_t* ReceivedApprovalRequest = English::ReceivedApprovalRequest;
const wchar_t* ReceivedCancellationRequest = English::ReceivedCancellationRequest;
const wchar_t* RechargeOCoin = English::RechargeOCoin;
const wchar_t* RecipientSCharacterName = English::RecipientSCharacterName;
const wchar_t* Reconnect = English::Reconnect;
const wchar_t* ReduceMotion = English::ReduceMotion;
const wchar_t* Refine = English::Refine;
const wchar_t* RefineGemstone = English::RefineGemstone;
const wchar_t* RefineLuckyItem = English::RefineLuckyItem;
const wchar_t* RefineryTower = English::RefineryTower;
const wchar_t* ReflectDamage5 = English::ReflectDamage5;
const wchar_t* Refresh = English::Refresh;
const wchar_t* RefuseChat = English::RefuseChat;
const wchar_t* Register = English::Register;
const wchar_t* Register255LuckyCoinsDuringTheEvent = English::Register255LuckyCoinsDuringTheEvent;
const wchar_t* RegisterAccountEmail = English::RegisterAccountEmail;
const wchar_t* RegisterAccountMessageAccountAlreadyCreated = English::RegisterAccountMessageAccountAlreadyCreated;
const wchar_t* RegisterAccountMessageAttemptsSpent = English::RegisterAccountMessageAttemptsSpent;
const wchar_t* RegisterAccountMessageConnectionLost = English::RegisterAccountMessageConnectionLost;
const wchar_t* RegisterAccountMessageEmailEmpty = English::RegisterAccountMessageEmailEmpty;
const wchar_t* RegisterAccountMessageEmailInvalidCharacters = English::RegisterAccountMessageEmailInvalidCharacters;
const wchar_t* RegisterAccountMessageEmailNotAnAddress = English::RegisterAccountMessageEmailNotAnAddress;
const wchar_t* RegisterAccountMessageEmailTooLong = English::RegisterAccountMessageEmailTooLong;
const wchar_t* RegisterAccountMessageLoginEmpty = English::RegisterAccountMessageLoginEmpty;
const wchar_t* RegisterAccountMessageLoginInvalidCharacters = English::RegisterAccountMessageLoginInvalidCharacters;
const wchar_t* RegisterAccountMessageLoginNameTaken = English::RegisterAccountMessageLoginNameTaken;
const wchar_t* RegisterAccountMessageLoginTooLong = English::RegisterAccountMessageLoginTooLong;
const wchar_t* RegisterAccountMessageLoginTooShort = English::RegisterAccountMessageLoginTooShort;
const wchar_t* RegisterAccountMessagePasswordEmpty = English::RegisterAccountMessagePasswordEmpty;
const wchar_t* RegisterAccountMessagePasswordInvalidCharacters = English::RegisterAccountMessagePasswordInvalidCharacters;
const wchar_t* RegisterAccountMessagePasswordTooLong = English::RegisterAccountMessagePasswordTooLong;
const wchar_t* RegisterAccountMessagePasswordTooShort = English::RegisterAccountMessagePasswordTooShort;
const wchar_t* RegisterAccountMessageRepeatPasswordDiffers = English::RegisterAccountMessageRepeatPasswordDiffers;
const wchar_t* RegisterAccountMessageServerRejectedEmail = English::RegisterAccountMessageServerRejectedEmail;
const wchar_t* RegisterAccountMessageServerRejectedLoginName = English::RegisterAccountMessageServerRejectedLoginName;
const wchar_t* RegisterAccountMessageServerRejectedPassword = English::RegisterAccountMessageServerRejectedPassword;
const wchar_t* RegisterAccountMessageSuccess = English::RegisterAccountMessageSuccess;
const wchar_t* RegisterAccountMessageTimedOut = English::RegisterAccountMessageTimedOut;
const wchar_t* RegisterAccountMessageTooManyAttempts = English::RegisterAccountMessageTooManyAttempts;
const wchar_t* RegisterAccountMessageTooManyRegistrations = English::RegisterAccountMessageTooManyRegistrations;
const wchar_t* RegisterAccountMessageUnavailable = English::RegisterAccountMessageUnavailable;
const wchar_t* RegisterAccountMessageUnknownFailure = English::RegisterAccountMessageUnknownFailure;
const wchar_t* RegisterAccountOpen = English::RegisterAccountOpen;
const wchar_t* RegisterAccountRepeatPassword = English::RegisterAccountRepeatPassword;
const wchar_t* RegisterAccountSending = English::RegisterAccountSending;
const wchar_t* RegisterAccountSubmit = English::RegisterAccountSubmit;
const wchar_t* RegisterAccountTitle = English::RegisterAccountTitle;
const wchar_t* RegisterTheSignInGame = English::RegisterTheSignInGame;
const wchar_t* RegisterYourLuckyCoinsOr = English::RegisterYourLuckyCoinsOr;
const wchar_t* Registered = English::Registered;
const wchar_t* RegisteringRena = English::RegisteringRena;
const wchar_t* RegistrationOfSignHasFailed = English::RegistrationOfSignHasFailed;
const wchar_t* RegistrationToOppositeAlliance = English::RegistrationToOppositeAlliance;
const wchar_t* RegularChat = English::RegularChat;
const wchar_t* RegularCombination = English::RegularCombination;
const wchar_t* ReinforcedItemCanTBeDropped = English::ReinforcedItemCanTBeDropped;
const wchar_t* ReinforcedItemCanTBeTraded = English::ReinforcedItemCanTBeTraded;
const wchar_t* ReinforcementOptionError = English::ReinforcementOptionError;
const wchar_t* Release = English::Release;
const wchar_t* RelocateToTheCharacterThatCarriesTheSacredItem = English::RelocateToTheCharacterThatCarriesTheSacredItem;
const wchar_t* RemainingHoursD0D = English::RemainingHoursD0D;
const wchar_t* RemainingSecondsDD = English::RemainingSecondsDD;
const wchar_t* RenderFullEffects = English::RenderFullEffects;
const wchar_t* Repair = English::Repair;
const wchar_t* RepairItem = English::RepairItem;
const wchar_t* RepairL = English::RepairL;
const wchar_t* RepairingCostS = English::RepairingCostS;
const wchar_t* Reply = English::Reply;
const wchar_t* ReportABug = English::ReportABug;
const wchar_t* ReqLV = English::ReqLV;
const wchar_t* RequestHasBeenCancelled = English::RequestHasBeenCancelled;
const wchar_t* RequestHasFailed = English::RequestHasFailed;
const wchar_t* RequiemManaD = English::RequiemManaD;
const wchar_t* RequiredKillPoint = English::RequiredKillPoint;
const wchar_t* RequiredZudForPotionSS = English::RequiredZudForPotionSS;
const wchar_t* RequiredZudSS = English::RequiredZudSS;
const wchar_t* Requirements3329 = English::Requirements3329;
const wchar_t* ReservedName = English::ReservedName;
const wchar_t* ResetRewardsTitle = English::ResetRewardsTitle;
const wchar_t* Resolution = English::Resolution;
const wchar_t* Restore = English::Restore;
const wchar_t* RestoreLifeDurability = English::RestoreLifeDurability;
const wchar_t* ResurrectSpirit = English::ResurrectSpirit;
const wchar_t* Resurrection = English::Resurrection;
const wchar_t* ResurrectionFailed = English::ResurrectionFailed;
const wchar_t* RetryingInSeconds = English::RetryingInSeconds;
const wchar_t* ReturnAfter = English::ReturnAfter;
const wchar_t* ReturnsTheEnemysAttackPowerInD = English::ReturnsTheEnemysAttackPowerInD;
const wchar_t* Revuzuz = English::Revuzuz;
const wchar_t* Revuzuz3 = English::Revuzuz3;
const wchar_t* Reward = English::Reward;
const wchar_t* RewardedExpD = English::RewardedExpD;
const wchar_t* RewardedZudD = English::RewardedZudD;
const wchar_t* Ridid = English::Ridid;
const wchar_t* RightClickDefault = English::RightClickDefault;
const wchar_t* RightClickForPriceSetting = English::RightClickForPriceSetting;
const wchar_t* RightClickOnMsgWhisperingID = English::RightClickOnMsgWhisperingID;
const wchar_t* Rizavu = English::Rizavu;
const wchar_t* Rovadi = English::Rovadi;
const wchar_t* RovuDorazu = English::RovuDorazu;
const wchar_t* RovuVedazo = English::RovuVedazo;
const wchar_t* RovuZadar = English::RovuZadar;
const wchar_t* Rudolf = English::Rudolf;
const wchar_t* Rudov = English::Rudov;
const wchar_t* RuzadoSummoner = English::RuzadoSummoner;
const wchar_t* S = English::S;
const wchar_t* SAllianceIsTryingToRegisterTheOfficialSealNow = English::SAllianceIsTryingToRegisterTheOfficialSealNow;
const wchar_t* SAsAS = English::SAsAS;
const wchar_t* SClosingInDSeconds = English::SClosingInDSeconds;
const wchar_t* SDDD = English::SDDD;
const wchar_t* SEventEndsInDSeconds = English::SEventEndsInDSeconds;
const wchar_t* SEventShutsDownInDSeconds = English::SEventShutsDownInDSeconds;
const wchar_t* SGuildChallengesYou = English::SGuildChallengesYou;
const wchar_t* SGuildFromTheAlliance = English::SGuildFromTheAlliance;
const wchar_t* SGuildHasRegisteredTheOfficialSealSuccessfully = English::SGuildHasRegisteredTheOfficialSealSuccessfully;
const wchar_t* SHasFailed = English::SHasFailed;
const wchar_t* SHasFailed2112 = English::SHasFailed2112;
const wchar_t* SInfiltrationInDSeconds = English::SInfiltrationInDSeconds;
const wchar_t* SPenetrationInDSeconds = English::SPenetrationInDSeconds;
const wchar_t* SSuccessRateD = English::SSuccessRateD;
const wchar_t* STA = English::STA;
const wchar_t* STEP1BattleBegins = English::STEP1BattleBegins;
const wchar_t* STEP2StorageOfTheSacredItem = English::STEP2StorageOfTheSacredItem;
const wchar_t* STEP3OfficialSkills = English::STEP3OfficialSkills;
const wchar_t* STR = English::STR;
const wchar_t* SWasSuccessful = English::SWasSuccessful;
const wchar_t* SWhatIsYourCommand = English::SWhatIsYourCommand;
const wchar_t* SYourBraveryIsProvenInRaduzIvovud = English::SYourBraveryIsProvenInRaduzIvovud;
const wchar_t* SZudIsLackingToRecoverLife = English::SZudIsLackingToRecoverLife;
const wchar_t* SZudIsRequiredToRecoverLife = English::SZudIsRequiredToRecoverLife;
const wchar_t* SalvationD = English::SalvationD;
const wchar_t* SantaClause = English::SantaClause;
const wchar_t* SantaSVillage = English::SantaSVillage;
const wchar_t* SaveSetting = English::SaveSetting;
const wchar_t* SealDurationOneDay = English::SealDurationOneDay;
const wchar_t* SealDurationUDays = English::SealDurationUDays;
const wchar_t* Second = English::Second;
const wchar_t* SeedExtraction = English::SeedExtraction;
const wchar_t* SeedMaster = English::SeedMaster;
const wchar_t* SeedResearcher = English::SeedResearcher;
const wchar_t* SeedSphereApplication = English::SeedSphereApplication;
const wchar_t* SeedSphereAssembly = English::SeedSphereAssembly;
const wchar_t* SeedSphereDestruction = English::SeedSphereDestruction;
const wchar_t* SelectAJewelToCombine = English::SelectAJewelToCombine;
const wchar_t* SelectAJewelToDissolve = English::SelectAJewelToDissolve;
const wchar_t* SelectAnColosseumYouDLikeToWatch = English::SelectAnColosseumYouDLikeToWatch;
const wchar_t* SelectMethodOfCombination = English::SelectMethodOfCombination;
const wchar_t* SelectServer = English::SelectServer;
const wchar_t* SelectTheButtonAndPress = English::SelectTheButtonAndPress;
const wchar_t* SelectTheLetterYouDLikeToDelete = English::SelectTheLetterYouDLikeToDelete;
const wchar_t* SelectThePetToRecoverLife = English::SelectThePetToRecoverLife;
const wchar_t* SellingPriceS = English::SellingPriceS;
const wchar_t* SendGiftItems = English::SendGiftItems;
const wchar_t* SendOCoin = English::SendOCoin;
const wchar_t* SendScreenshotsWithTheReport = English::SendScreenshotsWithTheReport;
const wchar_t* Sender = English::Sender;
const wchar_t* SeniorNPC = English::SeniorNPC;
const wchar_t* Server = English::Server;
const wchar_t* Set = English::Set;
const wchar_t* SetItem = English::SetItem;
const wchar_t* SetOption = English::SetOption;
const wchar_t* SetOptionsD = English::SetOptionsD;
const wchar_t* Setting = English::Setting;
const wchar_t* Shadows = English::Shadows;
const wchar_t* SheetDamage = English::SheetDamage;
const wchar_t* SheetDamageWithRate = English::SheetDamageWithRate;
const wchar_t* SheetDefense = English::SheetDefense;
const wchar_t* SheetDefenseBlocking = English::SheetDefenseBlocking;
const wchar_t* SheetDefenseRate = English::SheetDefenseRate;
const wchar_t* SheetDefenseRateBlocking = English::SheetDefenseRateBlocking;
const wchar_t* SheetDefenseRatePvp = English::SheetDefenseRatePvp;
const wchar_t* SheetDefenseRatePvpBonus = English::SheetDefenseRatePvpBonus;
const wchar_t* SheetDoubleDamageChance = English::SheetDoubleDamageChance;
const wchar_t* SheetEvolutionExtraFlat = English::SheetEvolutionExtraFlat;
const wchar_t* SheetEvolutionExtraPercent = English::SheetEvolutionExtraPercent;
const wchar_t* SheetEvolutionExtraRange = English::SheetEvolutionExtraRange;
const wchar_t* SheetTotalDamage = English::SheetTotalDamage;
const wchar_t* SheetWizardryDamage = English::SheetWizardryDamage;
const wchar_t* SheetWizardryDamageWithBonus = English::SheetWizardryDamageWithBonus;
const wchar_t* ShieldGageReducedOf50 = English::ShieldGageReducedOf50;
const wchar_t* ShieldOfTheCrownHasBeenActivated = English::ShieldOfTheCrownHasBeenActivated;
const wchar_t* ShieldOfTheCrownHasBeenRemoved = English::ShieldOfTheCrownHasBeenRemoved;
const wchar_t* ShiftCharacterLockupKey = English::ShiftCharacterLockupKey;
const wchar_t* Shoot = English::Shoot;
const wchar_t* Shop = English::Shop;
const wchar_t* SinceBrunmarServer = English::SinceBrunmarServer;
const wchar_t* SizeAdjustmentF4 = English::SizeAdjustmentF4;
const wchar_t* Skill = English::Skill;
const wchar_t* SkillDamageD = English::SkillDamageD;
const wchar_t* SlashingSkillManaD = English::SlashingSkillManaD;
const wchar_t* SlideHelp = English::SlideHelp;
const wchar_t* Snowman = English::Snowman;
const wchar_t* SocketOption = English::SocketOption;
const wchar_t* SocketOptionsD = English::SocketOptionsD;
const wchar_t* SolidityD = English::SolidityD;
const wchar_t* SomeoneRequestsYouToJoinTheirAParty = English::SomeoneRequestsYouToJoinTheirAParty;
const wchar_t* SoundVolume = English::SoundVolume;
const wchar_t* SpecialCommands = English::SpecialCommands;
const wchar_t* SpiritOfCherryBlossoms = English::SpiritOfCherryBlossoms;
const wchar_t* SquareNoDMasterLevel = English::SquareNoDMasterLevel;
const wchar_t* Stamina = English::Stamina;
const wchar_t* StartOfficialVAARHelper = English::StartOfficialVAARHelper;
const wchar_t* StatAddApply = English::StatAddApply;
const wchar_t* StatAddClose = English::StatAddClose;
const wchar_t* StatAddFreePoints = English::StatAddFreePoints;
const wchar_t* StatAddNote = English::StatAddNote;
const wchar_t* StatAddRemaining = English::StatAddRemaining;
const wchar_t* StatAddTitle = English::StatAddTitle;
const wchar_t* StatAddTooltip = English::StatAddTooltip;
const wchar_t* StatCreationFailedFromFruitCombination = English::StatCreationFailedFromFruitCombination;
const wchar_t* StatPointsAdded = English::StatPointsAdded;
const wchar_t* StatPointsRemoved = English::StatPointsRemoved;
const wchar_t* StatReInitialization = English::StatReInitialization;
const wchar_t* StopOfficialVAARHelper = English::StopOfficialVAARHelper;
const wchar_t* Storage = English::Storage;
const wchar_t* StorageFee = English::StorageFee;
const wchar_t* Store1640 = English::Store1640;
const wchar_t* StoreIsNotOpenAtTheMoment = English::StoreIsNotOpenAtTheMoment;
const wchar_t* StormD = English::StormD;
const wchar_t* Strength = English::Strength;
const wchar_t* StrongMentalityAndExcellentInsightCreates = English::StrongMentalityAndExcellentInsightCreates;
const wchar_t* SubCon = English::SubCon;
const wchar_t* SubscriptionTermIsOverOnYourIP = English::SubscriptionTermIsOverOnYourIP;
const wchar_t* SubscriptionTimeIsOverOnYourIP = English::SubscriptionTimeIsOverOnYourIP;
const wchar_t* Summoner = English::Summoner;
const wchar_t* SurrenderingCastleSiegeHasFailed = English::SurrenderingCastleSiegeHasFailed;
const wchar_t* SurrenderingCastleSiegeIsSuccessful = English::SurrenderingCastleSiegeIsSuccessful;
const wchar_t* SurvivalArena = English::SurvivalArena;
const wchar_t* SuspendHostilities = English::SuspendHostilities;
const wchar_t* SwampOfRizeva = English::SwampOfRizeva;
const wchar_t* SwitchArena = English::SwitchArena;
const wchar_t* SwitchCharacter = English::SwitchCharacter;
const wchar_t* SwitchConquestRankingTab = English::SwitchConquestRankingTab;
const wchar_t* SwitchConquestTitle = English::SwitchConquestTitle;
const wchar_t* SystemEsc = English::SystemEsc;
const wchar_t* SystemMenu = English::SystemMenu;
const wchar_t* SystemMessagePopUp = English::SystemMessagePopUp;
const wchar_t* TabSwitchToTheIDWindow = English::TabSwitchToTheIDWindow;
const wchar_t* Talking = English::Talking;
const wchar_t* Tax = English::Tax;
const wchar_t* TaxAdjustmentAvailable = English::TaxAdjustmentAvailable;
const wchar_t* TaxBelongsToTheCastle = English::TaxBelongsToTheCastle;
const wchar_t* TaxRateDChangedInRealTime = English::TaxRateDChangedInRealTime;
const wchar_t* TendsToBeCrowded = English::TendsToBeCrowded;
const wchar_t* Text2374 = English::Text2374;
const wchar_t* ThatGuildDoesNotExist = English::ThatGuildDoesNotExist;
const wchar_t* TheAbsoluteWeapon = English::TheAbsoluteWeapon;
const wchar_t* TheAdmissionAndScrollLevelsDoNotMatch = English::TheAdmissionAndScrollLevelsDoNotMatch;
const wchar_t* TheAllianceMasterHasNotJoinedTheDude = English::TheAllianceMasterHasNotJoinedTheDude;
const wchar_t* TheAlliesAreAdvancingOnWeAreNotFarFromTheVictoryChargeOn = English::TheAlliesAreAdvancingOnWeAreNotFarFromTheVictoryChargeOn;
const wchar_t* TheAmountOfContributionNeededForPromotionToTheNextRankIsD = English::TheAmountOfContributionNeededForPromotionToTheNextRankIsD;
const wchar_t* TheAppliedEquipmentsCannotBeReset = English::TheAppliedEquipmentsCannotBeReset;
const wchar_t* TheCastleGateInFront = English::TheCastleGateInFront;
const wchar_t* TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand = English::TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand;
const wchar_t* TheCharacterIsItemBlocked = English::TheCharacterIsItemBlocked;
const wchar_t* TheChatServerIsNowUnavailable = English::TheChatServerIsNowUnavailable;
const wchar_t* TheCommandWindowCannotBeActivatedInBattleZone = English::TheCommandWindowCannotBeActivatedInBattleZone;
const wchar_t* TheConversationCannotContinue = English::TheConversationCannotContinue;
const wchar_t* TheDDoveruduZavode = English::TheDDoveruduZavode;
const wchar_t* TheDSquareDDLevel = English::TheDSquareDDLevel;
const wchar_t* TheEvent = English::TheEvent;
const wchar_t* TheFilesOfThisMapCouldNotBeDownloaded = English::TheFilesOfThisMapCouldNotBeDownloaded;
const wchar_t* TheFriendSStatusWillBe = English::TheFriendSStatusWillBe;
const wchar_t* TheGateOfRaduzIvovudIsClosingDownDSecondsRemaining = English::TheGateOfRaduzIvovudIsClosingDownDSecondsRemaining;
const wchar_t* TheGateOfRaduzIvovudWillCloseDownInDSeconds = English::TheGateOfRaduzIvovudWillCloseDownInDSeconds;
const wchar_t* TheGoalIsToAchieveAsManyPointsAsPossibleWithinTheGivenPeriod = English::TheGoalIsToAchieveAsManyPointsAsPossibleWithinTheGivenPeriod;
const wchar_t* TheGuildHasBeenDissolved = English::TheGuildHasBeenDissolved;
const wchar_t* TheGuildIsFull = English::TheGuildIsFull;
const wchar_t* TheGuildMasterHasNotJoinedTheDude = English::TheGuildMasterHasNotJoinedTheDude;
const wchar_t* TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild = English::TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild;
const wchar_t* TheGuildMasterIsWithADifferentDude = English::TheGuildMasterIsWithADifferentDude;
const wchar_t* TheGuildMasterYouWantToJoin = English::TheGuildMasterYouWantToJoin;
const wchar_t* TheGuildNameAlreadyExists = English::TheGuildNameAlreadyExists;
const wchar_t* TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull = English::TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull;
const wchar_t* TheLetterCouldNotBeSentPleaseTryAgain = English::TheLetterCouldNotBeSentPleaseTryAgain;
const wchar_t* TheLevelOfTheCloakOfInvisibilityIsIncorrect = English::TheLevelOfTheCloakOfInvisibilityIsIncorrect;
const wchar_t* TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD = English::TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD;
const wchar_t* TheMousePleaseDraw = English::TheMousePleaseDraw;
const wchar_t* TheOpposingGuildMasterIsNotInTheGame = English::TheOpposingGuildMasterIsNotInTheGame;
const wchar_t* TheOtherCharacterHasClosedTheStore = English::TheOtherCharacterHasClosedTheStore;
const wchar_t* TheOtherCharacterMustBeOverLevel6 = English::TheOtherCharacterMustBeOverLevel6;
const wchar_t* ThePasswordYouHaveEnteredIsIncorrect = English::ThePasswordYouHaveEnteredIsIncorrect;
const wchar_t* ThePlayerCharacter = English::ThePlayerCharacter;
const wchar_t* ThePlayerYouWouldLike = English::ThePlayerYouWouldLike;
const wchar_t* TheSacredItemMayBeAchievedByClickingOnTheStoneStatue = English::TheSacredItemMayBeAchievedByClickingOnTheStoneStatue;
const wchar_t* TheSameItemThatYouWantToTrade = English::TheSameItemThatYouWantToTrade;
const wchar_t* TheServerIsFull = English::TheServerIsFull;
const wchar_t* TheSpiritOfTheGuardHasBeenPurified = English::TheSpiritOfTheGuardHasBeenPurified;
const wchar_t* TheStoneStatueAppearsRandomlyFromOneOfTheTwoLocations = English::TheStoneStatueAppearsRandomlyFromOneOfTheTwoLocations;
const wchar_t* TheStoneStatueReappearsAfterTheStorageLookForTheStatue = English::TheStoneStatueReappearsAfterTheStorageLookForTheStatue;
const wchar_t* TheTimeToEnterSHasPassed = English::TheTimeToEnterSHasPassed;
const wchar_t* TheUserHasLeftTheGame = English::TheUserHasLeftTheGame;
const wchar_t* TheUserIsAlreadyInAnotherParty = English::TheUserIsAlreadyInAnotherParty;
const wchar_t* TheUserIsNotAGuildMaster = English::TheUserIsNotAGuildMaster;
const wchar_t* ThereAre4TypesOfSkills = English::ThereAre4TypesOfSkills;
const wchar_t* ThereAreNoActiveQuests = English::ThereAreNoActiveQuests;
const wchar_t* ThereIsStillTimeRemainingInThisZone = English::ThereIsStillTimeRemainingInThisZone;
const wchar_t* TheseItemsCannotBeStoredInTheInventory = English::TheseItemsCannotBeStoredInTheInventory;
const wchar_t* TheseItemsCannotBeTraded = English::TheseItemsCannotBeTraded;
const wchar_t* ThisAccountIsBlocked = English::ThisAccountIsBlocked;
const wchar_t* ThisAccountIsItemBlocked = English::ThisAccountIsItemBlocked;
const wchar_t* ThisDoesNotBelongToTheGuild = English::ThisDoesNotBelongToTheGuild;
const wchar_t* ThisGuildHasNotParticipatedInCastleSiege = English::ThisGuildHasNotParticipatedInCastleSiege;
const wchar_t* ThisGuildIsNotRegisteredInCastleSiege = English::ThisGuildIsNotRegisteredInCastleSiege;
const wchar_t* ThisIsABlockedCharacter = English::ThisIsABlockedCharacter;
const wchar_t* ThisIsMoreThanTheValueOfYourResettablePoints = English::ThisIsMoreThanTheValueOfYourResettablePoints;
const wchar_t* ThisItemCannotBeDropped = English::ThisItemCannotBeDropped;
const wchar_t* ThisItemCannotBeUsedAlongWithAnItemThatSAlreadyInUse = English::ThisItemCannotBeUsedAlongWithAnItemThatSAlreadyInUse;
const wchar_t* ThisStatCannotBeDecreasedAnyMore = English::ThisStatCannotBeDecreasedAnyMore;
const wchar_t* ThisStatCannotBeIncreasedAnyMore = English::ThisStatCannotBeIncreasedAnyMore;
const wchar_t* Tie = English::Tie;
const wchar_t* Tied = English::Tied;
const wchar_t* TimeLeft = English::TimeLeft;
const wchar_t* TimeSpaceOfCastingBuff = English::TimeSpaceOfCastingBuff;
const wchar_t* Title1030 = English::Title1030;
const wchar_t* ToAGuildWar = English::ToAGuildWar;
const wchar_t* ToBeAbleToJoin = English::ToBeAbleToJoin;
const wchar_t* ToCreateAPartyWith = English::ToCreateAPartyWith;
const wchar_t* ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved = English::ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved;
const wchar_t* ToMakeTheAlliance = English::ToMakeTheAlliance;
const wchar_t* ToOperateTheCastle = English::ToOperateTheCastle;
const wchar_t* ToPurchaseSelectedCastleGate = English::ToPurchaseSelectedCastleGate;
const wchar_t* ToPurchaseSelectedStatue = English::ToPurchaseSelectedStatue;
const wchar_t* ToRepairSelectedCastleGate = English::ToRepairSelectedCastleGate;
const wchar_t* ToRepairSelectedStatue = English::ToRepairSelectedStatue;
const wchar_t* ToShoot = English::ToShoot;
const wchar_t* Top = English::Top;
const wchar_t* TotalD = English::TotalD;
const wchar_t* TournamentResult = English::TournamentResult;
const wchar_t* Trade = English::Trade;
const wchar_t* TradePointingPlayerTrade = English::TradePointingPlayerTrade;
const wchar_t* TradeRequestIsCanceled = English::TradeRequestIsCanceled;
const wchar_t* Trainer = English::Trainer;
const wchar_t* TranslateItemNames = English::TranslateItemNames;
const wchar_t* TransparencyAdjustment = English::TransparencyAdjustment;
const wchar_t* TripleShotSkillManaD = English::TripleShotSkillManaD;
const wchar_t* TryAgainNextTime = English::TryAgainNextTime;
const wchar_t* TuningCellsUnit = English::TuningCellsUnit;
const wchar_t* TuningCustom = English::TuningCustom;
const wchar_t* TuningImmediate = English::TuningImmediate;
const wchar_t* TuningLockedClassic = English::TuningLockedClassic;
const wchar_t* TuningLockedNeedsDynamicLights = English::TuningLockedNeedsDynamicLights;
const wchar_t* TuningLockedNeedsLighting = English::TuningLockedNeedsLighting;
const wchar_t* TuningLockedOff = English::TuningLockedOff;
const wchar_t* TuningLockedSession = English::TuningLockedSession;
const wchar_t* TuningLockedSessionValue = English::TuningLockedSessionValue;
const wchar_t* TuningLockedUnavailable = English::TuningLockedUnavailable;
const wchar_t* TuningMapDefault = English::TuningMapDefault;
const wchar_t* TuningMoreSettings = English::TuningMoreSettings;
const wchar_t* TuningNoCap = English::TuningNoCap;
const wchar_t* TuningNotSaved = English::TuningNotSaved;
const wchar_t* TuningPreviewAuthoring = English::TuningPreviewAuthoring;
const wchar_t* TuningReset = English::TuningReset;
const wchar_t* TuningResetAll = English::TuningResetAll;
const wchar_t* TuningResetGroup = English::TuningResetGroup;
const wchar_t* TuningSaveFailed = English::TuningSaveFailed;
const wchar_t* TuningSecondsUnit = English::TuningSecondsUnit;
const wchar_t* TypeGuildInFrontOf = English::TypeGuildInFrontOf;
const wchar_t* TypeMoreThan4Letters = English::TypeMoreThan4Letters;
const wchar_t* TypePartyWithTheMouseCursorOn = English::TypePartyWithTheMouseCursorOn;
const wchar_t* UIScale = English::UIScale;
const wchar_t* UIScaleTooltip = English::UIScaleTooltip;
const wchar_t* UiChatAlpha = English::UiChatAlpha;
const wchar_t* UiChatFrame = English::UiChatFrame;
const wchar_t* UiChatLog = English::UiChatLog;
const wchar_t* UiChatSize = English::UiChatSize;
const wchar_t* UiCredits = English::UiCredits;
const wchar_t* UiMacroTime = English::UiMacroTime;
const wchar_t* UltimatumD = English::UltimatumD;
const wchar_t* Uncapped = English::Uncapped;
const wchar_t* UnequippbleItemsCannotBeCombined = English::UnequippbleItemsCannotBeCombined;
const wchar_t* UnknownMap = English::UnknownMap;
const wchar_t* UnlockVault = English::UnlockVault;
const wchar_t* UnusualCastleInformation = English::UnusualCastleInformation;
const wchar_t* UpDownViewChattingHistory = English::UpDownViewChattingHistory;
const wchar_t* UpdateInformation = English::UpdateInformation;
const wchar_t* UpgradingDefensivePowerOfSelectedStatue = English::UpgradingDefensivePowerOfSelectedStatue;
const wchar_t* UpgradingDurabilityOfSelectedCastleGate = English::UpgradingDurabilityOfSelectedCastleGate;
const wchar_t* UpgradingRecoveryPowerOfSelectedStatue = English::UpgradingRecoveryPowerOfSelectedStatue;
const wchar_t* UpgradingTheDefensivePowerOfSelectedCastleGate = English::UpgradingTheDefensivePowerOfSelectedCastleGate;
const wchar_t* UpgradingTheDurabilityOfSelectedCastleGate = English::UpgradingTheDurabilityOfSelectedCastleGate;
const wchar_t* UppercutSkillManaD = English::UppercutSkillManaD;
const wchar_t* Use = English::Use;
const wchar_t* UseConfirmation = English::UseConfirmation;
const wchar_t* UseDarkSpirits = English::UseDarkSpirits;
const wchar_t* UseTheLuckyCoinsYouAlreadyHave = English::UseTheLuckyCoinsYouAlreadyHave;
const wchar_t* UsedExtensionFunction = English::UsedExtensionFunction;
const wchar_t* UserIsOffline = English::UserIsOffline;
const wchar_t* UsingTheSItemWillNegate = English::UsingTheSItemWillNegate;
const wchar_t* VAARAlliance = English::VAARAlliance;
const wchar_t* VAARItemShopX = English::VAARItemShopX;
const wchar_t* VS = English::VS;
const wchar_t* VSync = English::VSync;
const wchar_t* VSyncAlwaysOn = English::VSyncAlwaysOn;
const wchar_t* VaarCoinRouletteDay = English::VaarCoinRouletteDay;
const wchar_t* VaarCoinRouletteDayShort = English::VaarCoinRouletteDayShort;
const wchar_t* VaarCoinRouletteDays = English::VaarCoinRouletteDays;
const wchar_t* VaarCoinRouletteGamePoints = English::VaarCoinRouletteGamePoints;
const wchar_t* VaarCoinRouletteGamePointsShort = English::VaarCoinRouletteGamePointsShort;
const wchar_t* VaarCoinRouletteHint = English::VaarCoinRouletteHint;
const wchar_t* VaarCoinRouletteInvalidTier = English::VaarCoinRouletteInvalidTier;
const wchar_t* VaarCoinRouletteInventoryFull = English::VaarCoinRouletteInventoryFull;
const wchar_t* VaarCoinRouletteNotAtNpc = English::VaarCoinRouletteNotAtNpc;
const wchar_t* VaarCoinRouletteNotEnoughCoins = English::VaarCoinRouletteNotEnoughCoins;
const wchar_t* VaarCoinRouletteNothing = English::VaarCoinRouletteNothing;
const wchar_t* VaarCoinRouletteNumberedD = English::VaarCoinRouletteNumberedD;
const wchar_t* VaarCoinRoulettePrizes = English::VaarCoinRoulettePrizes;
const wchar_t* VaarCoinRouletteRefused = English::VaarCoinRouletteRefused;
const wchar_t* VaarCoinRouletteTitle = English::VaarCoinRouletteTitle;
const wchar_t* VaarHelperOfflevel = English::VaarHelperOfflevel;
const wchar_t* VaarHelperOfflevelNeedsHelper = English::VaarHelperOfflevelNeedsHelper;
const wchar_t* VaarHelperStatusRunning = English::VaarHelperStatusRunning;
const wchar_t* VaarHelperStatusStopped = English::VaarHelperStatusStopped;
const wchar_t* ValleyOfDiraz = English::ValleyOfDiraz;
const wchar_t* VariousJewels = English::VariousJewels;
const wchar_t* VariousNPCTaxRateD = English::VariousNPCTaxRateD;
const wchar_t* Vaze = English::Vaze;
const wchar_t* VerifyingYourAccount = English::VerifyingYourAccount;
const wchar_t* VerizaPointsS = English::VerizaPointsS;
const wchar_t* Vidod = English::Vidod;
const wchar_t* ViraZelu = English::ViraZelu;
const wchar_t* Viriva = English::Viriva;
const wchar_t* VisitOurHomepage = English::VisitOurHomepage;
const wchar_t* Vitality = English::Vitality;
const wchar_t* VizeriElf = English::VizeriElf;
const wchar_t* Vizivudo = English::Vizivudo;
const wchar_t* VizoduMaster = English::VizoduMaster;
const wchar_t* Vodaro = English::Vodaro;
const wchar_t* VodizDorazu = English::VodizDorazu;
const wchar_t* VodizOzazezovu = English::VodizOzazezovu;
const wchar_t* VoduTower = English::VoduTower;
const wchar_t* Vovizoz = English::Vovizoz;
const wchar_t* VozuveSHornScrollOfBloodRozadiSFeather = English::VozuveSHornScrollOfBloodRozadiSFeather;
const wchar_t* VudaRizo = English::VudaRizo;
const wchar_t* VudoDado = English::VudoDado;
const wchar_t* VudoDadoExclusiveSkill = English::VudoDadoExclusiveSkill;
const wchar_t* VudoZizaru = English::VudoZizaru;
const wchar_t* VuzavUduroz = English::VuzavUduroz;
const wchar_t* WIZDmg = English::WIZDmg;
const wchar_t* WUseManaPotion = English::WUseManaPotion;
const wchar_t* WarGuildNameDeclareGuildWar = English::WarGuildNameDeclareGuildWar;
const wchar_t* Warning = English::Warning;
const wchar_t* Warning2223 = English::Warning2223;
const wchar_t* Warp3016 = English::Warp3016;
const wchar_t* WarpBlockedByEquipment = English::WarpBlockedByEquipment;
const wchar_t* WarpCommandWindow = English::WarpCommandWindow;
const wchar_t* WarpWorldWarpToAnotherWorld = English::WarpWorldWarpToAnotherWorld;
const wchar_t* Watch = English::Watch;
const wchar_t* WeHaveEnteredTheHeartOf = English::WeHaveEnteredTheHeartOf;
const wchar_t* WeRecommendThatYouUseOtherServers = English::WeRecommendThatYouUseOtherServers;
const wchar_t* WeaponForDefendingTeam = English::WeaponForDefendingTeam;
const wchar_t* WeaponForInvadingTeam = English::WeaponForInvadingTeam;
const wchar_t* WhatWouldYouLikeToKnow = English::WhatWouldYouLikeToKnow;
const wchar_t* WheelButtonZoomInOut = English::WheelButtonZoomInOut;
const wchar_t* WhenD = English::WhenD;
const wchar_t* Whisper = English::Whisper;
const wchar_t* WhisperBlockOnOff = English::WhisperBlockOnOff;
const wchar_t* WillBeCreated = English::WillBeCreated;
const wchar_t* WillBeExchangedWithAnItemUsableFor = English::WillBeExchangedWithAnItemUsableFor;
const wchar_t* WillNotBeReturned = English::WillNotBeReturned;
const wchar_t* WillResultInZivudezevizoDefenseFailure = English::WillResultInZivudezevizoDefenseFailure;
const wchar_t* WillYouBeGoingBackToTownNow = English::WillYouBeGoingBackToTownNow;
const wchar_t* WillYouShowMeYourMirror = English::WillYouShowMeYourMirror;
const wchar_t* WillpowerD = English::WillpowerD;
const wchar_t* Win = English::Win;
const wchar_t* WindowList = English::WindowList;
const wchar_t* WindowTitle = English::WindowTitle;
const wchar_t* Windowed = English::Windowed;
const wchar_t* Wings7TypesFruitDevilSInvitation = English::Wings7TypesFruitDevilSInvitation;
const wchar_t* WisdomD = English::WisdomD;
const wchar_t* Withdraw = English::Withdraw;
const wchar_t* WithdrawalFailed = English::WithdrawalFailed;
const wchar_t* WizardArenaGuard = English::WizardArenaGuard;
const wchar_t* WorldMapBackHere = English::WorldMapBackHere;
const wchar_t* WorldMapGoTo = English::WorldMapGoTo;
const wchar_t* WorldMapGoToArrived = English::WorldMapGoToArrived;
const wchar_t* WorldMapGoToNoWarp = English::WorldMapGoToNoWarp;
const wchar_t* WorldMapGoToNoWay = English::WorldMapGoToNoWay;
const wchar_t* WorldMapGoToStop = English::WorldMapGoToStop;
const wchar_t* WorldMapGoToWalking = English::WorldMapGoToWalking;
const wchar_t* WorldMapGoToWarpFailed = English::WorldMapGoToWarpFailed;
const wchar_t* WorldMapGoToWarping = English::WorldMapGoToWarping;
const wchar_t* WorldMapLevel = English::WorldMapLevel;
const wchar_t* WorldMapLoading = English::WorldMapLoading;
const wchar_t* WorldMapNoSpots = English::WorldMapNoSpots;
const wchar_t* WorldMapNoWarpThere = English::WorldMapNoWarpThere;
const wchar_t* WorldMapSpots = English::WorldMapSpots;
const wchar_t* WorldMapWarpVia = English::WorldMapWarpVia;
const wchar_t* WorldMapYouAreHere = English::WorldMapYouAreHere;
const wchar_t* WorldMapZud = English::WorldMapZud;
const wchar_t* WouldYouLikeToAcceptTheChallenge = English::WouldYouLikeToAcceptTheChallenge;
const wchar_t* WouldYouLikeToCancelTheRanking = English::WouldYouLikeToCancelTheRanking;
const wchar_t* WouldYouLikeToDeleteSCharacter = English::WouldYouLikeToDeleteSCharacter;
const wchar_t* WouldYouLikeToDisbandTheGuild = English::WouldYouLikeToDisbandTheGuild;
const wchar_t* WouldYouLikeToEnter = English::WouldYouLikeToEnter;
const wchar_t* WouldYouLikeToGoToTheMarket = English::WouldYouLikeToGoToTheMarket;
const wchar_t* WouldYouLikeToGoToTown = English::WouldYouLikeToGoToTown;
const wchar_t* WouldYouLikeToMoveToTheSantaSVillage = English::WouldYouLikeToMoveToTheSantaSVillage;
const wchar_t* WouldYouLikeToPurchase = English::WouldYouLikeToPurchase;
const wchar_t* WouldYouLikeToReceiveTheItem = English::WouldYouLikeToReceiveTheItem;
const wchar_t* WouldYouLikeToRelease = English::WouldYouLikeToRelease;
const wchar_t* WouldYouLikeToRepair = English::WouldYouLikeToRepair;
const wchar_t* WouldYouLikeToRepairVozuveSHorn = English::WouldYouLikeToRepairVozuveSHorn;
const wchar_t* WouldYouLikeToReset = English::WouldYouLikeToReset;
const wchar_t* WouldYouLikeToReturnToRizavu = English::WouldYouLikeToReturnToRizavu;
const wchar_t* WouldYouLikeToSaveTheLocation = English::WouldYouLikeToSaveTheLocation;
const wchar_t* WouldYouLikeToStrengthenTheSkill = English::WouldYouLikeToStrengthenTheSkill;
const wchar_t* Write = English::Write;
const wchar_t* WriteLetterCostDZud = English::WriteLetterCostDZud;
const wchar_t* WrittenOnThe100WinningCard = English::WrittenOnThe100WinningCard;
const wchar_t* WrongAppointment = English::WrongAppointment;
const wchar_t* XDCoins = English::XDCoins;
const wchar_t* Yes = English::Yes;
const wchar_t* YouAreAlreadyInAGuild = English::YouAreAlreadyInAGuild;
const wchar_t* YouAreAlreadyInAGuild518 = English::YouAreAlreadyInAGuild518;
const wchar_t* YouAreAlreadyInAParty = English::YouAreAlreadyInAParty;
const wchar_t* YouAreChallengedToADuel = English::YouAreChallengedToADuel;
const wchar_t* YouAreCurrentGainingTheSacredItem = English::YouAreCurrentGainingTheSacredItem;
const wchar_t* YouAreCurrentlyStoringTheSacredItem = English::YouAreCurrentlyStoringTheSacredItem;
const wchar_t* YouAreDisconnectedFromTheServer = English::YouAreDisconnectedFromTheServer;
const wchar_t* YouAreLackOfSItems = English::YouAreLackOfSItems;
const wchar_t* YouAreNotAllowedToDropThisExpensiveItem = English::YouAreNotAllowedToDropThisExpensiveItem;
const wchar_t* YouAreNotAllowedToEnterMoreThanDTimesInOneDay = English::YouAreNotAllowedToEnterMoreThanDTimesInOneDay;
const wchar_t* YouAreShortOfZud = English::YouAreShortOfZud;
const wchar_t* YouAreWithADifferentDudeThanTheAllianceMaster = English::YouAreWithADifferentDudeThanTheAllianceMaster;
const wchar_t* YouBelongToTheGuildOfTheDefendingTeam = English::YouBelongToTheGuildOfTheDefendingTeam;
const wchar_t* YouCanCombineAnExclusiveRefiningStone = English::YouCanCombineAnExclusiveRefiningStone;
const wchar_t* YouCanCombineOrDissolve = English::YouCanCombineOrDissolve;
const wchar_t* YouCanEnterRaduzIvovudNow = English::YouCanEnterRaduzIvovudNow;
const wchar_t* YouCanEnterRovadiOnlyWithWingsZorivadVozuver = English::YouCanEnterRovadiOnlyWithWingsZorivadVozuver;
const wchar_t* YouCanEnterSNow = English::YouCanEnterSNow;
const wchar_t* YouCanNotDeclareAGuildWarNow = English::YouCanNotDeclareAGuildWarNow;
const wchar_t* YouCanOnlyApplyOncePerYourAccount = English::YouCanOnlyApplyOncePerYourAccount;
const wchar_t* YouCanOnlyEnterAsAMemberOfAParty = English::YouCanOnlyEnterAsAMemberOfAParty;
const wchar_t* YouCanOnlyUseThisInASafeZone = English::YouCanOnlyUseThisInASafeZone;
const wchar_t* YouCanOnlyWarpRidingA = English::YouCanOnlyWarpRidingA;
const wchar_t* YouCanSellThem = English::YouCanSellThem;
const wchar_t* YouCanShareMoreExpWith = English::YouCanShareMoreExpWith;
const wchar_t* YouCanTDeleteTheCharacterThatBelongsToTheGuild = English::YouCanTDeleteTheCharacterThatBelongsToTheGuild;
const wchar_t* YouCanTWarpWearingTheRingOfTransformation = English::YouCanTWarpWearingTheRingOfTransformation;
const wchar_t* YouCanUseTheTradeCommandAtCharacterLevel6 = English::YouCanUseTheTradeCommandAtCharacterLevel6;
const wchar_t* YouCannotAddMorePleaseDeleteToAdd = English::YouCannotAddMorePleaseDeleteToAdd;
const wchar_t* YouCannotChallengePlayerIsAlreadyInADuel = English::YouCannotChallengePlayerIsAlreadyInADuel;
const wchar_t* YouCannotEngageInDuelsWhileInDirazMarket = English::YouCannotEngageInDuelsWhileInDirazMarket;
const wchar_t* YouCannotEnterIfYouAreA1stStageOutlaw = English::YouCannotEnterIfYouAreA1stStageOutlaw;
const wchar_t* YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit = English::YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit;
const wchar_t* YouCannotEnterVuzavUduroz = English::YouCannotEnterVuzavUduroz;
const wchar_t* YouCannotFormAPartyWithAMemberOfTheOpposingDude = English::YouCannotFormAPartyWithAMemberOfTheOpposingDude;
const wchar_t* YouCannotFormAPartyWithinABattleZone = English::YouCannotFormAPartyWithinABattleZone;
const wchar_t* YouCannotGoToVirivaWhileRidingAUnicorn = English::YouCannotGoToVirivaWhileRidingAUnicorn;
const wchar_t* YouCannotJoinMoreThanOneGuild = English::YouCannotJoinMoreThanOneGuild;
const wchar_t* YouCannotRegisterYourOwnID = English::YouCannotRegisterYourOwnID;
const wchar_t* YouCannotSendAGiftToYourself = English::YouCannotSendAGiftToYourself;
const wchar_t* YouCannotSendALetterToYourself = English::YouCannotSendALetterToYourself;
const wchar_t* YouCannotTradeRightNow = English::YouCannotTradeRightNow;
const wchar_t* YouCannotUseTheItemAtCertainApplicableLocations = English::YouCannotUseTheItemAtCertainApplicableLocations;
const wchar_t* YouCannotUseThisItemWhileThePotionEffectsRemainActive = English::YouCannotUseThisItemWhileThePotionEffectsRemainActive;
const wchar_t* YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading = English::YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading;
const wchar_t* YouCannotWarpWhileRidingOnAUnicorn = English::YouCannotWarpWhileRidingOnAUnicorn;
const wchar_t* YouFailedToFendOffMonstersAnd = English::YouFailedToFendOffMonstersAnd;
const wchar_t* YouHaveBeenChallengedToBattleSoccer = English::YouHaveBeenChallengedToBattleSoccer;
const wchar_t* YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf = English::YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf;
const wchar_t* YouHaveDeclaredAGuildWar = English::YouHaveDeclaredAGuildWar;
const wchar_t* YouHaveFailedFromTheGuild = English::YouHaveFailedFromTheGuild;
const wchar_t* YouHaveFailedToConquerThe = English::YouHaveFailedToConquerThe;
const wchar_t* YouHaveJustJoinedTheGuild = English::YouHaveJustJoinedTheGuild;
const wchar_t* YouHaveJustLeftTheParty = English::YouHaveJustLeftTheParty;
const wchar_t* YouHaveLeftTheGuild = English::YouHaveLeftTheGuild;
const wchar_t* YouHaveLostTheGuildWar = English::YouHaveLostTheGuildWar;
const wchar_t* YouHaveLostTheGuildWarGuildDisbanded = English::YouHaveLostTheGuildWarGuildDisbanded;
const wchar_t* YouHaveLostTheGuildWarGuildMasterLeft = English::YouHaveLostTheGuildWarGuildMasterLeft;
const wchar_t* YouHaveNotJoinedADude = English::YouHaveNotJoinedADude;
const wchar_t* YouHaveReachedTheMaximumNumberOfFriendsYouCanList = English::YouHaveReachedTheMaximumNumberOfFriendsYouCanList;
const wchar_t* YouHaveReachedYourZudLimit = English::YouHaveReachedYourZudLimit;
const wchar_t* YouHaveReceivedAnOfferToJoinAGuild = English::YouHaveReceivedAnOfferToJoinAGuild;
const wchar_t* YouHaveWonTheGuildWar = English::YouHaveWonTheGuildWar;
const wchar_t* YouHaveWonTheGuildWarOpposingGuildDisbanded = English::YouHaveWonTheGuildWarOpposingGuildDisbanded;
const wchar_t* YouHaveWonTheGuildWarOpposingGuildMasterLeft = English::YouHaveWonTheGuildWarOpposingGuildMasterLeft;
const wchar_t* YouLlFindManyItemsYouNeed = English::YouLlFindManyItemsYouNeed;
const wchar_t* YouMayAchieveTheKillPoints = English::YouMayAchieveTheKillPoints;
const wchar_t* YouMayAssemblyThemTogether = English::YouMayAssemblyThemTogether;
const wchar_t* YouMayBeCompensatedByClickingOnTheCloseButton = English::YouMayBeCompensatedByClickingOnTheCloseButton;
const wchar_t* YouMayEnterOnlyDTimesPerDay = English::YouMayEnterOnlyDTimesPerDay;
const wchar_t* YouMayNowEnter = English::YouMayNowEnter;
const wchar_t* YouMustBeAtLeastLevel6ToUseTheMyFriendFunction = English::YouMustBeAtLeastLevel6ToUseTheMyFriendFunction;
const wchar_t* YouMustBeOfTheMinimumLevel220ToEnterTheZone = English::YouMustBeOfTheMinimumLevel220ToEnterTheZone;
const wchar_t* YouMustBelongToTheSame = English::YouMustBelongToTheSame;
const wchar_t* YouMustMeetAllSkillRequirements = English::YouMustMeetAllSkillRequirements;
const wchar_t* YouMustNotLoseTheTemple = English::YouMustNotLoseTheTemple;
const wchar_t* YouNeedToWearTheRequiredEquipmentToLevelUpThisSkill = English::YouNeedToWearTheRequiredEquipmentToLevelUpThisSkill;
const wchar_t* YouReUnderestimatingYourselfChooseAnotherSquare = English::YouReUnderestimatingYourselfChooseAnotherSquare;
const wchar_t* YouVeBeenGivenAChanceToProveYourBravery = English::YouVeBeenGivenAChanceToProveYourBravery;
const wchar_t* YouVeComeTooLateToEnterTheRaduzIvovud = English::YouVeComeTooLateToEnterTheRaduzIvovud;
const wchar_t* YouVeSuccessfullyDefendedZivudezevizo = English::YouVeSuccessfullyDefendedZivudezevizo;
const wchar_t* YouWillEnterRaduzIvovudDSecondsFromNow = English::YouWillEnterRaduzIvovudDSecondsFromNow;
const wchar_t* YourAccountIsAlreadyConnected = English::YourAccountIsAlreadyConnected;
const wchar_t* YourAccountIsInvalid = English::YourAccountIsInvalid;
const wchar_t* YourIPIsNotAllowedToConnect = English::YourIPIsNotAllowedToConnect;
const wchar_t* YourIndividualSubscriptionTermIsOver = English::YourIndividualSubscriptionTermIsOver;
const wchar_t* YourIndividualSubscriptionTimeIsOver = English::YourIndividualSubscriptionTimeIsOver;
const wchar_t* YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes = English::YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes;
const wchar_t* YourPartyMembersBasedOnLevel = English::YourPartyMembersBasedOnLevel;
const wchar_t* YourRequestForAGuildWarIsRefused = English::YourRequestForAGuildWarIsRefused;
const wchar_t* YourRequestHasBeenDenied = English::YourRequestHasBeenDenied;
const wchar_t* YourRoleAsAGuardianWillBeCancelledWhenYouWarp = English::YourRoleAsAGuardianWillBeCancelledWhenYouWarp;
const wchar_t* YourTradeHasBeenCanceled = English::YourTradeHasBeenCanceled;
const wchar_t* YourTradeHasBeenCanceledBecauseYourInventoryIsFull = English::YourTradeHasBeenCanceledBecauseYourInventoryIsFull;
const wchar_t* YourWillToHelpTheArchangel = English::YourWillToHelpTheArchangel;
const wchar_t* Zedarivi = English::Zedarivi;
const wchar_t* Zeruvad = English::Zeruvad;
const wchar_t* ZevaDorazu = English::ZevaDorazu;
const wchar_t* ZevaZuvazar = English::ZevaZuvazar;
const wchar_t* ZiridevBarrack = English::ZiridevBarrack;
const wchar_t* ZiridevRestingPlace = English::ZiridevRestingPlace;
const wchar_t* Zivudezevizo = English::Zivudezevizo;
const wchar_t* ZivudezevizoDefenseFailed = English::ZivudezevizoDefenseFailed;
const wchar_t* ZivudezevizoWillBeginInDSeconds = English::ZivudezevizoWillBeginInDSeconds;
const wchar_t* ZizeDorazu = English::ZizeDorazu;
const wchar_t* ZizeRezoru = English::ZizeRezoru;
const wchar_t* ZizeVovaru = English::ZizeVovaru;
const wchar_t* Ziziru = English::Ziziru;
const wchar_t* Zodoraze = English::Zodoraze;
const wchar_t* ZoneDCleared = English::ZoneDCleared;
const wchar_t* Zorivad1015ItemsCloakOfInvisibility = English::Zorivad1015ItemsCloakOfInvisibility;
const wchar_t* Zud = English::Zud;
const wchar_t* ZudIsInsufficient = English::ZudIsInsufficient;
const wchar_t* Zuveri = English::Zuveri;
const wchar_t* _15PlayersHaveAlreadyEnteredYouCanNoLongerEnter = English::_15PlayersHaveAlreadyEnteredYouCanNoLongerEnter;
const wchar_t* _1stStageOutlaw = English::_1stStageOutlaw;
const wchar_t* _2dServer = English::_2dServer;
const wchar_t* _2ndStageOutlaw = English::_2ndStageOutlaw;
const wchar_t* _3MonstersReachingTheMagicCircle = English::_3MonstersReachingTheMagicCircle;
const wchar_t* _5IncreaseInCastleAndArenaInvitationCombineRate = English::_5IncreaseInCastleAndArenaInvitationCombineRate;

namespace {

const SlotRow<wchar_t> kSlots[] = {
    {&ABattleSoccerHasStartedWithSGuild, Row<wchar_t>(English::ABattleSoccerHasStartedWithSGuild)},
    {&AGDD, Row<wchar_t>(English::AGDD)},
    {&AGI, Row<wchar_t>(English::AGI)},
    {&AGuildWarAgainstSGuildHasStarted, Row<wchar_t>(English::AGuildWarAgainstSGuildHasStarted)},
    {&AOEDamageDarkSideD, Row<wchar_t>(English::AOEDamageDarkSideD)},
    {&APartyWithThem, Row<wchar_t>(English::APartyWithThem)},
    {&APlaceOfExile, Row<wchar_t>(English::APlaceOfExile)},
    {&ATKDmg, Row<wchar_t>(English::ATKDmg)},
    {&AboutRefinery, Row<wchar_t>(English::AboutRefinery)},
    {&AbsorbDAdditionalDamage, Row<wchar_t>(English::AbsorbDAdditionalDamage)},
    {&AbsorbDamageWithTheProtectionShield, Row<wchar_t>(English::AbsorbDamageWithTheProtectionShield)},
    {&Account, Row<wchar_t>(English::Account, nullptr, L"Cuenta")},
    {&AccountLoggedInElsewhere, Row<wchar_t>(English::AccountLoggedInElsewhere)},
    {&AchievedKillPoint, Row<wchar_t>(English::AchievedKillPoint)},
    {&AcquiringTaxRateInformationHasFailed, Row<wchar_t>(English::AcquiringTaxRateInformationHasFailed)},
    {&ActivationSkill, Row<wchar_t>(English::ActivationSkill)},
    {&ActivationSkill1, Row<wchar_t>(English::ActivationSkill1)},
    {&ActivationSkill2, Row<wchar_t>(English::ActivationSkill2)},
    {&Add, Row<wchar_t>(English::Add)},
    {&Add380ItemOption, Row<wchar_t>(English::Add380ItemOption)},
    {&AddExtraItem, Row<wchar_t>(English::AddExtraItem)},
    {&AddFriend, Row<wchar_t>(English::AddFriend)},
    {&AdditionalCurseSpellD, Row<wchar_t>(English::AdditionalCurseSpellD)},
    {&AdditionalDefenseD, Row<wchar_t>(English::AdditionalDefenseD)},
    {&AdditionalDefenseRateD, Row<wchar_t>(English::AdditionalDefenseRateD)},
    {&AdditionalDmgD, Row<wchar_t>(English::AdditionalDmgD)},
    {&AdditionalWizardryDmgD, Row<wchar_t>(English::AdditionalWizardryDmgD)},
    {&AdjustTaxRate, Row<wchar_t>(English::AdjustTaxRate)},
    {&AdvanceToTheTempleAfterDSeconds, Row<wchar_t>(English::AdvanceToTheTempleAfterDSeconds)},
    {&AfterDMinutesYouMayEnterS, Row<wchar_t>(English::AfterDMinutesYouMayEnterS)},
    {&AfterSelectingAColorWith, Row<wchar_t>(English::AfterSelectingAColorWith)},
    {&Agility, Row<wchar_t>(English::Agility)},
    {&AllNPCsInDizovezHaveBeenDeleted, Row<wchar_t>(English::AllNPCsInDizovezHaveBeenDeleted)},
    {&AllTheItemsAndZudInTheGuildVaultWillDisappear, Row<wchar_t>(English::AllTheItemsAndZudInTheGuildVaultWillDisappear)},
    {&Alliance, Row<wchar_t>(English::Alliance)},
    {&AllianceFunctionWillBeRestrictedDueToTheCastleSiege, Row<wchar_t>(English::AllianceFunctionWillBeRestrictedDueToTheCastleSiege)},
    {&AllianceGuild, Row<wchar_t>(English::AllianceGuild)},
    {&AllianceMasterCanTDisbandTheGuild, Row<wchar_t>(English::AllianceMasterCanTDisbandTheGuild)},
    {&AllianceMasterCanTWithdrawTheGuild, Row<wchar_t>(English::AllianceMasterCanTWithdrawTheGuild)},
    {&AllianceOppositeAllianceShould, Row<wchar_t>(English::AllianceOppositeAllianceShould)},
    {&AllowedThemToReachThePointLine, Row<wchar_t>(English::AllowedThemToReachThePointLine)},
    {&AlphabetOAndNumber0AndAlphabetIAndNumber1, Row<wchar_t>(English::AlphabetOAndNumber0AndAlphabetIAndNumber1)},
    {&AlreadyExists, Row<wchar_t>(English::AlreadyExists)},
    {&AlreadyRegisteredInCastleSiege, Row<wchar_t>(English::AlreadyRegisteredInCastleSiege)},
    {&AlsoTheGuildRankingInformationWillDisappear, Row<wchar_t>(English::AlsoTheGuildRankingInformationWillDisappear)},
    {&AltItemsSelectItemsInPrimaryOrder, Row<wchar_t>(English::AltItemsSelectItemsInPrimaryOrder)},
    {&AltShowDroppedItems, Row<wchar_t>(English::AltShowDroppedItems)},
    {&AlthoughWeHaveLostThisBattle, Row<wchar_t>(English::AlthoughWeHaveLostThisBattle)},
    {&AlwaysShowNames, Row<wchar_t>(English::AlwaysShowNames)},
    {&AnExpensiveItem, Row<wchar_t>(English::AnExpensiveItem)},
    {&AnItemUsableForThePlayerCharacterSClass, Row<wchar_t>(English::AnItemUsableForThePlayerCharacterSClass)},
    {&AndCanBeUsed, Row<wchar_t>(English::AndCanBeUsed)},
    {&AndEtc, Row<wchar_t>(English::AndEtc)},
    {&AndExchangeThemForItems, Row<wchar_t>(English::AndExchangeThemForItems)},
    {&AndStayPositiveAtAllTimes, Row<wchar_t>(English::AndStayPositiveAtAllTimes)},
    {&AndYouCanCreate, Row<wchar_t>(English::AndYouCanCreate)},
    {&AndYouCanJoinTheGuild, Row<wchar_t>(English::AndYouCanJoinTheGuild)},
    {&AngerD, Row<wchar_t>(English::AngerD)},
    {&AnotherCharacterIsRegisteringTheOfficialSeal, Row<wchar_t>(English::AnotherCharacterIsRegisteringTheOfficialSeal)},
    {&Application, Row<wchar_t>(English::Application)},
    {&Apply, Row<wchar_t>(English::Apply)},
    {&Apply1568, Row<wchar_t>(English::Apply1568)},
    {&AppointAsABattleMaster, Row<wchar_t>(English::AppointAsABattleMaster)},
    {&AppointAsAssistantGuildMaster, Row<wchar_t>(English::AppointAsAssistantGuildMaster)},
    {&Appointed, Row<wchar_t>(English::Appointed)},
    {&ApprovalFromTheLordOfACastleIsRequired, Row<wchar_t>(English::ApprovalFromTheLordOfACastleIsRequired)},
    {&Approve, Row<wchar_t>(English::Approve)},
    {&AreAllowedToEnter, Row<wchar_t>(English::AreAllowedToEnter)},
    {&AreYouSureToCombineSXD, Row<wchar_t>(English::AreYouSureToCombineSXD)},
    {&AreYouSureToDisbandSD, Row<wchar_t>(English::AreYouSureToDisbandSD)},
    {&AreYouSureYouWantToDeleteTheLetter, Row<wchar_t>(English::AreYouSureYouWantToDeleteTheLetter)},
    {&AreYouSureYouWantToSellIt, Row<wchar_t>(English::AreYouSureYouWantToSellIt)},
    {&Arena, Row<wchar_t>(English::Arena)},
    {&ArrowsDD, Row<wchar_t>(English::ArrowsDD)},
    {&Assembly, Row<wchar_t>(English::Assembly)},
    {&AssemblyPredictionS, Row<wchar_t>(English::AssemblyPredictionS)},
    {&AssistM, Row<wchar_t>(English::AssistM)},
    {&AtTheMarket, Row<wchar_t>(English::AtTheMarket)},
    {&Attack, Row<wchar_t>(English::Attack)},
    {&AttackRateD, Row<wchar_t>(English::AttackRateD)},
    {&AttackRateDD, Row<wchar_t>(English::AttackRateDD)},
    {&AttackSpeedD, Row<wchar_t>(English::AttackSpeedD, L"Angriffsgeschwindigkeit: %d", L"Velocidad de ataque: %d")},
    {&AttackTarget, Row<wchar_t>(English::AttackTarget)},
    {&AttackTogether, Row<wchar_t>(English::AttackTogether)},
    {&AttackWithOwner, Row<wchar_t>(English::AttackWithOwner)},
    {&Audio, Row<wchar_t>(English::Audio)},
    {&AutoAcceptFriend, Row<wchar_t>(English::AutoAcceptFriend)},
    {&AutoAcceptGuildMember, Row<wchar_t>(English::AutoAcceptGuildMember)},
    {&AutoAttack, Row<wchar_t>(English::AutoAttack)},
    {&AutoHeal, Row<wchar_t>(English::AutoHeal)},
    {&AutoPotion, Row<wchar_t>(English::AutoPotion)},
    {&AutoPotionEnabled, Row<wchar_t>(English::AutoPotionEnabled)},
    {&AutoPotionSave, Row<wchar_t>(English::AutoPotionSave)},
    {&AutoPotionTitle, Row<wchar_t>(English::AutoPotionTitle)},
    {&AutoPotionUseAt, Row<wchar_t>(English::AutoPotionUseAt)},
    {&AutoRecovery, Row<wchar_t>(English::AutoRecovery)},
    {&AutoResetTitle, Row<wchar_t>(English::AutoResetTitle)},
    {&AutomaticAttack, Row<wchar_t>(English::AutomaticAttack)},
    {&AutomaticHPRecoveryD, Row<wchar_t>(English::AutomaticHPRecoveryD)},
    {&AvailableForPurchase, Row<wchar_t>(English::AvailableForPurchase)},
    {&Back, Row<wchar_t>(English::Back)},
    {&BaseAttributes, Row<wchar_t>(English::BaseAttributes)},
    {&BasicAction, Row<wchar_t>(English::BasicAction)},
    {&BasicAttackFallback, Row<wchar_t>(English::BasicAttackFallback)},
    {&BasicSkill, Row<wchar_t>(English::BasicSkill)},
    {&Battle2987, Row<wchar_t>(English::Battle2987)},
    {&BattleBeginsInDSeconds, Row<wchar_t>(English::BattleBeginsInDSeconds)},
    {&BattleHasAlreadyCommencedYouCannotEnter, Row<wchar_t>(English::BattleHasAlreadyCommencedYouCannotEnter)},
    {&BattleM, Row<wchar_t>(English::BattleM)},
    {&BattleZone, Row<wchar_t>(English::BattleZone)},
    {&BeCarefulItMightBeBeneficialToTheEnemy, Row<wchar_t>(English::BeCarefulItMightBeBeneficialToTheEnemy)},
    {&BeCautiousOfTheFactThat, Row<wchar_t>(English::BeCautiousOfTheFactThat)},
    {&BeTheMainAllianceForCreating, Row<wchar_t>(English::BeTheMainAllianceForCreating)},
    {&BeastUppercutManaD, Row<wchar_t>(English::BeastUppercutManaD)},
    {&BeepSoundForWhispering, Row<wchar_t>(English::BeepSoundForWhispering)},
    {&BeforeTheTargetSDefense, Row<wchar_t>(English::BeforeTheTargetSDefense)},
    {&BlessingD, Row<wchar_t>(English::BlessingD)},
    {&BoltsDD, Row<wchar_t>(English::BoltsDD)},
    {&BorderlessFullscreen, Row<wchar_t>(English::BorderlessFullscreen)},
    {&BossDamageYouS, Row<wchar_t>(English::BossDamageYouS, L"You %ls", L"Vos %ls")},
    {&BoughtItemsUsedOrTakenOutOfStorageCannotBeReturned, Row<wchar_t>(English::BoughtItemsUsedOrTakenOutOfStorageCannotBeReturned)},
    {&BraveryD, Row<wchar_t>(English::BraveryD)},
    {&Bridge, Row<wchar_t>(English::Bridge)},
    {&BringTheDevilSInvitationToEnter, Row<wchar_t>(English::BringTheDevilSInvitationToEnter)},
    {&BuffDuration, Row<wchar_t>(English::BuffDuration)},
    {&BuffDurationForAllPartyMembers, Row<wchar_t>(English::BuffDurationForAllPartyMembers)},
    {&BuffItemUseConfirmation, Row<wchar_t>(English::BuffItemUseConfirmation)},
    {&BuffSupport, Row<wchar_t>(English::BuffSupport)},
    {&ButtonInCommandWindow, Row<wchar_t>(English::ButtonInCommandWindow)},
    {&ByRefiningTheLuckyItem, Row<wchar_t>(English::ByRefiningTheLuckyItem)},
    {&CCharacterInfo, Row<wchar_t>(English::CCharacterInfo)},
    {&Camp, Row<wchar_t>(English::Camp)},
    {&CanAdjustTheTaxRate, Row<wchar_t>(English::CanAdjustTheTaxRate)},
    {&CanBeEquippedByS, Row<wchar_t>(English::CanBeEquippedByS)},
    {&CanCommandToOpenOrClose, Row<wchar_t>(English::CanCommandToOpenOrClose)},
    {&CanCreateLostMap, Row<wchar_t>(English::CanCreateLostMap)},
    {&CanNoLongerBeAppointed, Row<wchar_t>(English::CanNoLongerBeAppointed)},
    {&CanTBeDismantled, Row<wchar_t>(English::CanTBeDismantled)},
    {&CanTBeUsedInTheSafeZone, Row<wchar_t>(English::CanTBeUsedInTheSafeZone)},
    {&CanTWearItem, Row<wchar_t>(English::CanTWearItem)},
    {&Cancel, Row<wchar_t>(English::Cancel)},
    {&CancelSkillQuestion, Row<wchar_t>(English::CancelSkillQuestion)},
    {&Cancelled, Row<wchar_t>(English::Cancelled)},
    {&CannotBeDecreasedUnderTheDefaultStatValue, Row<wchar_t>(English::CannotBeDecreasedUnderTheDefaultStatValue)},
    {&CannotBeSold, Row<wchar_t>(English::CannotBeSold)},
    {&CannotBeTraded, Row<wchar_t>(English::CannotBeTraded)},
    {&CannotUse, Row<wchar_t>(English::CannotUse)},
    {&CannotUseSymbols, Row<wchar_t>(English::CannotUseSymbols)},
    {&CapacityExceeded, Row<wchar_t>(English::CapacityExceeded)},
    {&CashQrBalance, Row<wchar_t>(English::CashQrBalance)},
    {&CashQrCancelOrder, Row<wchar_t>(English::CashQrCancelOrder)},
    {&CashQrCancelled, Row<wchar_t>(English::CashQrCancelled)},
    {&CashQrCreating, Row<wchar_t>(English::CashQrCreating)},
    {&CashQrExpired, Row<wchar_t>(English::CashQrExpired)},
    {&CashQrExpiresIn, Row<wchar_t>(English::CashQrExpiresIn)},
    {&CashQrFailed, Row<wchar_t>(English::CashQrFailed)},
    {&CashQrHeading, Row<wchar_t>(English::CashQrHeading)},
    {&CashQrLoading, Row<wchar_t>(English::CashQrLoading)},
    {&CashQrNoPacks, Row<wchar_t>(English::CashQrNoPacks)},
    {&CashQrPaid, Row<wchar_t>(English::CashQrPaid)},
    {&CashQrPickHint, Row<wchar_t>(English::CashQrPickHint)},
    {&CashQrPoints, Row<wchar_t>(English::CashQrPoints)},
    {&CashQrProviderError, Row<wchar_t>(English::CashQrProviderError)},
    {&CashQrScan, Row<wchar_t>(English::CashQrScan)},
    {&CashQrSection, Row<wchar_t>(English::CashQrSection)},
    {&CashQrTooMany, Row<wchar_t>(English::CashQrTooMany)},
    {&CashQrUnavailable, Row<wchar_t>(English::CashQrUnavailable)},
    {&CashQrUnknownPack, Row<wchar_t>(English::CashQrUnknownPack)},
    {&CastleGate, Row<wchar_t>(English::CastleGate)},
    {&CastleGate1, Row<wchar_t>(English::CastleGate1)},
    {&CastleGate2, Row<wchar_t>(English::CastleGate2)},
    {&CastleGate3, Row<wchar_t>(English::CastleGate3)},
    {&CastleGateSwitch, Row<wchar_t>(English::CastleGateSwitch)},
    {&CastleGuildIsDisappeared, Row<wchar_t>(English::CastleGuildIsDisappeared)},
    {&CastleInformationFailed, Row<wchar_t>(English::CastleInformationFailed)},
    {&CastleNoDMasterLevel, Row<wchar_t>(English::CastleNoDMasterLevel)},
    {&CastleSiegeRegistrationIsSuccessful, Row<wchar_t>(English::CastleSiegeRegistrationIsSuccessful)},
    {&CeaseAttack, Row<wchar_t>(English::CeaseAttack)},
    {&Changed, Row<wchar_t>(English::Changed)},
    {&ChangingTaxRateInformationHasFailed, Row<wchar_t>(English::ChangingTaxRateInformationHasFailed)},
    {&Chaos, Row<wchar_t>(English::Chaos)},
    {&ChaosCardCombination, Row<wchar_t>(English::ChaosCardCombination)},
    {&ChaosCombinationHasFailed, Row<wchar_t>(English::ChaosCombinationHasFailed)},
    {&ChaosCombinationHasSucceeded, Row<wchar_t>(English::ChaosCombinationHasSucceeded)},
    {&ChaosCombinationVerizaDD, Row<wchar_t>(English::ChaosCombinationVerizaDD)},
    {&ChaosCombinationVerizaTaxRateD, Row<wchar_t>(English::ChaosCombinationVerizaTaxRateD)},
    {&ChaosD, Row<wchar_t>(English::ChaosD)},
    {&ChaosDragonAxeChaosLightningStaff, Row<wchar_t>(English::ChaosDragonAxeChaosLightningStaff)},
    {&ChaosNatureBow, Row<wchar_t>(English::ChaosNatureBow)},
    {&ChaosWeaponCombination, Row<wchar_t>(English::ChaosWeaponCombination)},
    {&Character, Row<wchar_t>(English::Character)},
    {&CharacterC, Row<wchar_t>(English::CharacterC)},
    {&CharacterD, Row<wchar_t>(English::CharacterD)},
    {&CharacterLevelAboveDCannotBeDeleted, Row<wchar_t>(English::CharacterLevelAboveDCannotBeDeleted)},
    {&CharacterS, Row<wchar_t>(English::CharacterS)},
    {&CharacterWasDeletedSuccessfully, Row<wchar_t>(English::CharacterWasDeletedSuccessfully)},
    {&CharismaticCharacterThatCanCommandThe, Row<wchar_t>(English::CharismaticCharacterThatCanCommandThe)},
    {&Chat, Row<wchar_t>(English::Chat)},
    {&ChatCommandsAddFavourite, Row<wchar_t>(English::ChatCommandsAddFavourite)},
    {&ChatCommandsBack, Row<wchar_t>(English::ChatCommandsBack)},
    {&ChatCommandsExecute, Row<wchar_t>(English::ChatCommandsExecute)},
    {&ChatCommandsFillRequired, Row<wchar_t>(English::ChatCommandsFillRequired)},
    {&ChatCommandsNoTemplates, Row<wchar_t>(English::ChatCommandsNoTemplates)},
    {&ChatCommandsNotSupported, Row<wchar_t>(English::ChatCommandsNotSupported)},
    {&ChatCommandsOwnValue, Row<wchar_t>(English::ChatCommandsOwnValue)},
    {&ChatCommandsRemoveFavourite, Row<wchar_t>(English::ChatCommandsRemoveFavourite)},
    {&ChatCommandsSaveTemplate, Row<wchar_t>(English::ChatCommandsSaveTemplate)},
    {&ChatCommandsTemplates, Row<wchar_t>(English::ChatCommandsTemplates)},
    {&ChatCommandsTitle, Row<wchar_t>(English::ChatCommandsTitle)},
    {&ChatCommandsUnknownCommand, Row<wchar_t>(English::ChatCommandsUnknownCommand)},
    {&ChatCommandsValueOutOfRange, Row<wchar_t>(English::ChatCommandsValueOutOfRange)},
    {&ChatDisplayOnOffF2, Row<wchar_t>(English::ChatDisplayOnOffF2)},
    {&ChatRoomIsFull, Row<wchar_t>(English::ChatRoomIsFull)},
    {&ChatWindowBackgroundOnOffF5, Row<wchar_t>(English::ChatWindowBackgroundOnOffF5)},
    {&ChattingInstructions, Row<wchar_t>(English::ChattingInstructions)},
    {&CheckTheItemPlease, Row<wchar_t>(English::CheckTheItemPlease)},
    {&CheckingServerAvailability, Row<wchar_t>(English::CheckingServerAvailability)},
    {&Choose, Row<wchar_t>(English::Choose)},
    {&ChooseANumberButtonToCombine, Row<wchar_t>(English::ChooseANumberButtonToCombine)},
    {&ChractersOverLevel6CanJoinAGuild, Row<wchar_t>(English::ChractersOverLevel6CanJoinAGuild)},
    {&Class, Row<wchar_t>(English::Class)},
    {&ClickOnTheButtonToReinitializeAllStatPoints, Row<wchar_t>(English::ClickOnTheButtonToReinitializeAllStatPoints)},
    {&ClickOnTheStorageOfThe, Row<wchar_t>(English::ClickOnTheStorageOfThe)},
    {&Close388, Row<wchar_t>(English::Close388)},
    {&CloseIV, Row<wchar_t>(English::CloseIV)},
    {&CloseInventoryAfterMovingYourItemsInTheInventory, Row<wchar_t>(English::CloseInventoryAfterMovingYourItemsInTheInventory)},
    {&ClosePartyWindowP, Row<wchar_t>(English::ClosePartyWindowP)},
    {&ClosePersonalStoreS, Row<wchar_t>(English::ClosePersonalStoreS)},
    {&CloseS, Row<wchar_t>(English::CloseS)},
    {&Closed, Row<wchar_t>(English::Closed)},
    {&Colosseum, Row<wchar_t>(English::Colosseum)},
    {&ColosseumD, Row<wchar_t>(English::ColosseumD)},
    {&CombinationCostDZud, Row<wchar_t>(English::CombinationCostDZud)},
    {&CombineDDZudIsRequired, Row<wchar_t>(English::CombineDDZudIsRequired)},
    {&Combining, Row<wchar_t>(English::Combining)},
    {&Combo, Row<wchar_t>(English::Combo)},
    {&Command, Row<wchar_t>(English::Command)},
    {&CommandD, Row<wchar_t>(English::CommandD)},
    {&CommandInspect, Row<wchar_t>(English::CommandInspect)},
    {&CommandWindow, Row<wchar_t>(English::CommandWindow)},
    {&Commoner, Row<wchar_t>(English::Commoner)},
    {&CompleteRecoverOfManaInDRate, Row<wchar_t>(English::CompleteRecoverOfManaInDRate)},
    {&CompleteRecoveryOfLifeInDRate, Row<wchar_t>(English::CompleteRecoveryOfLifeInDRate)},
    {&ComplexCharacterThatHasACharacteristics, Row<wchar_t>(English::ComplexCharacterThatHasACharacteristics)},
    {&Con, Row<wchar_t>(English::Con)},
    {&Confirm, Row<wchar_t>(English::Confirm)},
    {&Congratulations, Row<wchar_t>(English::Congratulations)},
    {&Connect, Row<wchar_t>(English::Connect)},
    {&ConnectingToTheServer, Row<wchar_t>(English::ConnectingToTheServer)},
    {&ConnectionClosedDueTo3FailedAttempts, Row<wchar_t>(English::ConnectionClosedDueTo3FailedAttempts)},
    {&ConnectionError, Row<wchar_t>(English::ConnectionError)},
    {&ConnectionErrorReopeningFriendWindowToReconnect, Row<wchar_t>(English::ConnectionErrorReopeningFriendWindowToReconnect)},
    {&ConnectionLost, Row<wchar_t>(English::ConnectionLost)},
    {&ConquerD, Row<wchar_t>(English::ConquerD)},
    {&ContractCanTBeMadeWhenYouAreOnAMount, Row<wchar_t>(English::ContractCanTBeMadeWhenYouAreOnAMount)},
    {&ConversationIsOver, Row<wchar_t>(English::ConversationIsOver)},
    {&CorrespondingItemIsInappropriate, Row<wchar_t>(English::CorrespondingItemIsInappropriate)},
    {&Cost, Row<wchar_t>(English::Cost)},
    {&CouldnTDelete, Row<wchar_t>(English::CouldnTDelete)},
    {&CouldnTDeleteLetter, Row<wchar_t>(English::CouldnTDeleteLetter)},
    {&Create, Row<wchar_t>(English::Create)},
    {&CreateGuild, Row<wchar_t>(English::CreateGuild)},
    {&CreatingAPartyHasFailed, Row<wchar_t>(English::CreatingAPartyHasFailed)},
    {&CriticalDamage, Row<wchar_t>(English::CriticalDamage)},
    {&CriticalDamageFromABuffLsD, Row<wchar_t>(English::CriticalDamageFromABuffLsD)},
    {&CriticalDamageFromHarmonyOptionsD, Row<wchar_t>(English::CriticalDamageFromHarmonyOptionsD)},
    {&CriticalDamageFromSetOptionsD, Row<wchar_t>(English::CriticalDamageFromSetOptionsD)},
    {&CriticalDamageFromSocketOptionsD, Row<wchar_t>(English::CriticalDamageFromSocketOptionsD)},
    {&CriticalDamageRate, Row<wchar_t>(English::CriticalDamageRate)},
    {&CriticalDamageRateD, Row<wchar_t>(English::CriticalDamageRateD)},
    {&CriticalDamageRateDD, Row<wchar_t>(English::CriticalDamageRateDD)},
    {&CriticalDamageTotalD, Row<wchar_t>(English::CriticalDamageTotalD)},
    {&CriticalHitD, Row<wchar_t>(English::CriticalHitD)},
    {&CrownSwitchD, Row<wchar_t>(English::CrownSwitchD)},
    {&CrownSwitchHasBeenActivated, Row<wchar_t>(English::CrownSwitchHasBeenActivated)},
    {&CrownSwitchHasBeenReleased, Row<wchar_t>(English::CrownSwitchHasBeenReleased)},
    {&CtrlClickPvPModeAttackOtherPlayers, Row<wchar_t>(English::CtrlClickPvPModeAttackOtherPlayers)},
    {&CtrlNumSetHotKeysForSkills, Row<wchar_t>(English::CtrlNumSetHotKeysForSkills)},
    {&CurrentMembersD, Row<wchar_t>(English::CurrentMembersD)},
    {&Curse, Row<wchar_t>(English::Curse)},
    {&CurseSpellDD1694, Row<wchar_t>(English::CurseSpellDD1694)},
    {&CurseSpellDDD, Row<wchar_t>(English::CurseSpellDDD)},
    {&CycloneCuttingSkillManaD, Row<wchar_t>(English::CycloneCuttingSkillManaD)},
    {&DD, Row<wchar_t>(English::DD)},
    {&DD1907, Row<wchar_t>(English::DD1907)},
    {&DEF, Row<wchar_t>(English::DEF)},
    {&DEFRate, Row<wchar_t>(English::DEFRate)},
    {&DGuardianJewelAndDZudAreRequired, Row<wchar_t>(English::DGuardianJewelAndDZudAreRequired)},
    {&DIsLackingToCreateLostMap, Row<wchar_t>(English::DIsLackingToCreateLostMap)},
    {&DLettersAreSavedInYourMailboxMaxD, Row<wchar_t>(English::DLettersAreSavedInYourMailboxMaxD)},
    {&DPD, Row<wchar_t>(English::DPD)},
    {&DPD1564, Row<wchar_t>(English::DPD1564)},
    {&DSecondsLeftToEliminateIceWalker, Row<wchar_t>(English::DSecondsLeftToEliminateIceWalker)},
    {&DSecondsLeftUntilTheEndOfZivudezevizo, Row<wchar_t>(English::DSecondsLeftUntilTheEndOfZivudezevizo)},
    {&DURD, Row<wchar_t>(English::DURD)},
    {&DURDD, Row<wchar_t>(English::DURDD)},
    {&DZudIsRequired, Row<wchar_t>(English::DZudIsRequired)},
    {&DZudSHaveBeenSpentInImplementingOfficialVAARHelper, Row<wchar_t>(English::DZudSHaveBeenSpentInImplementingOfficialVAARHelper)},
    {&Damage, Row<wchar_t>(English::Damage)},
    {&DamageDecrease4, Row<wchar_t>(English::DamageDecrease4)},
    {&DarkHorse, Row<wchar_t>(English::DarkHorse)},
    {&DateRcvd, Row<wchar_t>(English::DateRcvd)},
    {&Day, Row<wchar_t>(English::Day)},
    {&Decrease, Row<wchar_t>(English::Decrease)},
    {&DederUvover, Row<wchar_t>(English::DederUvover)},
    {&DederUvoverPointD, Row<wchar_t>(English::DederUvoverPointD)},
    {&DederUvoverQuestCompleted, Row<wchar_t>(English::DederUvoverQuestCompleted)},
    {&DederUvoverQuestFailed, Row<wchar_t>(English::DederUvoverQuestFailed)},
    {&DefaultFont, Row<wchar_t>(English::DefaultFont)},
    {&DefendSkillManaD, Row<wchar_t>(English::DefendSkillManaD)},
    {&DefenseSuccessRate10, Row<wchar_t>(English::DefenseSuccessRate10)},
    {&Delay, Row<wchar_t>(English::Delay)},
    {&Delete, Row<wchar_t>(English::Delete)},
    {&DeleteFriend, Row<wchar_t>(English::DeleteFriend)},
    {&Delgado, Row<wchar_t>(English::Delgado)},
    {&Deposit, Row<wchar_t>(English::Deposit)},
    {&DesiredAttackingLocation, Row<wchar_t>(English::DesiredAttackingLocation)},
    {&Destruction, Row<wchar_t>(English::Destruction)},
    {&DestructionD, Row<wchar_t>(English::DestructionD)},
    {&DeterminationD, Row<wchar_t>(English::DeterminationD)},
    {&DezeRovaza, Row<wchar_t>(English::DezeRovaza)},
    {&DezeVidara, Row<wchar_t>(English::DezeVidara)},
    {&DirazMarket, Row<wchar_t>(English::DirazMarket)},
    {&Dirova, Row<wchar_t>(English::Dirova)},
    {&Disband, Row<wchar_t>(English::Disband)},
    {&DisbandAlliance, Row<wchar_t>(English::DisbandAlliance)},
    {&DisbandGuildAlliance, Row<wchar_t>(English::DisbandGuildAlliance)},
    {&DisbandOfAllianceGuildOrRequest, Row<wchar_t>(English::DisbandOfAllianceGuildOrRequest)},
    {&DismantleJewel, Row<wchar_t>(English::DismantleJewel)},
    {&Display, Row<wchar_t>(English::Display)},
    {&DisplayMode, Row<wchar_t>(English::DisplayMode)},
    {&DisplayModeTooltip, Row<wchar_t>(English::DisplayModeTooltip)},
    {&DisqualifiedForTheContractRequirement, Row<wchar_t>(English::DisqualifiedForTheContractRequirement)},
    {&Dissolve, Row<wchar_t>(English::Dissolve)},
    {&DissolvingCostDZud, Row<wchar_t>(English::DissolvingCostDZud)},
    {&DivineDamageRoarSlasherD, Row<wchar_t>(English::DivineDamageRoarSlasherD)},
    {&DizovezFortress, Row<wchar_t>(English::DizovezFortress)},
    {&DoNotBelieveAnythingYouSeeInThere, Row<wchar_t>(English::DoNotBelieveAnythingYouSeeInThere)},
    {&DoYouReallyWishToDeleteThisFriend, Row<wchar_t>(English::DoYouReallyWishToDeleteThisFriend)},
    {&DoYouWantToAppoint, Row<wchar_t>(English::DoYouWantToAppoint)},
    {&DoYouWantToCombineYourItems, Row<wchar_t>(English::DoYouWantToCombineYourItems)},
    {&DoYouWantToExchange, Row<wchar_t>(English::DoYouWantToExchange)},
    {&DoYouWantToGiftTheFollowingItemS, Row<wchar_t>(English::DoYouWantToGiftTheFollowingItemS)},
    {&DoYouWantToUseTheFruit, Row<wchar_t>(English::DoYouWantToUseTheFruit)},
    {&DoYouWishToBeTheGuildMaster, Row<wchar_t>(English::DoYouWishToBeTheGuildMaster)},
    {&DoYouWishToBuyTheFollowingItemS, Row<wchar_t>(English::DoYouWishToBuyTheFollowingItemS)},
    {&DoYouWishToGoToTheDoveruduZavode, Row<wchar_t>(English::DoYouWishToGoToTheDoveruduZavode)},
    {&DoYouWishToUseS, Row<wchar_t>(English::DoYouWishToUseS)},
    {&DoorkeeperTitus, Row<wchar_t>(English::DoorkeeperTitus)},
    {&DoveruduZavode, Row<wchar_t>(English::DoveruduZavode)},
    {&Dovezez, Row<wchar_t>(English::Dovezez)},
    {&Dovivu, Row<wchar_t>(English::Dovivu)},
    {&DozaviElf, Row<wchar_t>(English::DozaviElf)},
    {&DrainLife, Row<wchar_t>(English::DrainLife)},
    {&Dude, Row<wchar_t>(English::Dude)},
    {&DudeChatOnOff, Row<wchar_t>(English::DudeChatOnOff)},
    {&DudeDescription, Row<wchar_t>(English::DudeDescription)},
    {&DudeInfoB, Row<wchar_t>(English::DudeInfoB)},
    {&DudeInfoWindow, Row<wchar_t>(English::DudeInfoWindow)},
    {&DudeRanking, Row<wchar_t>(English::DudeRanking)},
    {&DudeRankingRewardsAreGivenOut, Row<wchar_t>(English::DudeRankingRewardsAreGivenOut)},
    {&DudeRankingRewardsCanBeClaimed, Row<wchar_t>(English::DudeRankingRewardsCanBeClaimed)},
    {&Duel, Row<wchar_t>(English::Duel)},
    {&DuelFinished, Row<wchar_t>(English::DuelFinished)},
    {&DuelingIsNotPossibleInThisArea, Row<wchar_t>(English::DuelingIsNotPossibleInThisArea)},
    {&Dungeon, Row<wchar_t>(English::Dungeon)},
    {&DurabilityDD, Row<wchar_t>(English::DurabilityDD)},
    {&Duration, Row<wchar_t>(English::Duration)},
    {&DurationPeriodS, Row<wchar_t>(English::DurationPeriodS)},
    {&DurationS, Row<wchar_t>(English::DurationS)},
    {&DuringTrucePeriod, Row<wchar_t>(English::DuringTrucePeriod)},
    {&E6PlayerModels, Row<wchar_t>(English::E6PlayerModels)},
    {&E6PlayerModelsTooltip, Row<wchar_t>(English::E6PlayerModelsTooltip)},
    {&ENG, Row<wchar_t>(English::ENG)},
    {&EUseAntidote, Row<wchar_t>(English::EUseAntidote)},
    {&EXP, Row<wchar_t>(English::EXP)},
    {&EXP62f, Row<wchar_t>(English::EXP62f)},
    {&EXPI64dI64d, Row<wchar_t>(English::EXPI64dI64d)},
    {&EarthShakeSkillManaD, Row<wchar_t>(English::EarthShakeSkillManaD)},
    {&EffectLimitation, Row<wchar_t>(English::EffectLimitation)},
    {&Effects, Row<wchar_t>(English::Effects)},
    {&EitherApplyTheSeedSphere, Row<wchar_t>(English::EitherApplyTheSeedSphere)},
    {&EitherTheReceiverDoesNotExistOrThereIsNoMailBox, Row<wchar_t>(English::EitherTheReceiverDoesNotExistOrThereIsNoMailBox)},
    {&Elf, Row<wchar_t>(English::Elf)},
    {&ElfViziPotionGirl, Row<wchar_t>(English::ElfViziPotionGirl)},
    {&Energy, Row<wchar_t>(English::Energy)},
    {&EnhancedGraphics, Row<wchar_t>(English::EnhancedGraphics)},
    {&EnhancedMovement, Row<wchar_t>(English::EnhancedMovement)},
    {&Enter, Row<wchar_t>(English::Enter)},
    {&EnterAfterDMinutes, Row<wchar_t>(English::EnterAfterDMinutes)},
    {&EnterAllianceOrGuildAlliance, Row<wchar_t>(English::EnterAllianceOrGuildAlliance)},
    {&EnterChattingMode, Row<wchar_t>(English::EnterChattingMode)},
    {&EnterThe12DigitLuckyNumber, Row<wchar_t>(English::EnterThe12DigitLuckyNumber)},
    {&EnterTheLuckyNumber, Row<wchar_t>(English::EnterTheLuckyNumber)},
    {&EnterTheWithdrawalAmount, Row<wchar_t>(English::EnterTheWithdrawalAmount)},
    {&EnterYourAccount, Row<wchar_t>(English::EnterYourAccount)},
    {&EnterYourPassword, Row<wchar_t>(English::EnterYourPassword)},
    {&EnteringIsNotAllowed, Row<wchar_t>(English::EnteringIsNotAllowed)},
    {&EnteringTheGame, Row<wchar_t>(English::EnteringTheGame)},
    {&EntranceDisabled, Row<wchar_t>(English::EntranceDisabled)},
    {&EntranceEnabled, Row<wchar_t>(English::EntranceEnabled)},
    {&EntranceFeeRange0SZud, Row<wchar_t>(English::EntranceFeeRange0SZud)},
    {&EntranceFeeSZud, Row<wchar_t>(English::EntranceFeeSZud)},
    {&EntranceFeeSetting, Row<wchar_t>(English::EntranceFeeSetting)},
    {&EntranceFeeSzud, Row<wchar_t>(English::EntranceFeeSzud)},
    {&EntranceRestriction, Row<wchar_t>(English::EntranceRestriction)},
    {&EntranceToZivudezevizoWillCloseInDSeconds, Row<wchar_t>(English::EntranceToZivudezevizoWillCloseInDSeconds)},
    {&EntryTime, Row<wchar_t>(English::EntryTime)},
    {&EntryTime2798, Row<wchar_t>(English::EntryTime2798)},
    {&Error, Row<wchar_t>(English::Error)},
    {&ErrorCode, Row<wchar_t>(English::ErrorCode)},
    {&EventNameCastleSiege, Row<wchar_t>(English::EventNameCastleSiege)},
    {&EventNameDederUvover, Row<wchar_t>(English::EventNameDederUvover)},
    {&EventNameDoveruduZavode, Row<wchar_t>(English::EventNameDoveruduZavode)},
    {&EventNameDurazoInvasion, Row<wchar_t>(English::EventNameDurazoInvasion)},
    {&EventNameGoldenInvasion, Row<wchar_t>(English::EventNameGoldenInvasion)},
    {&EventNameHappyHour, Row<wchar_t>(English::EventNameHappyHour)},
    {&EventNameHydraInvasion, Row<wchar_t>(English::EventNameHydraInvasion)},
    {&EventNameLastManStanding, Row<wchar_t>(English::EventNameLastManStanding)},
    {&EventNameRaduzIvovud, Row<wchar_t>(English::EventNameRaduzIvovud)},
    {&EventNameRedDragonInvasion, Row<wchar_t>(English::EventNameRedDragonInvasion)},
    {&EventNameRevuzuz, Row<wchar_t>(English::EventNameRevuzuz)},
    {&EventNameRidavoInvasion, Row<wchar_t>(English::EventNameRidavoInvasion)},
    {&EventNameRivoZaderaInvasion, Row<wchar_t>(English::EventNameRivoZaderaInvasion)},
    {&EventNameSwitchConquest, Row<wchar_t>(English::EventNameSwitchConquest)},
    {&EventNameTreasureHunt, Row<wchar_t>(English::EventNameTreasureHunt)},
    {&EventNameTrivia, Row<wchar_t>(English::EventNameTrivia)},
    {&EventNameUnknownD, Row<wchar_t>(English::EventNameUnknownD, nullptr, L"Evento %d")},
    {&EventNameVorizuInvasion, Row<wchar_t>(English::EventNameVorizuInvasion)},
    {&EventNameVuzavUduroz, Row<wchar_t>(English::EventNameVuzavUduroz)},
    {&EventNameWhiteWizardInvasion, Row<wchar_t>(English::EventNameWhiteWizardInvasion)},
    {&EventNameZivudezevizo, Row<wchar_t>(English::EventNameZivudezevizo)},
    {&EventStateOpen, Row<wchar_t>(English::EventStateOpen)},
    {&EventTimersLoading, Row<wchar_t>(English::EventTimersLoading)},
    {&EventTimersNextPage, Row<wchar_t>(English::EventTimersNextPage)},
    {&EventTimersPreviousPage, Row<wchar_t>(English::EventTimersPreviousPage)},
    {&EvolutionOptionAbility, Row<wchar_t>(English::EvolutionOptionAbility)},
    {&EvolutionOptionAttackSpeed, Row<wchar_t>(English::EvolutionOptionAttackSpeed)},
    {&EvolutionOptionDefense, Row<wchar_t>(English::EvolutionOptionDefense)},
    {&EvolutionOptionDefenseRatePvm, Row<wchar_t>(English::EvolutionOptionDefenseRatePvm)},
    {&EvolutionOptionDefenseRatePvp, Row<wchar_t>(English::EvolutionOptionDefenseRatePvp)},
    {&EvolutionOptionDoubleDamage, Row<wchar_t>(English::EvolutionOptionDoubleDamage)},
    {&EvolutionOptionMana, Row<wchar_t>(English::EvolutionOptionMana)},
    {&EvolutionOptionMaximumDamage, Row<wchar_t>(English::EvolutionOptionMaximumDamage)},
    {&EvolutionOptionMinimumDamage, Row<wchar_t>(English::EvolutionOptionMinimumDamage)},
    {&EvolutionOptionPhysicalDamage, Row<wchar_t>(English::EvolutionOptionPhysicalDamage)},
    {&EvolutionOptionShield, Row<wchar_t>(English::EvolutionOptionShield)},
    {&EvolutionOptionTotalDamage, Row<wchar_t>(English::EvolutionOptionTotalDamage)},
    {&EvolutionOptionVitality, Row<wchar_t>(English::EvolutionOptionVitality)},
    {&EvolutionOptionWizardryDamage, Row<wchar_t>(English::EvolutionOptionWizardryDamage)},
    {&Excellent, Row<wchar_t>(English::Excellent)},
    {&ExcellentDamageRate10, Row<wchar_t>(English::ExcellentDamageRate10)},
    {&ExcellentHitD, Row<wchar_t>(English::ExcellentHitD)},
    {&ExcellentItem, Row<wchar_t>(English::ExcellentItem)},
    {&Exchange10Coins, Row<wchar_t>(English::Exchange10Coins)},
    {&Exchange1940, Row<wchar_t>(English::Exchange1940)},
    {&Exchange20Coins, Row<wchar_t>(English::Exchange20Coins)},
    {&Exchange30Coins, Row<wchar_t>(English::Exchange30Coins)},
    {&ExchangeHasBeenMade, Row<wchar_t>(English::ExchangeHasBeenMade)},
    {&ExchangeLuckyItem, Row<wchar_t>(English::ExchangeLuckyItem)},
    {&ExchangedLuckyCoins, Row<wchar_t>(English::ExchangedLuckyCoins)},
    {&Exit, Row<wchar_t>(English::Exit)},
    {&ExitGame, Row<wchar_t>(English::ExitGame)},
    {&ExitGameAfterClosingTheChaosInterface, Row<wchar_t>(English::ExitGameAfterClosingTheChaosInterface)},
    {&ExpandedInventory, Row<wchar_t>(English::ExpandedInventory)},
    {&ExpandedVault, Row<wchar_t>(English::ExpandedVault)},
    {&ExpiresInUDaysUHours, Row<wchar_t>(English::ExpiresInUDaysUHours)},
    {&ExpiresInUHoursUMinutes, Row<wchar_t>(English::ExpiresInUHoursUMinutes)},
    {&ExpiresInUMinutes, Row<wchar_t>(English::ExpiresInUMinutes)},
    {&ExplosionSkillManaD, Row<wchar_t>(English::ExplosionSkillManaD)},
    {&ExtractTheSeedOrTheSeedSphere, Row<wchar_t>(English::ExtractTheSeedOrTheSeedSphere)},
    {&Extraction, Row<wchar_t>(English::Extraction)},
    {&F10LockUnlockCameraZoom, Row<wchar_t>(English::F10LockUnlockCameraZoom)},
    {&F11ResetCameraView, Row<wchar_t>(English::F11ResetCameraView)},
    {&F1HelpOnOff, Row<wchar_t>(English::F1HelpOnOff)},
    {&F2ChatWindowOnOff, Row<wchar_t>(English::F2ChatWindowOnOff)},
    {&F3WhisperModeWindowOnOff, Row<wchar_t>(English::F3WhisperModeWindowOnOff)},
    {&F4AdjustChatWindowSize, Row<wchar_t>(English::F4AdjustChatWindowSize)},
    {&F8ToggleMonsterHPBar, Row<wchar_t>(English::F8ToggleMonsterHPBar)},
    {&F9Toggle3DCamera, Row<wchar_t>(English::F9Toggle3DCamera)},
    {&FPSLimit, Row<wchar_t>(English::FPSLimit)},
    {&FaceTheGuildMaster, Row<wchar_t>(English::FaceTheGuildMaster)},
    {&Failed, Row<wchar_t>(English::Failed)},
    {&FailedToEnter, Row<wchar_t>(English::FailedToEnter)},
    {&FailedToPurchase, Row<wchar_t>(English::FailedToPurchase)},
    {&FailedToPurchasePleaseTryAgain, Row<wchar_t>(English::FailedToPurchasePleaseTryAgain)},
    {&FailedToRegisterForCastleSiege, Row<wchar_t>(English::FailedToRegisterForCastleSiege)},
    {&FallingSlashSkillManaD, Row<wchar_t>(English::FallingSlashSkillManaD)},
    {&FightingSpiritD, Row<wchar_t>(English::FightingSpiritD)},
    {&Filter, Row<wchar_t>(English::Filter)},
    {&FilterWord1Word2ViewChatsWithWord, Row<wchar_t>(English::FilterWord1Word2ViewChatsWithWord)},
    {&FilteringHasBeenActivated, Row<wchar_t>(English::FilteringHasBeenActivated)},
    {&FilteringHasBeenCanceled, Row<wchar_t>(English::FilteringHasBeenCanceled)},
    {&FixedJoystick, Row<wchar_t>(English::FixedJoystick)},
    {&Follow, Row<wchar_t>(English::Follow)},
    {&Font, Row<wchar_t>(English::Font)},
    {&ForAChanceToGet, Row<wchar_t>(English::ForAChanceToGet)},
    {&ForEntering, Row<wchar_t>(English::ForEntering)},
    {&ForSetting, Row<wchar_t>(English::ForSetting)},
    {&ForZizeRezoruWillBeCreated, Row<wchar_t>(English::ForZizeRezoruWillBeCreated)},
    {&ForceWaveSkillManaD, Row<wchar_t>(English::ForceWaveSkillManaD)},
    {&FortressOfVizaroGuardians, Row<wchar_t>(English::FortressOfVizaroGuardians)},
    {&FortressOfVizaroGuardiansRoundD, Row<wchar_t>(English::FortressOfVizaroGuardiansRoundD)},
    {&FourShotSkillManaD, Row<wchar_t>(English::FourShotSkillManaD)},
    {&FriendF, Row<wchar_t>(English::FriendF)},
    {&FriendSName, Row<wchar_t>(English::FriendSName)},
    {&FriendsList, Row<wchar_t>(English::FriendsList)},
    {&FromSForAGuildAlliance, Row<wchar_t>(English::FromSForAGuildAlliance)},
    {&FromSForAHostileGuild, Row<wchar_t>(English::FromSForAHostileGuild)},
    {&FromTheMarketInZodoraze, Row<wchar_t>(English::FromTheMarketInZodoraze)},
    {&FrontYard, Row<wchar_t>(English::FrontYard)},
    {&FrontYard1, Row<wchar_t>(English::FrontYard1)},
    {&FrontYard2, Row<wchar_t>(English::FrontYard2)},
    {&FruitCaption, Row<wchar_t>(English::FruitCaption)},
    {&FruitDecreaseIsFailed, Row<wchar_t>(English::FruitDecreaseIsFailed)},
    {&FruitStatDecreased, Row<wchar_t>(English::FruitStatDecreased)},
    {&FruitStatIncreased, Row<wchar_t>(English::FruitStatIncreased)},
    {&Fullscreen, Row<wchar_t>(English::Fullscreen)},
    {&GGuildWindow, Row<wchar_t>(English::GGuildWindow)},
    {&GMSummonZone, Row<wchar_t>(English::GMSummonZone)},
    {&GainContribution, Row<wchar_t>(English::GainContribution)},
    {&GainContributionU, Row<wchar_t>(English::GainContributionU)},
    {&Gameplay, Row<wchar_t>(English::Gameplay)},
    {&GemstoneOfJewelOfZevidaHas, Row<wchar_t>(English::GemstoneOfJewelOfZevidaHas)},
    {&Gift, Row<wchar_t>(English::Gift)},
    {&GiftConfirmation, Row<wchar_t>(English::GiftConfirmation)},
    {&GiftInfoWindow, Row<wchar_t>(English::GiftInfoWindow)},
    {&GiftInventory, Row<wchar_t>(English::GiftInventory)},
    {&GiftRecipientSIDIsMissing, Row<wchar_t>(English::GiftRecipientSIDIsMissing)},
    {&GiftedItemsCannotBeReturnedDeliverTheGiftS, Row<wchar_t>(English::GiftedItemsCannotBeReturnedDeliverTheGiftS)},
    {&GoldenCherryBlossomsBranches, Row<wchar_t>(English::GoldenCherryBlossomsBranches)},
    {&GoogleAccountsBack, Row<wchar_t>(English::GoogleAccountsBack, nullptr, L"Volver")},
    {&GoogleAccountsBanned, Row<wchar_t>(English::GoogleAccountsBanned, nullptr, L"Bloqueada")},
    {&GoogleAccountsClose, Row<wchar_t>(English::GoogleAccountsClose, nullptr, L"Cerrar")},
    {&GoogleAccountsCreateHint, Row<wchar_t>(English::GoogleAccountsCreateHint, nullptr, L"De 3 a 10 caracteres, sin espacios. Guarda la contrase\u00f1a: tambi\u00e9n puedes entrar con ella.")},
    {&GoogleAccountsCreateShort, Row<wchar_t>(English::GoogleAccountsCreateShort, nullptr, L"Cuenta nueva")},
    {&GoogleAccountsCreateSubmit, Row<wchar_t>(English::GoogleAccountsCreateSubmit, nullptr, L"Crear cuenta")},
    {&GoogleAccountsCreateTitle, Row<wchar_t>(English::GoogleAccountsCreateTitle, nullptr, L"Crear cuenta nueva")},
    {&GoogleAccountsCurrentPassword, Row<wchar_t>(English::GoogleAccountsCurrentPassword, nullptr, L"Contrase\u00f1a actual")},
    {&GoogleAccountsEmpty, Row<wchar_t>(English::GoogleAccountsEmpty, nullptr, L"Todav\u00eda no hay cuentas de Vaar vinculadas. Vincula una que ya tengas o crea una nueva.")},
    {&GoogleAccountsKeep, Row<wchar_t>(English::GoogleAccountsKeep, nullptr, L"Mantener")},
    {&GoogleAccountsLinkHint, Row<wchar_t>(English::GoogleAccountsLinkHint, nullptr, L"La contrase\u00f1a se pide una sola vez, para probar que la cuenta es tuya. Despu\u00e9s juegas con Google.")},
    {&GoogleAccountsLinkShort, Row<wchar_t>(English::GoogleAccountsLinkShort, nullptr, L"Vincular cuenta")},
    {&GoogleAccountsLinkSubmit, Row<wchar_t>(English::GoogleAccountsLinkSubmit, nullptr, L"Vincular cuenta")},
    {&GoogleAccountsLinkTitle, Row<wchar_t>(English::GoogleAccountsLinkTitle, nullptr, L"Vincular cuenta existente")},
    {&GoogleAccountsOnline, Row<wchar_t>(English::GoogleAccountsOnline, nullptr, L"Conectada")},
    {&GoogleAccountsPlay, Row<wchar_t>(English::GoogleAccountsPlay, nullptr, L"Jugar")},
    {&GoogleAccountsSignOut, Row<wchar_t>(English::GoogleAccountsSignOut, nullptr, L"Cerrar sesi\u00f3n")},
    {&GoogleAccountsSignedInAs, Row<wchar_t>(English::GoogleAccountsSignedInAs, nullptr, L"Sesi\u00f3n iniciada como")},
    {&GoogleAccountsTitle, Row<wchar_t>(English::GoogleAccountsTitle, nullptr, L"Tus cuentas")},
    {&GoogleAccountsUnlink, Row<wchar_t>(English::GoogleAccountsUnlink, nullptr, L"Desvincular")},
    {&GoogleSignInAgain, Row<wchar_t>(English::GoogleSignInAgain)},
    {&GoogleSignInExpired, Row<wchar_t>(English::GoogleSignInExpired)},
    {&GrandDukeDukeMarquisCountViscount, Row<wchar_t>(English::GrandDukeDukeMarquisCountViscount)},
    {&Graphics, Row<wchar_t>(English::Graphics)},
    {&GraphicsAmbientLife, Row<wchar_t>(English::GraphicsAmbientLife)},
    {&GraphicsDrawDistance, Row<wchar_t>(English::GraphicsDrawDistance)},
    {&GraphicsGrass, Row<wchar_t>(English::GraphicsGrass)},
    {&GraphicsItemGlow, Row<wchar_t>(English::GraphicsItemGlow)},
    {&GraphicsParticles, Row<wchar_t>(English::GraphicsParticles)},
    {&GraphicsPixelDensity, Row<wchar_t>(English::GraphicsPixelDensity)},
    {&GraphicsPresetHigh, Row<wchar_t>(English::GraphicsPresetHigh)},
    {&GraphicsPresetLow, Row<wchar_t>(English::GraphicsPresetLow)},
    {&GraphicsReloadNoteFirstLine, Row<wchar_t>(English::GraphicsReloadNoteFirstLine)},
    {&GraphicsReloadNoteSecondLine, Row<wchar_t>(English::GraphicsReloadNoteSecondLine)},
    {&GraphicsShadows, Row<wchar_t>(English::GraphicsShadows)},
    {&GraphicsSkillEffects, Row<wchar_t>(English::GraphicsSkillEffects)},
    {&GraphicsTrails, Row<wchar_t>(English::GraphicsTrails)},
    {&GraphicsWingLayers, Row<wchar_t>(English::GraphicsWingLayers)},
    {&GuardNPC, Row<wchar_t>(English::GuardNPC)},
    {&GuardianD, Row<wchar_t>(English::GuardianD)},
    {&GuardianStatue, Row<wchar_t>(English::GuardianStatue)},
    {&Guild, Row<wchar_t>(English::Guild)},
    {&GuildAllianceDoesNotExist, Row<wchar_t>(English::GuildAllianceDoesNotExist)},
    {&GuildAllianceExists, Row<wchar_t>(English::GuildAllianceExists)},
    {&GuildAllianceRegistrationIsSuccessful, Row<wchar_t>(English::GuildAllianceRegistrationIsSuccessful)},
    {&GuildAllianceRequestThe, Row<wchar_t>(English::GuildAllianceRequestThe)},
    {&GuildAllianceWithdrawalIsSuccessful, Row<wchar_t>(English::GuildAllianceWithdrawalIsSuccessful)},
    {&GuildAnnouncement, Row<wchar_t>(English::GuildAnnouncement)},
    {&GuildCreationDate, Row<wchar_t>(English::GuildCreationDate)},
    {&GuildG, Row<wchar_t>(English::GuildG)},
    {&GuildMasterHasRefusedYourRequestToJoinTheGuild, Row<wchar_t>(English::GuildMasterHasRefusedYourRequestToJoinTheGuild)},
    {&GuildMasterSLevelIsInsufficient, Row<wchar_t>(English::GuildMasterSLevelIsInsufficient)},
    {&GuildMemberD, Row<wchar_t>(English::GuildMemberD)},
    {&GuildMemberHasBeenWithdrawn, Row<wchar_t>(English::GuildMemberHasBeenWithdrawn)},
    {&GuildMembersDD, Row<wchar_t>(English::GuildMembersDD)},
    {&GuildNameMustBeAtLeast4Characters, Row<wchar_t>(English::GuildNameMustBeAtLeast4Characters)},
    {&GuildPointingPlayerFormAGuild, Row<wchar_t>(English::GuildPointingPlayerFormAGuild)},
    {&GuildScoreD, Row<wchar_t>(English::GuildScoreD)},
    {&GuiltChat, Row<wchar_t>(English::GuiltChat)},
    {&HPDD, Row<wchar_t>(English::HPDD)},
    {&HPDIncreased, Row<wchar_t>(English::HPDIncreased)},
    {&HPStatus, Row<wchar_t>(English::HPStatus)},
    {&HPStatusOfPartyMembers, Row<wchar_t>(English::HPStatusOfPartyMembers)},
    {&HasBeenCleared, Row<wchar_t>(English::HasBeenCleared)},
    {&HasBeenInvited, Row<wchar_t>(English::HasBeenInvited)},
    {&HasEntered, Row<wchar_t>(English::HasEntered)},
    {&HasLeft, Row<wchar_t>(English::HasLeft)},
    {&HasNotBeenConfirmedYet, Row<wchar_t>(English::HasNotBeenConfirmedYet)},
    {&HasRequestedToListYouAsAFriend, Row<wchar_t>(English::HasRequestedToListYouAsAFriend)},
    {&HaveAnotherGreatDay, Row<wchar_t>(English::HaveAnotherGreatDay)},
    {&HealSupport, Row<wchar_t>(English::HealSupport)},
    {&HelpF1, Row<wchar_t>(English::HelpF1)},
    {&Hero, Row<wchar_t>(English::Hero)},
    {&HeroList, Row<wchar_t>(English::HeroList)},
    {&Hi, Row<wchar_t>(English::Hi)},
    {&HideAll, Row<wchar_t>(English::HideAll)},
    {&HomeToggleVAARHelper, Row<wchar_t>(English::HomeToggleVAARHelper)},
    {&HonorD, Row<wchar_t>(English::HonorD)},
    {&HoorayForTheIllusionSorceryWe, Row<wchar_t>(English::HoorayForTheIllusionSorceryWe)},
    {&HostileGuild, Row<wchar_t>(English::HostileGuild)},
    {&HostileGuildDoesNotExist, Row<wchar_t>(English::HostileGuildDoesNotExist)},
    {&HostileGuildExists, Row<wchar_t>(English::HostileGuildExists)},
    {&HostileGuildIsConnected, Row<wchar_t>(English::HostileGuildIsConnected)},
    {&HostileGuildIsDisconnected, Row<wchar_t>(English::HostileGuildIsDisconnected)},
    {&HostilityGuild, Row<wchar_t>(English::HostilityGuild)},
    {&Hour, Row<wchar_t>(English::Hour)},
    {&HubTabInvasions, Row<wchar_t>(English::HubTabInvasions)},
    {&HubTabInvasionsShort, Row<wchar_t>(English::HubTabInvasionsShort)},
    {&HubTabItemShop, Row<wchar_t>(English::HubTabItemShop)},
    {&HubTabItemShopShort, Row<wchar_t>(English::HubTabItemShopShort)},
    {&HubTabJewelBank, Row<wchar_t>(English::HubTabJewelBank)},
    {&HubTabJewelBankShort, Row<wchar_t>(English::HubTabJewelBankShort)},
    {&HubTabMarket, Row<wchar_t>(English::HubTabMarket)},
    {&HubTabMarketShort, Row<wchar_t>(English::HubTabMarketShort)},
    {&HubTabParty, Row<wchar_t>(English::HubTabParty)},
    {&HubTabPartyShort, Row<wchar_t>(English::HubTabPartyShort)},
    {&HubTabResetRewards, Row<wchar_t>(English::HubTabResetRewards)},
    {&HubTabResetRewardsShort, Row<wchar_t>(English::HubTabResetRewardsShort)},
    {&HudMinimapHide, Row<wchar_t>(English::HudMinimapHide)},
    {&HudMinimapOpen, Row<wchar_t>(English::HudMinimapOpen)},
    {&HudMinimapShow, Row<wchar_t>(English::HudMinimapShow)},
    {&Hunting, Row<wchar_t>(English::Hunting)},
    {&IDDoesNotExist, Row<wchar_t>(English::IDDoesNotExist)},
    {&IVInventory, Row<wchar_t>(English::IVInventory)},
    {&IfTheOppositeIsGuildAlliance, Row<wchar_t>(English::IfTheOppositeIsGuildAlliance)},
    {&IfTheOppositeIsNotAGuild, Row<wchar_t>(English::IfTheOppositeIsNotAGuild)},
    {&IfYouAreAZizeRezoruExclusiveItem, Row<wchar_t>(English::IfYouAreAZizeRezoruExclusiveItem)},
    {&IfYouGoToTheMarketInZodoraze, Row<wchar_t>(English::IfYouGoToTheMarketInZodoraze)},
    {&IfYouHaveItemsYouWantToSell, Row<wchar_t>(English::IfYouHaveItemsYouWantToSell)},
    {&IfYouRefuseChatAllChatWindowsWillClose, Row<wchar_t>(English::IfYouRefuseChatAllChatWindowsWillClose)},
    {&IfYouWantToLeaveYourGuild, Row<wchar_t>(English::IfYouWantToLeaveYourGuild)},
    {&IfYouWishToStayAliveChooseAnotherSquare, Row<wchar_t>(English::IfYouWishToStayAliveChooseAnotherSquare)},
    {&IgnoreOpponentsDefensivePowerByD, Row<wchar_t>(English::IgnoreOpponentsDefensivePowerByD)},
    {&IllusionSorcery, Row<wchar_t>(English::IllusionSorcery)},
    {&ImpossibleSinceTheUsableFruitPointsAreAtMaximum, Row<wchar_t>(English::ImpossibleSinceTheUsableFruitPointsAreAtMaximum)},
    {&Improve, Row<wchar_t>(English::Improve)},
    {&InOrderToUseComboSkill, Row<wchar_t>(English::InOrderToUseComboSkill)},
    {&InSCurrentlyDDEntered, Row<wchar_t>(English::InSCurrentlyDDEntered)},
    {&Income, Row<wchar_t>(English::Income)},
    {&IncompleteRequirementsForCreatingAGuildAlliance, Row<wchar_t>(English::IncompleteRequirementsForCreatingAGuildAlliance)},
    {&IncorrectCharacterNameWasEnteredOrSameCharacterNameExists, Row<wchar_t>(English::IncorrectCharacterNameWasEnteredOrSameCharacterNameExists)},
    {&IncorrectGuild, Row<wchar_t>(English::IncorrectGuild)},
    {&IncorrectItem, Row<wchar_t>(English::IncorrectItem)},
    {&IncorrectItemWasRegistered, Row<wchar_t>(English::IncorrectItemWasRegistered)},
    {&IncorrectPassword, Row<wchar_t>(English::IncorrectPassword)},
    {&IncorrectRequestedValue, Row<wchar_t>(English::IncorrectRequestedValue)},
    {&IncorrectType, Row<wchar_t>(English::IncorrectType)},
    {&IncreaseAgilityD, Row<wchar_t>(English::IncreaseAgilityD)},
    {&IncreaseAttackingWizardrySpeedD, Row<wchar_t>(English::IncreaseAttackingWizardrySpeedD)},
    {&IncreaseCommandD, Row<wchar_t>(English::IncreaseCommandD)},
    {&IncreaseDOfDamage, Row<wchar_t>(English::IncreaseDOfDamage)},
    {&IncreaseDamageD, Row<wchar_t>(English::IncreaseDamageD)},
    {&IncreaseDamageLevel20, Row<wchar_t>(English::IncreaseDamageLevel20)},
    {&IncreaseDefensiveSkillD, Row<wchar_t>(English::IncreaseDefensiveSkillD)},
    {&IncreaseEnergyD, Row<wchar_t>(English::IncreaseEnergyD)},
    {&IncreaseMaxHP4, Row<wchar_t>(English::IncreaseMaxHP4)},
    {&IncreaseMaxMana4, Row<wchar_t>(English::IncreaseMaxMana4)},
    {&IncreaseStaminaD, Row<wchar_t>(English::IncreaseStaminaD)},
    {&IncreaseStrengthD, Row<wchar_t>(English::IncreaseStrengthD)},
    {&IncreaseUnitSZud, Row<wchar_t>(English::IncreaseUnitSZud)},
    {&IncreaseWizardryDmgD, Row<wchar_t>(English::IncreaseWizardryDmgD)},
    {&IncreaseWizardryDmgLevel20, Row<wchar_t>(English::IncreaseWizardryDmgLevel20)},
    {&IncreasesAcquisitionRateOfLife, Row<wchar_t>(English::IncreasesAcquisitionRateOfLife)},
    {&IncreasesAcquisitionRateOfMana, Row<wchar_t>(English::IncreasesAcquisitionRateOfMana)},
    {&IncreasesAcquisitionRateOfZud30, Row<wchar_t>(English::IncreasesAcquisitionRateOfZud30)},
    {&Initialization, Row<wchar_t>(English::Initialization)},
    {&InsufficientZudForEntering, Row<wchar_t>(English::InsufficientZudForEntering)},
    {&Interface, Row<wchar_t>(English::Interface)},
    {&InvasionCounterLineDD, Row<wchar_t>(English::InvasionCounterLineDD)},
    {&Inventory, Row<wchar_t>(English::Inventory)},
    {&InventoryIV, Row<wchar_t>(English::InventoryIV)},
    {&InventoryIsAlreadyLocked, Row<wchar_t>(English::InventoryIsAlreadyLocked)},
    {&InventoryIsFull, Row<wchar_t>(English::InventoryIsFull)},
    {&InventorySpaceIsInsufficient, Row<wchar_t>(English::InventorySpaceIsInsufficient)},
    {&IsAllowed, Row<wchar_t>(English::IsAllowed)},
    {&IsAlreadyRegistered, Row<wchar_t>(English::IsAlreadyRegistered)},
    {&ItCannotBeUsedDueToTheDistance, Row<wchar_t>(English::ItCannotBeUsedDueToTheDistance)},
    {&ItContainsProhibitedWords, Row<wchar_t>(English::ItContainsProhibitedWords)},
    {&ItSAGiftFromS, Row<wchar_t>(English::ItSAGiftFromS)},
    {&ItSNotARegistrationPeriodForCastleSiege, Row<wchar_t>(English::ItSNotARegistrationPeriodForCastleSiege)},
    {&ItSNotASurrenderingPeriodForCastleSiege, Row<wchar_t>(English::ItSNotASurrenderingPeriodForCastleSiege)},
    {&ItWillStartAfterDSeconds, Row<wchar_t>(English::ItWillStartAfterDSeconds)},
    {&ItemInfoWindow, Row<wchar_t>(English::ItemInfoWindow)},
    {&ItemName, Row<wchar_t>(English::ItemName)},
    {&ItemNameItemInfo, Row<wchar_t>(English::ItemNameItemInfo)},
    {&ItemOptionCombination, Row<wchar_t>(English::ItemOptionCombination)},
    {&ItemS, Row<wchar_t>(English::ItemS)},
    {&ItemWasSoldToS, Row<wchar_t>(English::ItemWasSoldToS)},
    {&ItemsForCombinationSystemIsLacking, Row<wchar_t>(English::ItemsForCombinationSystemIsLacking)},
    {&JToggleChatCommands, Row<wchar_t>(English::JToggleChatCommands)},
    {&JewelBankTitle, Row<wchar_t>(English::JewelBankTitle)},
    {&JewelCombination, Row<wchar_t>(English::JewelCombination)},
    {&JewelCombinationFailed, Row<wchar_t>(English::JewelCombinationFailed)},
    {&JewelCombinationSucceeded, Row<wchar_t>(English::JewelCombinationSucceeded)},
    {&JewelDismantlingFailed, Row<wchar_t>(English::JewelDismantlingFailed)},
    {&JewelDismantlingSucceeded, Row<wchar_t>(English::JewelDismantlingSucceeded)},
    {&JewelGem, Row<wchar_t>(English::JewelGem)},
    {&JewelIsLacking, Row<wchar_t>(English::JewelIsLacking)},
    {&JewelRevealFailure, Row<wchar_t>(English::JewelRevealFailure)},
    {&JewelRevealSuccess, Row<wchar_t>(English::JewelRevealSuccess)},
    {&JewelShopBalance, Row<wchar_t>(English::JewelShopBalance)},
    {&JewelShopBankFull, Row<wchar_t>(English::JewelShopBankFull)},
    {&JewelShopBoughtS, Row<wchar_t>(English::JewelShopBoughtS)},
    {&JewelShopBuy, Row<wchar_t>(English::JewelShopBuy)},
    {&JewelShopBuying, Row<wchar_t>(English::JewelShopBuying)},
    {&JewelShopConfirmAnd, Row<wchar_t>(English::JewelShopConfirmAnd)},
    {&JewelShopConfirmBuy, Row<wchar_t>(English::JewelShopConfirmBuy)},
    {&JewelShopHint, Row<wchar_t>(English::JewelShopHint)},
    {&JewelShopInvalidProduct, Row<wchar_t>(English::JewelShopInvalidProduct)},
    {&JewelShopNoAnswer, Row<wchar_t>(English::JewelShopNoAnswer)},
    {&JewelShopNotAtNpc, Row<wchar_t>(English::JewelShopNotAtNpc)},
    {&JewelShopNotEnoughJewels, Row<wchar_t>(English::JewelShopNotEnoughJewels)},
    {&JewelShopRefused, Row<wchar_t>(English::JewelShopRefused)},
    {&JewelShopTitle, Row<wchar_t>(English::JewelShopTitle)},
    {&JewelShopWaiting, Row<wchar_t>(English::JewelShopWaiting)},
    {&JusticeD, Row<wchar_t>(English::JusticeD)},
    {&KeepFlightEquipmentInRovadi, Row<wchar_t>(English::KeepFlightEquipmentInRovadi)},
    {&KeyFunction, Row<wchar_t>(English::KeyFunction)},
    {&KillPointDAchieved, Row<wchar_t>(English::KillPointDAchieved)},
    {&KillPointIsnTSufficient, Row<wchar_t>(English::KillPointIsnTSufficient)},
    {&KillersAreRestrictedToEnterS, Row<wchar_t>(English::KillersAreRestrictedToEnterS)},
    {&KillingBlowManaD, Row<wchar_t>(English::KillingBlowManaD)},
    {&KingdomOfElvesDescendantsOfRidid, Row<wchar_t>(English::KingdomOfElvesDescendantsOfRidid)},
    {&KingdomOfKnightsDescendantOfZodoraze, Row<wchar_t>(English::KingdomOfKnightsDescendantOfZodoraze)},
    {&KingdomOfWizardsDescendantOfDozre, Row<wchar_t>(English::KingdomOfWizardsDescendantOfDozre)},
    {&KnightSpecificSkill, Row<wchar_t>(English::KnightSpecificSkill)},
    {&LV, Row<wchar_t>(English::LV)},
    {&LancerOfTheImperialKnights, Row<wchar_t>(English::LancerOfTheImperialKnights)},
    {&LandOfVozira, Row<wchar_t>(English::LandOfVozira)},
    {&Language, Row<wchar_t>(English::Language)},
    {&LastManStandingAlive, Row<wchar_t>(English::LastManStandingAlive)},
    {&LastManStandingFight, Row<wchar_t>(English::LastManStandingFight)},
    {&LastManStandingFightInD, Row<wchar_t>(English::LastManStandingFightInD)},
    {&LastManStandingKills, Row<wchar_t>(English::LastManStandingKills)},
    {&LastManStandingNoWinner, Row<wchar_t>(English::LastManStandingNoWinner)},
    {&LastManStandingTab, Row<wchar_t>(English::LastManStandingTab)},
    {&LastManStandingTimeLeft, Row<wchar_t>(English::LastManStandingTimeLeft)},
    {&LastManStandingTitle, Row<wchar_t>(English::LastManStandingTitle)},
    {&LastManStandingWinnerS, Row<wchar_t>(English::LastManStandingWinnerS)},
    {&Leave, Row<wchar_t>(English::Leave)},
    {&LeaveAtLeastOneEmptySlotInYourInventory, Row<wchar_t>(English::LeaveAtLeastOneEmptySlotInYourInventory)},
    {&LeftClickRotation, Row<wchar_t>(English::LeftClickRotation)},
    {&LeftHandedControls, Row<wchar_t>(English::LeftHandedControls)},
    {&LegitimateBearersOfTheDovezezRoyal, Row<wchar_t>(English::LegitimateBearersOfTheDovezezRoyal)},
    {&LessThan1Minutes, Row<wchar_t>(English::LessThan1Minutes)},
    {&LetterBox, Row<wchar_t>(English::LetterBox)},
    {&LetterHasBeenSentCostDZud, Row<wchar_t>(English::LetterHasBeenSentCostDZud)},
    {&Level, Row<wchar_t>(English::Level)},
    {&Level3095, Row<wchar_t>(English::Level3095)},
    {&LevelCalloutLevel, Row<wchar_t>(English::LevelCalloutLevel)},
    {&LevelCalloutMaster, Row<wchar_t>(English::LevelCalloutMaster)},
    {&LevelD, Row<wchar_t>(English::LevelD)},
    {&LevelDD, Row<wchar_t>(English::LevelDD)},
    {&LevelPointD, Row<wchar_t>(English::LevelPointD)},
    {&LevelUResetsU, Row<wchar_t>(English::LevelUResetsU)},
    {&LifeDD, Row<wchar_t>(English::LifeDD)},
    {&LifeHasBeenRecovered, Row<wchar_t>(English::LifeHasBeenRecovered)},
    {&ListenToThisTheAlliesHave, Row<wchar_t>(English::ListenToThisTheAlliesHave)},
    {&LoadingCharacterList, Row<wchar_t>(English::LoadingCharacterList)},
    {&LoggingIn, Row<wchar_t>(English::LoggingIn)},
    {&LoginRememberPassword, Row<wchar_t>(English::LoginRememberPassword)},
    {&LoginRememberUsername, Row<wchar_t>(English::LoginRememberUsername)},
    {&LoginSavePasswordWarningBody, Row<wchar_t>(English::LoginSavePasswordWarningBody)},
    {&LoginSavePasswordWarningTitle, Row<wchar_t>(English::LoginSavePasswordWarningTitle)},
    {&LoginTrustWarning, Row<wchar_t>(English::LoginTrustWarning)},
    {&LoginWithGoogle, Row<wchar_t>(English::LoginWithGoogle)},
    {&LoginWithGoogleFailed, Row<wchar_t>(English::LoginWithGoogleFailed)},
    {&LoginWithGoogleRedeeming, Row<wchar_t>(English::LoginWithGoogleRedeeming)},
    {&LoginWithGoogleWaiting, Row<wchar_t>(English::LoginWithGoogleWaiting)},
    {&LongDistanceCounterAttack, Row<wchar_t>(English::LongDistanceCounterAttack)},
    {&LongSpearSkillManaD, Row<wchar_t>(English::LongSpearSkillManaD)},
    {&Lose, Row<wchar_t>(English::Lose)},
    {&LostVodaro, Row<wchar_t>(English::LostVodaro)},
    {&LsD, Row<wchar_t>(English::LsD)},
    {&Luck, Row<wchar_t>(English::Luck)},
    {&LuckDD, Row<wchar_t>(English::LuckDD)},
    {&LuckyCoinExchange, Row<wchar_t>(English::LuckyCoinExchange)},
    {&LuckyCoinRegistration, Row<wchar_t>(English::LuckyCoinRegistration)},
    {&LuckyNumberRegistered, Row<wchar_t>(English::LuckyNumberRegistered)},
    {&LuckyNumberRegistrationPeriod, Row<wchar_t>(English::LuckyNumberRegistrationPeriod)},
    {&LungeSkillManaD, Row<wchar_t>(English::LungeSkillManaD)},
    {&MagicStoneOfOwner, Row<wchar_t>(English::MagicStoneOfOwner)},
    {&MagicStoneWillAppearWhenYouThrowItInTheScreen, Row<wchar_t>(English::MagicStoneWillAppearWhenYouThrowItInTheScreen)},
    {&MainFrameChar, Row<wchar_t>(English::MainFrameChar)},
    {&MainFrameFriend, Row<wchar_t>(English::MainFrameFriend)},
    {&MainFrameInv, Row<wchar_t>(English::MainFrameInv)},
    {&MainFrameMenu, Row<wchar_t>(English::MainFrameMenu)},
    {&MainFrameShop, Row<wchar_t>(English::MainFrameShop)},
    {&MakerName, Row<wchar_t>(English::MakerName)},
    {&ManaDD, Row<wchar_t>(English::ManaDD)},
    {&ManaDD359, Row<wchar_t>(English::ManaDD359)},
    {&ManaDIncreased, Row<wchar_t>(English::ManaDIncreased)},
    {&Map, Row<wchar_t>(English::Map)},
    {&MapTab, Row<wchar_t>(English::MapTab)},
    {&MarketCategoryAll, Row<wchar_t>(English::MarketCategoryAll)},
    {&MarketCategoryArmors, Row<wchar_t>(English::MarketCategoryArmors)},
    {&MarketCategoryAxes, Row<wchar_t>(English::MarketCategoryAxes)},
    {&MarketCategoryBoots, Row<wchar_t>(English::MarketCategoryBoots)},
    {&MarketCategoryBows, Row<wchar_t>(English::MarketCategoryBows)},
    {&MarketCategoryGloves, Row<wchar_t>(English::MarketCategoryGloves)},
    {&MarketCategoryHelms, Row<wchar_t>(English::MarketCategoryHelms)},
    {&MarketCategoryJewelry, Row<wchar_t>(English::MarketCategoryJewelry)},
    {&MarketCategoryMaces, Row<wchar_t>(English::MarketCategoryMaces)},
    {&MarketCategoryOthers, Row<wchar_t>(English::MarketCategoryOthers)},
    {&MarketCategoryPants, Row<wchar_t>(English::MarketCategoryPants)},
    {&MarketCategoryShields, Row<wchar_t>(English::MarketCategoryShields)},
    {&MarketCategorySpears, Row<wchar_t>(English::MarketCategorySpears)},
    {&MarketCategoryStaffs, Row<wchar_t>(English::MarketCategoryStaffs)},
    {&MarketCategorySwords, Row<wchar_t>(English::MarketCategorySwords)},
    {&MarketCategoryWeapons, Row<wchar_t>(English::MarketCategoryWeapons)},
    {&MarketCategoryWings, Row<wchar_t>(English::MarketCategoryWings)},
    {&MarketClassAny, Row<wchar_t>(English::MarketClassAny)},
    {&MarketClassDezeVidara, Row<wchar_t>(English::MarketClassDezeVidara)},
    {&MarketClassRovuZadar, Row<wchar_t>(English::MarketClassRovuZadar)},
    {&MarketClassRuveziElf, Row<wchar_t>(English::MarketClassRuveziElf)},
    {&MarketClassSummoner, Row<wchar_t>(English::MarketClassSummoner)},
    {&MarketClassVodizOzazezovu, Row<wchar_t>(English::MarketClassVodizOzazezovu)},
    {&MarketClassVudoDado, Row<wchar_t>(English::MarketClassVudoDado)},
    {&MarketClassZevaZuvazar, Row<wchar_t>(English::MarketClassZevaZuvazar)},
    {&MarketClassZizeRezoru, Row<wchar_t>(English::MarketClassZizeRezoru)},
    {&MarketCoinOCoin, Row<wchar_t>(English::MarketCoinOCoin)},
    {&MarketCoinOCoinP, Row<wchar_t>(English::MarketCoinOCoinP)},
    {&MarketCoinVerizaPoints, Row<wchar_t>(English::MarketCoinVerizaPoints)},
    {&MarketHistoryBought, Row<wchar_t>(English::MarketHistoryBought)},
    {&MarketHistoryCancelled, Row<wchar_t>(English::MarketHistoryCancelled)},
    {&MarketHistoryClaimed, Row<wchar_t>(English::MarketHistoryClaimed)},
    {&MarketHistoryExpired, Row<wchar_t>(English::MarketHistoryExpired)},
    {&MarketHistoryReturned, Row<wchar_t>(English::MarketHistoryReturned)},
    {&MarketHistorySold, Row<wchar_t>(English::MarketHistorySold)},
    {&MarketResultBought, Row<wchar_t>(English::MarketResultBought)},
    {&MarketResultBusy, Row<wchar_t>(English::MarketResultBusy)},
    {&MarketResultCancelled, Row<wchar_t>(English::MarketResultCancelled)},
    {&MarketResultClaimed, Row<wchar_t>(English::MarketResultClaimed)},
    {&MarketResultCreated, Row<wchar_t>(English::MarketResultCreated)},
    {&MarketResultDisabled, Row<wchar_t>(English::MarketResultDisabled)},
    {&MarketResultInsufficientFunds, Row<wchar_t>(English::MarketResultInsufficientFunds)},
    {&MarketResultInternalError, Row<wchar_t>(English::MarketResultInternalError)},
    {&MarketResultInvalidPrice, Row<wchar_t>(English::MarketResultInvalidPrice)},
    {&MarketResultInventoryFull, Row<wchar_t>(English::MarketResultInventoryFull)},
    {&MarketResultItemNotAllowed, Row<wchar_t>(English::MarketResultItemNotAllowed)},
    {&MarketResultItemNotFound, Row<wchar_t>(English::MarketResultItemNotFound)},
    {&MarketResultNotAvailable, Row<wchar_t>(English::MarketResultNotAvailable)},
    {&MarketResultNotOwner, Row<wchar_t>(English::MarketResultNotOwner)},
    {&MarketResultOwnListing, Row<wchar_t>(English::MarketResultOwnListing)},
    {&MarketResultPlayerBusy, Row<wchar_t>(English::MarketResultPlayerBusy)},
    {&MarketResultPriceChanged, Row<wchar_t>(English::MarketResultPriceChanged)},
    {&MarketResultTooManyListings, Row<wchar_t>(English::MarketResultTooManyListings)},
    {&MarketResultZudNotAllowed, Row<wchar_t>(English::MarketResultZudNotAllowed)},
    {&MarketSortEndingSoon, Row<wchar_t>(English::MarketSortEndingSoon)},
    {&MarketSortLevel, Row<wchar_t>(English::MarketSortLevel)},
    {&MarketSortName, Row<wchar_t>(English::MarketSortName)},
    {&MarketSortNewest, Row<wchar_t>(English::MarketSortNewest)},
    {&MarketSortPriceHigh, Row<wchar_t>(English::MarketSortPriceHigh)},
    {&MarketSortPriceLow, Row<wchar_t>(English::MarketSortPriceLow)},
    {&MarketStateActive, Row<wchar_t>(English::MarketStateActive)},
    {&MarketStateCancelled, Row<wchar_t>(English::MarketStateCancelled)},
    {&MarketStateClaimable, Row<wchar_t>(English::MarketStateClaimable)},
    {&MarketStateExpired, Row<wchar_t>(English::MarketStateExpired)},
    {&MarketStateReturned, Row<wchar_t>(English::MarketStateReturned)},
    {&MarketStateSold, Row<wchar_t>(English::MarketStateSold)},
    {&MarketTimeEnded, Row<wchar_t>(English::MarketTimeEnded)},
    {&MarketUnknownCurrency, Row<wchar_t>(English::MarketUnknownCurrency)},
    {&MarketUnknownItem, Row<wchar_t>(English::MarketUnknownItem)},
    {&Master, Row<wchar_t>(English::Master)},
    {&MasterLevel, Row<wchar_t>(English::MasterLevel)},
    {&MasterLevelD, Row<wchar_t>(English::MasterLevelD)},
    {&MasterLevelPointRequirementD, Row<wchar_t>(English::MasterLevelPointRequirementD)},
    {&MasterSkillTreeA, Row<wchar_t>(English::MasterSkillTreeA)},
    {&MaterialUsedForCombiningWillDisappear, Row<wchar_t>(English::MaterialUsedForCombiningWillDisappear)},
    {&Max, Row<wchar_t>(English::Max)},
    {&MaxAGDIncreased, Row<wchar_t>(English::MaxAGDIncreased)},
    {&MaxAGIncreasedByD, Row<wchar_t>(English::MaxAGIncreasedByD)},
    {&MaxManaIncreasedByD, Row<wchar_t>(English::MaxManaIncreasedByD)},
    {&Maximum15000000Zud, Row<wchar_t>(English::Maximum15000000Zud)},
    {&MaximumNoOfGuildAllianceIs7, Row<wchar_t>(English::MaximumNoOfGuildAllianceIs7)},
    {&MaximumTaxRates3, Row<wchar_t>(English::MaximumTaxRates3)},
    {&MayPassThroughTheZivudezevizoGate, Row<wchar_t>(English::MayPassThroughTheZivudezevizoGate)},
    {&MeleeDamageD, Row<wchar_t>(English::MeleeDamageD)},
    {&Members, Row<wchar_t>(English::Members)},
    {&MenuU, Row<wchar_t>(English::MenuU)},
    {&Merchant, Row<wchar_t>(English::Merchant)},
    {&MessageToTheRecipient, Row<wchar_t>(English::MessageToTheRecipient)},
    {&MessengerOfArchangel, Row<wchar_t>(English::MessengerOfArchangel)},
    {&MinLevel, Row<wchar_t>(English::MinLevel)},
    {&Minute, Row<wchar_t>(English::Minute)},
    {&MirrorOfDimensions, Row<wchar_t>(English::MirrorOfDimensions)},
    {&MobileCommandStopDuel, Row<wchar_t>(English::MobileCommandStopDuel)},
    {&MobileInventoryDrop, Row<wchar_t>(English::MobileInventoryDrop)},
    {&MobileMixAgainHint, Row<wchar_t>(English::MobileMixAgainHint)},
    {&MobileMixAutoFill, Row<wchar_t>(English::MobileMixAutoFill)},
    {&MobileMixAutoFillCount, Row<wchar_t>(English::MobileMixAutoFillCount)},
    {&MobileMixAutoFillOne, Row<wchar_t>(English::MobileMixAutoFillOne)},
    {&MobileMixAutoFilling, Row<wchar_t>(English::MobileMixAutoFilling)},
    {&MobileMixBagCaption, Row<wchar_t>(English::MobileMixBagCaption)},
    {&MobileMixBagItemHint, Row<wchar_t>(English::MobileMixBagItemHint)},
    {&MobileMixBoxCaption, Row<wchar_t>(English::MobileMixBoxCaption)},
    {&MobileMixBoxItemHint, Row<wchar_t>(English::MobileMixBoxItemHint)},
    {&MobileMixBtnAddItems, Row<wchar_t>(English::MobileMixBtnAddItems)},
    {&MobileMixBtnBlocked, Row<wchar_t>(English::MobileMixBtnBlocked)},
    {&MobileMixBtnDone, Row<wchar_t>(English::MobileMixBtnDone)},
    {&MobileMixBtnNoRecipe, Row<wchar_t>(English::MobileMixBtnNoRecipe)},
    {&MobileMixBtnWaiting, Row<wchar_t>(English::MobileMixBtnWaiting)},
    {&MobileMixCombine, Row<wchar_t>(English::MobileMixCombine)},
    {&MobileMixEmpty, Row<wchar_t>(English::MobileMixEmpty)},
    {&MobileMixEndedTitle, Row<wchar_t>(English::MobileMixEndedTitle)},
    {&MobileMixFailureTitle, Row<wchar_t>(English::MobileMixFailureTitle)},
    {&MobileMixLost, Row<wchar_t>(English::MobileMixLost)},
    {&MobileMixNoRecipe, Row<wchar_t>(English::MobileMixNoRecipe)},
    {&MobileMixNothingLost, Row<wchar_t>(English::MobileMixNothingLost)},
    {&MobileMixObtained, Row<wchar_t>(English::MobileMixObtained)},
    {&MobileMixPutIn, Row<wchar_t>(English::MobileMixPutIn)},
    {&MobileMixSuccessTitle, Row<wchar_t>(English::MobileMixSuccessTitle)},
    {&MobileMixTakeOut, Row<wchar_t>(English::MobileMixTakeOut)},
    {&MobileMixTapHint, Row<wchar_t>(English::MobileMixTapHint)},
    {&MobileMixWaiting, Row<wchar_t>(English::MobileMixWaiting)},
    {&MobileMyShopEntry, Row<wchar_t>(English::MobileMyShopEntry)},
    {&MobilePartyKick, Row<wchar_t>(English::MobilePartyKick)},
    {&MobilePartyLeader, Row<wchar_t>(English::MobilePartyLeader)},
    {&MobilePartyLeave, Row<wchar_t>(English::MobilePartyLeave)},
    {&MobileShopBagFull, Row<wchar_t>(English::MobileShopBagFull)},
    {&MobileShopBusy, Row<wchar_t>(English::MobileShopBusy)},
    {&MobileShopBuy, Row<wchar_t>(English::MobileShopBuy)},
    {&MobileShopBuyHint, Row<wchar_t>(English::MobileShopBuyHint)},
    {&MobileShopCannotSell, Row<wchar_t>(English::MobileShopCannotSell)},
    {&MobileShopConfirmBuy, Row<wchar_t>(English::MobileShopConfirmBuy)},
    {&MobileShopConfirmSell, Row<wchar_t>(English::MobileShopConfirmSell)},
    {&MobileShopNotEnoughZud, Row<wchar_t>(English::MobileShopNotEnoughZud)},
    {&MobileShopNothingToRepair, Row<wchar_t>(English::MobileShopNothingToRepair)},
    {&MobileShopRepair, Row<wchar_t>(English::MobileShopRepair)},
    {&MobileShopRepairAll, Row<wchar_t>(English::MobileShopRepairAll)},
    {&MobileShopSell, Row<wchar_t>(English::MobileShopSell)},
    {&MobileShopSellHint, Row<wchar_t>(English::MobileShopSellHint)},
    {&MobileShopTapHint, Row<wchar_t>(English::MobileShopTapHint)},
    {&MobileShopZudLimit, Row<wchar_t>(English::MobileShopZudLimit)},
    {&MobileTradeAlertHint, Row<wchar_t>(English::MobileTradeAlertHint)},
    {&MobileTradeBagItemHint, Row<wchar_t>(English::MobileTradeBagItemHint)},
    {&MobileTradeBusy, Row<wchar_t>(English::MobileTradeBusy)},
    {&MobileTradeMoveIn, Row<wchar_t>(English::MobileTradeMoveIn)},
    {&MobileTradeMoveOut, Row<wchar_t>(English::MobileTradeMoveOut)},
    {&MobileTradeMyItemHint, Row<wchar_t>(English::MobileTradeMyItemHint)},
    {&MobileTradeOfferFull, Row<wchar_t>(English::MobileTradeOfferFull)},
    {&MobileTradePartnerItemHint, Row<wchar_t>(English::MobileTradePartnerItemHint)},
    {&MobileTradeTapHint, Row<wchar_t>(English::MobileTradeTapHint)},
    {&MobileTradeWait, Row<wchar_t>(English::MobileTradeWait)},
    {&MobileVaultBagFull, Row<wchar_t>(English::MobileVaultBagFull)},
    {&MobileVaultBagItemHint, Row<wchar_t>(English::MobileVaultBagItemHint)},
    {&MobileVaultBusy, Row<wchar_t>(English::MobileVaultBusy)},
    {&MobileVaultFull, Row<wchar_t>(English::MobileVaultFull)},
    {&MobileVaultItemHint, Row<wchar_t>(English::MobileVaultItemHint)},
    {&MobileVaultLock, Row<wchar_t>(English::MobileVaultLock)},
    {&MobileVaultMoveIn, Row<wchar_t>(English::MobileVaultMoveIn)},
    {&MobileVaultMoveOut, Row<wchar_t>(English::MobileVaultMoveOut)},
    {&MobileVaultTapHint, Row<wchar_t>(English::MobileVaultTapHint)},
    {&MobilityDisabled, Row<wchar_t>(English::MobilityDisabled)},
    {&MomentAncientDrop, Row<wchar_t>(English::MomentAncientDrop)},
    {&MomentExcellentDrop, Row<wchar_t>(English::MomentExcellentDrop)},
    {&MomentLevelD, Row<wchar_t>(English::MomentLevelD)},
    {&MomentMasterLevelD, Row<wchar_t>(English::MomentMasterLevelD)},
    {&MomentMixFailure, Row<wchar_t>(English::MomentMixFailure)},
    {&MomentMixSuccess, Row<wchar_t>(English::MomentMixSuccess)},
    {&MomentReset, Row<wchar_t>(English::MomentReset)},
    {&MomentResetD, Row<wchar_t>(English::MomentResetD)},
    {&MonsterAttackingMe, Row<wchar_t>(English::MonsterAttackingMe)},
    {&MonsterBoss2182, Row<wchar_t>(English::MonsterBoss2182)},
    {&MonsterD, Row<wchar_t>(English::MonsterD)},
    {&MonsterDropListEmpty, Row<wchar_t>(English::MonsterDropListEmpty)},
    {&MonsterDropListExtraLoot, Row<wchar_t>(English::MonsterDropListExtraLoot)},
    {&MonsterDropListLoading, Row<wchar_t>(English::MonsterDropListLoading)},
    {&MonsterDropListTitle, Row<wchar_t>(English::MonsterDropListTitle)},
    {&MonsterDropListTitleNamed, Row<wchar_t>(English::MonsterDropListTitleNamed)},
    {&MonsterHealthBar, Row<wchar_t>(English::MonsterHealthBar)},
    {&MonsterKillCountD, Row<wchar_t>(English::MonsterKillCountD)},
    {&MonsterWithinHuntingRange, Row<wchar_t>(English::MonsterWithinHuntingRange)},
    {&MonstersPassedDD, Row<wchar_t>(English::MonstersPassedDD)},
    {&MoonstonePendantAuthenticationHasFailed, Row<wchar_t>(English::MoonstonePendantAuthenticationHasFailed)},
    {&MoreThan2Mobs, Row<wchar_t>(English::MoreThan2Mobs)},
    {&MoreThan2X4SpaceInInventoryIsNeeded, Row<wchar_t>(English::MoreThan2X4SpaceInInventoryIsNeeded)},
    {&MoreThan3Mobs, Row<wchar_t>(English::MoreThan3Mobs)},
    {&MoreThan4Mobs, Row<wchar_t>(English::MoreThan4Mobs)},
    {&MoreThan5Mobs, Row<wchar_t>(English::MoreThan5Mobs)},
    {&MouseWheelButtonChangeSkillTypesShiftMouseRightClickUse, Row<wchar_t>(English::MouseWheelButtonChangeSkillTypesShiftMouseRightClickUse)},
    {&Move, Row<wchar_t>(English::Move)},
    {&MoveCursorDownAdjustChatWindow, Row<wchar_t>(English::MoveCursorDownAdjustChatWindow)},
    {&MoveM, Row<wchar_t>(English::MoveM)},
    {&MsgMakeMessageAppearLonger, Row<wchar_t>(English::MsgMakeMessageAppearLonger)},
    {&MsgMessageToGuildMembers, Row<wchar_t>(English::MsgMessageToGuildMembers)},
    {&MsgMessageToPartyMembers, Row<wchar_t>(English::MsgMessageToPartyMembers)},
    {&MsgPostingToGuildMembers, Row<wchar_t>(English::MsgPostingToGuildMembers)},
    {&MusicVolume, Row<wchar_t>(English::MusicVolume)},
    {&MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud, Row<wchar_t>(English::MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud)},
    {&MustBeOverLevel10ToUseFruits, Row<wchar_t>(English::MustBeOverLevel10ToUseFruits)},
    {&MustBeOverLevel15ToCombineACloakOfInvisibility, Row<wchar_t>(English::MustBeOverLevel15ToCombineACloakOfInvisibility)},
    {&MyFriend, Row<wchar_t>(English::MyFriend)},
    {&MyInfo, Row<wchar_t>(English::MyInfo)},
    {&MyOCoinPS, Row<wchar_t>(English::MyOCoinPS)},
    {&MyOCoinS, Row<wchar_t>(English::MyOCoinS)},
    {&NAME, Row<wchar_t>(English::NAME)},
    {&NPCDD, Row<wchar_t>(English::NPCDD)},
    {&NPCDoesNotExist, Row<wchar_t>(English::NPCDoesNotExist)},
    {&NPCsInclude, Row<wchar_t>(English::NPCsInclude)},
    {&Name, Row<wchar_t>(English::Name)},
    {&NewMailHasArrived, Row<wchar_t>(English::NewMailHasArrived)},
    {&NewMessageHasArrived, Row<wchar_t>(English::NewMessageHasArrived)},
    {&NewPowerCanBeGrantedTo, Row<wchar_t>(English::NewPowerCanBeGrantedTo)},
    {&NewVersionOfGameIsRequired, Row<wchar_t>(English::NewVersionOfGameIsRequired)},
    {&Next, Row<wchar_t>(English::Next)},
    {&NextLevel, Row<wchar_t>(English::NextLevel)},
    {&No, Row<wchar_t>(English::No)},
    {&NoAffiliatedGuild, Row<wchar_t>(English::NoAffiliatedGuild)},
    {&NoAuthorization, Row<wchar_t>(English::NoAuthorization)},
    {&NoChargeInfo, Row<wchar_t>(English::NoChargeInfo)},
    {&NoDuelOn, Row<wchar_t>(English::NoDuelOn)},
    {&NoExtensionFunctionBeingUsed, Row<wchar_t>(English::NoExtensionFunctionBeingUsed)},
    {&NoHumanHasEverGoneThere, Row<wchar_t>(English::NoHumanHasEverGoneThere)},
    {&NoItem, Row<wchar_t>(English::NoItem)},
    {&NoItemApplication, Row<wchar_t>(English::NoItemApplication)},
    {&NoMoreCharactersCanBeCreated, Row<wchar_t>(English::NoMoreCharactersCanBeCreated)},
    {&NoOneHasEverEnteredTheRaduzIvovudYet, Row<wchar_t>(English::NoOneHasEverEnteredTheRaduzIvovudYet)},
    {&NoSpaceAllowedInGuildNames, Row<wchar_t>(English::NoSpaceAllowedInGuildNames)},
    {&NoSymbolsAllowedInGuildNames, Row<wchar_t>(English::NoSymbolsAllowedInGuildNames)},
    {&None, Row<wchar_t>(English::None)},
    {&NormalHitDD, Row<wchar_t>(English::NormalHitDD)},
    {&NotAGuildMaster, Row<wchar_t>(English::NotAGuildMaster)},
    {&NotAMasterOfGuildAlliance, Row<wchar_t>(English::NotAMasterOfGuildAlliance)},
    {&NotEnoughZudToCombineItems, Row<wchar_t>(English::NotEnoughZudToCombineItems)},
    {&NoticeForGuildMembersS, Row<wchar_t>(English::NoticeForGuildMembersS)},
    {&NumUseSkillHotKeys, Row<wchar_t>(English::NumUseSkillHotKeys)},
    {&NumberOfGuildMembersIsLacking, Row<wchar_t>(English::NumberOfGuildMembersIsLacking)},
    {&NumberOfRegisteredRena, Row<wchar_t>(English::NumberOfRegisteredRena)},
    {&NumberOfRenaYouHaveCollected, Row<wchar_t>(English::NumberOfRenaYouHaveCollected)},
    {&OK, Row<wchar_t>(English::OK)},
    {&Obtained, Row<wchar_t>(English::Obtained)},
    {&Obtaining, Row<wchar_t>(English::Obtaining)},
    {&Oct282003Nov30, Row<wchar_t>(English::Oct282003Nov30)},
    {&October28November112010, Row<wchar_t>(English::October28November112010)},
    {&OfDesiredGuildForGuildAlliance, Row<wchar_t>(English::OfDesiredGuildForGuildAlliance)},
    {&Off, Row<wchar_t>(English::Off)},
    {&OfficialSealRegistrationIsSuccessful, Row<wchar_t>(English::OfficialSealRegistrationIsSuccessful)},
    {&OfficialVAARHelper, Row<wchar_t>(English::OfficialVAARHelper)},
    {&OfficialVAARHelperSetting, Row<wchar_t>(English::OfficialVAARHelperSetting)},
    {&Offline1039, Row<wchar_t>(English::Offline1039)},
    {&OfflineLevelingDisconnected, Row<wchar_t>(English::OfflineLevelingDisconnected)},
    {&OnceYouDisbandTheGuild, Row<wchar_t>(English::OnceYouDisbandTheGuild)},
    {&OnlyAGuildMasterCanDisbandAGuild, Row<wchar_t>(English::OnlyAGuildMasterCanDisbandAGuild)},
    {&OnlyATicketItemCanBeCombined, Row<wchar_t>(English::OnlyATicketItemCanBeCombined)},
    {&OnlyAboveLevelDCanUse, Row<wchar_t>(English::OnlyAboveLevelDCanUse)},
    {&OnlyGuildMastersCanDeclareAGuildWar, Row<wchar_t>(English::OnlyGuildMastersCanDeclareAGuildWar)},
    {&OnlyLevelAbove350IsAllowedToMakeAContract, Row<wchar_t>(English::OnlyLevelAbove350IsAllowedToMakeAContract)},
    {&OnlyPlayersAge18AndOverArePermittedToConnectToThisServer, Row<wchar_t>(English::OnlyPlayersAge18AndOverArePermittedToConnectToThisServer)},
    {&OnlyTheGuildMembers, Row<wchar_t>(English::OnlyTheGuildMembers)},
    {&OnlyTheLordOfTheCastle, Row<wchar_t>(English::OnlyTheLordOfTheCastle)},
    {&OnlyThoseInPossessionOfAMirrorOfDimensions, Row<wchar_t>(English::OnlyThoseInPossessionOfAMirrorOfDimensions)},
    {&OnlyTrustYourBraveryAndStrength, Row<wchar_t>(English::OnlyTrustYourBraveryAndStrength)},
    {&OnlyVudodadoCanUseIt, Row<wchar_t>(English::OnlyVudodadoCanUseIt)},
    {&OnlyYourBraveryAndStrengthWillKeepYouAlive, Row<wchar_t>(English::OnlyYourBraveryAndStrengthWillKeepYouAlive)},
    {&Open, Row<wchar_t>(English::Open)},
    {&Open1107, Row<wchar_t>(English::Open1107)},
    {&OpenExpandedInventoryK, Row<wchar_t>(English::OpenExpandedInventoryK)},
    {&OpenItToNonMembers, Row<wchar_t>(English::OpenItToNonMembers)},
    {&OpenOnlyForLevelDOrHigher, Row<wchar_t>(English::OpenOnlyForLevelDOrHigher)},
    {&OpenPersonalStoreS, Row<wchar_t>(English::OpenPersonalStoreS)},
    {&Operation, Row<wchar_t>(English::Operation)},
    {&OperationChaosCardCombination, Row<wchar_t>(English::OperationChaosCardCombination)},
    {&OperationCherryBlossomAssembly, Row<wchar_t>(English::OperationCherryBlossomAssembly)},
    {&OperationRefining, Row<wchar_t>(English::OperationRefining)},
    {&OperationRegistration, Row<wchar_t>(English::OperationRegistration)},
    {&OperationRestoring, Row<wchar_t>(English::OperationRestoring)},
    {&Option, Row<wchar_t>(English::Option)},
    {&Option385, Row<wchar_t>(English::Option385)},
    {&OrDestroyTheSeedSphereAccordingly, Row<wchar_t>(English::OrDestroyTheSeedSphereAccordingly)},
    {&OriginalPosition, Row<wchar_t>(English::OriginalPosition)},
    {&OriginalTextures, Row<wchar_t>(English::OriginalTextures)},
    {&OtherSettings, Row<wchar_t>(English::OtherSettings)},
    {&OtherSiegeTeamIsRunningTheCrownSwitch, Row<wchar_t>(English::OtherSiegeTeamIsRunningTheCrownSwitch)},
    {&OutlawWarning, Row<wchar_t>(English::OutlawWarning)},
    {&OverMonsters, Row<wchar_t>(English::OverMonsters)},
    {&OvercomeD, Row<wchar_t>(English::OvercomeD)},
    {&PPartyWindow, Row<wchar_t>(English::PPartyWindow)},
    {&PVPCounterattack, Row<wchar_t>(English::PVPCounterattack)},
    {&PageUPPageDNScrollMessage, Row<wchar_t>(English::PageUPPageDNScrollMessage)},
    {&Parrying10Increased, Row<wchar_t>(English::Parrying10Increased)},
    {&PartiesAreNotActivatedWithinABattleZone, Row<wchar_t>(English::PartiesAreNotActivatedWithinABattleZone)},
    {&Party, Row<wchar_t>(English::Party)},
    {&PartyChat, Row<wchar_t>(English::PartyChat)},
    {&PartyFinderAskCodeText, Row<wchar_t>(English::PartyFinderAskCodeText)},
    {&PartyFinderAskCodeTitle, Row<wchar_t>(English::PartyFinderAskCodeTitle)},
    {&PartyFinderCancel, Row<wchar_t>(English::PartyFinderCancel)},
    {&PartyFinderCodeLabel, Row<wchar_t>(English::PartyFinderCodeLabel)},
    {&PartyFinderCreateButton, Row<wchar_t>(English::PartyFinderCreateButton)},
    {&PartyFinderCreateNote, Row<wchar_t>(English::PartyFinderCreateNote)},
    {&PartyFinderCreateTab, Row<wchar_t>(English::PartyFinderCreateTab)},
    {&PartyFinderEmpty, Row<wchar_t>(English::PartyFinderEmpty)},
    {&PartyFinderHeadMaster, Row<wchar_t>(English::PartyFinderHeadMaster)},
    {&PartyFinderHeadMembers, Row<wchar_t>(English::PartyFinderHeadMembers)},
    {&PartyFinderHeadName, Row<wchar_t>(English::PartyFinderHeadName)},
    {&PartyFinderJoinButton, Row<wchar_t>(English::PartyFinderJoinButton)},
    {&PartyFinderJoinTab, Row<wchar_t>(English::PartyFinderJoinTab)},
    {&PartyFinderLoading, Row<wchar_t>(English::PartyFinderLoading)},
    {&PartyFinderNameLabel, Row<wchar_t>(English::PartyFinderNameLabel)},
    {&PartyFinderRefresh, Row<wchar_t>(English::PartyFinderRefresh)},
    {&PartyFinderTitle, Row<wchar_t>(English::PartyFinderTitle)},
    {&PartyFinderWaiting, Row<wchar_t>(English::PartyFinderWaiting)},
    {&PartyIsFull, Row<wchar_t>(English::PartyIsFull)},
    {&PartyP, Row<wchar_t>(English::PartyP)},
    {&PartyPointingPlayerFormAParty, Row<wchar_t>(English::PartyPointingPlayerFormAParty)},
    {&Password, Row<wchar_t>(English::Password, nullptr, L"Contrase\u00f1a")},
    {&PasswordIsIncorrect, Row<wchar_t>(English::PasswordIsIncorrect)},
    {&PayEntranceFeeToEnter, Row<wchar_t>(English::PayEntranceFeeToEnter)},
    {&PeaceD, Row<wchar_t>(English::PeaceD)},
    {&Pet, Row<wchar_t>(English::Pet)},
    {&PhoenixShotManaD, Row<wchar_t>(English::PhoenixShotManaD)},
    {&PhoneCharacterCreateNew, Row<wchar_t>(English::PhoneCharacterCreateNew)},
    {&PhoneChatCooldown, Row<wchar_t>(English::PhoneChatCooldown)},
    {&PhoneChatDude, Row<wchar_t>(English::PhoneChatDude)},
    {&PhoneChatGuild, Row<wchar_t>(English::PhoneChatGuild)},
    {&PhoneChatLinkItem, Row<wchar_t>(English::PhoneChatLinkItem)},
    {&PhoneChatNeedsTarget, Row<wchar_t>(English::PhoneChatNeedsTarget)},
    {&PhoneChatNormal, Row<wchar_t>(English::PhoneChatNormal)},
    {&PhoneChatParty, Row<wchar_t>(English::PhoneChatParty)},
    {&PhoneChatWhisper, Row<wchar_t>(English::PhoneChatWhisper)},
    {&PhoneHelperActivation, Row<wchar_t>(English::PhoneHelperActivation)},
    {&PhoneHelperAlways, Row<wchar_t>(English::PhoneHelperAlways)},
    {&PhoneHelperBuff1, Row<wchar_t>(English::PhoneHelperBuff1)},
    {&PhoneHelperBuff2, Row<wchar_t>(English::PhoneHelperBuff2)},
    {&PhoneHelperBuff3, Row<wchar_t>(English::PhoneHelperBuff3)},
    {&PhoneHelperBuffs, Row<wchar_t>(English::PhoneHelperBuffs)},
    {&PhoneHelperClear, Row<wchar_t>(English::PhoneHelperClear)},
    {&PhoneHelperDrainHp, Row<wchar_t>(English::PhoneHelperDrainHp)},
    {&PhoneHelperHealHp, Row<wchar_t>(English::PhoneHelperHealHp)},
    {&PhoneHelperHealing, Row<wchar_t>(English::PhoneHelperHealing)},
    {&PhoneHelperInterval, Row<wchar_t>(English::PhoneHelperInterval)},
    {&PhoneHelperItemDuplicate, Row<wchar_t>(English::PhoneHelperItemDuplicate)},
    {&PhoneHelperItemEmpty, Row<wchar_t>(English::PhoneHelperItemEmpty)},
    {&PhoneHelperItemTooLong, Row<wchar_t>(English::PhoneHelperItemTooLong)},
    {&PhoneHelperItemTooMany, Row<wchar_t>(English::PhoneHelperItemTooMany)},
    {&PhoneHelperMoreThanMobs, Row<wchar_t>(English::PhoneHelperMoreThanMobs)},
    {&PhoneHelperNoSkill, Row<wchar_t>(English::PhoneHelperNoSkill)},
    {&PhoneHelperPotionHp, Row<wchar_t>(English::PhoneHelperPotionHp)},
    {&PhoneHelperRavenMode, Row<wchar_t>(English::PhoneHelperRavenMode)},
    {&PhoneHelperSafeZone, Row<wchar_t>(English::PhoneHelperSafeZone)},
    {&PhoneHelperSaveChanges, Row<wchar_t>(English::PhoneHelperSaveChanges)},
    {&PhoneHelperSaved, Row<wchar_t>(English::PhoneHelperSaved)},
    {&PhoneInventoryUnequip, Row<wchar_t>(English::PhoneInventoryUnequip)},
    {&PhoneMenuFriends, Row<wchar_t>(English::PhoneMenuFriends)},
    {&PhoneMenuOptions, Row<wchar_t>(English::PhoneMenuOptions)},
    {&PhoneMenuQuests, Row<wchar_t>(English::PhoneMenuQuests)},
    {&PhoneMenuShop, Row<wchar_t>(English::PhoneMenuShop)},
    {&PhoneMenuSkills, Row<wchar_t>(English::PhoneMenuSkills)},
    {&PhoneMenuSystem, Row<wchar_t>(English::PhoneMenuSystem)},
    {&PhoneMenuTitle, Row<wchar_t>(English::PhoneMenuTitle)},
    {&PhoneMoveAll, Row<wchar_t>(English::PhoneMoveAll)},
    {&PhoneMoveAvailable, Row<wchar_t>(English::PhoneMoveAvailable)},
    {&PhoneMoveBand1, Row<wchar_t>(English::PhoneMoveBand1)},
    {&PhoneMoveBand2, Row<wchar_t>(English::PhoneMoveBand2)},
    {&PhoneMoveBand3, Row<wchar_t>(English::PhoneMoveBand3)},
    {&PhoneMoveBand4, Row<wchar_t>(English::PhoneMoveBand4)},
    {&PhoneMoveEmpty, Row<wchar_t>(English::PhoneMoveEmpty)},
    {&PhoneMoveLevelD, Row<wchar_t>(English::PhoneMoveLevelD)},
    {&PhoneMoveTitle, Row<wchar_t>(English::PhoneMoveTitle)},
    {&PhoneOptionsFrameRate, Row<wchar_t>(English::PhoneOptionsFrameRate)},
    {&PhoneOptionsGame, Row<wchar_t>(English::PhoneOptionsGame)},
    {&PhoneOptionsGraphics, Row<wchar_t>(English::PhoneOptionsGraphics)},
    {&PhoneOptionsQuality, Row<wchar_t>(English::PhoneOptionsQuality)},
    {&PhoneOptionsWorldResolution, Row<wchar_t>(English::PhoneOptionsWorldResolution)},
    {&PhoneQuestTabChain, Row<wchar_t>(English::PhoneQuestTabChain)},
    {&PhoneQuestTabClassic, Row<wchar_t>(English::PhoneQuestTabClassic)},
    {&PhoneShopBalanceLine, Row<wchar_t>(English::PhoneShopBalanceLine)},
    {&PhoneShopBusy, Row<wchar_t>(English::PhoneShopBusy)},
    {&PhoneShopBuyCash, Row<wchar_t>(English::PhoneShopBuyCash)},
    {&PhoneShopCash, Row<wchar_t>(English::PhoneShopCash)},
    {&PhoneShopCategoryBoosts, Row<wchar_t>(English::PhoneShopCategoryBoosts)},
    {&PhoneShopCategoryCharms, Row<wchar_t>(English::PhoneShopCategoryCharms)},
    {&PhoneShopCategoryEventTickets, Row<wchar_t>(English::PhoneShopCategoryEventTickets)},
    {&PhoneShopCategoryExtraSpace, Row<wchar_t>(English::PhoneShopCategoryExtraSpace)},
    {&PhoneShopCategoryPets, Row<wchar_t>(English::PhoneShopCategoryPets)},
    {&PhoneShopCategoryRings, Row<wchar_t>(English::PhoneShopCategoryRings)},
    {&PhoneShopCategoryScrolls, Row<wchar_t>(English::PhoneShopCategoryScrolls)},
    {&PhoneShopCategorySkills, Row<wchar_t>(English::PhoneShopCategorySkills)},
    {&PhoneShopCategoryWings, Row<wchar_t>(English::PhoneShopCategoryWings)},
    {&PhoneShopConfirmBuy, Row<wchar_t>(English::PhoneShopConfirmBuy)},
    {&PhoneShopConfirmUse, Row<wchar_t>(English::PhoneShopConfirmUse)},
    {&PhoneShopDuration1Day, Row<wchar_t>(English::PhoneShopDuration1Day)},
    {&PhoneShopDurationDays, Row<wchar_t>(English::PhoneShopDurationDays)},
    {&PhoneShopEmptyCategory, Row<wchar_t>(English::PhoneShopEmptyCategory)},
    {&PhoneShopEmptyGifts, Row<wchar_t>(English::PhoneShopEmptyGifts)},
    {&PhoneShopEmptyStorage, Row<wchar_t>(English::PhoneShopEmptyStorage)},
    {&PhoneShopFromPrice, Row<wchar_t>(English::PhoneShopFromPrice)},
    {&PhoneShopGame, Row<wchar_t>(English::PhoneShopGame)},
    {&PhoneShopNoAnswer, Row<wchar_t>(English::PhoneShopNoAnswer)},
    {&PhoneShopNotEnough, Row<wchar_t>(English::PhoneShopNotEnough)},
    {&PhoneShopOption, Row<wchar_t>(English::PhoneShopOption)},
    {&PhoneShopPage, Row<wchar_t>(English::PhoneShopPage)},
    {&PhoneShopPickItem, Row<wchar_t>(English::PhoneShopPickItem)},
    {&PhoneShopPriceLine, Row<wchar_t>(English::PhoneShopPriceLine)},
    {&PhoneShopStorageHint, Row<wchar_t>(English::PhoneShopStorageHint)},
    {&PhoneShopTitle, Row<wchar_t>(English::PhoneShopTitle)},
    {&PickAllNearItems, Row<wchar_t>(English::PickAllNearItems)},
    {&PickSelectedItems, Row<wchar_t>(English::PickSelectedItems)},
    {&PlaceATicketItem, Row<wchar_t>(English::PlaceATicketItem)},
    {&PlasmaStormSkillManaD, Row<wchar_t>(English::PlasmaStormSkillManaD)},
    {&PlayerPanelClose, Row<wchar_t>(English::PlayerPanelClose)},
    {&PlayerPanelEventsNote, Row<wchar_t>(English::PlayerPanelEventsNote)},
    {&PlayerPanelEventsTitle, Row<wchar_t>(English::PlayerPanelEventsTitle)},
    {&PlayerPanelHeroLine, Row<wchar_t>(English::PlayerPanelHeroLine)},
    {&PlayerPanelHeroLineOne, Row<wchar_t>(English::PlayerPanelHeroLineOne)},
    {&PlayerPanelNew, Row<wchar_t>(English::PlayerPanelNew)},
    {&PlayersKillCountD, Row<wchar_t>(English::PlayersKillCountD)},
    {&PleaseCheckOnWebSite, Row<wchar_t>(English::PleaseCheckOnWebSite)},
    {&PleaseCheckTheWebPageForTheEventDetails, Row<wchar_t>(English::PleaseCheckTheWebPageForTheEventDetails)},
    {&PleaseDownloadTheNewVersion, Row<wchar_t>(English::PleaseDownloadTheNewVersion)},
    {&PleaseDrawYourGuildEmblem, Row<wchar_t>(English::PleaseDrawYourGuildEmblem)},
    {&PleaseEnterYourWebAccountPassword, Row<wchar_t>(English::PleaseEnterYourWebAccountPassword)},
    {&PleaseGoBack, Row<wchar_t>(English::PleaseGoBack)},
    {&PleaseMakeSureToDifferentiate, Row<wchar_t>(English::PleaseMakeSureToDifferentiate)},
    {&PleasePurchaseGoldChannelTicketToEnter, Row<wchar_t>(English::PleasePurchaseGoldChannelTicketToEnter)},
    {&PleaseTryAgainInAWhile, Row<wchar_t>(English::PleaseTryAgainInAWhile)},
    {&PleaseUploadTheAssemblyItems, Row<wchar_t>(English::PleaseUploadTheAssemblyItems)},
    {&PleaseWait, Row<wchar_t>(English::PleaseWait)},
    {&Point, Row<wchar_t>(English::Point)},
    {&PointD, Row<wchar_t>(English::PointD)},
    {&PointNoMoreDates, Row<wchar_t>(English::PointNoMoreDates)},
    {&PointNoMorePointsLeft, Row<wchar_t>(English::PointNoMorePointsLeft)},
    {&PollutionSkillManaD, Row<wchar_t>(English::PollutionSkillManaD)},
    {&Position, Row<wchar_t>(English::Position)},
    {&Potion, Row<wchar_t>(English::Potion)},
    {&PowerSlashSkillManaD, Row<wchar_t>(English::PowerSlashSkillManaD)},
    {&PreCon, Row<wchar_t>(English::PreCon)},
    {&PreferenceOfPartyHeal, Row<wchar_t>(English::PreferenceOfPartyHeal)},
    {&Previous, Row<wchar_t>(English::Previous)},
    {&Price3464, Row<wchar_t>(English::Price3464)},
    {&PriceS, Row<wchar_t>(English::PriceS)},
    {&PrintScreenSaveScreenshots, Row<wchar_t>(English::PrintScreenSaveScreenshots)},
    {&ProceedWithQuest, Row<wchar_t>(English::ProceedWithQuest)},
    {&ProtectionD, Row<wchar_t>(English::ProtectionD)},
    {&PurchaseAndRepair, Row<wchar_t>(English::PurchaseAndRepair)},
    {&PurchaseConfirmation, Row<wchar_t>(English::PurchaseConfirmation)},
    {&PurchasingCostIsInsufficient, Row<wchar_t>(English::PurchasingCostIsInsufficient)},
    {&PurchasingPriceSS, Row<wchar_t>(English::PurchasingPriceSS)},
    {&QUseHealingPotion, Row<wchar_t>(English::QUseHealingPotion)},
    {&Quality, Row<wchar_t>(English::Quality)},
    {&Quantity, Row<wchar_t>(English::Quantity)},
    {&QuantityS, Row<wchar_t>(English::QuantityS)},
    {&Quest, Row<wchar_t>(English::Quest)},
    {&QuestChainAllDone, Row<wchar_t>(English::QuestChainAllDone)},
    {&QuestChainClaim, Row<wchar_t>(English::QuestChainClaim)},
    {&QuestChainItemBankSD, Row<wchar_t>(English::QuestChainItemBankSD)},
    {&QuestChainItemSD, Row<wchar_t>(English::QuestChainItemSD)},
    {&QuestChainKillS, Row<wchar_t>(English::QuestChainKillS)},
    {&QuestChainQuestD, Row<wchar_t>(English::QuestChainQuestD)},
    {&QuestChainReward, Row<wchar_t>(English::QuestChainReward)},
    {&QuestChainTabLabel, Row<wchar_t>(English::QuestChainTabLabel)},
    {&QuestChainTitle, Row<wchar_t>(English::QuestChainTitle)},
    {&QuestChainZudS, Row<wchar_t>(English::QuestChainZudS)},
    {&QuestCompletedSuccessfully, Row<wchar_t>(English::QuestCompletedSuccessfully)},
    {&QuestFailedUnfortunately, Row<wchar_t>(English::QuestFailedUnfortunately)},
    {&QuestItemMissing, Row<wchar_t>(English::QuestItemMissing)},
    {&RRD, Row<wchar_t>(English::RRD)},
    {&RRD1565, Row<wchar_t>(English::RRD1565)},
    {&RaduzIvovud, Row<wchar_t>(English::RaduzIvovud)},
    {&RaduzIvovudIsFull, Row<wchar_t>(English::RaduzIvovudIsFull)},
    {&RaduzIvovudWillOpenInDMinutes, Row<wchar_t>(English::RaduzIvovudWillOpenInDMinutes)},
    {&RaidSkillManaD, Row<wchar_t>(English::RaidSkillManaD)},
    {&RandomAutomaticAttack, Row<wchar_t>(English::RandomAutomaticAttack)},
    {&Range, Row<wchar_t>(English::Range)},
    {&Rank, Row<wchar_t>(English::Rank)},
    {&ReInitializationHelper, Row<wchar_t>(English::ReInitializationHelper)},
    {&ReS, Row<wchar_t>(English::ReS)},
    {&Read, Row<wchar_t>(English::Read)},
    {&ReadLetterS, Row<wchar_t>(English::ReadLetterS)},
    {&ReceivedARegistrationRequest, Row<wchar_t>(English::ReceivedARegistrationRequest)},
    {&ReceivedAWithdrawalRequest, Row<wchar_t>(English::ReceivedAWithdrawalRequest)},
    {&ReceivedApprovalRequest, Row<wchar_t>(English::ReceivedApprovalRequest)},
    {&ReceivedCancellationRequest, Row<wchar_t>(English::ReceivedCancellationRequest)},
    {&RechargeOCoin, Row<wchar_t>(English::RechargeOCoin)},
    {&RecipientSCharacterName, Row<wchar_t>(English::RecipientSCharacterName)},
    {&Reconnect, Row<wchar_t>(English::Reconnect)},
    {&ReduceMotion, Row<wchar_t>(English::ReduceMotion)},
    {&Refine, Row<wchar_t>(English::Refine)},
    {&RefineGemstone, Row<wchar_t>(English::RefineGemstone)},
    {&RefineLuckyItem, Row<wchar_t>(English::RefineLuckyItem)},
    {&RefineryTower, Row<wchar_t>(English::RefineryTower)},
    {&ReflectDamage5, Row<wchar_t>(English::ReflectDamage5)},
    {&Refresh, Row<wchar_t>(English::Refresh)},
    {&RefuseChat, Row<wchar_t>(English::RefuseChat)},
    {&Register, Row<wchar_t>(English::Register)},
    {&Register255LuckyCoinsDuringTheEvent, Row<wchar_t>(English::Register255LuckyCoinsDuringTheEvent)},
    {&RegisterAccountEmail, Row<wchar_t>(English::RegisterAccountEmail)},
    {&RegisterAccountMessageAccountAlreadyCreated, Row<wchar_t>(English::RegisterAccountMessageAccountAlreadyCreated)},
    {&RegisterAccountMessageAttemptsSpent, Row<wchar_t>(English::RegisterAccountMessageAttemptsSpent)},
    {&RegisterAccountMessageConnectionLost, Row<wchar_t>(English::RegisterAccountMessageConnectionLost)},
    {&RegisterAccountMessageEmailEmpty, Row<wchar_t>(English::RegisterAccountMessageEmailEmpty)},
    {&RegisterAccountMessageEmailInvalidCharacters, Row<wchar_t>(English::RegisterAccountMessageEmailInvalidCharacters)},
    {&RegisterAccountMessageEmailNotAnAddress, Row<wchar_t>(English::RegisterAccountMessageEmailNotAnAddress)},
    {&RegisterAccountMessageEmailTooLong, Row<wchar_t>(English::RegisterAccountMessageEmailTooLong)},
    {&RegisterAccountMessageLoginEmpty, Row<wchar_t>(English::RegisterAccountMessageLoginEmpty)},
    {&RegisterAccountMessageLoginInvalidCharacters, Row<wchar_t>(English::RegisterAccountMessageLoginInvalidCharacters)},
    {&RegisterAccountMessageLoginNameTaken, Row<wchar_t>(English::RegisterAccountMessageLoginNameTaken)},
    {&RegisterAccountMessageLoginTooLong, Row<wchar_t>(English::RegisterAccountMessageLoginTooLong)},
    {&RegisterAccountMessageLoginTooShort, Row<wchar_t>(English::RegisterAccountMessageLoginTooShort)},
    {&RegisterAccountMessagePasswordEmpty, Row<wchar_t>(English::RegisterAccountMessagePasswordEmpty)},
    {&RegisterAccountMessagePasswordInvalidCharacters, Row<wchar_t>(English::RegisterAccountMessagePasswordInvalidCharacters)},
    {&RegisterAccountMessagePasswordTooLong, Row<wchar_t>(English::RegisterAccountMessagePasswordTooLong)},
    {&RegisterAccountMessagePasswordTooShort, Row<wchar_t>(English::RegisterAccountMessagePasswordTooShort)},
    {&RegisterAccountMessageRepeatPasswordDiffers, Row<wchar_t>(English::RegisterAccountMessageRepeatPasswordDiffers)},
    {&RegisterAccountMessageServerRejectedEmail, Row<wchar_t>(English::RegisterAccountMessageServerRejectedEmail)},
    {&RegisterAccountMessageServerRejectedLoginName, Row<wchar_t>(English::RegisterAccountMessageServerRejectedLoginName)},
    {&RegisterAccountMessageServerRejectedPassword, Row<wchar_t>(English::RegisterAccountMessageServerRejectedPassword)},
    {&RegisterAccountMessageSuccess, Row<wchar_t>(English::RegisterAccountMessageSuccess)},
    {&RegisterAccountMessageTimedOut, Row<wchar_t>(English::RegisterAccountMessageTimedOut)},
    {&RegisterAccountMessageTooManyAttempts, Row<wchar_t>(English::RegisterAccountMessageTooManyAttempts)},
    {&RegisterAccountMessageTooManyRegistrations, Row<wchar_t>(English::RegisterAccountMessageTooManyRegistrations)},
    {&RegisterAccountMessageUnavailable, Row<wchar_t>(English::RegisterAccountMessageUnavailable)},
    {&RegisterAccountMessageUnknownFailure, Row<wchar_t>(English::RegisterAccountMessageUnknownFailure)},
    {&RegisterAccountOpen, Row<wchar_t>(English::RegisterAccountOpen)},
    {&RegisterAccountRepeatPassword, Row<wchar_t>(English::RegisterAccountRepeatPassword)},
    {&RegisterAccountSending, Row<wchar_t>(English::RegisterAccountSending)},
    {&RegisterAccountSubmit, Row<wchar_t>(English::RegisterAccountSubmit)},
    {&RegisterAccountTitle, Row<wchar_t>(English::RegisterAccountTitle)},
    {&RegisterTheSignInGame, Row<wchar_t>(English::RegisterTheSignInGame)},
    {&RegisterYourLuckyCoinsOr, Row<wchar_t>(English::RegisterYourLuckyCoinsOr)},
    {&Registered, Row<wchar_t>(English::Registered)},
    {&RegisteringRena, Row<wchar_t>(English::RegisteringRena)},
    {&RegistrationOfSignHasFailed, Row<wchar_t>(English::RegistrationOfSignHasFailed)},
    {&RegistrationToOppositeAlliance, Row<wchar_t>(English::RegistrationToOppositeAlliance)},
    {&RegularChat, Row<wchar_t>(English::RegularChat)},
    {&RegularCombination, Row<wchar_t>(English::RegularCombination)},
    {&ReinforcedItemCanTBeDropped, Row<wchar_t>(English::ReinforcedItemCanTBeDropped)},
    {&ReinforcedItemCanTBeTraded, Row<wchar_t>(English::ReinforcedItemCanTBeTraded)},
    {&ReinforcementOptionError, Row<wchar_t>(English::ReinforcementOptionError)},
    {&Release, Row<wchar_t>(English::Release)},
    {&RelocateToTheCharacterThatCarriesTheSacredItem, Row<wchar_t>(English::RelocateToTheCharacterThatCarriesTheSacredItem)},
    {&RemainingHoursD0D, Row<wchar_t>(English::RemainingHoursD0D)},
    {&RemainingSecondsDD, Row<wchar_t>(English::RemainingSecondsDD)},
    {&RenderFullEffects, Row<wchar_t>(English::RenderFullEffects)},
    {&Repair, Row<wchar_t>(English::Repair)},
    {&RepairItem, Row<wchar_t>(English::RepairItem)},
    {&RepairL, Row<wchar_t>(English::RepairL)},
    {&RepairingCostS, Row<wchar_t>(English::RepairingCostS)},
    {&Reply, Row<wchar_t>(English::Reply)},
    {&ReportABug, Row<wchar_t>(English::ReportABug)},
    {&ReqLV, Row<wchar_t>(English::ReqLV)},
    {&RequestHasBeenCancelled, Row<wchar_t>(English::RequestHasBeenCancelled)},
    {&RequestHasFailed, Row<wchar_t>(English::RequestHasFailed)},
    {&RequiemManaD, Row<wchar_t>(English::RequiemManaD)},
    {&RequiredKillPoint, Row<wchar_t>(English::RequiredKillPoint)},
    {&RequiredZudForPotionSS, Row<wchar_t>(English::RequiredZudForPotionSS)},
    {&RequiredZudSS, Row<wchar_t>(English::RequiredZudSS)},
    {&Requirements3329, Row<wchar_t>(English::Requirements3329)},
    {&ReservedName, Row<wchar_t>(English::ReservedName)},
    {&ResetRewardsTitle, Row<wchar_t>(English::ResetRewardsTitle)},
    {&Resolution, Row<wchar_t>(English::Resolution)},
    {&Restore, Row<wchar_t>(English::Restore)},
    {&RestoreLifeDurability, Row<wchar_t>(English::RestoreLifeDurability)},
    {&ResurrectSpirit, Row<wchar_t>(English::ResurrectSpirit)},
    {&Resurrection, Row<wchar_t>(English::Resurrection)},
    {&ResurrectionFailed, Row<wchar_t>(English::ResurrectionFailed)},
    {&RetryingInSeconds, Row<wchar_t>(English::RetryingInSeconds)},
    {&ReturnAfter, Row<wchar_t>(English::ReturnAfter)},
    {&ReturnsTheEnemysAttackPowerInD, Row<wchar_t>(English::ReturnsTheEnemysAttackPowerInD)},
    {&Revuzuz, Row<wchar_t>(English::Revuzuz)},
    {&Revuzuz3, Row<wchar_t>(English::Revuzuz3)},
    {&Reward, Row<wchar_t>(English::Reward)},
    {&RewardedExpD, Row<wchar_t>(English::RewardedExpD)},
    {&RewardedZudD, Row<wchar_t>(English::RewardedZudD)},
    {&Ridid, Row<wchar_t>(English::Ridid)},
    {&RightClickDefault, Row<wchar_t>(English::RightClickDefault)},
    {&RightClickForPriceSetting, Row<wchar_t>(English::RightClickForPriceSetting)},
    {&RightClickOnMsgWhisperingID, Row<wchar_t>(English::RightClickOnMsgWhisperingID)},
    {&Rizavu, Row<wchar_t>(English::Rizavu)},
    {&Rovadi, Row<wchar_t>(English::Rovadi)},
    {&RovuDorazu, Row<wchar_t>(English::RovuDorazu)},
    {&RovuVedazo, Row<wchar_t>(English::RovuVedazo)},
    {&RovuZadar, Row<wchar_t>(English::RovuZadar)},
    {&Rudolf, Row<wchar_t>(English::Rudolf)},
    {&Rudov, Row<wchar_t>(English::Rudov)},
    {&RuzadoSummoner, Row<wchar_t>(English::RuzadoSummoner)},
    {&S, Row<wchar_t>(English::S)},
    {&SAllianceIsTryingToRegisterTheOfficialSealNow, Row<wchar_t>(English::SAllianceIsTryingToRegisterTheOfficialSealNow)},
    {&SAsAS, Row<wchar_t>(English::SAsAS)},
    {&SClosingInDSeconds, Row<wchar_t>(English::SClosingInDSeconds)},
    {&SDDD, Row<wchar_t>(English::SDDD)},
    {&SEventEndsInDSeconds, Row<wchar_t>(English::SEventEndsInDSeconds)},
    {&SEventShutsDownInDSeconds, Row<wchar_t>(English::SEventShutsDownInDSeconds)},
    {&SGuildChallengesYou, Row<wchar_t>(English::SGuildChallengesYou)},
    {&SGuildFromTheAlliance, Row<wchar_t>(English::SGuildFromTheAlliance)},
    {&SGuildHasRegisteredTheOfficialSealSuccessfully, Row<wchar_t>(English::SGuildHasRegisteredTheOfficialSealSuccessfully)},
    {&SHasFailed, Row<wchar_t>(English::SHasFailed)},
    {&SHasFailed2112, Row<wchar_t>(English::SHasFailed2112)},
    {&SInfiltrationInDSeconds, Row<wchar_t>(English::SInfiltrationInDSeconds)},
    {&SPenetrationInDSeconds, Row<wchar_t>(English::SPenetrationInDSeconds)},
    {&SSuccessRateD, Row<wchar_t>(English::SSuccessRateD)},
    {&STA, Row<wchar_t>(English::STA)},
    {&STEP1BattleBegins, Row<wchar_t>(English::STEP1BattleBegins)},
    {&STEP2StorageOfTheSacredItem, Row<wchar_t>(English::STEP2StorageOfTheSacredItem)},
    {&STEP3OfficialSkills, Row<wchar_t>(English::STEP3OfficialSkills)},
    {&STR, Row<wchar_t>(English::STR)},
    {&SWasSuccessful, Row<wchar_t>(English::SWasSuccessful)},
    {&SWhatIsYourCommand, Row<wchar_t>(English::SWhatIsYourCommand)},
    {&SYourBraveryIsProvenInRaduzIvovud, Row<wchar_t>(English::SYourBraveryIsProvenInRaduzIvovud)},
    {&SZudIsLackingToRecoverLife, Row<wchar_t>(English::SZudIsLackingToRecoverLife)},
    {&SZudIsRequiredToRecoverLife, Row<wchar_t>(English::SZudIsRequiredToRecoverLife)},
    {&SalvationD, Row<wchar_t>(English::SalvationD)},
    {&SantaClause, Row<wchar_t>(English::SantaClause)},
    {&SantaSVillage, Row<wchar_t>(English::SantaSVillage)},
    {&SaveSetting, Row<wchar_t>(English::SaveSetting)},
    {&SealDurationOneDay, Row<wchar_t>(English::SealDurationOneDay)},
    {&SealDurationUDays, Row<wchar_t>(English::SealDurationUDays)},
    {&Second, Row<wchar_t>(English::Second)},
    {&SeedExtraction, Row<wchar_t>(English::SeedExtraction)},
    {&SeedMaster, Row<wchar_t>(English::SeedMaster)},
    {&SeedResearcher, Row<wchar_t>(English::SeedResearcher)},
    {&SeedSphereApplication, Row<wchar_t>(English::SeedSphereApplication)},
    {&SeedSphereAssembly, Row<wchar_t>(English::SeedSphereAssembly)},
    {&SeedSphereDestruction, Row<wchar_t>(English::SeedSphereDestruction)},
    {&SelectAJewelToCombine, Row<wchar_t>(English::SelectAJewelToCombine)},
    {&SelectAJewelToDissolve, Row<wchar_t>(English::SelectAJewelToDissolve)},
    {&SelectAnColosseumYouDLikeToWatch, Row<wchar_t>(English::SelectAnColosseumYouDLikeToWatch)},
    {&SelectMethodOfCombination, Row<wchar_t>(English::SelectMethodOfCombination)},
    {&SelectServer, Row<wchar_t>(English::SelectServer)},
    {&SelectTheButtonAndPress, Row<wchar_t>(English::SelectTheButtonAndPress)},
    {&SelectTheLetterYouDLikeToDelete, Row<wchar_t>(English::SelectTheLetterYouDLikeToDelete)},
    {&SelectThePetToRecoverLife, Row<wchar_t>(English::SelectThePetToRecoverLife)},
    {&SellingPriceS, Row<wchar_t>(English::SellingPriceS)},
    {&SendGiftItems, Row<wchar_t>(English::SendGiftItems)},
    {&SendOCoin, Row<wchar_t>(English::SendOCoin)},
    {&SendScreenshotsWithTheReport, Row<wchar_t>(English::SendScreenshotsWithTheReport)},
    {&Sender, Row<wchar_t>(English::Sender)},
    {&SeniorNPC, Row<wchar_t>(English::SeniorNPC)},
    {&Server, Row<wchar_t>(English::Server)},
    {&Set, Row<wchar_t>(English::Set)},
    {&SetItem, Row<wchar_t>(English::SetItem)},
    {&SetOption, Row<wchar_t>(English::SetOption)},
    {&SetOptionsD, Row<wchar_t>(English::SetOptionsD)},
    {&Setting, Row<wchar_t>(English::Setting)},
    {&Shadows, Row<wchar_t>(English::Shadows)},
    {&SheetDamage, Row<wchar_t>(English::SheetDamage)},
    {&SheetDamageWithRate, Row<wchar_t>(English::SheetDamageWithRate)},
    {&SheetDefense, Row<wchar_t>(English::SheetDefense)},
    {&SheetDefenseBlocking, Row<wchar_t>(English::SheetDefenseBlocking)},
    {&SheetDefenseRate, Row<wchar_t>(English::SheetDefenseRate)},
    {&SheetDefenseRateBlocking, Row<wchar_t>(English::SheetDefenseRateBlocking)},
    {&SheetDefenseRatePvp, Row<wchar_t>(English::SheetDefenseRatePvp)},
    {&SheetDefenseRatePvpBonus, Row<wchar_t>(English::SheetDefenseRatePvpBonus)},
    {&SheetDoubleDamageChance, Row<wchar_t>(English::SheetDoubleDamageChance)},
    {&SheetEvolutionExtraFlat, Row<wchar_t>(English::SheetEvolutionExtraFlat)},
    {&SheetEvolutionExtraPercent, Row<wchar_t>(English::SheetEvolutionExtraPercent)},
    {&SheetEvolutionExtraRange, Row<wchar_t>(English::SheetEvolutionExtraRange)},
    {&SheetTotalDamage, Row<wchar_t>(English::SheetTotalDamage)},
    {&SheetWizardryDamage, Row<wchar_t>(English::SheetWizardryDamage)},
    {&SheetWizardryDamageWithBonus, Row<wchar_t>(English::SheetWizardryDamageWithBonus)},
    {&ShieldGageReducedOf50, Row<wchar_t>(English::ShieldGageReducedOf50)},
    {&ShieldOfTheCrownHasBeenActivated, Row<wchar_t>(English::ShieldOfTheCrownHasBeenActivated)},
    {&ShieldOfTheCrownHasBeenRemoved, Row<wchar_t>(English::ShieldOfTheCrownHasBeenRemoved)},
    {&ShiftCharacterLockupKey, Row<wchar_t>(English::ShiftCharacterLockupKey)},
    {&Shoot, Row<wchar_t>(English::Shoot)},
    {&Shop, Row<wchar_t>(English::Shop)},
    {&SinceBrunmarServer, Row<wchar_t>(English::SinceBrunmarServer)},
    {&SizeAdjustmentF4, Row<wchar_t>(English::SizeAdjustmentF4)},
    {&Skill, Row<wchar_t>(English::Skill)},
    {&SkillDamageD, Row<wchar_t>(English::SkillDamageD)},
    {&SlashingSkillManaD, Row<wchar_t>(English::SlashingSkillManaD)},
    {&SlideHelp, Row<wchar_t>(English::SlideHelp)},
    {&Snowman, Row<wchar_t>(English::Snowman)},
    {&SocketOption, Row<wchar_t>(English::SocketOption)},
    {&SocketOptionsD, Row<wchar_t>(English::SocketOptionsD)},
    {&SolidityD, Row<wchar_t>(English::SolidityD)},
    {&SomeoneRequestsYouToJoinTheirAParty, Row<wchar_t>(English::SomeoneRequestsYouToJoinTheirAParty)},
    {&SoundVolume, Row<wchar_t>(English::SoundVolume)},
    {&SpecialCommands, Row<wchar_t>(English::SpecialCommands)},
    {&SpiritOfCherryBlossoms, Row<wchar_t>(English::SpiritOfCherryBlossoms)},
    {&SquareNoDMasterLevel, Row<wchar_t>(English::SquareNoDMasterLevel)},
    {&Stamina, Row<wchar_t>(English::Stamina)},
    {&StartOfficialVAARHelper, Row<wchar_t>(English::StartOfficialVAARHelper)},
    {&StatAddApply, Row<wchar_t>(English::StatAddApply)},
    {&StatAddClose, Row<wchar_t>(English::StatAddClose)},
    {&StatAddFreePoints, Row<wchar_t>(English::StatAddFreePoints)},
    {&StatAddNote, Row<wchar_t>(English::StatAddNote)},
    {&StatAddRemaining, Row<wchar_t>(English::StatAddRemaining)},
    {&StatAddTitle, Row<wchar_t>(English::StatAddTitle)},
    {&StatAddTooltip, Row<wchar_t>(English::StatAddTooltip)},
    {&StatCreationFailedFromFruitCombination, Row<wchar_t>(English::StatCreationFailedFromFruitCombination)},
    {&StatPointsAdded, Row<wchar_t>(English::StatPointsAdded)},
    {&StatPointsRemoved, Row<wchar_t>(English::StatPointsRemoved)},
    {&StatReInitialization, Row<wchar_t>(English::StatReInitialization)},
    {&StopOfficialVAARHelper, Row<wchar_t>(English::StopOfficialVAARHelper)},
    {&Storage, Row<wchar_t>(English::Storage)},
    {&StorageFee, Row<wchar_t>(English::StorageFee)},
    {&Store1640, Row<wchar_t>(English::Store1640)},
    {&StoreIsNotOpenAtTheMoment, Row<wchar_t>(English::StoreIsNotOpenAtTheMoment)},
    {&StormD, Row<wchar_t>(English::StormD)},
    {&Strength, Row<wchar_t>(English::Strength)},
    {&StrongMentalityAndExcellentInsightCreates, Row<wchar_t>(English::StrongMentalityAndExcellentInsightCreates)},
    {&SubCon, Row<wchar_t>(English::SubCon)},
    {&SubscriptionTermIsOverOnYourIP, Row<wchar_t>(English::SubscriptionTermIsOverOnYourIP)},
    {&SubscriptionTimeIsOverOnYourIP, Row<wchar_t>(English::SubscriptionTimeIsOverOnYourIP)},
    {&Summoner, Row<wchar_t>(English::Summoner)},
    {&SurrenderingCastleSiegeHasFailed, Row<wchar_t>(English::SurrenderingCastleSiegeHasFailed)},
    {&SurrenderingCastleSiegeIsSuccessful, Row<wchar_t>(English::SurrenderingCastleSiegeIsSuccessful)},
    {&SurvivalArena, Row<wchar_t>(English::SurvivalArena)},
    {&SuspendHostilities, Row<wchar_t>(English::SuspendHostilities)},
    {&SwampOfRizeva, Row<wchar_t>(English::SwampOfRizeva)},
    {&SwitchArena, Row<wchar_t>(English::SwitchArena)},
    {&SwitchCharacter, Row<wchar_t>(English::SwitchCharacter)},
    {&SwitchConquestRankingTab, Row<wchar_t>(English::SwitchConquestRankingTab)},
    {&SwitchConquestTitle, Row<wchar_t>(English::SwitchConquestTitle)},
    {&SystemEsc, Row<wchar_t>(English::SystemEsc)},
    {&SystemMenu, Row<wchar_t>(English::SystemMenu)},
    {&SystemMessagePopUp, Row<wchar_t>(English::SystemMessagePopUp)},
    {&TabSwitchToTheIDWindow, Row<wchar_t>(English::TabSwitchToTheIDWindow)},
    {&Talking, Row<wchar_t>(English::Talking)},
    {&Tax, Row<wchar_t>(English::Tax)},
    {&TaxAdjustmentAvailable, Row<wchar_t>(English::TaxAdjustmentAvailable)},
    {&TaxBelongsToTheCastle, Row<wchar_t>(English::TaxBelongsToTheCastle)},
    {&TaxRateDChangedInRealTime, Row<wchar_t>(English::TaxRateDChangedInRealTime)},
    {&TendsToBeCrowded, Row<wchar_t>(English::TendsToBeCrowded)},
    {&Text2374, Row<wchar_t>(English::Text2374)},
    {&ThatGuildDoesNotExist, Row<wchar_t>(English::ThatGuildDoesNotExist)},
    {&TheAbsoluteWeapon, Row<wchar_t>(English::TheAbsoluteWeapon)},
    {&TheAdmissionAndScrollLevelsDoNotMatch, Row<wchar_t>(English::TheAdmissionAndScrollLevelsDoNotMatch)},
    {&TheAllianceMasterHasNotJoinedTheDude, Row<wchar_t>(English::TheAllianceMasterHasNotJoinedTheDude)},
    {&TheAlliesAreAdvancingOnWeAreNotFarFromTheVictoryChargeOn, Row<wchar_t>(English::TheAlliesAreAdvancingOnWeAreNotFarFromTheVictoryChargeOn)},
    {&TheAmountOfContributionNeededForPromotionToTheNextRankIsD, Row<wchar_t>(English::TheAmountOfContributionNeededForPromotionToTheNextRankIsD)},
    {&TheAppliedEquipmentsCannotBeReset, Row<wchar_t>(English::TheAppliedEquipmentsCannotBeReset)},
    {&TheCastleGateInFront, Row<wchar_t>(English::TheCastleGateInFront)},
    {&TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand, Row<wchar_t>(English::TheCharacterDyingTheServerDisconnectingOrUsingTheWarpCommand)},
    {&TheCharacterIsItemBlocked, Row<wchar_t>(English::TheCharacterIsItemBlocked)},
    {&TheChatServerIsNowUnavailable, Row<wchar_t>(English::TheChatServerIsNowUnavailable)},
    {&TheCommandWindowCannotBeActivatedInBattleZone, Row<wchar_t>(English::TheCommandWindowCannotBeActivatedInBattleZone)},
    {&TheConversationCannotContinue, Row<wchar_t>(English::TheConversationCannotContinue)},
    {&TheDDoveruduZavode, Row<wchar_t>(English::TheDDoveruduZavode)},
    {&TheDSquareDDLevel, Row<wchar_t>(English::TheDSquareDDLevel)},
    {&TheEvent, Row<wchar_t>(English::TheEvent)},
    {&TheFilesOfThisMapCouldNotBeDownloaded, Row<wchar_t>(English::TheFilesOfThisMapCouldNotBeDownloaded)},
    {&TheFriendSStatusWillBe, Row<wchar_t>(English::TheFriendSStatusWillBe)},
    {&TheGateOfRaduzIvovudIsClosingDownDSecondsRemaining, Row<wchar_t>(English::TheGateOfRaduzIvovudIsClosingDownDSecondsRemaining)},
    {&TheGateOfRaduzIvovudWillCloseDownInDSeconds, Row<wchar_t>(English::TheGateOfRaduzIvovudWillCloseDownInDSeconds)},
    {&TheGoalIsToAchieveAsManyPointsAsPossibleWithinTheGivenPeriod, Row<wchar_t>(English::TheGoalIsToAchieveAsManyPointsAsPossibleWithinTheGivenPeriod)},
    {&TheGuildHasBeenDissolved, Row<wchar_t>(English::TheGuildHasBeenDissolved)},
    {&TheGuildIsFull, Row<wchar_t>(English::TheGuildIsFull)},
    {&TheGuildMasterHasNotJoinedTheDude, Row<wchar_t>(English::TheGuildMasterHasNotJoinedTheDude)},
    {&TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild, Row<wchar_t>(English::TheGuildMasterIsTooBusyToApproveYourRequestToJoinTheGuild)},
    {&TheGuildMasterIsWithADifferentDude, Row<wchar_t>(English::TheGuildMasterIsWithADifferentDude)},
    {&TheGuildMasterYouWantToJoin, Row<wchar_t>(English::TheGuildMasterYouWantToJoin)},
    {&TheGuildNameAlreadyExists, Row<wchar_t>(English::TheGuildNameAlreadyExists)},
    {&TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull, Row<wchar_t>(English::TheLetterCanTBeSentBecauseTheReceiverSMailBoxIsFull)},
    {&TheLetterCouldNotBeSentPleaseTryAgain, Row<wchar_t>(English::TheLetterCouldNotBeSentPleaseTryAgain)},
    {&TheLevelOfTheCloakOfInvisibilityIsIncorrect, Row<wchar_t>(English::TheLevelOfTheCloakOfInvisibilityIsIncorrect)},
    {&TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD, Row<wchar_t>(English::TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD)},
    {&TheMousePleaseDraw, Row<wchar_t>(English::TheMousePleaseDraw)},
    {&TheOpposingGuildMasterIsNotInTheGame, Row<wchar_t>(English::TheOpposingGuildMasterIsNotInTheGame)},
    {&TheOtherCharacterHasClosedTheStore, Row<wchar_t>(English::TheOtherCharacterHasClosedTheStore)},
    {&TheOtherCharacterMustBeOverLevel6, Row<wchar_t>(English::TheOtherCharacterMustBeOverLevel6)},
    {&ThePasswordYouHaveEnteredIsIncorrect, Row<wchar_t>(English::ThePasswordYouHaveEnteredIsIncorrect)},
    {&ThePlayerCharacter, Row<wchar_t>(English::ThePlayerCharacter)},
    {&ThePlayerYouWouldLike, Row<wchar_t>(English::ThePlayerYouWouldLike)},
    {&TheSacredItemMayBeAchievedByClickingOnTheStoneStatue, Row<wchar_t>(English::TheSacredItemMayBeAchievedByClickingOnTheStoneStatue)},
    {&TheSameItemThatYouWantToTrade, Row<wchar_t>(English::TheSameItemThatYouWantToTrade)},
    {&TheServerIsFull, Row<wchar_t>(English::TheServerIsFull)},
    {&TheSpiritOfTheGuardHasBeenPurified, Row<wchar_t>(English::TheSpiritOfTheGuardHasBeenPurified)},
    {&TheStoneStatueAppearsRandomlyFromOneOfTheTwoLocations, Row<wchar_t>(English::TheStoneStatueAppearsRandomlyFromOneOfTheTwoLocations)},
    {&TheStoneStatueReappearsAfterTheStorageLookForTheStatue, Row<wchar_t>(English::TheStoneStatueReappearsAfterTheStorageLookForTheStatue)},
    {&TheTimeToEnterSHasPassed, Row<wchar_t>(English::TheTimeToEnterSHasPassed)},
    {&TheUserHasLeftTheGame, Row<wchar_t>(English::TheUserHasLeftTheGame)},
    {&TheUserIsAlreadyInAnotherParty, Row<wchar_t>(English::TheUserIsAlreadyInAnotherParty)},
    {&TheUserIsNotAGuildMaster, Row<wchar_t>(English::TheUserIsNotAGuildMaster)},
    {&ThereAre4TypesOfSkills, Row<wchar_t>(English::ThereAre4TypesOfSkills)},
    {&ThereAreNoActiveQuests, Row<wchar_t>(English::ThereAreNoActiveQuests)},
    {&ThereIsStillTimeRemainingInThisZone, Row<wchar_t>(English::ThereIsStillTimeRemainingInThisZone)},
    {&TheseItemsCannotBeStoredInTheInventory, Row<wchar_t>(English::TheseItemsCannotBeStoredInTheInventory)},
    {&TheseItemsCannotBeTraded, Row<wchar_t>(English::TheseItemsCannotBeTraded)},
    {&ThisAccountIsBlocked, Row<wchar_t>(English::ThisAccountIsBlocked)},
    {&ThisAccountIsItemBlocked, Row<wchar_t>(English::ThisAccountIsItemBlocked)},
    {&ThisDoesNotBelongToTheGuild, Row<wchar_t>(English::ThisDoesNotBelongToTheGuild)},
    {&ThisGuildHasNotParticipatedInCastleSiege, Row<wchar_t>(English::ThisGuildHasNotParticipatedInCastleSiege)},
    {&ThisGuildIsNotRegisteredInCastleSiege, Row<wchar_t>(English::ThisGuildIsNotRegisteredInCastleSiege)},
    {&ThisIsABlockedCharacter, Row<wchar_t>(English::ThisIsABlockedCharacter)},
    {&ThisIsMoreThanTheValueOfYourResettablePoints, Row<wchar_t>(English::ThisIsMoreThanTheValueOfYourResettablePoints)},
    {&ThisItemCannotBeDropped, Row<wchar_t>(English::ThisItemCannotBeDropped)},
    {&ThisItemCannotBeUsedAlongWithAnItemThatSAlreadyInUse, Row<wchar_t>(English::ThisItemCannotBeUsedAlongWithAnItemThatSAlreadyInUse)},
    {&ThisStatCannotBeDecreasedAnyMore, Row<wchar_t>(English::ThisStatCannotBeDecreasedAnyMore)},
    {&ThisStatCannotBeIncreasedAnyMore, Row<wchar_t>(English::ThisStatCannotBeIncreasedAnyMore)},
    {&Tie, Row<wchar_t>(English::Tie)},
    {&Tied, Row<wchar_t>(English::Tied)},
    {&TimeLeft, Row<wchar_t>(English::TimeLeft)},
    {&TimeSpaceOfCastingBuff, Row<wchar_t>(English::TimeSpaceOfCastingBuff)},
    {&Title1030, Row<wchar_t>(English::Title1030)},
    {&ToAGuildWar, Row<wchar_t>(English::ToAGuildWar)},
    {&ToBeAbleToJoin, Row<wchar_t>(English::ToBeAbleToJoin)},
    {&ToCreateAPartyWith, Row<wchar_t>(English::ToCreateAPartyWith)},
    {&ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved, Row<wchar_t>(English::ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved)},
    {&ToMakeTheAlliance, Row<wchar_t>(English::ToMakeTheAlliance)},
    {&ToOperateTheCastle, Row<wchar_t>(English::ToOperateTheCastle)},
    {&ToPurchaseSelectedCastleGate, Row<wchar_t>(English::ToPurchaseSelectedCastleGate)},
    {&ToPurchaseSelectedStatue, Row<wchar_t>(English::ToPurchaseSelectedStatue)},
    {&ToRepairSelectedCastleGate, Row<wchar_t>(English::ToRepairSelectedCastleGate)},
    {&ToRepairSelectedStatue, Row<wchar_t>(English::ToRepairSelectedStatue)},
    {&ToShoot, Row<wchar_t>(English::ToShoot)},
    {&Top, Row<wchar_t>(English::Top)},
    {&TotalD, Row<wchar_t>(English::TotalD)},
    {&TournamentResult, Row<wchar_t>(English::TournamentResult)},
    {&Trade, Row<wchar_t>(English::Trade)},
    {&TradePointingPlayerTrade, Row<wchar_t>(English::TradePointingPlayerTrade)},
    {&TradeRequestIsCanceled, Row<wchar_t>(English::TradeRequestIsCanceled)},
    {&Trainer, Row<wchar_t>(English::Trainer)},
    {&TranslateItemNames, Row<wchar_t>(English::TranslateItemNames)},
    {&TransparencyAdjustment, Row<wchar_t>(English::TransparencyAdjustment)},
    {&TripleShotSkillManaD, Row<wchar_t>(English::TripleShotSkillManaD)},
    {&TryAgainNextTime, Row<wchar_t>(English::TryAgainNextTime)},
    {&TuningCellsUnit, Row<wchar_t>(English::TuningCellsUnit)},
    {&TuningCustom, Row<wchar_t>(English::TuningCustom)},
    {&TuningImmediate, Row<wchar_t>(English::TuningImmediate)},
    {&TuningLockedClassic, Row<wchar_t>(English::TuningLockedClassic)},
    {&TuningLockedNeedsDynamicLights, Row<wchar_t>(English::TuningLockedNeedsDynamicLights)},
    {&TuningLockedNeedsLighting, Row<wchar_t>(English::TuningLockedNeedsLighting)},
    {&TuningLockedOff, Row<wchar_t>(English::TuningLockedOff)},
    {&TuningLockedSession, Row<wchar_t>(English::TuningLockedSession)},
    {&TuningLockedSessionValue, Row<wchar_t>(English::TuningLockedSessionValue)},
    {&TuningLockedUnavailable, Row<wchar_t>(English::TuningLockedUnavailable)},
    {&TuningMapDefault, Row<wchar_t>(English::TuningMapDefault)},
    {&TuningMoreSettings, Row<wchar_t>(English::TuningMoreSettings)},
    {&TuningNoCap, Row<wchar_t>(English::TuningNoCap)},
    {&TuningNotSaved, Row<wchar_t>(English::TuningNotSaved)},
    {&TuningPreviewAuthoring, Row<wchar_t>(English::TuningPreviewAuthoring)},
    {&TuningReset, Row<wchar_t>(English::TuningReset)},
    {&TuningResetAll, Row<wchar_t>(English::TuningResetAll)},
    {&TuningResetGroup, Row<wchar_t>(English::TuningResetGroup)},
    {&TuningSaveFailed, Row<wchar_t>(English::TuningSaveFailed)},
    {&TuningSecondsUnit, Row<wchar_t>(English::TuningSecondsUnit)},
    {&TypeGuildInFrontOf, Row<wchar_t>(English::TypeGuildInFrontOf)},
    {&TypeMoreThan4Letters, Row<wchar_t>(English::TypeMoreThan4Letters)},
    {&TypePartyWithTheMouseCursorOn, Row<wchar_t>(English::TypePartyWithTheMouseCursorOn)},
    {&UIScale, Row<wchar_t>(English::UIScale)},
    {&UIScaleTooltip, Row<wchar_t>(English::UIScaleTooltip)},
    {&UiChatAlpha, Row<wchar_t>(English::UiChatAlpha)},
    {&UiChatFrame, Row<wchar_t>(English::UiChatFrame)},
    {&UiChatLog, Row<wchar_t>(English::UiChatLog)},
    {&UiChatSize, Row<wchar_t>(English::UiChatSize)},
    {&UiCredits, Row<wchar_t>(English::UiCredits)},
    {&UiMacroTime, Row<wchar_t>(English::UiMacroTime)},
    {&UltimatumD, Row<wchar_t>(English::UltimatumD)},
    {&Uncapped, Row<wchar_t>(English::Uncapped)},
    {&UnequippbleItemsCannotBeCombined, Row<wchar_t>(English::UnequippbleItemsCannotBeCombined)},
    {&UnknownMap, Row<wchar_t>(English::UnknownMap)},
    {&UnlockVault, Row<wchar_t>(English::UnlockVault)},
    {&UnusualCastleInformation, Row<wchar_t>(English::UnusualCastleInformation)},
    {&UpDownViewChattingHistory, Row<wchar_t>(English::UpDownViewChattingHistory)},
    {&UpdateInformation, Row<wchar_t>(English::UpdateInformation)},
    {&UpgradingDefensivePowerOfSelectedStatue, Row<wchar_t>(English::UpgradingDefensivePowerOfSelectedStatue)},
    {&UpgradingDurabilityOfSelectedCastleGate, Row<wchar_t>(English::UpgradingDurabilityOfSelectedCastleGate)},
    {&UpgradingRecoveryPowerOfSelectedStatue, Row<wchar_t>(English::UpgradingRecoveryPowerOfSelectedStatue)},
    {&UpgradingTheDefensivePowerOfSelectedCastleGate, Row<wchar_t>(English::UpgradingTheDefensivePowerOfSelectedCastleGate)},
    {&UpgradingTheDurabilityOfSelectedCastleGate, Row<wchar_t>(English::UpgradingTheDurabilityOfSelectedCastleGate)},
    {&UppercutSkillManaD, Row<wchar_t>(English::UppercutSkillManaD)},
    {&Use, Row<wchar_t>(English::Use)},
    {&UseConfirmation, Row<wchar_t>(English::UseConfirmation)},
    {&UseDarkSpirits, Row<wchar_t>(English::UseDarkSpirits)},
    {&UseTheLuckyCoinsYouAlreadyHave, Row<wchar_t>(English::UseTheLuckyCoinsYouAlreadyHave)},
    {&UsedExtensionFunction, Row<wchar_t>(English::UsedExtensionFunction)},
    {&UserIsOffline, Row<wchar_t>(English::UserIsOffline)},
    {&UsingTheSItemWillNegate, Row<wchar_t>(English::UsingTheSItemWillNegate)},
    {&VAARAlliance, Row<wchar_t>(English::VAARAlliance)},
    {&VAARItemShopX, Row<wchar_t>(English::VAARItemShopX)},
    {&VS, Row<wchar_t>(English::VS)},
    {&VSync, Row<wchar_t>(English::VSync)},
    {&VSyncAlwaysOn, Row<wchar_t>(English::VSyncAlwaysOn)},
    {&VaarCoinRouletteDay, Row<wchar_t>(English::VaarCoinRouletteDay)},
    {&VaarCoinRouletteDayShort, Row<wchar_t>(English::VaarCoinRouletteDayShort)},
    {&VaarCoinRouletteDays, Row<wchar_t>(English::VaarCoinRouletteDays)},
    {&VaarCoinRouletteGamePoints, Row<wchar_t>(English::VaarCoinRouletteGamePoints)},
    {&VaarCoinRouletteGamePointsShort, Row<wchar_t>(English::VaarCoinRouletteGamePointsShort)},
    {&VaarCoinRouletteHint, Row<wchar_t>(English::VaarCoinRouletteHint)},
    {&VaarCoinRouletteInvalidTier, Row<wchar_t>(English::VaarCoinRouletteInvalidTier)},
    {&VaarCoinRouletteInventoryFull, Row<wchar_t>(English::VaarCoinRouletteInventoryFull)},
    {&VaarCoinRouletteNotAtNpc, Row<wchar_t>(English::VaarCoinRouletteNotAtNpc)},
    {&VaarCoinRouletteNotEnoughCoins, Row<wchar_t>(English::VaarCoinRouletteNotEnoughCoins)},
    {&VaarCoinRouletteNothing, Row<wchar_t>(English::VaarCoinRouletteNothing)},
    {&VaarCoinRouletteNumberedD, Row<wchar_t>(English::VaarCoinRouletteNumberedD)},
    {&VaarCoinRoulettePrizes, Row<wchar_t>(English::VaarCoinRoulettePrizes)},
    {&VaarCoinRouletteRefused, Row<wchar_t>(English::VaarCoinRouletteRefused)},
    {&VaarCoinRouletteTitle, Row<wchar_t>(English::VaarCoinRouletteTitle)},
    {&VaarHelperOfflevel, Row<wchar_t>(English::VaarHelperOfflevel)},
    {&VaarHelperOfflevelNeedsHelper, Row<wchar_t>(English::VaarHelperOfflevelNeedsHelper)},
    {&VaarHelperStatusRunning, Row<wchar_t>(English::VaarHelperStatusRunning)},
    {&VaarHelperStatusStopped, Row<wchar_t>(English::VaarHelperStatusStopped)},
    {&ValleyOfDiraz, Row<wchar_t>(English::ValleyOfDiraz)},
    {&VariousJewels, Row<wchar_t>(English::VariousJewels)},
    {&VariousNPCTaxRateD, Row<wchar_t>(English::VariousNPCTaxRateD)},
    {&Vaze, Row<wchar_t>(English::Vaze)},
    {&VerifyingYourAccount, Row<wchar_t>(English::VerifyingYourAccount)},
    {&VerizaPointsS, Row<wchar_t>(English::VerizaPointsS)},
    {&Vidod, Row<wchar_t>(English::Vidod)},
    {&ViraZelu, Row<wchar_t>(English::ViraZelu)},
    {&Viriva, Row<wchar_t>(English::Viriva)},
    {&VisitOurHomepage, Row<wchar_t>(English::VisitOurHomepage)},
    {&Vitality, Row<wchar_t>(English::Vitality)},
    {&VizeriElf, Row<wchar_t>(English::VizeriElf)},
    {&Vizivudo, Row<wchar_t>(English::Vizivudo)},
    {&VizoduMaster, Row<wchar_t>(English::VizoduMaster)},
    {&Vodaro, Row<wchar_t>(English::Vodaro)},
    {&VodizDorazu, Row<wchar_t>(English::VodizDorazu)},
    {&VodizOzazezovu, Row<wchar_t>(English::VodizOzazezovu)},
    {&VoduTower, Row<wchar_t>(English::VoduTower)},
    {&Vovizoz, Row<wchar_t>(English::Vovizoz)},
    {&VozuveSHornScrollOfBloodRozadiSFeather, Row<wchar_t>(English::VozuveSHornScrollOfBloodRozadiSFeather)},
    {&VudaRizo, Row<wchar_t>(English::VudaRizo)},
    {&VudoDado, Row<wchar_t>(English::VudoDado)},
    {&VudoDadoExclusiveSkill, Row<wchar_t>(English::VudoDadoExclusiveSkill)},
    {&VudoZizaru, Row<wchar_t>(English::VudoZizaru)},
    {&VuzavUduroz, Row<wchar_t>(English::VuzavUduroz)},
    {&WIZDmg, Row<wchar_t>(English::WIZDmg)},
    {&WUseManaPotion, Row<wchar_t>(English::WUseManaPotion)},
    {&WarGuildNameDeclareGuildWar, Row<wchar_t>(English::WarGuildNameDeclareGuildWar)},
    {&Warning, Row<wchar_t>(English::Warning)},
    {&Warning2223, Row<wchar_t>(English::Warning2223)},
    {&Warp3016, Row<wchar_t>(English::Warp3016)},
    {&WarpBlockedByEquipment, Row<wchar_t>(English::WarpBlockedByEquipment)},
    {&WarpCommandWindow, Row<wchar_t>(English::WarpCommandWindow)},
    {&WarpWorldWarpToAnotherWorld, Row<wchar_t>(English::WarpWorldWarpToAnotherWorld)},
    {&Watch, Row<wchar_t>(English::Watch)},
    {&WeHaveEnteredTheHeartOf, Row<wchar_t>(English::WeHaveEnteredTheHeartOf)},
    {&WeRecommendThatYouUseOtherServers, Row<wchar_t>(English::WeRecommendThatYouUseOtherServers)},
    {&WeaponForDefendingTeam, Row<wchar_t>(English::WeaponForDefendingTeam)},
    {&WeaponForInvadingTeam, Row<wchar_t>(English::WeaponForInvadingTeam)},
    {&WhatWouldYouLikeToKnow, Row<wchar_t>(English::WhatWouldYouLikeToKnow)},
    {&WheelButtonZoomInOut, Row<wchar_t>(English::WheelButtonZoomInOut)},
    {&WhenD, Row<wchar_t>(English::WhenD)},
    {&Whisper, Row<wchar_t>(English::Whisper)},
    {&WhisperBlockOnOff, Row<wchar_t>(English::WhisperBlockOnOff)},
    {&WillBeCreated, Row<wchar_t>(English::WillBeCreated)},
    {&WillBeExchangedWithAnItemUsableFor, Row<wchar_t>(English::WillBeExchangedWithAnItemUsableFor)},
    {&WillNotBeReturned, Row<wchar_t>(English::WillNotBeReturned)},
    {&WillResultInZivudezevizoDefenseFailure, Row<wchar_t>(English::WillResultInZivudezevizoDefenseFailure)},
    {&WillYouBeGoingBackToTownNow, Row<wchar_t>(English::WillYouBeGoingBackToTownNow)},
    {&WillYouShowMeYourMirror, Row<wchar_t>(English::WillYouShowMeYourMirror)},
    {&WillpowerD, Row<wchar_t>(English::WillpowerD)},
    {&Win, Row<wchar_t>(English::Win)},
    {&WindowList, Row<wchar_t>(English::WindowList)},
    {&WindowTitle, Row<wchar_t>(English::WindowTitle)},
    {&Windowed, Row<wchar_t>(English::Windowed)},
    {&Wings7TypesFruitDevilSInvitation, Row<wchar_t>(English::Wings7TypesFruitDevilSInvitation)},
    {&WisdomD, Row<wchar_t>(English::WisdomD)},
    {&Withdraw, Row<wchar_t>(English::Withdraw)},
    {&WithdrawalFailed, Row<wchar_t>(English::WithdrawalFailed)},
    {&WizardArenaGuard, Row<wchar_t>(English::WizardArenaGuard)},
    {&WorldMapBackHere, Row<wchar_t>(English::WorldMapBackHere)},
    {&WorldMapGoTo, Row<wchar_t>(English::WorldMapGoTo)},
    {&WorldMapGoToArrived, Row<wchar_t>(English::WorldMapGoToArrived)},
    {&WorldMapGoToNoWarp, Row<wchar_t>(English::WorldMapGoToNoWarp)},
    {&WorldMapGoToNoWay, Row<wchar_t>(English::WorldMapGoToNoWay)},
    {&WorldMapGoToStop, Row<wchar_t>(English::WorldMapGoToStop)},
    {&WorldMapGoToWalking, Row<wchar_t>(English::WorldMapGoToWalking)},
    {&WorldMapGoToWarpFailed, Row<wchar_t>(English::WorldMapGoToWarpFailed)},
    {&WorldMapGoToWarping, Row<wchar_t>(English::WorldMapGoToWarping)},
    {&WorldMapLevel, Row<wchar_t>(English::WorldMapLevel)},
    {&WorldMapLoading, Row<wchar_t>(English::WorldMapLoading)},
    {&WorldMapNoSpots, Row<wchar_t>(English::WorldMapNoSpots)},
    {&WorldMapNoWarpThere, Row<wchar_t>(English::WorldMapNoWarpThere)},
    {&WorldMapSpots, Row<wchar_t>(English::WorldMapSpots)},
    {&WorldMapWarpVia, Row<wchar_t>(English::WorldMapWarpVia)},
    {&WorldMapYouAreHere, Row<wchar_t>(English::WorldMapYouAreHere)},
    {&WorldMapZud, Row<wchar_t>(English::WorldMapZud)},
    {&WouldYouLikeToAcceptTheChallenge, Row<wchar_t>(English::WouldYouLikeToAcceptTheChallenge)},
    {&WouldYouLikeToCancelTheRanking, Row<wchar_t>(English::WouldYouLikeToCancelTheRanking)},
    {&WouldYouLikeToDeleteSCharacter, Row<wchar_t>(English::WouldYouLikeToDeleteSCharacter)},
    {&WouldYouLikeToDisbandTheGuild, Row<wchar_t>(English::WouldYouLikeToDisbandTheGuild)},
    {&WouldYouLikeToEnter, Row<wchar_t>(English::WouldYouLikeToEnter)},
    {&WouldYouLikeToGoToTheMarket, Row<wchar_t>(English::WouldYouLikeToGoToTheMarket)},
    {&WouldYouLikeToGoToTown, Row<wchar_t>(English::WouldYouLikeToGoToTown)},
    {&WouldYouLikeToMoveToTheSantaSVillage, Row<wchar_t>(English::WouldYouLikeToMoveToTheSantaSVillage)},
    {&WouldYouLikeToPurchase, Row<wchar_t>(English::WouldYouLikeToPurchase)},
    {&WouldYouLikeToReceiveTheItem, Row<wchar_t>(English::WouldYouLikeToReceiveTheItem)},
    {&WouldYouLikeToRelease, Row<wchar_t>(English::WouldYouLikeToRelease)},
    {&WouldYouLikeToRepair, Row<wchar_t>(English::WouldYouLikeToRepair)},
    {&WouldYouLikeToRepairVozuveSHorn, Row<wchar_t>(English::WouldYouLikeToRepairVozuveSHorn)},
    {&WouldYouLikeToReset, Row<wchar_t>(English::WouldYouLikeToReset)},
    {&WouldYouLikeToReturnToRizavu, Row<wchar_t>(English::WouldYouLikeToReturnToRizavu)},
    {&WouldYouLikeToSaveTheLocation, Row<wchar_t>(English::WouldYouLikeToSaveTheLocation)},
    {&WouldYouLikeToStrengthenTheSkill, Row<wchar_t>(English::WouldYouLikeToStrengthenTheSkill)},
    {&Write, Row<wchar_t>(English::Write)},
    {&WriteLetterCostDZud, Row<wchar_t>(English::WriteLetterCostDZud)},
    {&WrittenOnThe100WinningCard, Row<wchar_t>(English::WrittenOnThe100WinningCard)},
    {&WrongAppointment, Row<wchar_t>(English::WrongAppointment)},
    {&XDCoins, Row<wchar_t>(English::XDCoins)},
    {&Yes, Row<wchar_t>(English::Yes)},
    {&YouAreAlreadyInAGuild, Row<wchar_t>(English::YouAreAlreadyInAGuild)},
    {&YouAreAlreadyInAGuild518, Row<wchar_t>(English::YouAreAlreadyInAGuild518)},
    {&YouAreAlreadyInAParty, Row<wchar_t>(English::YouAreAlreadyInAParty)},
    {&YouAreChallengedToADuel, Row<wchar_t>(English::YouAreChallengedToADuel)},
    {&YouAreCurrentGainingTheSacredItem, Row<wchar_t>(English::YouAreCurrentGainingTheSacredItem)},
    {&YouAreCurrentlyStoringTheSacredItem, Row<wchar_t>(English::YouAreCurrentlyStoringTheSacredItem)},
    {&YouAreDisconnectedFromTheServer, Row<wchar_t>(English::YouAreDisconnectedFromTheServer)},
    {&YouAreLackOfSItems, Row<wchar_t>(English::YouAreLackOfSItems)},
    {&YouAreNotAllowedToDropThisExpensiveItem, Row<wchar_t>(English::YouAreNotAllowedToDropThisExpensiveItem)},
    {&YouAreNotAllowedToEnterMoreThanDTimesInOneDay, Row<wchar_t>(English::YouAreNotAllowedToEnterMoreThanDTimesInOneDay)},
    {&YouAreShortOfZud, Row<wchar_t>(English::YouAreShortOfZud)},
    {&YouAreWithADifferentDudeThanTheAllianceMaster, Row<wchar_t>(English::YouAreWithADifferentDudeThanTheAllianceMaster)},
    {&YouBelongToTheGuildOfTheDefendingTeam, Row<wchar_t>(English::YouBelongToTheGuildOfTheDefendingTeam)},
    {&YouCanCombineAnExclusiveRefiningStone, Row<wchar_t>(English::YouCanCombineAnExclusiveRefiningStone)},
    {&YouCanCombineOrDissolve, Row<wchar_t>(English::YouCanCombineOrDissolve)},
    {&YouCanEnterRaduzIvovudNow, Row<wchar_t>(English::YouCanEnterRaduzIvovudNow)},
    {&YouCanEnterRovadiOnlyWithWingsZorivadVozuver, Row<wchar_t>(English::YouCanEnterRovadiOnlyWithWingsZorivadVozuver)},
    {&YouCanEnterSNow, Row<wchar_t>(English::YouCanEnterSNow)},
    {&YouCanNotDeclareAGuildWarNow, Row<wchar_t>(English::YouCanNotDeclareAGuildWarNow)},
    {&YouCanOnlyApplyOncePerYourAccount, Row<wchar_t>(English::YouCanOnlyApplyOncePerYourAccount)},
    {&YouCanOnlyEnterAsAMemberOfAParty, Row<wchar_t>(English::YouCanOnlyEnterAsAMemberOfAParty)},
    {&YouCanOnlyUseThisInASafeZone, Row<wchar_t>(English::YouCanOnlyUseThisInASafeZone)},
    {&YouCanOnlyWarpRidingA, Row<wchar_t>(English::YouCanOnlyWarpRidingA)},
    {&YouCanSellThem, Row<wchar_t>(English::YouCanSellThem)},
    {&YouCanShareMoreExpWith, Row<wchar_t>(English::YouCanShareMoreExpWith)},
    {&YouCanTDeleteTheCharacterThatBelongsToTheGuild, Row<wchar_t>(English::YouCanTDeleteTheCharacterThatBelongsToTheGuild)},
    {&YouCanTWarpWearingTheRingOfTransformation, Row<wchar_t>(English::YouCanTWarpWearingTheRingOfTransformation)},
    {&YouCanUseTheTradeCommandAtCharacterLevel6, Row<wchar_t>(English::YouCanUseTheTradeCommandAtCharacterLevel6)},
    {&YouCannotAddMorePleaseDeleteToAdd, Row<wchar_t>(English::YouCannotAddMorePleaseDeleteToAdd)},
    {&YouCannotChallengePlayerIsAlreadyInADuel, Row<wchar_t>(English::YouCannotChallengePlayerIsAlreadyInADuel)},
    {&YouCannotEngageInDuelsWhileInDirazMarket, Row<wchar_t>(English::YouCannotEngageInDuelsWhileInDirazMarket)},
    {&YouCannotEnterIfYouAreA1stStageOutlaw, Row<wchar_t>(English::YouCannotEnterIfYouAreA1stStageOutlaw)},
    {&YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit, Row<wchar_t>(English::YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit)},
    {&YouCannotEnterVuzavUduroz, Row<wchar_t>(English::YouCannotEnterVuzavUduroz)},
    {&YouCannotFormAPartyWithAMemberOfTheOpposingDude, Row<wchar_t>(English::YouCannotFormAPartyWithAMemberOfTheOpposingDude)},
    {&YouCannotFormAPartyWithinABattleZone, Row<wchar_t>(English::YouCannotFormAPartyWithinABattleZone)},
    {&YouCannotGoToVirivaWhileRidingAUnicorn, Row<wchar_t>(English::YouCannotGoToVirivaWhileRidingAUnicorn)},
    {&YouCannotJoinMoreThanOneGuild, Row<wchar_t>(English::YouCannotJoinMoreThanOneGuild)},
    {&YouCannotRegisterYourOwnID, Row<wchar_t>(English::YouCannotRegisterYourOwnID)},
    {&YouCannotSendAGiftToYourself, Row<wchar_t>(English::YouCannotSendAGiftToYourself)},
    {&YouCannotSendALetterToYourself, Row<wchar_t>(English::YouCannotSendALetterToYourself)},
    {&YouCannotTradeRightNow, Row<wchar_t>(English::YouCannotTradeRightNow)},
    {&YouCannotUseTheItemAtCertainApplicableLocations, Row<wchar_t>(English::YouCannotUseTheItemAtCertainApplicableLocations)},
    {&YouCannotUseThisItemWhileThePotionEffectsRemainActive, Row<wchar_t>(English::YouCannotUseThisItemWhileThePotionEffectsRemainActive)},
    {&YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading, Row<wchar_t>(English::YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading)},
    {&YouCannotWarpWhileRidingOnAUnicorn, Row<wchar_t>(English::YouCannotWarpWhileRidingOnAUnicorn)},
    {&YouFailedToFendOffMonstersAnd, Row<wchar_t>(English::YouFailedToFendOffMonstersAnd)},
    {&YouHaveBeenChallengedToBattleSoccer, Row<wchar_t>(English::YouHaveBeenChallengedToBattleSoccer)},
    {&YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf, Row<wchar_t>(English::YouHaveBeenRegisteredToBeAGuardianToProtectTheWolf)},
    {&YouHaveDeclaredAGuildWar, Row<wchar_t>(English::YouHaveDeclaredAGuildWar)},
    {&YouHaveFailedFromTheGuild, Row<wchar_t>(English::YouHaveFailedFromTheGuild)},
    {&YouHaveFailedToConquerThe, Row<wchar_t>(English::YouHaveFailedToConquerThe)},
    {&YouHaveJustJoinedTheGuild, Row<wchar_t>(English::YouHaveJustJoinedTheGuild)},
    {&YouHaveJustLeftTheParty, Row<wchar_t>(English::YouHaveJustLeftTheParty)},
    {&YouHaveLeftTheGuild, Row<wchar_t>(English::YouHaveLeftTheGuild)},
    {&YouHaveLostTheGuildWar, Row<wchar_t>(English::YouHaveLostTheGuildWar)},
    {&YouHaveLostTheGuildWarGuildDisbanded, Row<wchar_t>(English::YouHaveLostTheGuildWarGuildDisbanded)},
    {&YouHaveLostTheGuildWarGuildMasterLeft, Row<wchar_t>(English::YouHaveLostTheGuildWarGuildMasterLeft)},
    {&YouHaveNotJoinedADude, Row<wchar_t>(English::YouHaveNotJoinedADude)},
    {&YouHaveReachedTheMaximumNumberOfFriendsYouCanList, Row<wchar_t>(English::YouHaveReachedTheMaximumNumberOfFriendsYouCanList)},
    {&YouHaveReachedYourZudLimit, Row<wchar_t>(English::YouHaveReachedYourZudLimit)},
    {&YouHaveReceivedAnOfferToJoinAGuild, Row<wchar_t>(English::YouHaveReceivedAnOfferToJoinAGuild)},
    {&YouHaveWonTheGuildWar, Row<wchar_t>(English::YouHaveWonTheGuildWar)},
    {&YouHaveWonTheGuildWarOpposingGuildDisbanded, Row<wchar_t>(English::YouHaveWonTheGuildWarOpposingGuildDisbanded)},
    {&YouHaveWonTheGuildWarOpposingGuildMasterLeft, Row<wchar_t>(English::YouHaveWonTheGuildWarOpposingGuildMasterLeft)},
    {&YouLlFindManyItemsYouNeed, Row<wchar_t>(English::YouLlFindManyItemsYouNeed)},
    {&YouMayAchieveTheKillPoints, Row<wchar_t>(English::YouMayAchieveTheKillPoints)},
    {&YouMayAssemblyThemTogether, Row<wchar_t>(English::YouMayAssemblyThemTogether)},
    {&YouMayBeCompensatedByClickingOnTheCloseButton, Row<wchar_t>(English::YouMayBeCompensatedByClickingOnTheCloseButton)},
    {&YouMayEnterOnlyDTimesPerDay, Row<wchar_t>(English::YouMayEnterOnlyDTimesPerDay)},
    {&YouMayNowEnter, Row<wchar_t>(English::YouMayNowEnter)},
    {&YouMustBeAtLeastLevel6ToUseTheMyFriendFunction, Row<wchar_t>(English::YouMustBeAtLeastLevel6ToUseTheMyFriendFunction)},
    {&YouMustBeOfTheMinimumLevel220ToEnterTheZone, Row<wchar_t>(English::YouMustBeOfTheMinimumLevel220ToEnterTheZone)},
    {&YouMustBelongToTheSame, Row<wchar_t>(English::YouMustBelongToTheSame)},
    {&YouMustMeetAllSkillRequirements, Row<wchar_t>(English::YouMustMeetAllSkillRequirements)},
    {&YouMustNotLoseTheTemple, Row<wchar_t>(English::YouMustNotLoseTheTemple)},
    {&YouNeedToWearTheRequiredEquipmentToLevelUpThisSkill, Row<wchar_t>(English::YouNeedToWearTheRequiredEquipmentToLevelUpThisSkill)},
    {&YouReUnderestimatingYourselfChooseAnotherSquare, Row<wchar_t>(English::YouReUnderestimatingYourselfChooseAnotherSquare)},
    {&YouVeBeenGivenAChanceToProveYourBravery, Row<wchar_t>(English::YouVeBeenGivenAChanceToProveYourBravery)},
    {&YouVeComeTooLateToEnterTheRaduzIvovud, Row<wchar_t>(English::YouVeComeTooLateToEnterTheRaduzIvovud)},
    {&YouVeSuccessfullyDefendedZivudezevizo, Row<wchar_t>(English::YouVeSuccessfullyDefendedZivudezevizo)},
    {&YouWillEnterRaduzIvovudDSecondsFromNow, Row<wchar_t>(English::YouWillEnterRaduzIvovudDSecondsFromNow)},
    {&YourAccountIsAlreadyConnected, Row<wchar_t>(English::YourAccountIsAlreadyConnected)},
    {&YourAccountIsInvalid, Row<wchar_t>(English::YourAccountIsInvalid)},
    {&YourIPIsNotAllowedToConnect, Row<wchar_t>(English::YourIPIsNotAllowedToConnect)},
    {&YourIndividualSubscriptionTermIsOver, Row<wchar_t>(English::YourIndividualSubscriptionTermIsOver)},
    {&YourIndividualSubscriptionTimeIsOver, Row<wchar_t>(English::YourIndividualSubscriptionTimeIsOver)},
    {&YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes, Row<wchar_t>(English::YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes)},
    {&YourPartyMembersBasedOnLevel, Row<wchar_t>(English::YourPartyMembersBasedOnLevel)},
    {&YourRequestForAGuildWarIsRefused, Row<wchar_t>(English::YourRequestForAGuildWarIsRefused)},
    {&YourRequestHasBeenDenied, Row<wchar_t>(English::YourRequestHasBeenDenied)},
    {&YourRoleAsAGuardianWillBeCancelledWhenYouWarp, Row<wchar_t>(English::YourRoleAsAGuardianWillBeCancelledWhenYouWarp)},
    {&YourTradeHasBeenCanceled, Row<wchar_t>(English::YourTradeHasBeenCanceled)},
    {&YourTradeHasBeenCanceledBecauseYourInventoryIsFull, Row<wchar_t>(English::YourTradeHasBeenCanceledBecauseYourInventoryIsFull)},
    {&YourWillToHelpTheArchangel, Row<wchar_t>(English::YourWillToHelpTheArchangel)},
    {&Zedarivi, Row<wchar_t>(English::Zedarivi)},
    {&Zeruvad, Row<wchar_t>(English::Zeruvad)},
    {&ZevaDorazu, Row<wchar_t>(English::ZevaDorazu)},
    {&ZevaZuvazar, Row<wchar_t>(English::ZevaZuvazar)},
    {&ZiridevBarrack, Row<wchar_t>(English::ZiridevBarrack)},
    {&ZiridevRestingPlace, Row<wchar_t>(English::ZiridevRestingPlace)},
    {&Zivudezevizo, Row<wchar_t>(English::Zivudezevizo)},
    {&ZivudezevizoDefenseFailed, Row<wchar_t>(English::ZivudezevizoDefenseFailed)},
    {&ZivudezevizoWillBeginInDSeconds, Row<wchar_t>(English::ZivudezevizoWillBeginInDSeconds)},
    {&ZizeDorazu, Row<wchar_t>(English::ZizeDorazu)},
    {&ZizeRezoru, Row<wchar_t>(English::ZizeRezoru)},
    {&ZizeVovaru, Row<wchar_t>(English::ZizeVovaru)},
    {&Ziziru, Row<wchar_t>(English::Ziziru)},
    {&Zodoraze, Row<wchar_t>(English::Zodoraze)},
    {&ZoneDCleared, Row<wchar_t>(English::ZoneDCleared)},
    {&Zorivad1015ItemsCloakOfInvisibility, Row<wchar_t>(English::Zorivad1015ItemsCloakOfInvisibility)},
    {&Zud, Row<wchar_t>(English::Zud)},
    {&ZudIsInsufficient, Row<wchar_t>(English::ZudIsInsufficient)},
    {&Zuveri, Row<wchar_t>(English::Zuveri)},
    {&_15PlayersHaveAlreadyEnteredYouCanNoLongerEnter, Row<wchar_t>(English::_15PlayersHaveAlreadyEnteredYouCanNoLongerEnter)},
    {&_1stStageOutlaw, Row<wchar_t>(English::_1stStageOutlaw)},
    {&_2dServer, Row<wchar_t>(English::_2dServer)},
    {&_2ndStageOutlaw, Row<wchar_t>(English::_2ndStageOutlaw)},
    {&_3MonstersReachingTheMagicCircle, Row<wchar_t>(English::_3MonstersReachingTheMagicCircle)},
    {&_5IncreaseInCastleAndArenaInvitationCombineRate, Row<wchar_t>(English::_5IncreaseInCastleAndArenaInvitationCombineRate)},
};

}  // namespace
// clang-format on

std::span<const SlotRow<wchar_t>> Rows()
{
    return kSlots;
}

void ApplyLocale(int index)
{
    ApplyRows(Rows(), index);
}

std::span<const ItemText> ItemTexts()
{
    return {};
}

}  // namespace I18N::Game
