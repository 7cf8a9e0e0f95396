#include "Network/Protocol/DispatchTable.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/Roulette.h"

namespace Network::Protocol {
namespace {

using A = HandlerArguments;

constexpr int kNone = -1;     // a code without sub-codes
constexpr int kSpecial = -2;  // chosen by a rule of its own in ResolveRoute

struct Entry {
    std::uint8_t code;
    int subCode;
    RouteInfo info;
};

// The table, in code order. Rows whose sub-code is kSpecial are chosen by
// kind, length or a model's parser in ResolveRoute, not by lookup.
constexpr Entry kEntries[] = {
    {0x00, kNone, {"ReceiveChat", A::Frame}},
    {0x01, kNone, {"ReceiveChatKey", A::Frame}},
    {0x02, kNone, {"ReceiveChatWhisper", A::Frame}},
    {0x07, kNone, {"ReceiveSkillStatus", A::Frame}},
    {0x0B, kNone, {"ReceiveEvent", A::Frame}},
    {0x0C, kNone, {"ReceiveChatWhisperResult", A::Frame}},
    {0x0D, kNone, {"ReceiveNotice", A::Frame}},
    {0x0F, kNone, {"ReceiveWeather", A::Frame}},
    {0x11, kNone, {"ReceiveAttackDamageExtended", A::Frame}},
    {0x12, kNone, {"ReceiveCreatePlayerViewportExtended", A::Span}},
    {0x13, kNone, {"ReceiveCreateMonsterViewport", A::Frame}},
    {0x14, kNone, {"ReceiveDeleteCharacterViewport", A::Frame}},
    {0x15, kNone, {"ReceiveMovePosition", A::Frame}},
    {0x16, kSpecial, {"ReceiveDieExp", A::FrameFlag}},
    {0x16, kSpecial, {"ReceiveDieExpLarge", A::FrameFlag}},
    {0x17, kNone, {"ReceiveDie", A::FrameLength}},
    {0x18, kNone, {"ReceiveAction", A::FrameLength}},
    {0x19, kNone, {"ReceiveMagic", A::FrameLengthFlag}},
    {0x1A, kNone, {"ReceiveMagicPosition", A::FrameLength}},
    {0x1B, kNone, {"ReceiveMagicFinish", A::Frame}},
    {0x1C, kNone, {"ReceiveTeleport", A::FrameFlag}},
    {0x1E, kNone, {"ReceiveMagicContinue", A::FrameLengthFlag}},
    {0x1F, kNone, {"ReceiveCreateSummonViewport", A::Frame}},
    {0x20, kNone, {"ReceiveCreateItemViewportExtended", A::Span}},
    {0x21, kNone, {"ReceiveDeleteItemViewport", A::Frame}},
    {0x22, kNone, {"ReceiveGetItem", A::Span}},
    {0x23, kNone, {"ReceiveDropItem", A::Frame}},
    {0x24, kNone, {"ReceiveEquipmentItemExtended", A::Span}},
    {0x25, kNone, {"ReceiveChangePlayer", A::Span}},
    {0x26, kNone, {"ReceiveStatsExtended", A::Frame}},
    {0x28, kNone, {"ReceiveDeleteInventory", A::Frame}},
    {0x29, kNone, {"ReceiveHelperItem", A::FrameFlag}},
    {0x2A, kNone, {"ReceiveDurability", A::Frame}},
    {0x2C, kNone, {"ReceiveUseStateItem", A::Frame}},
    {0x2D, kNone, {"ReceiveBuffState", A::Frame}},
    {0x2F, kNone, {"ReceiveCreateMoney", A::Span}},
    {0x30, kNone, {"ReceiveTalk", A::FrameFlag}},
    {0x31, kNone, {"ReceiveTradeInventoryExtended", A::Span}},
    {0x32, kNone, {"ReceiveBuyExtended", A::Span}},
    {0x33, kNone, {"ReceiveSell", A::Frame}},
    {0x34, kNone, {"ReceiveRepair", A::Frame}},
    {0x36, kNone, {"ReceiveTrade", A::FrameFlag}},
    {0x37, kNone, {"ReceiveTradeResult", A::Frame}},
    {0x38, kNone, {"ReceiveTradeYourInventoryDelete", A::Frame}},
    {0x39, kNone, {"ReceiveTradeYourInventoryExtended", A::Span}},
    {0x3A, kNone, {"ReceiveTradeMyGold", A::Frame}},
    {0x3B, kNone, {"ReceiveTradeYourGold", A::Frame}},
    {0x3C, kNone, {"ReceiveTradeYourResult", A::Frame}},
    {0x3D, kNone, {"ReceiveTradeExit", A::Frame}},
    {0x3F, 0x00, {"ReceiveCreateShopTitleViewport", A::Frame}},
    {0x3F, 0x01, {"ReceiveSetPriceResult", A::Frame}},
    {0x3F, 0x02, {"ReceiveCreatePersonalShop", A::Frame}},
    {0x3F, 0x03, {"ReceiveDestroyPersonalShop", A::Frame}},
    {0x3F, 0x05, {"ReceivePersonalShopItemList", A::Span}},
    {0x3F, 0x06, {"ReceivePurchaseItem", A::Span}},
    {0x3F, 0x08, {"NotifySoldItem", A::Frame}},
    {0x3F, 0x0A, {"ReceivePersonalShopPriceTypes", A::Span}},
    {0x3F, 0x10, {"ReceiveShopTitleChange", A::Frame}},
    {0x3F, 0x12, {"NotifyClosePersonalShop", A::Frame}},
    {0x3F, 0x13, {"ReceiveRefreshItemList", A::Span}},
    {0x40, kNone, {"ReceiveParty", A::Frame}},
    {0x41, kNone, {"ReceivePartyResult", A::Frame}},
    {0x42, kNone, {"ReceivePartyList", A::Frame}},
    {0x43, kNone, {"ReceivePartyLeave", A::Frame}},
    {0x44, kNone, {"ReceivePartyInfo", A::Frame}},
    {0x45, kNone, {"ReceiveCreateTransformViewport", A::Span}},
    {0x46, kNone, {"ReceiveSetAttribute", A::Frame}},
    {0x47, kNone, {"ReceivePartyGetItem", A::Frame}},
    {0x48, kNone, {"ReceiveDisplayEffectViewport", A::Frame}},
    {0x4A, kNone, {"ReceiveStraightAttack", A::FrameLengthFlag}},
    {0x4B, kNone, {"ReceiveDarkside", A::Frame}},
    {0x50, kNone, {"ReceiveGuild", A::Frame}},
    {0x51, kNone, {"ReceiveGuildResult", A::Frame}},
    {0x52, kNone, {"ReceiveGuildList", A::Frame}},
    {0x53, kNone, {"ReceiveGuildLeave", A::Frame}},
    {0x54, kNone, {"ReceiveCreateGuildInterface", A::Frame}},
    {0x55, kNone, {"ReceiveCreateGuildMasterInterface", A::Frame}},
    {0x56, kNone, {"ReceiveCreateGuildResult", A::Frame}},
    {0x58, kSpecial, {"AutoResetState", A::Dispatcher}},
    {0x5D, kNone, {"ReceiveDeleteGuildViewport", A::Frame}},
    {0x60, kNone, {"ReceiveDeclareWarResult", A::Frame}},
    {0x61, kNone, {"ReceiveDeclareWar", A::Frame}},
    {0x62, kNone, {"ReceiveGuildBeginWar", A::Frame}},
    {0x63, kNone, {"ReceiveGuildEndWar", A::Frame}},
    {0x64, kNone, {"ReceiveGuildWarScore", A::Frame}},
    {0x65, kNone, {"ReceiveGuildIDViewport", A::Frame}},
    {0x66, kNone, {"ReceiveGuildInfo", A::Frame}},
    {0x67, kNone, {"ReceiveUnionViewportNotify", A::Frame}},
    {0x68, kNone, {"ReceivePreviewPort", A::Span}},
    {0x69, kNone, {"ReceiveMonsterSkill", A::FrameLengthFlag}},
    {0x71, kNone, {"ReceivePing", A::Frame}},
    {0x81, kNone, {"ReceiveStorageGold", A::Frame}},
    {0x82, kNone, {"ReceiveStorageExit", A::Frame}},
    {0x83, kNone, {"ReceiveStorageStatus", A::Frame}},
    {0x86, kNone, {"ReceiveMixExtended", A::Span}},
    {0x87, kNone, {"ReceiveMixExit", A::Frame}},
    {0x8C, kNone, {"HudLayoutMessage", A::Dispatcher}},
    {0x8D, kSpecial, {"PartyFinderList", A::Dispatcher}},
    {0x8D, kSpecial, {"PartyFinderResult", A::Dispatcher}},
    {0x8E, 0x01, {"ReceiveMoveMapChecksum", A::Frame}},
    {0x8E, 0x03, {"ReceiveRequestMoveMap", A::Frame}},
    {0x90, kNone, {"ReceiveMoveToRaduzIvovudResult", A::Frame}},
    {0x91, kNone, {"ReceiveEventZoneOpenTime", A::Frame}},
    {0x92, kNone, {"ReceiveRaduzIvovudCountDown", A::Frame}},
    {0x93, kNone, {"ReceiveRaduzIvovudRank", A::Frame}},
    {0x94, kNone, {"ReceiveEventChipInfomation", A::Frame}},
    {0x95, kNone, {"ReceiveEventChip", A::Frame}},
    {0x96, kNone, {"ReceiveVaartoNumber", A::Frame}},
    {0x99, kNone, {"ReceiveServerImmigration", A::Frame}},
    {0x9A, kNone, {"ReceiveMoveToEventMatchResult", A::Frame}},
    {0x9B, kNone, {"ReceiveMatchGameCommand", A::Frame}},
    {0x9D, kNone, {"ReceiveScratchResult", A::Frame}},
    {0x9E, kNone, {"ReceivePlaySoundEffect", A::Frame}},
    {0x9F, kNone, {"ReceiveEventCount", A::Frame}},
    {0xA0, kNone, {"ReceiveQuestHistory", A::Frame}},
    {0xA1, kNone, {"ReceiveQuestState", A::Frame}},
    {0xA2, kNone, {"ReceiveQuestResult", A::Frame}},
    {0xA3, kNone, {"ReceiveQuestPrize", A::Frame}},
    {0xA4, kNone, {"ReceiveQuestMonKillInfo", A::Frame}},
    {0xA7, kNone, {"ReceivePetCommand", A::Frame}},
    {0xA8, kNone, {"ReceivePetAttack", A::Frame}},
    {0xA9, kNone, {"ReceivePetInfo", A::Frame}},
    {0xAA, 0x01, {"ReceiveDuelStart", A::Frame}},
    {0xAA, 0x02, {"ReceiveDuelRequest", A::Frame}},
    {0xAA, 0x03, {"ReceiveDuelEnd", A::Frame}},
    {0xAA, 0x04, {"ReceiveDuelScore", A::Frame}},
    {0xAA, 0x05, {"ReceiveDuelHP", A::Frame}},
    {0xAA, 0x06, {"ReceiveDuelChannelList", A::Frame}},
    {0xAA, 0x07, {"ReceiveDuelWatchRequestReply", A::Frame}},
    {0xAA, 0x08, {"ReceiveDuelWatcherJoin", A::Frame}},
    {0xAA, 0x09, {"ReceiveDuelWatchEnd", A::Frame}},
    {0xAA, 0x0A, {"ReceiveDuelWatcherQuit", A::Frame}},
    {0xAA, 0x0B, {"ReceiveDuelWatcherList", A::Frame}},
    {0xAA, 0x0C, {"ReceiveDuelResult", A::Frame}},
    {0xAA, 0x0D, {"ReceiveDuelRound", A::Frame}},
    {0xAE, kNone, {"ReceiveVaarHelperConfigurationData", A::Span}},
    {0xAF, kNone, {"ReceiveMoveToEventMatchResult2", A::Frame}},
    {0xB1, 0x00, {"ReceiveChangeMapServerInfo", A::Frame}},
    {0xB1, 0x01, {"ReceiveChangeMapServerResult", A::Frame}},
    {0xB2, 0x00, {"ReceiveBCStatus", A::Frame}},
    {0xB2, 0x01, {"ReceiveBCReg", A::Frame}},
    {0xB2, 0x02, {"ReceiveBCGiveUp", A::Frame}},
    {0xB2, 0x03, {"ReceiveBCRegInfo", A::Frame}},
    {0xB2, 0x04, {"ReceiveBCRegMark", A::Frame}},
    {0xB2, 0x05, {"ReceiveBCNPCBuy", A::Frame}},
    {0xB2, 0x06, {"ReceiveBCNPCRepair", A::Frame}},
    {0xB2, 0x07, {"ReceiveBCNPCUpgrade", A::Frame}},
    {0xB2, 0x08, {"ReceiveBCGetTaxInfo", A::Frame}},
    {0xB2, 0x09, {"ReceiveBCChangeTaxRate", A::Frame}},
    {0xB2, 0x10, {"ReceiveBCWithdraw", A::Frame}},
    {0xB2, 0x11, {"ReceiveGateState", A::Frame}},
    {0xB2, 0x12, {"ReceiveGateOperator", A::Frame}},
    {0xB2, 0x13, {"ReceiveGateCurrentState", A::Frame}},
    {0xB2, 0x14, {"ReceiveCrownSwitchState", A::Frame}},
    {0xB2, 0x15, {"ReceiveCrownRegist", A::Frame}},
    {0xB2, 0x16, {"ReceiveCrownState", A::Frame}},
    {0xB2, 0x17, {"ReceiveBattleCastleStart", A::Frame}},
    {0xB2, 0x18, {"ReceiveBattleCastleProcess", A::Frame}},
    {0xB2, 0x19, {"ReceiveBattleCastleRegiment", A::Frame}},
    {0xB2, 0x1A, {"ReceiveTaxInfo", A::Frame}},
    {0xB2, 0x1B, {"ReceiveMapInfoResult", A::Frame}},
    {0xB2, 0x1D, {"ReceiveGuildCommand", A::Frame}},
    {0xB2, 0x1E, {"ReceiveMatchTimer", A::Frame}},
    {0xB2, 0x1F, {"ReceiveHuntZoneEnter", A::Frame}},
    {0xB2, 0x20, {"ReceiveBattleCasleSwitchInfo", A::Frame}},
    {0xB3, kNone, {"ReceiveBCNPCList", A::FrameLength}},
    {0xB4, kNone, {"ReceiveBCDeclareGuildList", A::Frame}},
    {0xB5, kNone, {"ReceiveBCGuildList", A::Frame}},
    {0xB6, kNone, {"ReceiveGuildMemberLocation", A::Frame}},
    {0xB7, 0x00, {"ReceiveCatapultState", A::Frame}},
    {0xB7, 0x01, {"ReceiveCatapultFire", A::Frame}},
    {0xB7, 0x02, {"ReceiveCatapultFireToMe", A::Frame}},
    {0xB8, 0x01, {"ReceiveKillCount", A::Frame}},
    {0xB9, 0x01, {"ReceiveBuildTime", A::Frame}},
    {0xB9, 0x02, {"ReceiveCastleGuildMark", A::Frame}},
    {0xB9, 0x03, {"ReceiveCastleHuntZoneInfo", A::Frame}},
    {0xB9, 0x05, {"ReceiveCastleHuntZoneResult", A::Frame}},
    {0xBA, kNone, {"ReceiveSkillCount", A::Frame}},
    {0xBB, kNone, {"ReceiveGuildNpcLocation", A::Frame}},
    {0xBC, 0x00, {"ReceiveGemMixResult", A::Frame}},
    {0xBC, 0x01, {"ReceiveGemUnMixResult", A::Frame}},
    {0xBD, 0x00, {"ReceiveDizovezInfo", A::Frame}},
    {0xBD, 0x02, {"ReceiveVevuziStateAltarfInfo", A::Frame}},
    {0xBD, 0x03, {"ReceiveDizovezAltarContract", A::Frame}},
    {0xBD, 0x04, {"ReceiveDizovezLifeTime", A::Frame}},
    {0xBD, 0x05, {"ReceiveDizovezBossMonsterInfo", A::Frame}},
    {0xBD, 0x07, {"ReceiveDizovezPersonalRank", A::Frame}},
    {0xBD, 0x08, {"ReceiveDizovezHeroList", A::Frame}},
    {0xBD, 0x09, {"ReceiveDizovezBenefitPlusChaosRate", A::Frame}},
    {0xBD, 0x0C, {"ReceiveDizovezTankerHit", A::Frame}},
    {0xBF, 0x00, {"ReceiveDevoduRedoreEnterResult", A::Frame}},
    {0xBF, 0x01, {"ReceiveDevoduRedoreInfo", A::Frame}},
    {0xBF, 0x02, {"ReceiveCursedTempMagicResult", A::Frame}},
    {0xBF, 0x03, {"ReceiveDevoduRedoreEnterInfo", A::Frame}},
    {0xBF, 0x04, {"ReceiveDevoduRedoreGameResult", A::Span}},
    {0xBF, 0x06, {"ReceiveCursedTempSkillPoint", A::Frame}},
    {0xBF, 0x07, {"ReceiveCursedTempSkillEnd", A::Frame}},
    {0xBF, 0x08, {"ReceiveDevoduRedoreHolyItemRelics", A::Frame}},
    {0xBF, 0x09, {"ReceiveDevoduRedoreState", A::Frame}},
    {0xBF, 0x0A, {"ReceiveChainMagic", A::Frame}},
    {0xBF, 0x0B, {"ReceiveRegistedLuckyCoin", A::Frame}},
    {0xBF, 0x0C, {"ReceiveRegistLuckyCoin", A::Frame}},
    {0xBF, 0x0D, {"ReceiveRequestExChangeLuckyCoin", A::Frame}},
    {0xBF, 0x0E, {"ReceiveEnterZivudeZevizoEvent", A::Frame}},
    {0xBF, 0x0F, {"ReceiveZivudeZevizoMonsterPosition", A::Frame}},
    {0xBF, 0x10, {"ReceiveZivudeZevizoState", A::Frame}},
    {0xBF, 0x11, {"ReceiveZivudeZevizoIcewalkerState", A::Frame}},
    {0xBF, 0x12, {"ReceiveZivudeZevizoTimePartyState", A::Frame}},
    {0xBF, 0x13, {"ReceiveZivudeZevizoResult", A::Frame}},
    {0xBF, 0x14, {"ReceiveZivudeZevizoMonsterGoal", A::Frame}},
    {0xBF, 0x51, {"ReceiveVaarHelperStatusUpdate", A::Span}},
    {0xC0, kNone, {"ReceiveFriendList", A::Frame}},
    {0xC1, kNone, {"ReceiveAddFriendResult", A::Frame}},
    {0xC2, kNone, {"ReceiveRequestAcceptAddFriend", A::Frame}},
    {0xC3, kNone, {"ReceiveDeleteFriendResult", A::Frame}},
    {0xC4, kNone, {"ReceiveFriendStateChange", A::Frame}},
    {0xC5, kNone, {"ReceiveLetterSendResult", A::Frame}},
    {0xC6, kNone, {"ReceiveLetter", A::Frame}},
    {0xC7, kNone, {"ReceiveLetterText", A::Span}},
    {0xC8, kNone, {"ReceiveLetterDeleteResult", A::Frame}},
    {0xCA, kNone, {"ReceiveCreateChatRoomResult", A::Frame}},
    {0xCB, kNone, {"ReceiveChatRoomInviteResult", A::Frame}},
    {0xCC, kSpecial, {"JewelShopState", A::Dispatcher}},
    {0xCC, kSpecial, {"JewelShopPurchaseResult", A::Dispatcher}},
    {0xCD, kSpecial, {"BossDamageRanking", A::Dispatcher}},
    {0xCD, kSpecial, {"PvpRingRanking", A::Dispatcher}},
    {0xCD, kSpecial, {"InvasionHunterRanking", A::Dispatcher}},
    {0xCD, kSpecial, {"PartySummonTeleportExpected", A::Dispatcher}},
    {0xCD, kSpecial, {"LastManStandingState", A::Dispatcher}},
    {0xCD, kSpecial, {"SwitchConquestState", A::Dispatcher}},
    {0xCE, kSpecial, {"ResetRewardsState", A::Dispatcher}},
    {0xCE, kSpecial, {"ResetRewardClaimResult", A::Dispatcher}},
    {0xCF, kNone, {"InspectResult", A::Dispatcher}},
    {0xD1, 0x00, {"ReceiveRevuzuz3rdStateInfo", A::Frame}},
    {0xD1, 0x01, {"ReceiveRevuzuz3rdEnterBossMap", A::Frame}},
    {0xD1, 0x02, {"ReceiveRevuzuz3rdCurrentState", A::Frame}},
    {0xD1, 0x03, {"ReceiveRevuzuz3rdState", A::Frame}},
    {0xD1, 0x04, {"ReceiveRevuzuz3rdResult", A::Frame}},
    {0xD1, 0x05, {"ReceiveRevuzuz3rdTimer", A::Frame}},
    {0xD1, 0x06, {"RecevieRevuzuz3rdRezoSKill", A::Frame}},
    {0xD1, 0x07, {"RecevieRevuzuz3rdLeftUserandMonsterCount", A::Frame}},
    {0xD1, 0x10, {"ReceiveRivazivStateInfo", A::Frame}},
    {0xD1, 0x11, {"ReceiveRivazivCurrentState", A::Frame}},
    {0xD1, 0x12, {"RecevieRivazivStateChange", A::Frame}},
    {0xD1, 0x13, {"RecevieRivazivBattleResult", A::Frame}},
    {0xD1, 0x14, {"RecevieRivazivWideAreaAttack", A::Frame}},
    {0xD1, 0x15, {"RecevieRivazivUserMonsterCount", A::Frame}},
    {0xD2, 0x01, {"ReceiveIGS_CashPoint", A::Frame}},
    {0xD2, 0x02, {"ReceiveIGS_ShopOpenResult", A::Frame}},
    {0xD2, 0x03, {"ReceiveIGS_BuyItem", A::Frame}},
    {0xD2, 0x04, {"ReceiveIGS_SendItemGift", A::Frame}},
    {0xD2, 0x06, {"ReceiveIGS_StorageItemListCount", A::Frame}},
    {0xD2, 0x07, {"ReceiveIGS_SendCashGift", A::Frame}},
    {0xD2, 0x08, {"ReceiveIGS_PossibleBuy", A::Frame}},
    {0xD2, 0x09, {"ReceiveIGS_LeftCountItem", A::Frame}},
    {0xD2, 0x0B, {"ReceiveIGS_UseStorageItem", A::Frame}},
    {0xD2, 0x0C, {"ReceiveIGS_UpdateScript", A::Frame}},
    {0xD2, 0x0D, {"ReceiveIGS_StorageItemList", A::Frame}},
    {0xD2, 0x0E, {"ReceiveIGS_StorageGiftItemList", A::Frame}},
    {0xD2, 0x11, {"ReceivePeriodItemListCount", A::Frame}},
    {0xD2, 0x12, {"ReceivePeriodItemList", A::Frame}},
    {0xD2, 0x13, {"ReceiveIGS_EventItemlistCnt", A::Frame}},
    {0xD2, 0x14, {"ReceiveIGS_EventItemlist", A::Frame}},
    {0xD2, 0x15, {"ReceiveIGS_UpdateBanner", A::Frame}},
    {0xD4, kNone, {"ReceiveMoveCharacter", A::Span}},
    {0xD8, kNone, {"CombatWord", A::Dispatcher}},
    {0xDD, kSpecial, {"BossHealth", A::Dispatcher}},
    {0xDE, 0x00, {"ReceiveCharacterCard_New", A::Frame}},
    {0xDF, kNone, {"LevelUpPoints", A::Dispatcher}},
    {0xE0, kSpecial, {"PlayerLevelAndResets", A::Dispatcher}},
    {0xE1, kNone, {"ReceiveGuildAssign", A::Frame}},
    {0xE3, kNone, {"CashPointsQr", A::Dispatcher}},
    {0xE4, kNone, {"ReceiveRegisterAccountResult", A::FrameLengthSession}},
    {0xE5, kNone, {"ReceiveGuildRelationShip", A::Span}},
    {0xE6, kNone, {"ReceiveGuildRelationShipResult", A::Span}},
    {0xE8, kNone, {"Market", A::Dispatcher}},
    {0xE9, kNone, {"ReceiveUnionList", A::Frame}},
    {0xEA, kSpecial, {"JewelUpgradeChance", A::Dispatcher}},
    {0xEA, kSpecial, {"JewelUpgradeResult", A::Dispatcher}},
    {0xEA, kSpecial, {"StackSplitResult", A::Dispatcher}},
    {0xEB, 0x01, {"ReceiveBanUnionGuildResult", A::Span}},
    {0xED, kSpecial, {"RouletteState", A::Dispatcher}},
    {0xED, kSpecial, {"RouletteSpinResult", A::Dispatcher}},
    {0xEE, 0x00, {"QuestChainState", A::Dispatcher}},
    {0xEF, kNone, {"ServerRateBonuses", A::Dispatcher}},
    {0xF0, kNone, {"EventEntryLevels", A::Dispatcher}},
    {0xF1, 0x00, {"ReceiveJoinServer", A::Frame}},
    {0xF1, 0x01, {"LoginResult", A::Dispatcher}},
    {0xF1, 0x02, {"ReceiveLogOut", A::FrameFlag}},
    {0xF1, 0x03, {"ReceiveConfirmPassword", A::Frame}},
    {0xF1, 0x04, {"ReceiveConfirmPassword2", A::Span}},
    {0xF1, 0x05, {"ReceiveChangePassword", A::Frame}},
    {0xF3, 0x00, {"ReceiveCharacterListExtended", A::Frame}},
    {0xF3, 0x01, {"ReceiveCreateCharacter", A::Frame}},
    {0xF3, 0x02, {"ReceiveDeleteCharacter", A::Frame}},
    {0xF3, 0x03, {"ReceiveJoinMapServer", A::Span}},
    {0xF3, 0x04, {"ReceiveRevival", A::Frame}},
    {0xF3, 0x05, {"ReceiveLevelUp", A::FrameLength}},
    {0xF3, kSpecial, {"ReceiveAddPoint", A::Frame}},
    {0xF3, kSpecial, {"ReceiveAddPointExtended", A::Frame}},
    {0xF3, 0x07, {"ReceiveDamage", A::Frame}},
    {0xF3, 0x08, {"ReceivePK", A::Frame}},
    {0xF3, 0x10, {"ReceiveInventoryExtended", A::Span}},
    {0xF3, 0x11, {"ReceiveMagicList", A::Frame}},
    {0xF3, 0x13, {"ReceiveEquipment", A::Span}},
    {0xF3, 0x14, {"ReceiveModifyItemExtended", A::Span}},
    {0xF3, 0x20, {"ReceiveSummonLife", A::Frame}},
    {0xF3, 0x22, {"ReceiveWTTimeLeft", A::Frame}},
    {0xF3, 0x23, {"ReceiveSoccerScore", A::Frame}},
    {0xF3, 0x24, {"ReceiveWTMatchResult", A::Frame}},
    {0xF3, 0x25, {"ReceiveWTBattleSoccerGoalIn", A::Frame}},
    {0xF3, 0x30, {"ReceiveOption", A::Frame}},
    {0xF3, 0x32, {"ReceiveSetPointsExtended", A::Frame}},
    {0xF3, 0x40, {"ReceiveServerCommand", A::Frame}},
    {0xF3, 0x50, {"Receive_Master_Level_Exp", A::FrameLength}},
    {0xF3, 0x51, {"Receive_Master_LevelUp", A::FrameLength}},
    {0xF3, 0x52, {"Receive_Master_LevelGetSkill", A::Frame}},
    {0xF3, 0x53, {"Receive_Master_SetSkillList", A::Frame}},
    {0xF4, kSpecial, {"EventTimers", A::Dispatcher}},
    {0xF4, 0x03, {"ReceiveServerConnect", A::Frame}},
    {0xF4, 0x05, {"ReceiveServerConnectBusy", A::Frame}},
    {0xF4, 0x06, {"ReceiveServerList", A::Frame}},
    {0xF5, 0x01, {"ChatCommandCatalogue", A::Dispatcher}},
    {0xF5, 0x09, {"ServerWarpList", A::Dispatcher}},
    {0xF5, 0x0B, {"ServerWarpRequirements", A::Dispatcher}},
    {0xF6, 0x03, {"ReceiveQuestByEtcEPList", A::Frame}},
    {0xF6, 0x0A, {"ReceiveQuestByNPCEPList", A::Frame}},
    {0xF6, 0x0B, {"ReceiveQuestQSSelSentence", A::Frame}},
    {0xF6, 0x0C, {"ReceiveQuestQSRequestReward", A::Frame}},
    {0xF6, 0x0D, {"ReceiveQuestCompleteResult", A::Frame}},
    {0xF6, 0x0F, {"ReceiveQuestGiveUp", A::Frame}},
    {0xF6, 0x1A, {"ReceiveProgressQuestList", A::Frame}},
    {0xF6, 0x1B, {"ReceiveProgressQuestRequestReward", A::Frame}},
    {0xF6, 0x20, {"ReceiveProgressQuestListReady", A::Frame}},
    {0xF7, 0x02, {"ReceiveEnterVizaroGuardianEvent", A::Frame}},
    {0xF7, 0x04, {"ReceiveRemainTickVizaroGuardian", A::Frame}},
    {0xF7, 0x06, {"ReceiveResultVizaroGuardian", A::Frame}},
    {0xF8, 0x02, {"ReceiveDudeJoining", A::Frame}},
    {0xF8, 0x04, {"ReceiveDudeSecession", A::Frame}},
    {0xF8, 0x05, {"ReceiveOtherPlayerDudeInfluenceViewport", A::Frame}},
    {0xF8, 0x07, {"ReceivePlayerDudeInfluence", A::Frame}},
    {0xF8, 0x0A, {"ReceiveReward", A::Frame}},
    {0xF9, kSpecial, {"MonsterDropListPage", A::Dispatcher}},
    {0xF9, kSpecial, {"ReceiveNPCDlgUIStart", A::Frame}},
    {0xFA, kNone, {"JewelBank", A::Dispatcher}},
    {0xFB, kNone, {"OwnItemEvolutionOptions", A::Dispatcher}},
    {0xFC, kNone, {"ReceiveClientPingEcho", A::Span}},
    {0xFD, kNone, {"InvasionCounter", A::Dispatcher}},
    {0xFE, kSpecial, {"HeroResetCount", A::Dispatcher}},
    {0xFF, kNone, {"ServerCombatStats", A::Dispatcher}},
};

constexpr std::size_t kRouteCount = sizeof(kEntries) / sizeof(kEntries[0]);

// Codes whose sub-code sits at byte 3 in every frame kind.
constexpr std::uint8_t kByteThreeCodes[] = {0x8E, 0xAA, 0xBC, 0xD2, 0xEB, 0xEE, 0xF1, 0xF7};

constexpr std::uint16_t kNoRoute = 0xFFFF;

enum class HeadKind : std::uint8_t { None, Plain, SubByKind, SubAtByteThree, Special };

struct Head {
    HeadKind kind = HeadKind::None;
    std::uint16_t route = kNoRoute;     // Plain
    std::int16_t subTable = -1;         // SubByKind, SubAtByteThree
};

struct Tables {
    std::array<Head, 256> heads{};
    std::vector<std::array<std::uint16_t, 256>> subs;
    std::array<RouteInfo, kRouteCount> routes{};
    std::unordered_map<std::string_view, RouteId> byName;
};

const Tables& GetTables()
{
    static const Tables tables = [] {
        Tables t;
        for (std::size_t i = 0; i < kRouteCount; ++i) {
            const Entry& entry = kEntries[i];
            t.routes[i] = entry.info;
            t.byName.emplace(entry.info.handler, static_cast<RouteId>(i));
            Head& head = t.heads[entry.code];
            const auto id = static_cast<std::uint16_t>(i);
            if (entry.subCode == kNone) {
                head.kind = HeadKind::Plain;
                head.route = id;
                continue;
            }
            if (head.subTable < 0) {
                head.subTable = static_cast<std::int16_t>(t.subs.size());
                t.subs.emplace_back();
                t.subs.back().fill(kNoRoute);
                head.kind = HeadKind::SubByKind;
                for (std::uint8_t code : kByteThreeCodes) {
                    if (code == entry.code)
                        head.kind = HeadKind::SubAtByteThree;
                }
            }
            if (entry.subCode >= 0)
                t.subs[static_cast<std::size_t>(head.subTable)][static_cast<std::size_t>(entry.subCode)] = id;
        }
        // Chosen by kind, length or a model's parser rather than by a sub-code alone.
        for (std::uint8_t code : {0x16, 0x58, 0x8D, 0xCC, 0xCD, 0xCE, 0xDD, 0xE0, 0xEA, 0xED, 0xF4, 0xF9, 0xFE})
            t.heads[code].kind = HeadKind::Special;
        return t;
    }();
    return tables;
}

RouteId Named(std::string_view handler)
{
    const int found = FindRoute(handler);
    return static_cast<RouteId>(found < 0 ? 0 : found);
}

Resolution Routed(Resolution r, std::string_view handler)
{
    r.outcome = DispatchOutcome::Routed;
    r.route = Named(handler);
    return r;
}

Resolution WithOutcome(Resolution r, DispatchOutcome outcome)
{
    r.outcome = outcome;
    return r;
}

Resolution LookUp(const Tables& tables, Resolution r, const Head& head, std::span<const std::uint8_t> frame,
                  std::size_t subAt)
{
    if (frame.size() <= subAt)
        return WithOutcome(r, DispatchOutcome::TooShort);
    r.subCode = frame[subAt];
    const std::uint16_t id = tables.subs[static_cast<std::size_t>(head.subTable)][frame[subAt]];
    if (id == kNoRoute)
        return WithOutcome(r, DispatchOutcome::UnknownSubCode);
    r.outcome = DispatchOutcome::Routed;
    r.route = id;
    return r;
}

Resolution ReportedSubCode(Resolution r, int reported, std::initializer_list<std::pair<int, std::string_view>> routes)
{
    r.subCode = reported;
    for (const auto& [subCode, handler] : routes) {
        if (subCode == reported)
            return Routed(r, handler);
    }
    return WithOutcome(r, DispatchOutcome::UnknownSubCode);
}

Resolution ResolveSpecial(Resolution r, std::span<const std::uint8_t> frame, bool gameServerConnected)
{
    const std::uint8_t kind = frame[0];
    const std::size_t size = frame.size();
    const auto byteAt = [&](std::size_t at) { return at < size ? static_cast<int>(frame[at]) : -1; };
    switch (r.headCode) {
    case 0x16:
        return Routed(r, size <= 15 ? "ReceiveDieExp" : "ReceiveDieExpLarge");
    case 0x58:
        if (kind == 0xC1 && size >= 15 && frame[3] == 1)
            return Routed(r, "AutoResetState");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0x8D:
        r.subCode = byteAt(4);
        return Routed(r, size > 4 && frame[4] == 0 ? "PartyFinderList" : "PartyFinderResult");
    case 0xCC:
        return ReportedSubCode(r, GameLogic::JewelShop::SubCodeOf(frame.data(), static_cast<int>(size)),
                               {{0, "JewelShopState"}, {1, "JewelShopPurchaseResult"}});
    case 0xCD:
        if (kind == 0xC2 && size >= 5) {
            r.subCode = frame[4];
            switch (frame[4]) {
            case 1: return Routed(r, "BossDamageRanking");
            case 2: return Routed(r, "PvpRingRanking");
            case 3: return Routed(r, "InvasionHunterRanking");
            case 5: return Routed(r, "LastManStandingState");
            default: break;
            }
        }
        if (kind == 0xC1 && size >= 4 && frame[3] == 4) {
            r.subCode = 4;
            return Routed(r, "PartySummonTeleportExpected");
        }
        return Routed(r, "SwitchConquestState");
    case 0xCE:
        return Routed(r, kind == 0xC2 ? "ResetRewardsState" : "ResetRewardClaimResult");
    case 0xDD:
        if (kind == 0xC1 && size == 6)
            return Routed(r, "BossHealth");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0xE0:
        if (kind == 0xC1 && size >= 9)
            return Routed(r, "PlayerLevelAndResets");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    case 0xEA:
        return ReportedSubCode(r, GameLogic::Items::JewelUpgradeSubCode(frame.data(), static_cast<int>(size)),
                               {{0, "JewelUpgradeChance"}, {1, "JewelUpgradeResult"}, {3, "StackSplitResult"}});
    case 0xED:
        return ReportedSubCode(r, GameLogic::Roulette::SubCodeOf(frame.data(), static_cast<int>(size)),
                               {{0, "RouletteState"}, {1, "RouletteSpinResult"}});
    case 0xF4:
        if (gameServerConnected)
            return Routed(r, "EventTimers");
        return LookUp(GetTables(), r, GetTables().heads[0xF4], frame, (kind & 1) != 0 ? 3 : 4);
    case 0xF9:
        if (kind == 0xC2)
            return Routed(r, "MonsterDropListPage");
        if (size <= 3)
            return WithOutcome(r, DispatchOutcome::TooShort);
        r.subCode = frame[3];
        if (frame[3] == 1)
            return Routed(r, "ReceiveNPCDlgUIStart");
        return WithOutcome(r, DispatchOutcome::UnknownSubCode);
    case 0xFE:
        if (kind == 0xC1 && size >= 5)
            return Routed(r, "HeroResetCount");
        return WithOutcome(r, DispatchOutcome::ConditionUnmet);
    default:
        return WithOutcome(r, DispatchOutcome::UnknownCode);
    }
}

}  // namespace

std::span<const RouteInfo> Routes()
{
    return GetTables().routes;
}

int FindRoute(std::string_view handler)
{
    const auto& byName = GetTables().byName;
    const auto found = byName.find(handler);
    return found == byName.end() ? -1 : static_cast<int>(found->second);
}

Resolution ResolveRoute(std::span<const std::uint8_t> frame, bool gameServerConnected)
{
    Resolution r;
    if (frame.empty())
        return WithOutcome(r, DispatchOutcome::TooShort);
    const std::uint8_t kind = frame[0];
    // The parity of the kind byte decides: odd kinds (C1, C3) have a one-byte length.
    const bool oneByteLength = (kind & 1) != 0;
    const std::size_t headAt = oneByteLength ? 2 : 3;
    r.c3c4 = kind > 0xC2;
    if (frame.size() <= headAt)
        return WithOutcome(r, DispatchOutcome::TooShort);
    r.headCode = frame[headAt];

    const Tables& tables = GetTables();
    const Head& head = tables.heads[r.headCode];
    switch (head.kind) {
    case HeadKind::None:
        return WithOutcome(r, DispatchOutcome::UnknownCode);
    case HeadKind::Plain:
        r.outcome = DispatchOutcome::Routed;
        r.route = head.route;
        return r;
    case HeadKind::Special:
        return ResolveSpecial(r, frame, gameServerConnected);
    case HeadKind::SubAtByteThree: {
        Resolution found = LookUp(tables, r, head, frame, 3);
        // The login result is read at byte 4: without it the frame has no answer.
        if (found.outcome == DispatchOutcome::Routed && r.headCode == 0xF1 && found.subCode == 1 && frame.size() < 5)
            return WithOutcome(found, DispatchOutcome::TooShort);
        return found;
    }
    case HeadKind::SubByKind: {
        const std::size_t subAt = oneByteLength ? 3 : 4;
        if (r.headCode == 0xF3 && frame.size() > subAt && frame[subAt] == 0x06) {
            r.subCode = 0x06;
            return Routed(r, frame.size() <= 23 ? "ReceiveAddPoint" : "ReceiveAddPointExtended");
        }
        return LookUp(tables, r, head, frame, subAt);
    }
    }
    return WithOutcome(r, DispatchOutcome::UnknownCode);
}

}  // namespace Network::Protocol
