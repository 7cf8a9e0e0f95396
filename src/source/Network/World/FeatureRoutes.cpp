#include "Network/World/FeatureRoutes.h"

#include "Network/Protocol/PacketDispatcher.h"
#include "Network/World/CharacterNotices.h"
#include "Network/World/FeaturePackets.h"
#include "Network/World/Friends.h"
#include "Network/World/GuildWars.h"
#include "Network/World/Guilds.h"
#include "Network/World/HelperSettings.h"
#include "Network/World/Mixing.h"
#include "Network/World/Party.h"
#include "Network/World/PersonalShops.h"
#include "Network/World/Quests.h"
#include "Network/World/TradeVault.h"

namespace Network::World {
namespace {

using Network::Protocol::ReceivedFrame;

using Network::Protocol::BindSpan;

}  // namespace

void BindFeatureRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    BindSpan<&ReceiveTradeInventoryExtended>(dispatcher, "ReceiveTradeInventoryExtended");
    BindSpan<&ReceiveTrade>(dispatcher, "ReceiveTrade");
    BindSpan<&ReceiveTradeResult>(dispatcher, "ReceiveTradeResult");
    BindSpan<&ReceiveTradeYourInventoryDelete>(dispatcher, "ReceiveTradeYourInventoryDelete");
    BindSpan<&ReceiveTradeYourInventoryExtended>(dispatcher, "ReceiveTradeYourInventoryExtended");
    BindSpan<&ReceiveTradeMyGold>(dispatcher, "ReceiveTradeMyGold");
    BindSpan<&ReceiveTradeYourGold>(dispatcher, "ReceiveTradeYourGold");
    BindSpan<&ReceiveTradeYourResult>(dispatcher, "ReceiveTradeYourResult");
    BindSpan<&ReceiveTradeExit>(dispatcher, "ReceiveTradeExit");
    BindSpan<&ReceiveStorageGold>(dispatcher, "ReceiveStorageGold");
    BindSpan<&ReceiveStorageExit>(dispatcher, "ReceiveStorageExit");
    BindSpan<&ReceiveStorageStatus>(dispatcher, "ReceiveStorageStatus");

    BindSpan<&ReceiveMixExtended>(dispatcher, "ReceiveMixExtended");
    BindSpan<&ReceiveMixExit>(dispatcher, "ReceiveMixExit");
    BindSpan<&ReceiveGemMixResult>(dispatcher, "ReceiveGemMixResult");
    BindSpan<&ReceiveGemUnMixResult>(dispatcher, "ReceiveGemUnMixResult");

    BindSpan<&ReceiveCreateShopTitleViewport>(dispatcher, "ReceiveCreateShopTitleViewport");
    BindSpan<&ReceiveSetPriceResult>(dispatcher, "ReceiveSetPriceResult");
    BindSpan<&ReceiveCreatePersonalShop>(dispatcher, "ReceiveCreatePersonalShop");
    BindSpan<&ReceiveDestroyPersonalShop>(dispatcher, "ReceiveDestroyPersonalShop");
    BindSpan<&ReceivePersonalShopItemList>(dispatcher, "ReceivePersonalShopItemList");
    BindSpan<&ReceivePurchaseItem>(dispatcher, "ReceivePurchaseItem");
    BindSpan<&NotifySoldItem>(dispatcher, "NotifySoldItem");
    BindSpan<&ReceivePersonalShopPriceTypes>(dispatcher, "ReceivePersonalShopPriceTypes");
    BindSpan<&ReceiveShopTitleChange>(dispatcher, "ReceiveShopTitleChange");
    BindSpan<&NotifyClosePersonalShop>(dispatcher, "NotifyClosePersonalShop");
    BindSpan<&ReceiveRefreshItemList>(dispatcher, "ReceiveRefreshItemList");

    BindSpan<&ReceiveParty>(dispatcher, "ReceiveParty");
    BindSpan<&ReceivePartyResult>(dispatcher, "ReceivePartyResult");
    BindSpan<&ReceivePartyList>(dispatcher, "ReceivePartyList");
    BindSpan<&ReceivePartyLeave>(dispatcher, "ReceivePartyLeave");
    BindSpan<&ReceivePartyInfo>(dispatcher, "ReceivePartyInfo");
    BindSpan<&ReceivePartyGetItem>(dispatcher, "ReceivePartyGetItem");

