#include "Engine/Object/Angles.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"

namespace {

struct HeadingCase {
    const char* name;
    float x;
    float y;
    float heading;
};

class HeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTest, PointsAlongTheHeadingConvention)
{
    const HeadingCase& c = GetParam();
    EXPECT_FLOAT_EQ(CreateAngle(0.0f, 0.0f, c.x, c.y), c.heading) << c.x << ", " << c.y;
    const float from[2] = {3.0f, 4.0f};
    const float to[2] = {3.0f + c.x, 4.0f + c.y};
    EXPECT_NEAR(CreateAngle2D(from, to), c.heading, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Headings, HeadingTest,
                         ::testing::Values(HeadingCase{"NegativeY", 0.0f, -5.0f, 0.0f},
                                           HeadingCase{"PositiveX", 5.0f, 0.0f, 90.0f},
                                           HeadingCase{"PositiveY", 0.0f, 5.0f, 180.0f},
                                           HeadingCase{"NegativeX", -5.0f, 0.0f, 270.0f},
                                           HeadingCase{"SamePoint", 0.0f, 0.0f, 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AnglesTest, CalcAngleRoundsIntoWholeDegreesBelow360)
{
    EXPECT_EQ(CalcAngle(0.0f, 0.0f, 5.0f, 0.0f), 90);
    // Just left of straight up: 359.6 rounds to 360, which is 0.
    EXPECT_EQ(CalcAngle(0.0f, 0.0f, -0.007f, -1.0f), 0);
}

struct TurnCase {
    const char* name;
    float angle;
    float target;
    float step;
    float result;
};

class TurnAngleTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnAngleTest, TurnsTheShortWayByAtMostTheStep)
{
    const TurnCase& c = GetParam();
    EXPECT_FLOAT_EQ(TurnAngle2(c.angle, c.target, c.step), c.result)
        << c.angle << " toward " << c.target << " by " << c.step;
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnAngleTest,
                         ::testing::Values(TurnCase{"LimitedStep", 350.0f, 10.0f, 5.0f, 355.0f},
                                           TurnCase{"NoOvershoot", 350.0f, 10.0f, 30.0f, 10.0f},
                                           TurnCase{"ZeroStepNormalises", 370.0f, 90.0f, 0.0f, 10.0f},
                                           TurnCase{"Backwards", 10.0f, 350.0f, 5.0f, 5.0f},
                                           TurnCase{"NegativeInput", -30.0f, 0.0f, 10.0f, 340.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AnglesTest, FarAngleIsTheWrappedSignedOrAbsoluteDifference)
{
    EXPECT_FLOAT_EQ(FarAngle(350.0f, 10.0f, false), 20.0f);
    EXPECT_FLOAT_EQ(FarAngle(10.0f, 350.0f, false), -20.0f);
    EXPECT_FLOAT_EQ(FarAngle(350.0f, 10.0f, true), 20.0f);
    EXPECT_FLOAT_EQ(FarAngle(10.0f, 350.0f, true), 20.0f);
    EXPECT_FLOAT_EQ(FarAngle(-90.0f, 450.0f, false), -180.0f) << "exactly opposite stays at -180";
}

TEST(AnglesTest, EasedTurnAcceleratesFromRest)
{
    float rate = 0.0f;
    EXPECT_NEAR(StepEasedTurn(0.0f, 90.0f, rate, 0.04f, 540.0f, 1440.0f), 2.304f, 1e-4f);
    EXPECT_FLOAT_EQ(rate, 57.6f);
}

TEST(AnglesTest, EasedTurnSnapsToANearTargetAndStopsWithoutOvershoot)
{
    float rate = 300.0f;
    EXPECT_FLOAT_EQ(StepEasedTurn(45.0f, 45.005f, rate, 0.04f, 540.0f, 1440.0f), 45.005f);
    EXPECT_FLOAT_EQ(rate, 0.0f);

    rate = 500.0f;  // would carry 20 degrees past a target 2 degrees away
    EXPECT_FLOAT_EQ(StepEasedTurn(358.0f, 0.0f, rate, 0.04f, 540.0f, 1440.0f), 0.0f);
    EXPECT_FLOAT_EQ(rate, 0.0f);

    rate = 12.0f;
    EXPECT_FLOAT_EQ(StepEasedTurn(370.0f, 90.0f, rate, 0.0f, 540.0f, 1440.0f), 10.0f);
    EXPECT_FLOAT_EQ(rate, 12.0f) << "a step of no time keeps the rate";
}

TEST(AnglesTest, EasedTurnGoesTheShortWayRound)
{
    float rate = 0.0f;
    const float next = StepEasedTurn(10.0f, 300.0f, rate, 0.04f, 540.0f, 1440.0f);
    EXPECT_LT(rate, 0.0f);
    EXPECT_NEAR(next, 10.0f - 2.304f, 1e-4f);
}

TEST(AnglesTest, SpringSettlesTowardZero)
{
    float value = 10.0f;
    float velocity = 0.0f;
    StepSpring(value, velocity, 0.0f, 4.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    for (int step = 0; step < 100; ++step)
        StepSpring(value, velocity, 0.04f, 4.0f, 1.0f);
    EXPECT_NEAR(value, 0.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(AnglesTest, ReferenceFrameStepsCarryTheFraction)
{
    float accumulator = 0.5f;
    EXPECT_EQ(TakeReferenceFrameSteps(accumulator, 0.75f), 1);
    EXPECT_FLOAT_EQ(accumulator, 0.25f);
    EXPECT_EQ(TakeReferenceFrameSteps(accumulator, 0.5f), 0);
    EXPECT_FLOAT_EQ(accumulator, 0.75f);
}

class RandFpsCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedThreadEnginesForTests(7); }
    void TearDown() override { FPS_ANIMATION_FACTOR = 0.0f; }
};

TEST_F(RandFpsCheckTest, NoChanceBelowOneAndCertaintyForOneAtFullFactor)
{
    FPS_ANIMATION_FACTOR = 1.0f;
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FALSE(rand_fps_check(0));
        EXPECT_FALSE(rand_fps_check(-3));
        EXPECT_TRUE(rand_fps_check(1));
    }
}

TEST_F(RandFpsCheckTest, ChanceScalesWithTheFactor)
{
    FPS_ANIMATION_FACTOR = 0.25f;
    int hits = 0;
    constexpr int kDraws = 40000;
    for (int draw = 0; draw < kDraws; ++draw)
        hits += rand_fps_check(2) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, 0.125, 0.01);
}

}  // namespace
