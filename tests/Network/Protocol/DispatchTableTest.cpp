#include "Network/Protocol/DispatchTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Network::Protocol::DispatchOutcome;
using Network::Protocol::ResolveRoute;
using Network::Protocol::Routes;

// A frame of `kind` with `code` at its head position, then `rest`, padded
// with zeros to `length` when that is longer.
std::vector<std::uint8_t> Frame(std::uint8_t kind, std::uint8_t code, std::vector<std::uint8_t> rest = {},
                                std::size_t length = 0)
{
    std::vector<std::uint8_t> bytes{kind};
    if ((kind & 1) != 0)
        bytes.push_back(0);
    else
        bytes.insert(bytes.end(), {0, 0});
    bytes.push_back(code);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    if (bytes.size() < length)
        bytes.resize(length, 0);
    const std::size_t size = bytes.size();
    if ((kind & 1) != 0) {
        bytes[1] = static_cast<std::uint8_t>(size);
    } else {
        bytes[1] = static_cast<std::uint8_t>(size >> 8);
        bytes[2] = static_cast<std::uint8_t>(size);
    }
    return bytes;
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> frame;
    bool gameServerConnected;
    const char* handler;  // null: not routed
    DispatchOutcome outcome;
};

class RouteTableTest : public testing::TestWithParam<Case> {};

TEST_P(RouteTableTest, RoutesAsTheTableSays)
{
    const Case& c = GetParam();
    const auto resolution = ResolveRoute(c.frame, c.gameServerConnected);
    EXPECT_EQ(resolution.outcome, c.outcome);
    if (c.handler != nullptr) {
        ASSERT_EQ(resolution.outcome, DispatchOutcome::Routed);
        EXPECT_EQ(Routes()[resolution.route].handler, c.handler);
    }
}

constexpr auto R = DispatchOutcome::Routed;

