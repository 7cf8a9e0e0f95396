#include "Core/Shell/FrameTiming.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimingTest, FirstFrameOnlyStartsTheClock)
{
    Core::FrameClock clock;
    const auto values = clock.Advance(1000.0);
    EXPECT_DOUBLE_EQ(values.worldTime, 1000.0);
    EXPECT_FLOAT_EQ(values.animationFactor, 1.0f);
    EXPECT_EQ(values.referenceSteps, 0);
    EXPECT_FLOAT_EQ(values.referenceFrames, 0.0f);
}

struct Case {
    const char* name;
    double frameMs;
    float animationFactor;
    float referenceFrames;
};

class FrameClockRateTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameClockRateTest, ScalesAnimationToTwentyFiveFramesASecond)
{
    const Case& c = GetParam();
    Core::FrameClock clock;
    clock.Advance(0.0);
    const auto values = clock.Advance(c.frameMs);
    EXPECT_NEAR(values.animationFactor, c.animationFactor, 1e-5);
    EXPECT_NEAR(values.referenceFrames, c.referenceFrames, 1e-5);
    EXPECT_NEAR(values.averageFps, 1000.0 / c.frameMs, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameClockRateTest,
                         ::testing::Values(Case{"TwentyFive", 40.0, 1.0f, 1.0f},
                                           Case{"Fifty", 20.0, 0.5f, 0.5f},
                                           Case{"Hundred", 10.0, 0.25f, 0.25f},
                                           Case{"TenIsClampedToOne", 100.0, 1.0f, 2.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FrameTimingTest, ReferenceStepsCarryTheRemainder)
{
    Core::FrameClock clock;
    clock.Advance(0.0);
    // 25 ms frames: a 40 ms step completes on the 2nd, 4th, 5th, 7th and 8th.
    int total = 0;
    int stepsSeen[8] = {};
    for (int frame = 1; frame <= 8; ++frame) {
        stepsSeen[frame - 1] = clock.Advance(frame * 25.0).referenceSteps;
        total += stepsSeen[frame - 1];
    }
    EXPECT_EQ(total, 5);  // 200 ms hold five 40 ms steps
    EXPECT_EQ(stepsSeen[0], 0);
    EXPECT_EQ(stepsSeen[1], 1);
}

TEST(FrameTimingTest, AClockThatStepsBackCountsAsNoTime)
{
    Core::FrameClock clock;
    clock.Advance(100.0);
    const auto values = clock.Advance(50.0);
    EXPECT_EQ(values.referenceSteps, 0);
    EXPECT_FLOAT_EQ(values.referenceFrames, 0.0f);
    EXPECT_FLOAT_EQ(values.animationFactor, 1.0f);
}

TEST(FrameTimingTest, AverageFollowsTheLastFrames)
{
    Core::FrameClock clock;
    double now = 0.0;
    clock.Advance(now);
    for (int i = 0; i < 100; ++i)
        clock.Advance(now += 40.0);
    Core::FrameClock::Values values;
    for (int i = 0; i < 30; ++i)
        values = clock.Advance(now += 10.0);
    EXPECT_NEAR(values.averageFps, 100.0, 1e-9);
}

}  // namespace
