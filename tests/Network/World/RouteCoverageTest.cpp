// Every route of the dispatch table has a handler once the client's route
// binders ran: the built routes, the login road and the world routes (with
// the feature routes they bind).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Network/Login/LoginRoutes.h"
#include "Network/Protocol/DispatchTable.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Network/World/WorldRoutes.h"

namespace {

// Routes whose handlers are still being built elsewhere. Each entry is to
// be removed as its handler lands; the list must end up empty.
const std::set<std::string_view> kExpectedUnbound = {
    // Feature packets whose game-logic models have not landed yet.
    "SwitchConquestState", "ResetRewardsState", "InspectResult", "CashPointsQr", "Market", "QuestChainState",
    "ChatCommandCatalogue", "OwnItemEvolutionOptions",
    // Factions.
    "ReceiveDudeJoining", "ReceiveDudeSecession", "ReceiveOtherPlayerDudeInfluenceViewport",
    "ReceivePlayerDudeInfluence",
    // Castle siege administration and battle.
    "ReceiveBCStatus", "ReceiveBCReg", "ReceiveBCGiveUp", "ReceiveBCRegInfo", "ReceiveBCRegMark", "ReceiveBCNPCBuy",
    "ReceiveBCNPCRepair", "ReceiveBCNPCUpgrade", "ReceiveBCGetTaxInfo", "ReceiveBCChangeTaxRate", "ReceiveBCWithdraw",
    "ReceiveGateState", "ReceiveGateOperator", "ReceiveGateCurrentState", "ReceiveCrownSwitchState",
    "ReceiveCrownRegist", "ReceiveCrownState", "ReceiveBattleCastleStart", "ReceiveBattleCastleProcess",
    "ReceiveBattleCastleRegiment", "ReceiveTaxInfo", "ReceiveMapInfoResult", "ReceiveGuildCommand",
    "ReceiveBattleCasleSwitchInfo", "ReceiveBCNPCList", "ReceiveBCDeclareGuildList", "ReceiveBCGuildList",
    "ReceiveGuildMemberLocation", "ReceiveCatapultState", "ReceiveCatapultFire", "ReceiveCatapultFireToMe",
    "ReceiveKillCount", "ReceiveBuildTime", "ReceiveCastleGuildMark", "ReceiveCastleHuntZoneInfo",
    "ReceiveCastleHuntZoneResult", "ReceiveGuildNpcLocation",
    // Duels.
    "ReceiveDuelStart", "ReceiveDuelRequest", "ReceiveDuelEnd", "ReceiveDuelScore", "ReceiveDuelHP",
    "ReceiveDuelChannelList", "ReceiveDuelWatchRequestReply", "ReceiveDuelWatcherJoin", "ReceiveDuelWatchEnd",
    "ReceiveDuelWatcherQuit", "ReceiveDuelWatcherList", "ReceiveDuelResult", "ReceiveDuelRound",
    // Pets.
    "ReceivePetCommand", "ReceivePetAttack", "ReceivePetInfo",
    // Cash shop, period items and lucky numbers.
    "ReceiveScratchResult", "ReceiveIGS_CashPoint", "ReceiveIGS_ShopOpenResult", "ReceiveIGS_BuyItem",
    "ReceiveIGS_SendItemGift", "ReceiveIGS_StorageItemListCount", "ReceiveIGS_SendCashGift", "ReceiveIGS_PossibleBuy",
    "ReceiveIGS_LeftCountItem", "ReceiveIGS_UseStorageItem", "ReceiveIGS_UpdateScript", "ReceiveIGS_StorageItemList",
    "ReceiveIGS_StorageGiftItemList", "ReceivePeriodItemListCount", "ReceivePeriodItemList",
    "ReceiveIGS_EventItemlistCnt", "ReceiveIGS_EventItemlist", "ReceiveIGS_UpdateBanner",
    // Event entry, timers and scores.
    "ReceiveMoveToRaduzIvovudResult", "ReceiveEventZoneOpenTime", "ReceiveMoveToEventMatchResult",
    "ReceiveMoveToEventMatchResult2", "ReceiveHuntZoneEnter", "ReceiveRaduzIvovudCountDown", "ReceiveRaduzIvovudRank",
    "ReceiveEventChipInfomation", "ReceiveEventChip", "ReceiveVaartoNumber", "ReceiveMatchGameCommand",
    "ReceiveEventCount", "ReceiveMatchTimer", "ReceiveWTTimeLeft", "ReceiveSoccerScore", "ReceiveWTMatchResult",
    "ReceiveWTBattleSoccerGoalIn",
    // Temple battle.
    "ReceiveDevoduRedoreEnterResult", "ReceiveDevoduRedoreInfo", "ReceiveCursedTempMagicResult",
    "ReceiveDevoduRedoreEnterInfo", "ReceiveDevoduRedoreGameResult", "ReceiveCursedTempSkillPoint",
    "ReceiveCursedTempSkillEnd", "ReceiveDevoduRedoreHolyItemRelics", "ReceiveDevoduRedoreState",
    // Fortress, boss and hatchery.
    "ReceiveDizovezInfo", "ReceiveVevuziStateAltarfInfo", "ReceiveDizovezAltarContract", "ReceiveDizovezLifeTime",
    "ReceiveDizovezBossMonsterInfo", "ReceiveDizovezPersonalRank", "ReceiveDizovezHeroList",
    "ReceiveDizovezBenefitPlusChaosRate", "ReceiveDizovezTankerHit", "ReceiveRevuzuz3rdStateInfo",
    "ReceiveRevuzuz3rdEnterBossMap", "ReceiveRevuzuz3rdCurrentState", "ReceiveRevuzuz3rdState",
    "ReceiveRevuzuz3rdResult", "ReceiveRevuzuz3rdTimer", "RecevieRevuzuz3rdRezoSKill",
    "RecevieRevuzuz3rdLeftUserandMonsterCount", "ReceiveRivazivStateInfo", "ReceiveRivazivCurrentState",
    "RecevieRivazivStateChange", "RecevieRivazivBattleResult", "RecevieRivazivWideAreaAttack",
    "RecevieRivazivUserMonsterCount",
    // Party defence and conquest.
    "ReceiveEnterZivudeZevizoEvent", "ReceiveZivudeZevizoMonsterPosition", "ReceiveZivudeZevizoState",
    "ReceiveZivudeZevizoIcewalkerState", "ReceiveZivudeZevizoTimePartyState", "ReceiveZivudeZevizoResult",
    "ReceiveZivudeZevizoMonsterGoal", "ReceiveEnterVizaroGuardianEvent", "ReceiveRemainTickVizaroGuardian",
    "ReceiveResultVizaroGuardian",
};

TEST(RouteCoverageTest, EveryRouteHasAHandler)
{
    vaar::test::ResetProtocolState();
    auto& dispatcher = Network::Protocol::PacketDispatcher::Instance();
    Network::Login::BindLoginRoutes(dispatcher);
    Network::World::BindWorldRoutes(dispatcher);
    const auto routes = Network::Protocol::Routes();
    std::vector<std::string> unbound;
    std::vector<std::string> boundButListed;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const std::string_view name = routes[i].handler;
        const bool bound = dispatcher.IsBound(static_cast<Network::Protocol::RouteId>(i));
        if (!bound && kExpectedUnbound.count(name) == 0)
            unbound.emplace_back(name);
        if (bound && kExpectedUnbound.count(name) != 0)
            boundButListed.emplace_back(name);
    }
    EXPECT_TRUE(unbound.empty()) << "unbound: " << testing::PrintToString(unbound);
    // A listed route that gained its handler leaves the list.
    EXPECT_TRUE(boundButListed.empty()) << "bound, still listed: " << testing::PrintToString(boundButListed);
}

}  // namespace
