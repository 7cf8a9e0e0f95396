// The feature packets the dispatcher routes to game-logic models, as one
// table: the jewel shop's refresh rule, the roulette window, jewel upgrade
// and split answers with their log lines, reset reward claims, the CD
// choices, the party finder and the server's warp lists; each refusal
// writes its line.

#include <gtest/gtest.h>

#include "Core/Time/Ticks.h"
#include "GameLogic/EventSessions.h"
#include "GameLogic/Events/EventSchedule.h"
#include "GameLogic/Events/InvasionCounter.h"
#include "GameLogic/Items/JewelBank.h"
#include "Network/Protocol/ProtocolState.h"
#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/MonsterDrops/MonsterDropList.h"
#include "GameLogic/MoveCommandData.h"
#include "GameLogic/Roulette.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Network/Packets/PvpRingRanking.h"
#include "UI/Windows/Windows.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;

Bytes ShopState(std::uint8_t code, int entries)
{
    Bytes rest{0, static_cast<std::uint8_t>(entries)};
    for (int i = 0; i < entries * 7; ++i)
        rest.push_back(static_cast<std::uint8_t>(i));
    return Long(code, rest);
}

void HiddenShopWindows(FeatureTest& t)
{
    t.windows = std::make_unique<ShownWindows>(std::initializer_list<unsigned>{184, 185, 127, 145});
    for (const unsigned id : {184u, 185u, 127u, 145u})
        UI::Windows::Hide(id);
}

void PurchasedAgo(std::uint32_t milliseconds)
{
    auto& session = GameLogic::JewelShop::JewelShop();
    session.purchaseTime = static_cast<std::uint32_t>(Core::Time::TickMilliseconds()) - milliseconds;
    session.purchaseTimeSet = true;
}

Bytes Warps(int count, int entrySize, int extra)
{
    Bytes rest{0x09, static_cast<std::uint8_t>(count)};
    rest.resize(rest.size() + static_cast<std::size_t>(count * entrySize + extra), 7);
    return Long(0xF5, rest);
}

/// A drop list page of monster 44 with `rows` rows and `extra` bytes behind
/// them (negative: the last row cut).
Bytes DropPage(int index, int count, int total, int rows, int extra = 0)
{
    Bytes rest = Le16(44);
    Append(rest, {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count)});
    Append(rest, Le16(total));
    rest.push_back(static_cast<std::uint8_t>(rows));
    for (int i = 0; i < rows; ++i)
        Append(rest, {1, static_cast<std::uint8_t>(index * 10 + i), 0, 0x10, 0x27, 0, 0});
    rest.resize(static_cast<std::size_t>(static_cast<int>(rest.size()) + extra), 0);
    return Long(0xF9, rest);
}

class FeaturePacketsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        GameLogic::JewelShop::JewelShop() = {};
        GameLogic::Roulette::Roulette() = {};
        GameLogic::Items::LiveJewelUpgradeWatch() = {};
        GameLogic::Items::LiveStackSplitWatch() = {};
        GameLogic::Resets::ResetRewards::Instance().Reset();
        GameLogic::LastManStanding::Session() = {};
        GameLogic::Party::Finder().Reset();
        EPOCH3B::CMoveCommandData::GetInstance()->RestoreDataFileWarpList();
        VAARHelper::CVaarHelper::Instance().ExpectSummonTeleport(0);
        GameLogic::Events::EventEntryLevels::Instance().Reset();
        GameLogic::Events::EventTimers::Instance().Reset();
        GameLogic::Events::InvasionCounter::Instance().Reset();
        GameLogic::Items::JewelBank::Instance().Reset();
        GameLogic::MonsterDrops::DropLists().Invalidate();
    }

    void TearDown() override
    {
        g_bGameServerConnected = 0;
        FeatureTest::TearDown();
    }
};

