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
void BindSpan(Network::Protocol::PacketDispatcher& dispatcher, const char* name)
{
    [[maybe_unused]] const bool bound = dispatcher.Bind(name, [](const ReceivedFrame& frame) {
        Handler(frame.bytes);
        return 1;
    });
    assert(bound && "every event route has its row in the dispatch table");
}

void SendDuelAnswer(const CDuelMgr::Answer& answer)
{
    SendRequest("SendDuelStartResponse", [answer](const PacketFunctions_ClientToServer& requests) {
        const std::u16string name(answer.name.begin(), answer.name.end());
        requests.SendDuelStartResponse(answer.accept ? 1 : 0, static_cast<std::uint16_t>(answer.key), name.c_str());
    });
}

}  // namespace

void BindEventRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    g_DuelMgr.answerSender = &SendDuelAnswer;

    BindSpan<&ReceiveDudeJoining>(dispatcher, "ReceiveDudeJoining");
    BindSpan<&ReceiveDudeSecession>(dispatcher, "ReceiveDudeSecession");
    BindSpan<&ReceiveOtherPlayerDudeInfluenceViewport>(dispatcher, "ReceiveOtherPlayerDudeInfluenceViewport");
    BindSpan<&ReceivePlayerDudeInfluence>(dispatcher, "ReceivePlayerDudeInfluence");

    BindSpan<&ReceiveDuelStart>(dispatcher, "ReceiveDuelStart");
    BindSpan<&ReceiveDuelRequest>(dispatcher, "ReceiveDuelRequest");
    BindSpan<&ReceiveDuelEnd>(dispatcher, "ReceiveDuelEnd");
    BindSpan<&ReceiveDuelScore>(dispatcher, "ReceiveDuelScore");
    BindSpan<&ReceiveDuelHP>(dispatcher, "ReceiveDuelHP");
    BindSpan<&ReceiveDuelChannelList>(dispatcher, "ReceiveDuelChannelList");
    BindSpan<&ReceiveDuelWatchRequestReply>(dispatcher, "ReceiveDuelWatchRequestReply");
    BindSpan<&ReceiveDuelWatcherJoin>(dispatcher, "ReceiveDuelWatcherJoin");
    BindSpan<&ReceiveDuelWatchEnd>(dispatcher, "ReceiveDuelWatchEnd");
    BindSpan<&ReceiveDuelWatcherQuit>(dispatcher, "ReceiveDuelWatcherQuit");
    BindSpan<&ReceiveDuelWatcherList>(dispatcher, "ReceiveDuelWatcherList");
    BindSpan<&ReceiveDuelResult>(dispatcher, "ReceiveDuelResult");
    BindSpan<&ReceiveDuelRound>(dispatcher, "ReceiveDuelRound");

    BindSpan<&ReceivePetCommand>(dispatcher, "ReceivePetCommand");
    BindSpan<&ReceivePetAttack>(dispatcher, "ReceivePetAttack");
    BindSpan<&ReceivePetInfo>(dispatcher, "ReceivePetInfo");

    BindSpan<&ReceiveMoveToRaduzIvovudResult>(dispatcher, "ReceiveMoveToRaduzIvovudResult");
    BindSpan<&ReceiveEventZoneOpenTime>(dispatcher, "ReceiveEventZoneOpenTime");
    BindSpan<&ReceiveMoveToEventMatchResult>(dispatcher, "ReceiveMoveToEventMatchResult");
    BindSpan<&ReceiveMoveToEventMatchResult2>(dispatcher, "ReceiveMoveToEventMatchResult2");
    BindSpan<&ReceiveHuntZoneEnter>(dispatcher, "ReceiveHuntZoneEnter");

    BindSpan<&ReceiveRaduzIvovudCountDown>(dispatcher, "ReceiveRaduzIvovudCountDown");
    BindSpan<&ReceiveRaduzIvovudRank>(dispatcher, "ReceiveRaduzIvovudRank");
    BindSpan<&ReceiveEventChipInfomation>(dispatcher, "ReceiveEventChipInfomation");
    BindSpan<&ReceiveEventChip>(dispatcher, "ReceiveEventChip");
    BindSpan<&ReceiveVaartoNumber>(dispatcher, "ReceiveVaartoNumber");
    BindSpan<&ReceiveMatchGameCommand>(dispatcher, "ReceiveMatchGameCommand");
    BindSpan<&ReceiveEventCount>(dispatcher, "ReceiveEventCount");
    BindSpan<&ReceiveMatchTimer>(dispatcher, "ReceiveMatchTimer");
    BindSpan<&ReceiveWTTimeLeft>(dispatcher, "ReceiveWTTimeLeft");
    BindSpan<&ReceiveSoccerScore>(dispatcher, "ReceiveSoccerScore");
    BindSpan<&ReceiveWTMatchResult>(dispatcher, "ReceiveWTMatchResult");
    BindSpan<&ReceiveWTBattleSoccerGoalIn>(dispatcher, "ReceiveWTBattleSoccerGoalIn");

    BindSpan<&ReceiveBCStatus>(dispatcher, "ReceiveBCStatus");
    BindSpan<&ReceiveBCReg>(dispatcher, "ReceiveBCReg");
    BindSpan<&ReceiveBCGiveUp>(dispatcher, "ReceiveBCGiveUp");
    BindSpan<&ReceiveBCRegInfo>(dispatcher, "ReceiveBCRegInfo");
    BindSpan<&ReceiveBCRegMark>(dispatcher, "ReceiveBCRegMark");
    BindSpan<&ReceiveBCNPCBuy>(dispatcher, "ReceiveBCNPCBuy");
    BindSpan<&ReceiveBCNPCRepair>(dispatcher, "ReceiveBCNPCRepair");
    BindSpan<&ReceiveBCNPCUpgrade>(dispatcher, "ReceiveBCNPCUpgrade");
    BindSpan<&ReceiveBCGetTaxInfo>(dispatcher, "ReceiveBCGetTaxInfo");
    BindSpan<&ReceiveBCChangeTaxRate>(dispatcher, "ReceiveBCChangeTaxRate");
    BindSpan<&ReceiveBCWithdraw>(dispatcher, "ReceiveBCWithdraw");
    BindSpan<&ReceiveTaxInfo>(dispatcher, "ReceiveTaxInfo");
    BindSpan<&ReceiveMapInfoResult>(dispatcher, "ReceiveMapInfoResult");
    BindSpan<&ReceiveBCNPCList>(dispatcher, "ReceiveBCNPCList");
    BindSpan<&ReceiveBCDeclareGuildList>(dispatcher, "ReceiveBCDeclareGuildList");
    BindSpan<&ReceiveBCGuildList>(dispatcher, "ReceiveBCGuildList");
    BindSpan<&ReceiveCastleHuntZoneInfo>(dispatcher, "ReceiveCastleHuntZoneInfo");
    BindSpan<&ReceiveCastleHuntZoneResult>(dispatcher, "ReceiveCastleHuntZoneResult");

    BindSpan<&ReceiveGateState>(dispatcher, "ReceiveGateState");
    BindSpan<&ReceiveGateOperator>(dispatcher, "ReceiveGateOperator");
    BindSpan<&ReceiveGateCurrentState>(dispatcher, "ReceiveGateCurrentState");
    BindSpan<&ReceiveCrownSwitchState>(dispatcher, "ReceiveCrownSwitchState");
    BindSpan<&ReceiveCrownRegist>(dispatcher, "ReceiveCrownRegist");
    BindSpan<&ReceiveCrownState>(dispatcher, "ReceiveCrownState");
    BindSpan<&ReceiveBattleCastleStart>(dispatcher, "ReceiveBattleCastleStart");
    BindSpan<&ReceiveBattleCastleProcess>(dispatcher, "ReceiveBattleCastleProcess");
    BindSpan<&ReceiveBattleCastleRegiment>(dispatcher, "ReceiveBattleCastleRegiment");
    BindSpan<&ReceiveGuildCommand>(dispatcher, "ReceiveGuildCommand");
    BindSpan<&ReceiveBattleCasleSwitchInfo>(dispatcher, "ReceiveBattleCasleSwitchInfo");
    BindSpan<&ReceiveGuildMemberLocation>(dispatcher, "ReceiveGuildMemberLocation");
    BindSpan<&ReceiveCatapultState>(dispatcher, "ReceiveCatapultState");
    BindSpan<&ReceiveCatapultFire>(dispatcher, "ReceiveCatapultFire");
    BindSpan<&ReceiveCatapultFireToMe>(dispatcher, "ReceiveCatapultFireToMe");
    BindSpan<&ReceiveKillCount>(dispatcher, "ReceiveKillCount");
    BindSpan<&ReceiveBuildTime>(dispatcher, "ReceiveBuildTime");
    BindSpan<&ReceiveCastleGuildMark>(dispatcher, "ReceiveCastleGuildMark");
    BindSpan<&ReceiveGuildNpcLocation>(dispatcher, "ReceiveGuildNpcLocation");

    BindSpan<&ReceiveEnterZivudeZevizoEvent>(dispatcher, "ReceiveEnterZivudeZevizoEvent");
    BindSpan<&ReceiveZivudeZevizoMonsterPosition>(dispatcher, "ReceiveZivudeZevizoMonsterPosition");
    BindSpan<&ReceiveZivudeZevizoState>(dispatcher, "ReceiveZivudeZevizoState");
    BindSpan<&ReceiveZivudeZevizoIcewalkerState>(dispatcher, "ReceiveZivudeZevizoIcewalkerState");
    BindSpan<&ReceiveZivudeZevizoTimePartyState>(dispatcher, "ReceiveZivudeZevizoTimePartyState");
    BindSpan<&ReceiveZivudeZevizoResult>(dispatcher, "ReceiveZivudeZevizoResult");
    BindSpan<&ReceiveZivudeZevizoMonsterGoal>(dispatcher, "ReceiveZivudeZevizoMonsterGoal");
    BindSpan<&ReceiveEnterVizaroGuardianEvent>(dispatcher, "ReceiveEnterVizaroGuardianEvent");
    BindSpan<&ReceiveRemainTickVizaroGuardian>(dispatcher, "ReceiveRemainTickVizaroGuardian");
    BindSpan<&ReceiveResultVizaroGuardian>(dispatcher, "ReceiveResultVizaroGuardian");

    BindSpan<&ReceiveDevoduRedoreEnterResult>(dispatcher, "ReceiveDevoduRedoreEnterResult");
    BindSpan<&ReceiveDevoduRedoreInfo>(dispatcher, "ReceiveDevoduRedoreInfo");
    BindSpan<&ReceiveCursedTempMagicResult>(dispatcher, "ReceiveCursedTempMagicResult");
    BindSpan<&ReceiveDevoduRedoreEnterInfo>(dispatcher, "ReceiveDevoduRedoreEnterInfo");
    BindSpan<&ReceiveDevoduRedoreGameResult>(dispatcher, "ReceiveDevoduRedoreGameResult");
    BindSpan<&ReceiveCursedTempSkillPoint>(dispatcher, "ReceiveCursedTempSkillPoint");
    BindSpan<&ReceiveCursedTempSkillEnd>(dispatcher, "ReceiveCursedTempSkillEnd");
    BindSpan<&ReceiveDevoduRedoreHolyItemRelics>(dispatcher, "ReceiveDevoduRedoreHolyItemRelics");
    BindSpan<&ReceiveDevoduRedoreState>(dispatcher, "ReceiveDevoduRedoreState");

    BindSpan<&ReceiveDizovezInfo>(dispatcher, "ReceiveDizovezInfo");
    BindSpan<&ReceiveVevuziStateAltarfInfo>(dispatcher, "ReceiveVevuziStateAltarfInfo");
    BindSpan<&ReceiveDizovezAltarContract>(dispatcher, "ReceiveDizovezAltarContract");
    BindSpan<&ReceiveDizovezLifeTime>(dispatcher, "ReceiveDizovezLifeTime");
    BindSpan<&ReceiveDizovezBossMonsterInfo>(dispatcher, "ReceiveDizovezBossMonsterInfo");
    BindSpan<&ReceiveDizovezPersonalRank>(dispatcher, "ReceiveDizovezPersonalRank");
    BindSpan<&ReceiveDizovezHeroList>(dispatcher, "ReceiveDizovezHeroList");
    BindSpan<&ReceiveDizovezBenefitPlusChaosRate>(dispatcher, "ReceiveDizovezBenefitPlusChaosRate");
    BindSpan<&ReceiveDizovezTankerHit>(dispatcher, "ReceiveDizovezTankerHit");
    BindSpan<&ReceiveRevuzuz3rdStateInfo>(dispatcher, "ReceiveRevuzuz3rdStateInfo");
    BindSpan<&ReceiveRevuzuz3rdEnterBossMap>(dispatcher, "ReceiveRevuzuz3rdEnterBossMap");
    BindSpan<&ReceiveRevuzuz3rdCurrentState>(dispatcher, "ReceiveRevuzuz3rdCurrentState");
    BindSpan<&ReceiveRevuzuz3rdState>(dispatcher, "ReceiveRevuzuz3rdState");
    BindSpan<&ReceiveRevuzuz3rdResult>(dispatcher, "ReceiveRevuzuz3rdResult");
    BindSpan<&ReceiveRevuzuz3rdTimer>(dispatcher, "ReceiveRevuzuz3rdTimer");
    BindSpan<&RecevieRevuzuz3rdRezoSKill>(dispatcher, "RecevieRevuzuz3rdRezoSKill");
    BindSpan<&RecevieRevuzuz3rdLeftUserandMonsterCount>(dispatcher, "RecevieRevuzuz3rdLeftUserandMonsterCount");
    BindSpan<&ReceiveRivazivStateInfo>(dispatcher, "ReceiveRivazivStateInfo");
    BindSpan<&ReceiveRivazivCurrentState>(dispatcher, "ReceiveRivazivCurrentState");
    BindSpan<&RecevieRivazivStateChange>(dispatcher, "RecevieRivazivStateChange");
    BindSpan<&RecevieRivazivBattleResult>(dispatcher, "RecevieRivazivBattleResult");
    BindSpan<&RecevieRivazivWideAreaAttack>(dispatcher, "RecevieRivazivWideAreaAttack");
    BindSpan<&RecevieRivazivUserMonsterCount>(dispatcher, "RecevieRivazivUserMonsterCount");

    BindSpan<&ReceiveIGS_CashPoint>(dispatcher, "ReceiveIGS_CashPoint");
    BindSpan<&ReceiveIGS_ShopOpenResult>(dispatcher, "ReceiveIGS_ShopOpenResult");
    BindSpan<&ReceiveIGS_BuyItem>(dispatcher, "ReceiveIGS_BuyItem");
    BindSpan<&ReceiveIGS_SendItemGift>(dispatcher, "ReceiveIGS_SendItemGift");
    BindSpan<&ReceiveIGS_StorageItemListCount>(dispatcher, "ReceiveIGS_StorageItemListCount");
    BindSpan<&ReceiveIGS_SendCashGift>(dispatcher, "ReceiveIGS_SendCashGift");
    BindSpan<&ReceiveIGS_PossibleBuy>(dispatcher, "ReceiveIGS_PossibleBuy");
    BindSpan<&ReceiveIGS_LeftCountItem>(dispatcher, "ReceiveIGS_LeftCountItem");
    BindSpan<&ReceiveIGS_UseStorageItem>(dispatcher, "ReceiveIGS_UseStorageItem");
    BindSpan<&ReceiveIGS_UpdateScript>(dispatcher, "ReceiveIGS_UpdateScript");
    BindSpan<&ReceiveIGS_StorageItemList>(dispatcher, "ReceiveIGS_StorageItemList");
    BindSpan<&ReceiveIGS_StorageGiftItemList>(dispatcher, "ReceiveIGS_StorageGiftItemList");
    BindSpan<&ReceivePeriodItemListCount>(dispatcher, "ReceivePeriodItemListCount");
    BindSpan<&ReceivePeriodItemList>(dispatcher, "ReceivePeriodItemList");
    BindSpan<&ReceiveIGS_EventItemlistCnt>(dispatcher, "ReceiveIGS_EventItemlistCnt");
    BindSpan<&ReceiveIGS_EventItemlist>(dispatcher, "ReceiveIGS_EventItemlist");
    BindSpan<&ReceiveIGS_UpdateBanner>(dispatcher, "ReceiveIGS_UpdateBanner");
    BindSpan<&ReceiveScratchResult>(dispatcher, "ReceiveScratchResult");
}

}  // namespace Network::Events
