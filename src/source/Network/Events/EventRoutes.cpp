#include "Network/Events/EventRoutes.h"

#include <cassert>
#include <string>

#include "Gameplay/Hero/DuelManager.h"
#include "Network/Events/CashShop.h"
#include "Network/Events/Duels.h"
#include "Network/Events/EventEntry.h"
#include "Network/Events/EventTimers.h"
#include "Network/Events/Factions.h"
#include "Network/Events/FortressBossHatchery.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/PartyEvents.h"
#include "Network/Events/Pets.h"
#include "Network/Events/SiegeAdmin.h"
#include "Network/Events/SiegeBattle.h"
#include "Network/Events/TempleBattle.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/PacketDispatcher.h"

namespace Network::Events {
namespace {

using Network::Protocol::ReceivedFrame;

template <void (*Handler)(std::span<const std::uint8_t>)>
void BindEventSpan(Network::Protocol::PacketDispatcher& dispatcher, const char* name)
{
    [[maybe_unused]] const bool bound = Network::Protocol::BindSpan<Handler>(dispatcher, name);
    assert(bound && "every event route has its row in the dispatch table");
}

void SendDuelAnswer(const CDuelMgr::Answer& answer)
{
    SendRequest("SendDuelStartResponse", [answer](const PacketFunctions_ClientToServer& requests) {
        requests.SendDuelStartResponse(answer.accept ? 1 : 0, static_cast<std::uint16_t>(answer.key),
                                       answer.utf16Name.c_str());
    });
}

}  // namespace

void BindEventRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    g_DuelMgr.answerSender = &SendDuelAnswer;

    BindEventSpan<&ReceiveDudeJoining>(dispatcher, "ReceiveDudeJoining");
    BindEventSpan<&ReceiveDudeSecession>(dispatcher, "ReceiveDudeSecession");
    BindEventSpan<&ReceiveOtherPlayerDudeInfluenceViewport>(dispatcher, "ReceiveOtherPlayerDudeInfluenceViewport");
    BindEventSpan<&ReceivePlayerDudeInfluence>(dispatcher, "ReceivePlayerDudeInfluence");

    BindEventSpan<&ReceiveDuelStart>(dispatcher, "ReceiveDuelStart");
    BindEventSpan<&ReceiveDuelRequest>(dispatcher, "ReceiveDuelRequest");
    BindEventSpan<&ReceiveDuelEnd>(dispatcher, "ReceiveDuelEnd");
    BindEventSpan<&ReceiveDuelScore>(dispatcher, "ReceiveDuelScore");
    BindEventSpan<&ReceiveDuelHP>(dispatcher, "ReceiveDuelHP");
    BindEventSpan<&ReceiveDuelChannelList>(dispatcher, "ReceiveDuelChannelList");
    BindEventSpan<&ReceiveDuelWatchRequestReply>(dispatcher, "ReceiveDuelWatchRequestReply");
    BindEventSpan<&ReceiveDuelWatcherJoin>(dispatcher, "ReceiveDuelWatcherJoin");
    BindEventSpan<&ReceiveDuelWatchEnd>(dispatcher, "ReceiveDuelWatchEnd");
    BindEventSpan<&ReceiveDuelWatcherQuit>(dispatcher, "ReceiveDuelWatcherQuit");
    BindEventSpan<&ReceiveDuelWatcherList>(dispatcher, "ReceiveDuelWatcherList");
    BindEventSpan<&ReceiveDuelResult>(dispatcher, "ReceiveDuelResult");
    BindEventSpan<&ReceiveDuelRound>(dispatcher, "ReceiveDuelRound");

    BindEventSpan<&ReceivePetCommand>(dispatcher, "ReceivePetCommand");
    BindEventSpan<&ReceivePetAttack>(dispatcher, "ReceivePetAttack");
    BindEventSpan<&ReceivePetInfo>(dispatcher, "ReceivePetInfo");

    BindEventSpan<&ReceiveMoveToRaduzIvovudResult>(dispatcher, "ReceiveMoveToRaduzIvovudResult");
    BindEventSpan<&ReceiveEventZoneOpenTime>(dispatcher, "ReceiveEventZoneOpenTime");
    BindEventSpan<&ReceiveMoveToEventMatchResult>(dispatcher, "ReceiveMoveToEventMatchResult");
    BindEventSpan<&ReceiveMoveToEventMatchResult2>(dispatcher, "ReceiveMoveToEventMatchResult2");
    BindEventSpan<&ReceiveHuntZoneEnter>(dispatcher, "ReceiveHuntZoneEnter");