const Case kCases[] = {
    {"C1Chat", Frame(0xC1, 0x00, {1, 2}), false, "ReceiveChat", R},
    {"C2Chat", Frame(0xC2, 0x00, {1, 2}), false, "ReceiveChat", R},
    {"C3TeleportIsPlainCode", Frame(0xC3, 0x1C, {0}), false, "ReceiveTeleport", R},
    {"C2ByteTwoIgnored", {0xC2, 0x00, 0x00, 0x07, 0x00}, false, "ReceiveSkillStatus", R},
    {"C2ByteThreeRules", {0xC2, 0x00, 0x07, 0x00, 0x00}, false, "ReceiveChat", R},
    {"C1NeverByteThree", {0xC1, 0x05, 0x04, 0x00, 0x00}, false, nullptr, DispatchOutcome::UnknownCode},
    {"Code04HasNoEntry", Frame(0xC1, 0x04, {1}), false, nullptr, DispatchOutcome::UnknownCode},
    {"CodeECHasNoEntry", Frame(0xC1, 0xEC, {1}), false, nullptr, DispatchOutcome::UnknownCode},
    {"EmptyFrame", {}, false, nullptr, DispatchOutcome::TooShort},
    {"C1HeaderCut", {0xC1, 0x02}, false, nullptr, DispatchOutcome::TooShort},
    {"C2HeaderCut", {0xC2, 0x00, 0x03}, false, nullptr, DispatchOutcome::TooShort},
    {"SubCodeCut", Frame(0xC1, 0x3F), false, nullptr, DispatchOutcome::TooShort},
    {"ShopSubByKindC1", Frame(0xC1, 0x3F, {0x05}), false, "ReceivePersonalShopItemList", R},
    {"ShopSubByKindC2", Frame(0xC2, 0x3F, {0x13}), false, "ReceiveRefreshItemList", R},
    {"ShopGapInRange", Frame(0xC1, 0x3F, {0x04}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F3GapInRange", Frame(0xC1, 0xF3, {0x09}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F6GapInRange", Frame(0xC1, 0xF6, {0x04}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"D2GapInRange", Frame(0xC1, 0xD2, {0x00}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"B2GapInRange", Frame(0xC1, 0xB2, {0x0A}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F3BeyondRange", Frame(0xC1, 0xF3, {0x54}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"BFBeyondRange", Frame(0xC1, 0xBF, {0x52}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F6BeyondRange", Frame(0xC1, 0xF6, {0x21}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F6BelowRange", Frame(0xC1, 0xF6, {0x02}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"BFHelperStatus", Frame(0xC1, 0xBF, {0x51}), false, "ReceiveVaarHelperStatusUpdate", R},
    {"DieExpAt15", Frame(0xC1, 0x16, {}, 15), false, "ReceiveDieExp", R},
    {"DieExpLargeAt16", Frame(0xC1, 0x16, {}, 16), false, "ReceiveDieExpLarge", R},
    {"DieExpLargeC4", Frame(0xC4, 0x16, {}, 20), false, "ReceiveDieExpLarge", R},
    {"AddPointAt23", Frame(0xC1, 0xF3, {0x06}, 23), false, "ReceiveAddPoint", R},
    {"AddPointExtendedAt24", Frame(0xC1, 0xF3, {0x06}, 24), false, "ReceiveAddPointExtended", R},
    {"JoinMapServer", Frame(0xC3, 0xF3, {0x03}), false, "ReceiveJoinMapServer", R},
    {"F4ConnectServerAnswer", Frame(0xC1, 0xF4, {0x03}, 22), false, "ReceiveServerConnect", R},
    {"F4BusyAnswer", Frame(0xC1, 0xF4, {0x05}), false, "ReceiveServerConnectBusy", R},
    {"F4ServerListC2", Frame(0xC2, 0xF4, {0x06}), false, "ReceiveServerList", R},
    {"F4OtherSubCodeDropped", Frame(0xC1, 0xF4, {0x04}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F4OnGameServerIsEventTimer", Frame(0xC1, 0xF4, {0x03}, 22), true, "EventTimers", R},
    {"F4AnyOnGameServer", Frame(0xC1, 0xF4), true, "EventTimers", R},
    {"JoinServerGreeting", Frame(0xC1, 0xF1, {0x00, 1}), false, "ReceiveJoinServer", R},
    {"LoginResult", Frame(0xC1, 0xF1, {0x01, 0}), false, "LoginResult", R},
    {"LoginResultWithoutResult", Frame(0xC1, 0xF1, {0x01}), false, nullptr, DispatchOutcome::TooShort},
    {"F1InC2IsDropped", Frame(0xC2, 0xF1, {0x00, 0x00}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"AAByteThreeInC1", Frame(0xC1, 0xAA, {0x0D}), false, "ReceiveDuelRound", R},
    {"AAInC2FindsItsCode", Frame(0xC2, 0xAA, {0x01}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"8ERequestMoveMap", Frame(0xC1, 0x8E, {0x03}), false, "ReceiveRequestMoveMap", R},
    {"F9C2IsDropListEvenWithOne", Frame(0xC2, 0xF9, {0x01}), false, "MonsterDropListPage", R},
    {"F9C1OneOpensDialogue", Frame(0xC1, 0xF9, {0x01}), false, "ReceiveNPCDlgUIStart", R},
    {"F9C1OtherDropped", Frame(0xC1, 0xF9, {0x02}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"CEC2IsRewardsState", Frame(0xC2, 0xCE, {0x00}), false, "ResetRewardsState", R},
    {"CEC1IsClaimResult", Frame(0xC1, 0xCE, {0x00}), false, "ResetRewardClaimResult", R},
    {"CDC2BossRanking", Frame(0xC2, 0xCD, {0x01}), false, "BossDamageRanking", R},
    {"CDC2LastManStanding", Frame(0xC2, 0xCD, {0x05}), false, "LastManStandingState", R},
    {"CDC1SummonTeleport", Frame(0xC1, 0xCD, {0x04}), false, "PartySummonTeleportExpected", R},
    {"CDC3FourIsConquest", Frame(0xC3, 0xCD, {0x04}), false, "SwitchConquestState", R},
    {"CDC2OtherIsConquest", Frame(0xC2, 0xCD, {0x04}), false, "SwitchConquestState", R},
    {"8DListWithLongFrame", {0xC1, 0x05, 0x8D, 0x07, 0x00}, false, "PartyFinderList", R},
    {"8DShortIsResult", Frame(0xC1, 0x8D, {0x00}), false, "PartyFinderResult", R},
    {"JewelShopState", Frame(0xC1, 0xCC, {0x00}), false, "JewelShopState", R},
    {"JewelShopC2Purchase", Frame(0xC2, 0xCC, {0x01}), false, "JewelShopPurchaseResult", R},
    {"JewelShopUnknown", Frame(0xC1, 0xCC, {0x07}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"JewelUpgradeSplit", Frame(0xC1, 0xEA, {0x03}), false, "StackSplitResult", R},
    {"JewelUpgradeNotInC2", Frame(0xC2, 0xEA, {0x00}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"RouletteSpin", Frame(0xC1, 0xED, {0x01}), false, "RouletteSpinResult", R},
    {"AutoResetNeeds15Bytes", Frame(0xC1, 0x58, {0x01}, 14), false, nullptr, DispatchOutcome::ConditionUnmet},
    {"AutoReset", Frame(0xC1, 0x58, {0x01}, 15), false, "AutoResetState", R},
    {"BossHealthExactlySix", Frame(0xC1, 0xDD, {}, 6), false, "BossHealth", R},
    {"BossHealthSevenDropped", Frame(0xC1, 0xDD, {}, 7), false, nullptr, DispatchOutcome::ConditionUnmet},
    {"LevelAndResetsC2Dropped", Frame(0xC2, 0xE0, {}, 12), false, nullptr, DispatchOutcome::ConditionUnmet},
    {"HeroResetCount", Frame(0xC1, 0xFE, {0x00, 0x00}), false, "HeroResetCount", R},
    {"EBWithoutSubCode", Frame(0xC1, 0xEB), false, nullptr, DispatchOutcome::TooShort},
    {"EBOne", Frame(0xC1, 0xEB, {0x01}), false, "ReceiveBanUnionGuildResult", R},
    {"EBTwoDropped", Frame(0xC1, 0xEB, {0x02, 0x00}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"QuestChain", Frame(0xC1, 0xEE, {0x00}), false, "QuestChainState", R},
    {"F5Unknown", Frame(0xC1, 0xF5, {0x02}), false, nullptr, DispatchOutcome::UnknownSubCode},
    {"F5WarpList", Frame(0xC1, 0xF5, {0x09}), false, "ServerWarpList", R},
    {"RegisterAccount", Frame(0xC1, 0xE4, {0x00}), false, "ReceiveRegisterAccountResult", R},
    {"PingEcho", Frame(0xC1, 0xFC, {0x00}), false, "ReceiveClientPingEcho", R},
    {"CharacterCard", Frame(0xC1, 0xDE, {0x00}), false, "ReceiveCharacterCard_New", R},
    {"ServerCombatStats", Frame(0xC2, 0xFF), false, "ServerCombatStats", R},
};

INSTANTIATE_TEST_SUITE_P(Cases, RouteTableTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(DispatchTableTest, EveryRouteHasItsOwnName)
{
    std::set<std::string_view> names;
    for (const auto& route : Routes())
        EXPECT_TRUE(names.insert(route.handler).second) << route.handler;
    EXPECT_EQ(Network::Protocol::FindRoute("NoSuchHandler"), -1);
}

TEST(DispatchTableTest, OnlyLeadingBytesDecideAndNothingReadsPastTheEnd)
{
    // Every code in every kind at every short length, in a vector of exactly
    // that size: the sanitizer build catches any read past the end.
    for (int kind : {0xC1, 0xC2, 0xC3, 0xC4}) {
        for (int code = 0; code < 256; ++code) {
            for (std::size_t length = 0; length < 8; ++length) {
                std::vector<std::uint8_t> bytes(length, 0x01);
                if (length > 0)
                    bytes[0] = static_cast<std::uint8_t>(kind);
                const std::size_t headAt = (kind & 1) != 0 ? 2 : 3;
                if (length > headAt)
                    bytes[headAt] = static_cast<std::uint8_t>(code);
                const auto resolution = ResolveRoute(bytes, (code & 1) != 0);
                if (resolution.outcome == DispatchOutcome::Routed) {
                    EXPECT_LT(resolution.route, Routes().size());
                }
            }
        }
    }
}

}  // namespace
