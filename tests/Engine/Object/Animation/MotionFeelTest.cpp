#include "Engine/Object/Animation/MotionFeel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace AnimationTest {
namespace {

namespace Characters = Engine::Characters;

class MotionFeelTest : public AnimationFixture {
protected:
    MotionFeelTest()
    {
        Characters::Detail::s_enhancedMovement = true;
        RENDERED_FRAME = 100;
    }
    ~MotionFeelTest() override
    {
        Characters::Detail::s_enhancedMovement = false;
        RENDERED_FRAME = 0;
        WorldTime = 0.0;
    }

    CHARACTER* Player()
    {
        CHARACTER* c = Make(4, kPlayerModelType);
        c->Object.Position[0] = 1000.0f;
        c->Object.Position[1] = 2000.0f;
        return c;
    }
};

TEST_F(MotionFeelTest, FlightFeelDecaysExactlyWhenFlyingStops)
{
    CHARACTER* c = Player();
    c->Object.CurrentAction = 11;
    c->TurnSpeed = 300.0f;
    WorldTime = 1234.0;
    for (int i = 0; i < 30; ++i)
        Characters::UpdateFlightFeel(c);
    EXPECT_GT(c->FlightBank, 1.0f);
    EXPECT_NE(c->HoverBob, 0.0f);
    c->Object.CurrentAction = 1;
    for (int i = 0; i < 200; ++i)
        Characters::UpdateFlightFeel(c);
    EXPECT_EQ(c->FlightBank, 0.0f);
    EXPECT_EQ(c->HoverWeight, 0.0f);
    EXPECT_EQ(c->HoverBob, 0.0f);
    EXPECT_EQ(c->FlightPivotShift[0], 0.0f);
    EXPECT_NEAR(c->Object.Angle[1], 0.0f, 1e-3f);
    EXPECT_NEAR(c->Object.Position[0], 1000.0f, 1e-2f);
    EXPECT_NEAR(c->Object.Position[1], 2000.0f, 1e-2f);
}

TEST_F(MotionFeelTest, ForgettingThePivotLeavesThePosition)
{
    CHARACTER* c = Player();
    c->FlightPivotShift[0] = 4.0f;
    Characters::ForgetFlightPivotShift(c);
    EXPECT_EQ(c->FlightPivotShift[0], 0.0f);
    EXPECT_EQ(c->Object.Position[0], 1000.0f);
}

struct SnapCase {
    const char* name;
    bool enhanced;
    float turn;
    bool snaps;
};

class SnapTurnTest : public MotionFeelTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(SnapTurnTest, SuddenTurnsAreEased)
{
    const SnapCase& tc = GetParam();
    Characters::Detail::s_enhancedMovement = tc.enhanced;
    FPS_ANIMATION_FACTOR = 25.0f / 144.0f;  // a short frame: the eased turn takes several
    CHARACTER* c = Player();
    Characters::UpdateSnapTurn(c);
    c->Object.Angle[2] += tc.turn;
    c->SnapTurnSpeed = 0.0f;
    Characters::UpdateSnapTurn(c);
    EXPECT_EQ(c->SnapTurnOffset != 0.0f, tc.snaps) << tc.name;
    for (int i = 0; i < 100; ++i)
        Characters::UpdateSnapTurn(c);
    EXPECT_EQ(c->SnapTurnOffset, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, SnapTurnTest,
                         testing::Values(SnapCase{"TwentyNine", true, 29.0f, false},
                                         SnapCase{"Thirty", true, 30.0f, true},
                                         SnapCase{"Off", false, 90.0f, false}),
                         CaseNameOf{});

TEST_F(MotionFeelTest, TurnLagNeverExceedsTwelve)
{
    CHARACTER* c = Player();
    float most = 0.0f;
    for (int i = 0; i < 50; ++i) {
        c->Object.Angle[2] += 20.0f;
        Characters::UpdateTurnLag(c);
        most = std::max(most, std::fabs(c->TurnLag));
    }
    EXPECT_LE(most, 12.0f);
    EXPECT_GT(most, 0.0f);
    Characters::Detail::s_enhancedMovement = false;
    for (int i = 0; i < 200; ++i)
        Characters::UpdateTurnLag(c);
    EXPECT_EQ(c->TurnLag, 0.0f);
}

TEST_F(MotionFeelTest, WalkRampRestartsAfterAPause)
{
    CHARACTER* c = Player();
    FPS_ANIMATION_FACTOR = 25.0f / 100.0f;  // 10 ms frames
    const float first = Characters::StepMomentum(c);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    for (int i = 0; i < 6; ++i) {
        ++RENDERED_FRAME;
        Characters::StepMomentum(c);
    }
    EXPECT_EQ(c->Momentum, 1.0f);
    RENDERED_FRAME += 3;
    EXPECT_EQ(Characters::StepMomentum(c), first);
    Characters::Detail::s_enhancedMovement = false;
    EXPECT_EQ(Characters::StepMomentum(c), 1.0f);
    EXPECT_EQ(c->MomentumFrame, 0u);
}

TEST_F(MotionFeelTest, SlopeLeanIsNeutralOnFlatGroundAndWhenOff)
{
    CHARACTER* c = Player();
    c->Walking = 1;
    Characters::UpdateSlopeLean(c);
    EXPECT_EQ(c->SlopeLean, 0.0f);
    c->SlopeLean = 5.0f;
    c->Object.Angle[0] = 5.0f;
    Characters::Detail::s_enhancedMovement = false;
    for (int i = 0; i < 200; ++i)
        Characters::UpdateSlopeLean(c);
    EXPECT_EQ(c->SlopeLean, 0.0f);
    EXPECT_NEAR(c->Object.Angle[0], 0.0f, 1e-4f);
}

TEST_F(MotionFeelTest, StandsOnFootInStandActions)
{
    CHARACTER* c = Player();
    c->Object.CurrentAction = 4;
    EXPECT_TRUE(Characters::StandsOnFoot(c));
    c->Object.CurrentAction = 15;
    EXPECT_FALSE(Characters::StandsOnFoot(c));
    CHARACTER* m = Make(5, 900);
    m->Object.CurrentAction = 1;
    EXPECT_TRUE(Characters::StandsOnFoot(m));
    m->Object.CurrentAction = 4;
    EXPECT_FALSE(Characters::StandsOnFoot(m));
}

}  // namespace
}  // namespace AnimationTest
