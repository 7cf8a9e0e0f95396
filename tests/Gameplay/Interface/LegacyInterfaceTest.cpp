#include "Gameplay/Interface/LegacyInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Input/LegacyMouse.h"
#include "Gameplay/Interface/LegacyInput.h"

namespace {

struct DestCase {
    const char* name;
    int x1, y1, x2, y2;
    int expected;
};

class DestValueTest : public testing::TestWithParam<DestCase> {};

TEST_P(DestValueTest, OffsetsBecomeNibbles)
{
    const DestCase& c = GetParam();
    EXPECT_EQ(GetDestValue(c.x1, c.y1, c.x2, c.y2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, DestValueTest,
                         testing::Values(DestCase{"FarRightAtMinusEight", 10, 10, 30, 2, 0xF0},
                                         DestCase{"FiveLeft", 10, 10, 5, 10, 0x38},
                                         DestCase{"Same", 3, 3, 3, 3, 0x88},
                                         DestCase{"BelowMinusEight", 20, 20, 11, 20, 0x08},
                                         DestCase{"SevenUp", 0, 0, 0, 7, 0x8F}),
                         [](const testing::TestParamInfo<DestCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct BarCase {
    const char* name;
    float x, y, width, height;
    bool keep;
    float expectX, expectY;
};

class BarQuadTest : public testing::TestWithParam<BarCase> {};

TEST_P(BarQuadTest, KeepsTheBarOnScreen)
{
    const BarCase& c = GetParam();
    const auto quads = BarQuads(c.x, c.y, c.width, c.height, 5, true, c.keep);
    EXPECT_FLOAT_EQ(quads[1].x, c.expectX);
    EXPECT_FLOAT_EQ(quads[1].y, c.expectY);
}

INSTANTIATE_TEST_SUITE_P(Positions, BarQuadTest,
                         testing::Values(BarCase{"RightEdge", 630, 100, 20, 3, true, 615, 100},
                                         BarCase{"Negative", -5, -7, 20, 3, true, 0, 0},
                                         BarCase{"BelowTheChatLine", 10, 430, 20, 3, true, 10, 425},
                                         BarCase{"FreeBarMayLeave", 630, 430, 20, 3, false, 630, 430}),
                         [](const testing::TestParamInfo<BarCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BarQuadTest, ColoursAndSizesOfRedAndGreenBars)
{
    const auto red = BarQuads(10, 20, 50, 4, 25, true, true);
    EXPECT_EQ(red[0].color, 0x80000000u);
    EXPECT_FLOAT_EQ(red[0].x, 11);
    EXPECT_FLOAT_EQ(red[0].width, 54);
    EXPECT_EQ(red[1].color, 0xFF330000u);
    EXPECT_EQ(red[2].color, 0xFF320A00u);
    EXPECT_FLOAT_EQ(red[2].width, 50);
    EXPECT_EQ(red[3].color, 0xFFC83200u);
    EXPECT_FLOAT_EQ(red[3].width, 25);
    const auto green = BarQuads(10, 20, 50, 4, 25, false, true);
    EXPECT_EQ(green[1].color, 0xFF003333u);
    EXPECT_EQ(green[2].color, 0xFF003232u);
    EXPECT_EQ(green[3].color, 0xFF00C832u);
}

TEST(PartyBarTest, FullHealthShowsTenCellsAndTheHoverText)
{
    const PartyBar bar = PartyBarAt(119, 50, 10, 105, 53);
    EXPECT_TRUE(bar.hovered);
    EXPECT_STREQ(bar.text, L"HP : 100%");
    EXPECT_EQ(bar.textX, 100);
    EXPECT_EQ(bar.textY, 44);
    ASSERT_EQ(bar.quadCount, 13);
    EXPECT_EQ(bar.quads[0].color, 0x80000000u);
    EXPECT_FLOAT_EQ(bar.quads[1].x, 100);
    EXPECT_FLOAT_EQ(bar.quads[12].x, 102 + 4 * 9);
    EXPECT_EQ(bar.quads[12].color, 0xFFFA0A00u);
}

TEST(PartyBarTest, HoverBoxAndCellCounts)
{
    EXPECT_FALSE(PartyBarAt(119, 50, 4, 138, 50).hovered);  // x + 38 is outside
    EXPECT_TRUE(PartyBarAt(119, 50, 4, 137, 48).hovered);
    EXPECT_FALSE(PartyBarAt(119, 50, 4, 120, 47).hovered);
    EXPECT_EQ(PartyBarAt(119, 50, 4, 0, 0).quadCount, 7);
    EXPECT_EQ(PartyBarAt(119, 50, 14, 0, 0).quadCount, 13);
    EXPECT_EQ(PartyBarAt(119, 50, -2, 0, 0).quadCount, 3);
}

class MoveInterfaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        GetLegacyInterfaceServices() = {};
        GetLegacyInterfaceServices().inputEnabled = [] { return true; };
        g_iChatInputType = 0;
        WhisperEnable = true;
        InputIndex = 5;
        MouseUpdateTime = 9;
        MouseUpdateTimeMax = 0;
    }
    void TearDown() override
    {
        GetLegacyInterfaceServices() = {};
        MouseLButtonPush = false;
    }
    static void Click(int x, int y)
    {
        MouseX = x;
        MouseY = y;
        MouseLButtonPush = true;
        MoveInterface();
    }
};

TEST_F(MoveInterfaceTest, ChatButtonsPickTheLineOrToggleWhispering)
{
    Click(200, 420);
    EXPECT_EQ(InputIndex, 0);
    EXPECT_FALSE(MouseLButtonPush);
    EXPECT_EQ(MouseUpdateTime, 0);
    EXPECT_EQ(MouseUpdateTimeMax, 6);
    Click(400, 443);
    EXPECT_EQ(InputIndex, 1);
    Click(440, 415);
    EXPECT_FALSE(WhisperEnable);
}

TEST_F(MoveInterfaceTest, ClicksElsewhereOrWithoutInputAreLeft)
{
    Click(200, 444);
    EXPECT_EQ(InputIndex, 5);
    EXPECT_TRUE(MouseLButtonPush);
    g_iChatInputType = 1;
    Click(200, 420);
    EXPECT_EQ(InputIndex, 5);
    g_iChatInputType = 0;
    GetLegacyInterfaceServices().inputEnabled = [] { return false; };
    Click(200, 420);
    EXPECT_EQ(InputIndex, 5);
}

TEST_F(MoveInterfaceTest, ADirectionStopsTheWholeStep)
{
    int steps = 0;
    auto& s = GetLegacyInterfaceServices();
    int slot = 2;
    s.siegeSkillSlot = [&] {
        ++steps;
        return std::optional<int>{};
    };
    s.heroSkillSlot = [&slot] { return &slot; };
    s.macroKeys = [&] { ++steps; };
    MoveInterface();
    EXPECT_EQ(steps, 2);
    s.isDirection = [] { return true; };
    Click(200, 420);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(InputIndex, 5);
}

TEST(SiegeSkillSwitchTest, ShiftSwapsToTheSiegeSlotAndBack)
{
    ResetSiegeSkillSwitch();
    int slot = 3;
    SiegeSkillSwitch(true, 9, slot);
    EXPECT_EQ(slot, 9);
    slot = 4;  // the hero picks another slot while Shift is held
    SiegeSkillSwitch(true, 9, slot);
    EXPECT_EQ(slot, 9) << "the first remembered slot stays";
    SiegeSkillSwitch(false, 9, slot);
    EXPECT_EQ(slot, 3);
    SiegeSkillSwitch(false, 9, slot);
    EXPECT_EQ(slot, 3) << "nothing remembered any more";
}

TEST(SiegeSkillSwitchTest, NothingHappensWithoutTheSiegeSkill)
{
    ResetSiegeSkillSwitch();
    int slot = 3;
    SiegeSkillSwitch(true, std::nullopt, slot);
    EXPECT_EQ(slot, 3);
    SiegeSkillSwitch(false, 9, slot);
    EXPECT_EQ(slot, 3);
}

TEST(RenderInterfaceTest, NameWindowRecordingLeavesOnlyTheMapName)
{
    std::vector<std::string> order;
    auto& s = GetLegacyInterfaceServices();
    s = {};
    s.renderCastleBuildTimes = [&] { order.push_back("castle"); };
    s.renderMapName = [&] { order.push_back("map"); };
    s.renderRevuzuz3rdInterface = [&] { order.push_back("revuzuz"); };
    RenderInterface(true);
    EXPECT_EQ(order, (std::vector<std::string>{"castle", "map", "revuzuz"}));
    order.clear();
    s.nameWindowRecordsOverlays = [] { return true; };
    RenderInterface(true);
    EXPECT_EQ(order, (std::vector<std::string>{"map"}));
    s = {};
}

TEST(SelectModelTest, StepsToTheNextModelInUseWithinNineteen)
{
    std::vector<char> storage(100, 0);
    storage[10] = storage[25] = storage[60] = 1;
    const std::vector<bool> used(storage.begin(), storage.end());
    bool inUse[100] = {};
    for (std::size_t i = 0; i < used.size(); ++i)
        inUse[i] = used[i];
    SelectModel = 10;
    ForwardSelectModel(inUse);
    EXPECT_EQ(SelectModel, 25);
    ForwardSelectModel(inUse);  // 60 is 35 away
    EXPECT_EQ(SelectModel, 25);
    BackSelectModel(inUse);
    EXPECT_EQ(SelectModel, 10);
    BackSelectModel(inUse);  // nothing below
    EXPECT_EQ(SelectModel, 10);
}

}  // namespace