    BindSpan<&ReceiveGuild>(dispatcher, "ReceiveGuild");
    BindSpan<&ReceiveGuildResult>(dispatcher, "ReceiveGuildResult");
    BindSpan<&ReceiveGuildList>(dispatcher, "ReceiveGuildList");
    BindSpan<&ReceiveGuildLeave>(dispatcher, "ReceiveGuildLeave");
    BindSpan<&ReceiveCreateGuildInterface>(dispatcher, "ReceiveCreateGuildInterface");
    BindSpan<&ReceiveCreateGuildMasterInterface>(dispatcher, "ReceiveCreateGuildMasterInterface");
    BindSpan<&ReceiveCreateGuildResult>(dispatcher, "ReceiveCreateGuildResult");
    BindSpan<&ReceiveDeleteGuildViewport>(dispatcher, "ReceiveDeleteGuildViewport");
    BindSpan<&ReceiveGuildIDViewport>(dispatcher, "ReceiveGuildIDViewport");
    BindSpan<&ReceiveGuildInfo>(dispatcher, "ReceiveGuildInfo");
    BindSpan<&ReceiveUnionViewportNotify>(dispatcher, "ReceiveUnionViewportNotify");
    BindSpan<&ReceiveGuildAssign>(dispatcher, "ReceiveGuildAssign");
    BindSpan<&ReceiveGuildRelationShip>(dispatcher, "ReceiveGuildRelationShip");
    BindSpan<&ReceiveGuildRelationShipResult>(dispatcher, "ReceiveGuildRelationShipResult");
    BindSpan<&ReceiveUnionList>(dispatcher, "ReceiveUnionList");
    BindSpan<&ReceiveBanUnionGuildResult>(dispatcher, "ReceiveBanUnionGuildResult");

    BindSpan<&ReceiveDeclareWarResult>(dispatcher, "ReceiveDeclareWarResult");
    BindSpan<&ReceiveDeclareWar>(dispatcher, "ReceiveDeclareWar");
    BindSpan<&ReceiveGuildBeginWar>(dispatcher, "ReceiveGuildBeginWar");
    BindSpan<&ReceiveGuildEndWar>(dispatcher, "ReceiveGuildEndWar");
    BindSpan<&ReceiveGuildWarScore>(dispatcher, "ReceiveGuildWarScore");

    BindSpan<&ReceiveFriendList>(dispatcher, "ReceiveFriendList");
    BindSpan<&ReceiveAddFriendResult>(dispatcher, "ReceiveAddFriendResult");
    BindSpan<&ReceiveRequestAcceptAddFriend>(dispatcher, "ReceiveRequestAcceptAddFriend");
    BindSpan<&ReceiveDeleteFriendResult>(dispatcher, "ReceiveDeleteFriendResult");
    BindSpan<&ReceiveFriendStateChange>(dispatcher, "ReceiveFriendStateChange");
    BindSpan<&ReceiveLetterSendResult>(dispatcher, "ReceiveLetterSendResult");
    BindSpan<&ReceiveLetter>(dispatcher, "ReceiveLetter");
    BindSpan<&ReceiveLetterText>(dispatcher, "ReceiveLetterText");
    BindSpan<&ReceiveLetterDeleteResult>(dispatcher, "ReceiveLetterDeleteResult");
    BindSpan<&ReceiveCreateChatRoomResult>(dispatcher, "ReceiveCreateChatRoomResult");
    BindSpan<&ReceiveChatRoomInviteResult>(dispatcher, "ReceiveChatRoomInviteResult");

    BindSpan<&ReceiveRegistedLuckyCoin>(dispatcher, "ReceiveRegistedLuckyCoin");
    BindSpan<&ReceiveRegistLuckyCoin>(dispatcher, "ReceiveRegistLuckyCoin");
    BindSpan<&ReceiveRequestExChangeLuckyCoin>(dispatcher, "ReceiveRequestExChangeLuckyCoin");
    BindSpan<&ReceiveUseStateItem>(dispatcher, "ReceiveUseStateItem");
    BindSpan<&ReceiveVaarHelperConfigurationData>(dispatcher, "ReceiveVaarHelperConfigurationData");
    BindSpan<&ReceiveVaarHelperStatusUpdate>(dispatcher, "ReceiveVaarHelperStatusUpdate");