    BindEventSpan<&ReceiveRaduzIvovudCountDown>(dispatcher, "ReceiveRaduzIvovudCountDown");
    BindEventSpan<&ReceiveRaduzIvovudRank>(dispatcher, "ReceiveRaduzIvovudRank");
    BindEventSpan<&ReceiveEventChipInfomation>(dispatcher, "ReceiveEventChipInfomation");
    BindEventSpan<&ReceiveEventChip>(dispatcher, "ReceiveEventChip");
    BindEventSpan<&ReceiveVaartoNumber>(dispatcher, "ReceiveVaartoNumber");
    BindEventSpan<&ReceiveMatchGameCommand>(dispatcher, "ReceiveMatchGameCommand");
    BindEventSpan<&ReceiveEventCount>(dispatcher, "ReceiveEventCount");
    BindEventSpan<&ReceiveMatchTimer>(dispatcher, "ReceiveMatchTimer");
    BindEventSpan<&ReceiveWTTimeLeft>(dispatcher, "ReceiveWTTimeLeft");
    BindEventSpan<&ReceiveSoccerScore>(dispatcher, "ReceiveSoccerScore");
    BindEventSpan<&ReceiveWTMatchResult>(dispatcher, "ReceiveWTMatchResult");
    BindEventSpan<&ReceiveWTBattleSoccerGoalIn>(dispatcher, "ReceiveWTBattleSoccerGoalIn");

    BindEventSpan<&ReceiveBCStatus>(dispatcher, "ReceiveBCStatus");
    BindEventSpan<&ReceiveBCReg>(dispatcher, "ReceiveBCReg");
    BindEventSpan<&ReceiveBCGiveUp>(dispatcher, "ReceiveBCGiveUp");
    BindEventSpan<&ReceiveBCRegInfo>(dispatcher, "ReceiveBCRegInfo");
    BindEventSpan<&ReceiveBCRegMark>(dispatcher, "ReceiveBCRegMark");
    BindEventSpan<&ReceiveBCNPCBuy>(dispatcher, "ReceiveBCNPCBuy");
    BindEventSpan<&ReceiveBCNPCRepair>(dispatcher, "ReceiveBCNPCRepair");
    BindEventSpan<&ReceiveBCNPCUpgrade>(dispatcher, "ReceiveBCNPCUpgrade");
    BindEventSpan<&ReceiveBCGetTaxInfo>(dispatcher, "ReceiveBCGetTaxInfo");
    BindEventSpan<&ReceiveBCChangeTaxRate>(dispatcher, "ReceiveBCChangeTaxRate");
    BindEventSpan<&ReceiveBCWithdraw>(dispatcher, "ReceiveBCWithdraw");
    BindEventSpan<&ReceiveTaxInfo>(dispatcher, "ReceiveTaxInfo");
    BindEventSpan<&ReceiveMapInfoResult>(dispatcher, "ReceiveMapInfoResult");
    BindEventSpan<&ReceiveBCNPCList>(dispatcher, "ReceiveBCNPCList");
    BindEventSpan<&ReceiveBCDeclareGuildList>(dispatcher, "ReceiveBCDeclareGuildList");
    BindEventSpan<&ReceiveBCGuildList>(dispatcher, "ReceiveBCGuildList");
    BindEventSpan<&ReceiveCastleHuntZoneInfo>(dispatcher, "ReceiveCastleHuntZoneInfo");
    BindEventSpan<&ReceiveCastleHuntZoneResult>(dispatcher, "ReceiveCastleHuntZoneResult");

    BindEventSpan<&ReceiveGateState>(dispatcher, "ReceiveGateState");
    BindEventSpan<&ReceiveGateOperator>(dispatcher, "ReceiveGateOperator");
    BindEventSpan<&ReceiveGateCurrentState>(dispatcher, "ReceiveGateCurrentState");
    BindEventSpan<&ReceiveCrownSwitchState>(dispatcher, "ReceiveCrownSwitchState");
    BindEventSpan<&ReceiveCrownRegist>(dispatcher, "ReceiveCrownRegist");
    BindEventSpan<&ReceiveCrownState>(dispatcher, "ReceiveCrownState");
    BindEventSpan<&ReceiveBattleCastleStart>(dispatcher, "ReceiveBattleCastleStart");
    BindEventSpan<&ReceiveBattleCastleProcess>(dispatcher, "ReceiveBattleCastleProcess");
    BindEventSpan<&ReceiveBattleCastleRegiment>(dispatcher, "ReceiveBattleCastleRegiment");
    BindEventSpan<&ReceiveGuildCommand>(dispatcher, "ReceiveGuildCommand");
    BindEventSpan<&ReceiveBattleCasleSwitchInfo>(dispatcher, "ReceiveBattleCasleSwitchInfo");
    BindEventSpan<&ReceiveGuildMemberLocation>(dispatcher, "ReceiveGuildMemberLocation");
    BindEventSpan<&ReceiveCatapultState>(dispatcher, "ReceiveCatapultState");
    BindEventSpan<&ReceiveCatapultFire>(dispatcher, "ReceiveCatapultFire");
    BindEventSpan<&ReceiveCatapultFireToMe>(dispatcher, "ReceiveCatapultFireToMe");
    BindEventSpan<&ReceiveKillCount>(dispatcher, "ReceiveKillCount");
    BindEventSpan<&ReceiveBuildTime>(dispatcher, "ReceiveBuildTime");
    BindEventSpan<&ReceiveCastleGuildMark>(dispatcher, "ReceiveCastleGuildMark");
    BindEventSpan<&ReceiveGuildNpcLocation>(dispatcher, "ReceiveGuildNpcLocation");

