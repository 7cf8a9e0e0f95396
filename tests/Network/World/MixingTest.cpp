// The mixing and jewel combination packets as one table: products in the
// mixing grid, lines naming the recipe family, the lucky-item window's
// results and the jewel combine NPC's answers.

#include <gtest/gtest.h>

#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Inventory/MixWindow.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using UI::Mix::MixState;

Bytes Mix(int result)
{
    Bytes rest{static_cast<std::uint8_t>(result)};
    Append(rest, ItemBytes(12, 15));
    return Short(0x86, rest);
}

void Waiting(FeatureTest&)
{
    UI::Mix::StartWaiting();
}

void LuckyOpenAndWaiting(FeatureTest&)
{
    MixState().luckyOpen = true;
    MixState().luckyAwaiting = true;
}

class MixingTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(MixingTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"SuccessPutsTheProductInSlotZero",
     [](FeatureTest& t) {
         Waiting(t);
         t.feature.mixFamily = 5;
         tagITEM old{};
         old.Type = 1;
         UI::Mix::InsertItem(3, old);
     },
     {Mix(1)},
     [](FeatureTest& t) {
         EXPECT_EQ(MixState().outcome, 0);
         ASSERT_EQ(MixState().grid.size(), 1u);
         EXPECT_EQ(MixState().grid.at(0).Type, 12 * 512 + 15);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Refining was successful."});
         EXPECT_EQ(t.feature.celebrations,
                   (std::vector<std::pair<int, std::wstring>>{{1, I18N::Game::MomentMixSuccess}}));
     }},
    {"FailureNamesTheChaosFamily", Waiting, {Mix(0)},
     [](FeatureTest& t) {
         EXPECT_EQ(MixState().outcome, 1);
         EXPECT_EQ(UI::Chat::SystemLines().at(0).messageType, 4);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::ChaosCombinationHasFailed});
         EXPECT_EQ(t.feature.celebrations.at(0).first, 2);
     }},
    {"FamilySevenFailsWithOneDot", [](FeatureTest& t) { t.feature.mixFamily = 7; }, {Mix(0)},
     [](FeatureTest&) { EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Refining has failed."}); }},
    {"FamilyTwelveHasNoLine", [](FeatureTest& t) { t.feature.mixFamily = 12; }, {Mix(1)},
     [](FeatureTest&) { EXPECT_TRUE(FeatureTest::Lines().empty()); }},
    {"ResultHundredIsSilent", Waiting, {Mix(100)},
     [](FeatureTest& t) {
         EXPECT_EQ(MixState().grid.count(0), 1u);
         EXPECT_TRUE(FeatureTest::Lines().empty());
         EXPECT_TRUE(t.feature.celebrations.empty());
     }},
    {"ResultThreeEndsWithoutAResult", Waiting, {Mix(3)},
     [](FeatureTest&) {
         EXPECT_EQ(MixState().phase, UI::Mix::MixPhase::Finished);
         EXPECT_EQ(MixState().outcome, 2);
         EXPECT_TRUE(FeatureTest::Lines().empty());
     }},
    {"ResultTwoReturnsToReady", Waiting, {Mix(11)},
     [](FeatureTest&) {
         EXPECT_EQ(MixState().phase, UI::Mix::MixPhase::Ready);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::NotEnoughZudToCombineItems});
     }},
    {"ResultFourShowsTheLevelBox", Waiting, {Mix(4)},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.okBoxes,
                   std::vector<std::wstring>{I18N::Game::MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud});
         EXPECT_EQ(MixState().outcome, 2);
     }},
    {"EightByteFrameKeepsTheWindowWaiting", Waiting, {Short(0x86, {1, 0x60, 1, 0, 20})},
     [](FeatureTest& t) {
         EXPECT_EQ(MixState().phase, UI::Mix::MixPhase::Waiting);
         EXPECT_TRUE(t.Logged("PHEADER_DEFAULT_ITEM_EXTENDED"));
     }},
    {"LuckyWindowTakesTheSuccess", LuckyOpenAndWaiting, {Mix(1)},
     [](FeatureTest&) {
         ASSERT_EQ(MixState().luckyResults.size(), 1u);
         EXPECT_TRUE(MixState().luckyResults[0].success);
         EXPECT_TRUE(MixState().luckyResults[0].item.has_value());
         EXPECT_TRUE(MixState().grid.empty());
         EXPECT_EQ(MixState().outcome, -1);
     }},
    {"ResultThirtyTwoReachesAClosedLuckyWindow", [](FeatureTest&) { MixState().luckyAwaiting = true; }, {Mix(32)},
     [](FeatureTest&) {
         ASSERT_EQ(MixState().luckyResults.size(), 1u);
         EXPECT_EQ(MixState().luckyResults[0].slot, 32);
         EXPECT_FALSE(MixState().luckyResults[0].success);
     }},
    {"ResultThirtyTwoWithoutLuckyWindowDoesNothing", Waiting, {Mix(32)},
     [](FeatureTest&) {
         EXPECT_TRUE(MixState().luckyResults.empty());
         EXPECT_EQ(MixState().phase, UI::Mix::MixPhase::Waiting);
     }},
    {"JewelBundleSucceededLeavesOnOk", nullptr, {Short(0xBC, {0, 1})},
     [](FeatureTest& t) {
         ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].showCancel, 0);
         EXPECT_TRUE(UI::Dialogs::Answer(true));
         EXPECT_EQ(t.feature.gemExits, 1);
     }},
    {"JewelBundleZudShortSteppsBack", nullptr, {Short(0xBC, {0, 5}), Short(0xBC, {0, 6})},
     [](FeatureTest& t) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::ZudIsInsufficient});
         EXPECT_EQ(t.feature.gemGetBacks, 1);
     }},
    {"SplitResultSixIsInappropriate", nullptr, {Short(0xBC, {1, 6})},
     [](FeatureTest& t) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::CorrespondingItemIsInappropriate});
         EXPECT_EQ(t.feature.gemGetBacks, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MixingTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