    BindSpan<&ReceiveQuestHistory>(dispatcher, "ReceiveQuestHistory");
    BindSpan<&ReceiveQuestState>(dispatcher, "ReceiveQuestState");
    BindSpan<&ReceiveQuestResult>(dispatcher, "ReceiveQuestResult");
    BindSpan<&ReceiveQuestPrize>(dispatcher, "ReceiveQuestPrize");
    BindSpan<&ReceiveQuestMonKillInfo>(dispatcher, "ReceiveQuestMonKillInfo");
    BindSpan<&ReceiveQuestByEtcEPList>(dispatcher, "ReceiveQuestByEtcEPList");
    BindSpan<&ReceiveQuestByNPCEPList>(dispatcher, "ReceiveQuestByNPCEPList");
    BindSpan<&ReceiveQuestQSSelSentence>(dispatcher, "ReceiveQuestQSSelSentence");
    BindSpan<&ReceiveQuestQSRequestReward>(dispatcher, "ReceiveQuestQSRequestReward");
    BindSpan<&ReceiveQuestCompleteResult>(dispatcher, "ReceiveQuestCompleteResult");
    BindSpan<&ReceiveQuestGiveUp>(dispatcher, "ReceiveQuestGiveUp");
    BindSpan<&ReceiveProgressQuestList>(dispatcher, "ReceiveProgressQuestList");
    BindSpan<&ReceiveProgressQuestRequestReward>(dispatcher, "ReceiveProgressQuestRequestReward");
    BindSpan<&ReceiveProgressQuestListReady>(dispatcher, "ReceiveProgressQuestListReady");
    BindSpan<&ReceiveReward>(dispatcher, "ReceiveReward");
    BindSpan<&ReceiveNPCDlgUIStart>(dispatcher, "ReceiveNPCDlgUIStart");

    BindSpan<&ReceiveAutoResetState>(dispatcher, "AutoResetState");
    BindSpan<&ReceiveBossHealth>(dispatcher, "BossHealth");
    BindSpan<&ReceivePlayerLevelAndResets>(dispatcher, "PlayerLevelAndResets");
    BindSpan<&ReceiveHeroResetCount>(dispatcher, "HeroResetCount");
    BindSpan<&ReceiveLevelUpPoints>(dispatcher, "LevelUpPoints");
    BindSpan<&ReceiveCombatWord>(dispatcher, "CombatWord");
    BindSpan<&ReceiveServerCombatStats>(dispatcher, "ServerCombatStats");
    BindSpan<&ReceiveServerRateBonuses>(dispatcher, "ServerRateBonuses");
    BindSpan<&ReceiveHudLayoutMessage>(dispatcher, "HudLayoutMessage");

    BindSpan<&ReceiveJewelShopState>(dispatcher, "JewelShopState");
    BindSpan<&ReceiveJewelShopPurchaseResult>(dispatcher, "JewelShopPurchaseResult");
    BindSpan<&ReceiveRouletteState>(dispatcher, "RouletteState");
    BindSpan<&ReceiveRouletteSpinResult>(dispatcher, "RouletteSpinResult");
    BindSpan<&ReceiveJewelUpgradeChance>(dispatcher, "JewelUpgradeChance");
    BindSpan<&ReceiveJewelUpgradeResult>(dispatcher, "JewelUpgradeResult");
    BindSpan<&ReceiveStackSplitResult>(dispatcher, "StackSplitResult");
    BindSpan<&ReceiveResetRewardClaimResult>(dispatcher, "ResetRewardClaimResult");
    BindSpan<&ReceivePartySummonTeleportExpected>(dispatcher, "PartySummonTeleportExpected");
    BindSpan<&ReceiveBossDamageRanking>(dispatcher, "BossDamageRanking");
    BindSpan<&ReceivePvpRingRanking>(dispatcher, "PvpRingRanking");
    BindSpan<&ReceiveInvasionHunterRanking>(dispatcher, "InvasionHunterRanking");
    BindSpan<&ReceiveLastManStandingState>(dispatcher, "LastManStandingState");
    BindSpan<&ReceivePartyFinderList>(dispatcher, "PartyFinderList");
    BindSpan<&ReceivePartyFinderResult>(dispatcher, "PartyFinderResult");
    BindSpan<&ReceiveServerWarpList>(dispatcher, "ServerWarpList");
    BindSpan<&ReceiveServerWarpRequirements>(dispatcher, "ServerWarpRequirements");
    BindSpan<&ReceiveEventEntryLevels>(dispatcher, "EventEntryLevels");
    BindSpan<&ReceiveEventTimers>(dispatcher, "EventTimers");
    BindSpan<&ReceiveInvasionCounter>(dispatcher, "InvasionCounter");
    BindSpan<&ReceiveJewelBank>(dispatcher, "JewelBank");
    BindSpan<&ReceiveMonsterDropListPage>(dispatcher, "MonsterDropListPage");
    BindSpan<&ReceiveMoveMapChecksum>(dispatcher, "ReceiveMoveMapChecksum");
    BindSpan<&ReceiveRequestMoveMap>(dispatcher, "ReceiveRequestMoveMap");
}

}  // namespace Network::World