TEST_P(FeaturePacketsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"ShopStateRightAfterAPurchaseOpensNothing",
     [](FeatureTest& t) {
         HiddenShopWindows(t);
         PurchasedAgo(1000);
     },
     {ShopState(0xCC, 2)},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::JewelShop::JewelShop().updates, 1);
         EXPECT_EQ(GameLogic::JewelShop::JewelShop().state.entries.size(), 2u);
         EXPECT_FALSE(UI::Windows::IsVisible(184));
     }},
    {"ShopStateLaterOpensTheShop",
     [](FeatureTest& t) {
         HiddenShopWindows(t);
         PurchasedAgo(2000);
     },
     {ShopState(0xCC, 1)},
     [](FeatureTest&) { EXPECT_TRUE(UI::Windows::IsVisible(184)); }},
    {"ShopStateWithThePhoneScreenShownOpensNothing",
     [](FeatureTest& t) {
         HiddenShopWindows(t);
         UI::Windows::Show(185);
     },
     {ShopState(0xCC, 1)},
     [](FeatureTest&) { EXPECT_FALSE(UI::Windows::IsVisible(184)); }},
    {"ShopStateOfSeventeenEntriesIsRefused", nullptr, {ShopState(0xCC, 17)},
     [](FeatureTest& t) {
         EXPECT_EQ(GameLogic::JewelShop::JewelShop().updates, 0);
         EXPECT_TRUE(t.Logged("Recv [0xCC] (not a jewel shop state:"));
     }},
    {"PurchaseResultStampsTheTime", nullptr, {Short(0xCC, {0x01, 0x02, 0x01})},
     [](FeatureTest&) {
         const auto& session = GameLogic::JewelShop::JewelShop();
         EXPECT_TRUE(session.purchaseTimeSet);
         EXPECT_EQ(session.buyResult, std::optional<std::uint16_t>(0x0102));
     }},
    {"UnknownShopSubCodeIsReported", nullptr, {Short(0xCC, {0x05, 0})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xCC] (unknown sub code 5)")); }},
    {"RouletteStateOpensTheRoulette", HiddenShopWindows, {ShopState(0xED, 3)},
     [](FeatureTest&) {
         EXPECT_TRUE(UI::Windows::IsVisible(127));
         EXPECT_EQ(GameLogic::Roulette::Roulette().updates, 1);
     }},
    {"SpinResultIsKept", nullptr, {Short(0xED, {0x01, 0x05, 0x00, 3, 9, 0, 0, 0})},
     [](FeatureTest&) {
         ASSERT_TRUE(GameLogic::Roulette::Roulette().spin.has_value());
         EXPECT_EQ(GameLogic::Roulette::Roulette().spin->prize, 5);
         EXPECT_EQ(GameLogic::Roulette::Roulette().spin->value, 9u);
     }},
    {"UpgradeSubCodeTwoIsNotAnUpgradeMessage", nullptr, {Short(0xEA, {0x02, 1, 1})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xEA] (not a jewel upgrade message: 6 bytes)")); }},
    {"ChanceWithVerdictThreeIsDroppedSilently", nullptr, {Short(0xEA, {0x00, 12, 20, 3, 50, 1})},
     [](FeatureTest& t) {
         EXPECT_FALSE(t.Logged("jewel -- chance"));
         EXPECT_FALSE(t.Logged("Recv [0xEA]"));
     }},
    {"ChanceOfTheWatchedPairIsRecorded",
     [](FeatureTest&) { GameLogic::Items::LiveJewelUpgradeWatch().Watch(12, 20); },
     {Short(0xEA, {0x00, 12, 20, 1, 50, 2})},
     [](FeatureTest& t) {
         EXPECT_TRUE(GameLogic::Items::LiveJewelUpgradeWatch().chance.has_value());
         EXPECT_TRUE(t.Logged("[gamelogic] [info] jewel -- chance 12 on 20: verdict 1, 50%, fail effect 2"));
     }},
    {"ResultNobodyWaitedForStillLogs", nullptr, {Short(0xEA, {0x01, 20, 1})},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.Logged("[gamelogic] [info] jewel -- result on 20: success (nothing waited for it)"));
     }},
    {"ResultOfTheWatchedItem", [](FeatureTest&) { GameLogic::Items::LiveJewelUpgradeWatch().Watch(12, 20); },
     {Short(0xEA, {0x01, 20, 0})},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.Logged("jewel -- result on 20: failure"));
         EXPECT_FALSE(t.Logged("nothing waited"));
         EXPECT_FALSE(GameLogic::Items::LiveJewelUpgradeWatch().result->success);
     }},
    {"SplitResultIsLogged", nullptr, {Short(0xEA, {0x03, 30, 2})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("[gamelogic] [info] split -- result on 30: 2")); }},
    {"BadClaimInShortFormIsDroppedWithoutALine", nullptr, {Short(0xCE, {0x02})},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::Resets::ResetRewards::Instance().ClaimResult().has_value());
         EXPECT_FALSE(t.Logged("Recv [0xCE"));
     }},
    {"ClaimResultIsKept", nullptr, {Short(0xCE, {0x01, 4})},
     [](FeatureTest&) { EXPECT_EQ(GameLogic::Resets::ResetRewards::Instance().ClaimResult(), std::optional<std::uint8_t>(4)); }},
    {"SummonNoticeOnlyInShortForm", nullptr, {Short(0xCD, {4})},
     [](FeatureTest&) { EXPECT_NE(VAARHelper::CVaarHelper::Instance().SummonTeleportExpectedAt(), 0u); }},
    {"CdLongFormOfFourIsNoSummonNotice", nullptr, {Long(0xCD, {4, 0, 0})},
     [](FeatureTest&) { EXPECT_EQ(VAARHelper::CVaarHelper::Instance().SummonTeleportExpectedAt(), 0u); }},
    {"BadPvpRankingIsReported", nullptr, {Long(0xCD, {2})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xCD 0x02] (not a PvP ring ranking: 5 bytes)")); }},
    {"LastManStandingStateReplacesTheHeldOne", nullptr, {Long(0xCD, {5, 1, 2, 3, 4, 5, 6, 7})},
     [](FeatureTest&) {
         ASSERT_TRUE(GameLogic::LastManStanding::Session().state.has_value());
         EXPECT_EQ(GameLogic::LastManStanding::Session().state->bytes.size(), 7u);
     }},
    {"ShortLastManStandingStateIsReported", nullptr, {Long(0xCD, {5, 1})},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::LastManStanding::Session().state.has_value());
         EXPECT_TRUE(t.Logged("Recv [0xCD 0x05] (not a last man standing state: 6 bytes)"));
     }},
    {"FourByteFinderFrameIsAResult", nullptr, {Long(0x8D, {})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0x8D] (malformed party finder message: 4 bytes)")); }},
    {"FinderResultIsKept", nullptr, {Long(0x8D, {0x01, 1})},
     [](FeatureTest&) { EXPECT_EQ(GameLogic::Party::Finder().Result(), std::optional<bool>(true)); }},
    {"WarpListIsTaken", nullptr, {Warps(2, 44, 0)},
     [](FeatureTest&) {
         EXPECT_TRUE(EPOCH3B::CMoveCommandData::GetInstance()->UsesServerWarpList());
         EXPECT_EQ(EPOCH3B::CMoveCommandData::GetInstance()->ServerWarps().size(), 2u);
     }},
    {"WarpListCountBeyondTheFrameIsRefused", nullptr, {Warps(2, 44, -1)},
     [](FeatureTest& t) {
         EXPECT_FALSE(EPOCH3B::CMoveCommandData::GetInstance()->UsesServerWarpList());
         EXPECT_TRUE(t.Logged("Recv [0xF5][0x09] (too short:"));
     }},
    {"EntryLevelsOfNoEntriesEmptyTheList", nullptr, {Short(0xF0, {0, 0})},
     [](FeatureTest&) {
         EXPECT_TRUE(GameLogic::Events::EventEntryLevels::Instance().Received());
         EXPECT_EQ(GameLogic::Events::EventEntryLevels::Instance().Count(), 0u);
     }},
    {"EntryLevelsOfSixteenBytesForOneEntryAreRefused", nullptr, {Short(0xF0, Bytes{0, 1, 3, 1, 0, 0, 10, 0, 80, 0, 0, 0, 0})},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::Events::EventEntryLevels::Instance().Received());
         EXPECT_TRUE(t.Logged("Recv [0xF0] (too short: 16 bytes)"));
     }},
    {"EntryLevelsOfSeventeenBytesAreTaken", nullptr, {Short(0xF0, Bytes{0, 1, 3, 1, 0, 0, 10, 0, 80, 0, 0, 0, 0, 0})},
     [](FeatureTest&) {
         const auto* entry = GameLogic::Events::EventEntryLevels::Instance().GetEntry(0);
         ASSERT_NE(entry, nullptr);
         EXPECT_EQ(entry->kind, 3);
         EXPECT_EQ(entry->maximumLevel, 80);
     }},
    {"TimersWhileConnectedToAGameServer", [](FeatureTest&) { g_bGameServerConnected = 1; },
     {Short(0xF4, {0, 1, 2, 1, 0x10, 0x0E, 0, 0})},
     [](FeatureTest&) {
         const auto* entry = GameLogic::Events::EventTimers::Instance().GetEntry(0);
         ASSERT_NE(entry, nullptr);
         EXPECT_EQ(entry->state, 1);
         EXPECT_EQ(entry->secondsToStart, 3600u);
     }},
    {"InvasionCounterCutIsRefused", nullptr, {Short(0xFD, {0, 7, 1, 5, 0, 3, 0, 9})},
     [](FeatureTest& t) {
         EXPECT_EQ(GameLogic::Events::InvasionCounter::Instance().Count(), 0u);
         EXPECT_TRUE(t.Logged("Recv [0xFD] (too short: 11 bytes)"));
     }},
    {"InvasionCounterKeepsEightOfTen", nullptr,
     {Short(0xFD, [] {
          Bytes rest{0, 7, 10};
          for (int i = 0; i < 10; ++i)
              Append(rest, {static_cast<std::uint8_t>(i), 0, 5, 0, 9, 0});
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::Events::InvasionCounter::Instance().Kind(), 7);
         EXPECT_EQ(GameLogic::Events::InvasionCounter::Instance().Count(), 8u);
         EXPECT_TRUE(GameLogic::Events::InvasionCounter::Instance().IsVisible());
     }},
    {"JewelBankRowsAreTaken", nullptr, {Short(0xFA, {0, 1, 14, 13, 0, 1, 12, 30, 0, 0x10, 0x27, 0, 0})},
     [](FeatureTest&) {
         const auto* row = GameLogic::Items::JewelBank::Instance().GetEntry(0);
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(row->group, 14);
         EXPECT_EQ(row->index, 13);
         EXPECT_TRUE(row->bundles);
         EXPECT_EQ(row->bundleIndex, 30);
         EXPECT_EQ(row->count, 10000u);
     }},
    {"JewelBankRowCutIsRefused", nullptr, {Short(0xFA, {0, 1, 14, 13, 0, 1, 12, 30, 0, 0x10, 0x27, 0})},
     [](FeatureTest& t) {
         EXPECT_FALSE(GameLogic::Items::JewelBank::Instance().Received());
         EXPECT_TRUE(t.Logged("Recv [0xFA] (too short: 15 bytes)"));
     }},
    {"DropPagesOutOfOrderComplete",
     [](FeatureTest&) { (void)GameLogic::MonsterDrops::DropLists().TryBeginRequest(44, 1000); },
     {DropPage(1, 2, 3, 1), DropPage(0, 2, 3, 2)},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::MonsterDrops::DropLists().State(44), 2);
         const auto rows = GameLogic::MonsterDrops::DropLists().Rows(44);
         ASSERT_EQ(rows.size(), 3u);
         EXPECT_EQ(rows[0].index, 0);
         EXPECT_EQ(rows[2].index, 10);
         EXPECT_EQ(rows[2].chance, 10000);
     }},
    {"DropPageNotAskedForIsReported", nullptr, {DropPage(0, 1, 1, 1)},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xF9] (drop list page 0 of monster 44 not wanted)")); }},
    {"DropPageOfSixtyRowsCutByOneByteIsRefused",
     [](FeatureTest&) { (void)GameLogic::MonsterDrops::DropLists().TryBeginRequest(44, 1000); },
     {DropPage(0, 1, 60, 60, -1)},
     [](FeatureTest& t) {
         EXPECT_EQ(GameLogic::MonsterDrops::DropLists().State(44), 1);
         EXPECT_TRUE(t.Logged("Recv [0xF9] (not a drop list page: 430 bytes)"));
     }},
    {"DropPageOfSixtyWholeRowsCompletes",
     [](FeatureTest&) { (void)GameLogic::MonsterDrops::DropLists().TryBeginRequest(44, 1000); },
     {DropPage(0, 1, 60, 60)},
     [](FeatureTest&) { EXPECT_EQ(GameLogic::MonsterDrops::DropLists().Rows(44).size(), 60u); }},
    {"UnknownWarpSubCodeIsReported", nullptr, {Long(0xF5, {0x07, 0})},
     [](FeatureTest& t) { EXPECT_TRUE(t.Logged("Recv [0xF5][0x07] (unknown)")); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FeaturePacketsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
