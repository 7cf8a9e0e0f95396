#include "GameLogic/HeroControl/Cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace GameLogic::HeroControl;

CursorInputs Base()
{
    CursorInputs in;
    in.mouseX = 100;
    in.mouseY = 200;
    return in;
}

struct CursorCase {
    const char* name;
    std::function<void(CursorInputs&)> set;
    bool draw;
    int texture;
    bool rotated;
};

class ChooseCursorTest : public testing::TestWithParam<CursorCase> {};

TEST_P(ChooseCursorTest, PicksTheImage)
{
    CursorInputs in = Base();
    GetParam().set(in);
    const CursorDraw d = ChooseCursor(in);
    EXPECT_EQ(d.draw, GetParam().draw);
    if (d.draw) {
        EXPECT_EQ(d.texture, GetParam().texture);
        EXPECT_EQ(d.rotated, GetParam().rotated);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseCursorTest,
    testing::Values(
        CursorCase{"Arrow", [](CursorInputs&) {}, true, 30006, false},
        CursorCase{"WalkingArrow", [](CursorInputs& in) { in.leftHeld = true; }, true, 30007, false},
        CursorCase{"NoEntry", [](CursorInputs& in) { in.leftHeld = in.dontMove = true; }, true, 30014, false},
        CursorCase{"GroundItem", [](CursorInputs& in) { in.selectedItem = 2; }, true, 30009, false},
        CursorCase{"KeyPadWins", [](CursorInputs& in) { in.selectedItem = 2; in.keypadOrError = true; }, true,
                   30006, false},
        CursorCase{"NpcInStage", [](CursorInputs& in) { in.selectedNpc = 1; in.revuzuzSecondStage = true; }, true,
                   30005, false},
        CursorCase{"PoseObject", [](CursorInputs& in) { in.selectedOperate = 1; in.world = 2; in.operateType = 91; },
                   true, 30012, false},
        CursorCase{"OtherObject", [](CursorInputs& in) { in.selectedOperate = 1; in.operateType = 91; }, true,
                   30013, false},
        CursorCase{"Attack", [](CursorInputs& in) { in.selectedCharacter = 4; in.attackAllowed = true; }, true,
                   30008, false},
        CursorCase{"SiegeAttack",
                   [](CursorInputs& in) { in.selectedCharacter = 4; in.attackAllowed = in.siegeMap = true; }, true,
                   30005, false},
        CursorCase{"NotAttackableWhileHeld", [](CursorInputs& in) { in.selectedCharacter = 4; in.leftHeld = true; },
                   true, 30006, false},
        CursorCase{"CommandNine", [](CursorInputs& in) { in.commandWindowShown = true; in.commandCursor = 9; }, true,
                   31238, false},
        CursorCase{"CommandThreeDrawsNothing",
                   [](CursorInputs& in) { in.safeZone = true; in.selectedCharacter = 4; in.commandWindowShown = true;
                                          in.commandCursor = 3; },
                   false, 0, false},
        CursorCase{"RepairHeld", [](CursorInputs& in) { in.repairMode = in.leftHeld = true; }, true, 30011, true},
        CursorCase{"RepairUp", [](CursorInputs& in) { in.repairMode = true; }, true, 30011, false},
        CursorCase{"SwingUp", [](CursorInputs& in) { in.repairEnable = 2; in.worldTime = 50.0f; }, true, 30011,
                   false},
        CursorCase{"SwingDown", [](CursorInputs& in) { in.repairEnable = 2; in.worldTime = 200.0f; }, true, 30011,
                   true}),
    [](const testing::TestParamInfo<CursorCase>& p) { return std::string(p.param.name); });

TEST(CursorTest, NpcCursorCyclesSixFramesOfFourImages)
{
    const float expectedU[] = {0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f};
    const float expectedV[] = {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f};
    for (int n = 0; n < 6; ++n) {
        CursorInputs in = Base();
        in.selectedNpc = 3;
        in.worldTime = 100.0f * static_cast<float>(n) + 50.0f;
        const CursorDraw d = ChooseCursor(in);
        EXPECT_EQ(d.texture, 30010);
        EXPECT_FLOAT_EQ(d.u, expectedU[n]) << "frame " << n;
        EXPECT_FLOAT_EQ(d.v, expectedV[n]) << "frame " << n;
        EXPECT_FLOAT_EQ(d.uWidth, 0.5f);
    }
}

TEST(CursorTest, ImagesSitJustAboveAndLeftOfTheMouse)
{
    const CursorDraw d = ChooseCursor(Base());
    EXPECT_FLOAT_EQ(d.x, 98.0f);
    EXPECT_FLOAT_EQ(d.y, 198.0f);
    CursorInputs swing = Base();
    swing.repairEnable = 2;
    swing.worldTime = 50.0f;
    EXPECT_FLOAT_EQ(ChooseCursor(swing).x, 110.0f);
}

}  // namespace
