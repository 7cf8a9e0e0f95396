#include "Engine/Object/WorldObjects/HeadingTurns.h"

#include <gtest/gtest.h>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Object.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

int s_stops = 0;
constexpr int kStand = 1;
constexpr int kWalk = 15;

class HeadingTurnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPS_ANIMATION_FACTOR = 1.0f;
        s_stops = 0;
        body.CurrentAction = kStand;
    }
    WO::TurnSubject Subject(bool enhanced)
    {
        WO::TurnSubject s{body, turn};
        s.enhanced = enhanced;
        s.setStop = [](OBJECT& o) {
            ++s_stops;
            o.CurrentAction = kStand;
        };
        s.setWalk = [](OBJECT& o) { o.CurrentAction = kWalk; };
        return s;
    }
    OBJECT body;
    WO::StandingTurn turn;
};

TEST_F(HeadingTurnsTest, PlainMovementTurnsAtOnce)
{
    WO::TurnSubject s = Subject(false);
    WO::StartStandingTurn(s, 120.0f);
    EXPECT_FLOAT_EQ(body.Angle[2], 120.0f);
    EXPECT_FALSE(turn.TurnPending);
}

TEST_F(HeadingTurnsTest, EnhancedTurnUnderHalfADegreeLeavesNothingPending)
{
    WO::TurnSubject s = Subject(true);
    body.Angle[2] = 90.0f;
    WO::StartStandingTurn(s, 90.4f);
    EXPECT_FALSE(turn.TurnPending);
}

TEST_F(HeadingTurnsTest, EnhancedTurnWalksEasesAndStopsAtTheHeading)
{
    WO::TurnSubject s = Subject(true);
    WO::StartStandingTurn(s, 90.0f);
    ASSERT_TRUE(turn.TurnPending);
    WO::FinishPendingTurn(s);
    EXPECT_EQ(body.CurrentAction, kWalk);
    EXPECT_GT(body.Angle[2], 0.0f);
    for (int frame = 0; frame < 200 && turn.TurnPending; ++frame)
        WO::FinishPendingTurn(s);
    EXPECT_FALSE(turn.TurnPending);
    EXPECT_TRUE(turn.TurnDone);
    EXPECT_NEAR(body.Angle[2], 90.0f, 0.5f);
    EXPECT_EQ(body.CurrentAction, kStand);
    EXPECT_EQ(s_stops, 1);
}

TEST_F(HeadingTurnsTest, PendingTurnIsDroppedWhenSomethingElseTurnsTheCharacter)
{
    WO::TurnSubject s = Subject(true);
    WO::StartStandingTurn(s, 180.0f);
    WO::FinishPendingTurn(s);
    ASSERT_GT(turn.TurnRate, 0.0f);
    body.Angle[2] += 7.0f;  // turned by someone else
    WO::FinishPendingTurn(s);
    EXPECT_FALSE(turn.TurnPending);
    EXPECT_EQ(turn.TurnRate, 0.0f);
    EXPECT_EQ(turn.TurnWalkAction, -1);
}

TEST_F(HeadingTurnsTest, CursorTurnIsDueOnTheThirteenthFrameAndResetsOnRelease)
{
    WO::TurnSubject s = Subject(true);
    turn.TurnStartAction = kStand;
    float timer = 0.0f;
    int dueAt = 0;
    for (int frame = 1; frame <= 20 && dueAt == 0; ++frame)
        if (WO::CursorTurnDue(s, true, 95.0f, timer))
            dueAt = frame;
    EXPECT_EQ(dueAt, 13);
    EXPECT_FALSE(WO::CursorTurnDue(s, true, 95.0f, timer));
    EXPECT_GT(timer, 0.0f);
    EXPECT_FALSE(WO::CursorTurnDue(s, false, 95.0f, timer));
    EXPECT_EQ(timer, 0.0f);
}

struct RideCase {
    const char* name;
    int baseClass;
    int first;
    int second;
    int walk;
    int run;
};

class VozuveActionsTest : public ::testing::TestWithParam<RideCase> {};

TEST_P(VozuveActionsTest, PicksTheRidingActionsByClassAndWeapons)
{
    const RideCase& c = GetParam();
    const WO::RiderWeapons weapons{c.first, c.second};
    EXPECT_EQ(WO::VozuveWalkAction(c.baseClass, weapons), c.walk);
    EXPECT_EQ(WO::VozuveRunAction(c.baseClass, weapons), c.run);
}

INSTANTIATE_TEST_SUITE_P(
    Riders, VozuveActionsTest,
    ::testing::Values(RideCase{"Class6NoWeapons", 6, -1, -1, 266, 270}, RideCase{"ElfSecondOnly", 2, -1, 3000, 129, 121},
                      RideCase{"OtherBoth", 1, 3000, 3001, 127, 111}, RideCase{"Class3FirstOnly", 3, 3000, -1, 128, 116},
                      RideCase{"SecondSingledOut", 1, 3000, 3261, 128, 120},
                      RideCase{"FirstSingledOut", 2, 3269, 3000, 129, 121}),
    [](const ::testing::TestParamInfo<RideCase>& info) { return std::string(info.param.name); });

TEST(VozuveSkillAndDamageTest, FollowTheWeaponColumns)
{
    EXPECT_EQ(WO::VozuveSkillAction(6, {-1, -1}), 262);
    EXPECT_EQ(WO::VozuveSkillAction(1, {5, 6}), 103);
    EXPECT_EQ(WO::VozuveDamageAction(6, {5, -1}), 280);
    EXPECT_EQ(WO::VozuveDamageAction(2, {-1, 6}), 109);
}

}  // namespace