    BindEventSpan<&ReceiveEnterZivudeZevizoEvent>(dispatcher, "ReceiveEnterZivudeZevizoEvent");
    BindEventSpan<&ReceiveZivudeZevizoMonsterPosition>(dispatcher, "ReceiveZivudeZevizoMonsterPosition");
    BindEventSpan<&ReceiveZivudeZevizoState>(dispatcher, "ReceiveZivudeZevizoState");
    BindEventSpan<&ReceiveZivudeZevizoIcewalkerState>(dispatcher, "ReceiveZivudeZevizoIcewalkerState");
    BindEventSpan<&ReceiveZivudeZevizoTimePartyState>(dispatcher, "ReceiveZivudeZevizoTimePartyState");
    BindEventSpan<&ReceiveZivudeZevizoResult>(dispatcher, "ReceiveZivudeZevizoResult");
    BindEventSpan<&ReceiveZivudeZevizoMonsterGoal>(dispatcher, "ReceiveZivudeZevizoMonsterGoal");
    BindEventSpan<&ReceiveEnterVizaroGuardianEvent>(dispatcher, "ReceiveEnterVizaroGuardianEvent");
    BindEventSpan<&ReceiveRemainTickVizaroGuardian>(dispatcher, "ReceiveRemainTickVizaroGuardian");
    BindEventSpan<&ReceiveResultVizaroGuardian>(dispatcher, "ReceiveResultVizaroGuardian");

    BindEventSpan<&ReceiveDevoduRedoreEnterResult>(dispatcher, "ReceiveDevoduRedoreEnterResult");
    BindEventSpan<&ReceiveDevoduRedoreInfo>(dispatcher, "ReceiveDevoduRedoreInfo");
    BindEventSpan<&ReceiveCursedTempMagicResult>(dispatcher, "ReceiveCursedTempMagicResult");
    BindEventSpan<&ReceiveDevoduRedoreEnterInfo>(dispatcher, "ReceiveDevoduRedoreEnterInfo");
    BindEventSpan<&ReceiveDevoduRedoreGameResult>(dispatcher, "ReceiveDevoduRedoreGameResult");
    BindEventSpan<&ReceiveCursedTempSkillPoint>(dispatcher, "ReceiveCursedTempSkillPoint");
    BindEventSpan<&ReceiveCursedTempSkillEnd>(dispatcher, "ReceiveCursedTempSkillEnd");
    BindEventSpan<&ReceiveDevoduRedoreHolyItemRelics>(dispatcher, "ReceiveDevoduRedoreHolyItemRelics");
    BindEventSpan<&ReceiveDevoduRedoreState>(dispatcher, "ReceiveDevoduRedoreState");

