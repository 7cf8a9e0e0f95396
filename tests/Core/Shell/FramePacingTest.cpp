#include "Core/Shell/FramePacing.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacingTest, UnpacedDrawsEveryTurn)
{
    Core::FramePacer pacer;
    pacer.SetTargetFps(0.0);
    EXPECT_TRUE(pacer.IsDue(0.0));
    pacer.MarkDrawn(0.0);
    EXPECT_TRUE(pacer.IsDue(0.0));
    EXPECT_DOUBLE_EQ(pacer.MillisecondsUntilDue(0.0), 0.0);
}

TEST(FramePacingTest, HoldsTheRateOnAverage)
{
    Core::FramePacer pacer;
    pacer.SetTargetFps(50.0);  // every 20 ms
    double now = 1000.0;
    ASSERT_TRUE(pacer.IsDue(now));
    pacer.MarkDrawn(now);
    EXPECT_FALSE(pacer.IsDue(now + 19.9));
    EXPECT_NEAR(pacer.MillisecondsUntilDue(now + 5.0), 15.0, 1e-9);
    // Drawn 3 ms late: the next frame is still due on the original grid.
    ASSERT_TRUE(pacer.IsDue(now + 23.0));
    pacer.MarkDrawn(now + 23.0);
    EXPECT_FALSE(pacer.IsDue(now + 39.0));
    EXPECT_TRUE(pacer.IsDue(now + 40.0));
}

TEST(FramePacingTest, AfterALongStallStartsAgainFromNow)
{
    Core::FramePacer pacer;
    pacer.SetTargetFps(50.0);
    pacer.MarkDrawn(0.0);
    pacer.MarkDrawn(500.0);  // half a second without frames
    EXPECT_FALSE(pacer.IsDue(510.0));
    EXPECT_TRUE(pacer.IsDue(520.0));
}

TEST(FramePacingTest, FpsLimitWithoutDisplayIsSixty)
{
    // No video subsystem: no display to ask.
    EXPECT_EQ(GetFPSLimit(), 60);
}

}  // namespace
