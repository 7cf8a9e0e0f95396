#include "UI/Layout/SinglePanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace SinglePanel = UI::Layout::SinglePanel;
using Ids = std::vector<std::uint32_t>;

struct CloseCase {
    const char* name;
    std::uint32_t opening;
    Ids open;
    Ids expected;
};

class PanelsToCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(PanelsToCloseTest, ClosesTheCompetingPanelsInInputOrder)
{
    const CloseCase& c = GetParam();
    EXPECT_EQ(SinglePanel::PanelsToClose(c.opening, c.open), c.expected) << "opening " << c.opening;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelsToCloseTest,
    ::testing::Values(CloseCase{"docked_overlay", 44, {3, 4}, {}}, CloseCase{"outside_table", 200, {3, 4}, {}},
                      CloseCase{"inventory_keeps_extension_and_sessions", 14, {3, 15, 7}, {3}},
                      CloseCase{"panel_closes_inventory_not_session", 6, {14, 15, 13}, {14, 15}},
                      CloseCase{"session_keeps_inventory", 13, {14, 6}, {6}},
                      CloseCase{"vault_extension_keeps_vault", 9, {8, 4}, {4}},
                      CloseCase{"helper_pair_stays", 106, {107, 4}, {4}},
                      CloseCase{"helper_pair_other_way", 107, {106}, {}},
                      CloseCase{"listed_twice", 3, {4, 4}, {4, 4}},
                      CloseCase{"overlays_never_closed", 3, {44, 57, 108}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct FullScreenCase {
    const char* name;
    float scale;
    Ids open;
    bool flag;
    bool expected;
};

class FullScreenPanelTest : public ::testing::TestWithParam<FullScreenCase> {};

TEST_P(FullScreenPanelTest, FollowsScaleAndOpenCombination)
{
    const FullScreenCase& c = GetParam();
    EXPECT_EQ(SinglePanel::UsesFullScreenPanel(c.scale, c.open, c.flag), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullScreenPanelTest,
    ::testing::Values(FullScreenCase{"scale_one_never", 1.0f, {14}, false, false},
                      FullScreenCase{"scale_one_command", 1.0f, {11}, true, false},
                      FullScreenCase{"mix_negates_flag", 1.5f, {14, 10}, false, true},
                      FullScreenCase{"mix_reversed_negates_flag", 1.5f, {10, 14}, true, false},
                      FullScreenCase{"inventory_alone", 1.5f, {14}, false, true},
                      FullScreenCase{"merchant", 1.5f, {13, 14}, true, true},
                      FullScreenCase{"vault", 1.5f, {14, 8}, false, true},
                      FullScreenCase{"three_open", 1.5f, {14, 8, 9}, false, false},
                      FullScreenCase{"command", 1.5f, {11}, false, true},
                      FullScreenCase{"other_panel", 1.5f, {3}, false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SinglePanelTest, TablesAndDerivedSets)
{
    EXPECT_EQ(SinglePanel::Panels().size(), 44u);
    int panels = 0;
    for (std::uint32_t id : SinglePanel::Panels())
        panels += SinglePanel::IsPanel(id) ? 1 : 0;
    EXPECT_EQ(panels, 41);
    EXPECT_TRUE(SinglePanel::IsDockedOverlay(125));
    EXPECT_FALSE(SinglePanel::IsPanel(125));
    EXPECT_TRUE(SinglePanel::IsScreen(194));
    EXPECT_FALSE(SinglePanel::IsScreen(14));
    EXPECT_TRUE(SinglePanel::HoldsServerSession(17));
    EXPECT_FALSE(SinglePanel::HoldsServerSession(18));
    EXPECT_TRUE(SinglePanel::CloseRouteFor(7));
    EXPECT_FALSE(SinglePanel::CloseRouteFor(8));
    EXPECT_EQ(SinglePanel::ColumnsFor(-2), 0);
    EXPECT_EQ(SinglePanel::ColumnsFor(9), 3);
    EXPECT_EQ(SinglePanel::ColumnsFor(2), 2);
    EXPECT_EQ(SinglePanel::PanelsToCloseForScreen(Ids{3, 7, 44, 14, 200}), (Ids{3, 14}));
    EXPECT_TRUE(SinglePanel::IsCommandScreen(Ids{11}));
    EXPECT_FALSE(SinglePanel::IsCommandScreen(Ids{11, 14}));
    EXPECT_TRUE(SinglePanel::IsMyShopScreen(Ids{16, 14}));
    EXPECT_TRUE(SinglePanel::IsPurchaseShopScreen(Ids{14, 17}));
    EXPECT_TRUE(SinglePanel::IsTradeScreen(Ids{14, 7}));
    EXPECT_FALSE(SinglePanel::IsTradeScreen(Ids{7}));
}

}  // namespace