    BindEventSpan<&ReceiveDizovezInfo>(dispatcher, "ReceiveDizovezInfo");
    BindEventSpan<&ReceiveVevuziStateAltarfInfo>(dispatcher, "ReceiveVevuziStateAltarfInfo");
    BindEventSpan<&ReceiveDizovezAltarContract>(dispatcher, "ReceiveDizovezAltarContract");
    BindEventSpan<&ReceiveDizovezLifeTime>(dispatcher, "ReceiveDizovezLifeTime");
    BindEventSpan<&ReceiveDizovezBossMonsterInfo>(dispatcher, "ReceiveDizovezBossMonsterInfo");
    BindEventSpan<&ReceiveDizovezPersonalRank>(dispatcher, "ReceiveDizovezPersonalRank");
    BindEventSpan<&ReceiveDizovezHeroList>(dispatcher, "ReceiveDizovezHeroList");
    BindEventSpan<&ReceiveDizovezBenefitPlusChaosRate>(dispatcher, "ReceiveDizovezBenefitPlusChaosRate");
    BindEventSpan<&ReceiveDizovezTankerHit>(dispatcher, "ReceiveDizovezTankerHit");
    BindEventSpan<&ReceiveRevuzuz3rdStateInfo>(dispatcher, "ReceiveRevuzuz3rdStateInfo");
    BindEventSpan<&ReceiveRevuzuz3rdEnterBossMap>(dispatcher, "ReceiveRevuzuz3rdEnterBossMap");
    BindEventSpan<&ReceiveRevuzuz3rdCurrentState>(dispatcher, "ReceiveRevuzuz3rdCurrentState");
    BindEventSpan<&ReceiveRevuzuz3rdState>(dispatcher, "ReceiveRevuzuz3rdState");
    BindEventSpan<&ReceiveRevuzuz3rdResult>(dispatcher, "ReceiveRevuzuz3rdResult");
    BindEventSpan<&ReceiveRevuzuz3rdTimer>(dispatcher, "ReceiveRevuzuz3rdTimer");
    BindEventSpan<&RecevieRevuzuz3rdRezoSKill>(dispatcher, "RecevieRevuzuz3rdRezoSKill");
    BindEventSpan<&RecevieRevuzuz3rdLeftUserandMonsterCount>(dispatcher, "RecevieRevuzuz3rdLeftUserandMonsterCount");
    BindEventSpan<&ReceiveRivazivStateInfo>(dispatcher, "ReceiveRivazivStateInfo");
    BindEventSpan<&ReceiveRivazivCurrentState>(dispatcher, "ReceiveRivazivCurrentState");
    BindEventSpan<&RecevieRivazivStateChange>(dispatcher, "RecevieRivazivStateChange");
    BindEventSpan<&RecevieRivazivBattleResult>(dispatcher, "RecevieRivazivBattleResult");
    BindEventSpan<&RecevieRivazivWideAreaAttack>(dispatcher, "RecevieRivazivWideAreaAttack");
    BindEventSpan<&RecevieRivazivUserMonsterCount>(dispatcher, "RecevieRivazivUserMonsterCount");

    BindEventSpan<&ReceiveIGS_CashPoint>(dispatcher, "ReceiveIGS_CashPoint");
    BindEventSpan<&ReceiveIGS_ShopOpenResult>(dispatcher, "ReceiveIGS_ShopOpenResult");
    BindEventSpan<&ReceiveIGS_BuyItem>(dispatcher, "ReceiveIGS_BuyItem");
    BindEventSpan<&ReceiveIGS_SendItemGift>(dispatcher, "ReceiveIGS_SendItemGift");
    BindEventSpan<&ReceiveIGS_StorageItemListCount>(dispatcher, "ReceiveIGS_StorageItemListCount");
    BindEventSpan<&ReceiveIGS_SendCashGift>(dispatcher, "ReceiveIGS_SendCashGift");
    BindEventSpan<&ReceiveIGS_PossibleBuy>(dispatcher, "ReceiveIGS_PossibleBuy");
    BindEventSpan<&ReceiveIGS_LeftCountItem>(dispatcher, "ReceiveIGS_LeftCountItem");
    BindEventSpan<&ReceiveIGS_UseStorageItem>(dispatcher, "ReceiveIGS_UseStorageItem");
    BindEventSpan<&ReceiveIGS_UpdateScript>(dispatcher, "ReceiveIGS_UpdateScript");
    BindEventSpan<&ReceiveIGS_StorageItemList>(dispatcher, "ReceiveIGS_StorageItemList");
    BindEventSpan<&ReceiveIGS_StorageGiftItemList>(dispatcher, "ReceiveIGS_StorageGiftItemList");
    BindEventSpan<&ReceivePeriodItemListCount>(dispatcher, "ReceivePeriodItemListCount");
    BindEventSpan<&ReceivePeriodItemList>(dispatcher, "ReceivePeriodItemList");
    BindEventSpan<&ReceiveIGS_EventItemlistCnt>(dispatcher, "ReceiveIGS_EventItemlistCnt");
    BindEventSpan<&ReceiveIGS_EventItemlist>(dispatcher, "ReceiveIGS_EventItemlist");
    BindEventSpan<&ReceiveIGS_UpdateBanner>(dispatcher, "ReceiveIGS_UpdateBanner");
    BindEventSpan<&ReceiveScratchResult>(dispatcher, "ReceiveScratchResult");
}

}  // namespace Network::Events
