#include "UI/Hud/BossHealthTrail.h"

#include <gtest/gtest.h>

namespace {

using UI::BossHealth::BossHealthTrail;

TEST(BossHealthTrail, HoldsThenSlidesToTheFill)
{
    BossHealthTrail trail;
    trail.Restart(0.8f);
    trail.Step(0.6f, 0.1f);  // the hit starts the hold
    EXPECT_FLOAT_EQ(trail.trail, 0.8f);
    for (int frame = 0; frame < 4; ++frame) {
        trail.Step(0.6f, 0.1f);
        EXPECT_FLOAT_EQ(trail.trail, 0.8f) << "frame " << frame;
    }
    trail.Step(0.6f, 0.1f);  // 0.05 s of hold left, 0.05 s slide
    EXPECT_NEAR(trail.trail, 0.76f, 1e-5f);
    trail.Step(0.6f, 0.1f);
    EXPECT_NEAR(trail.trail, 0.68f, 1e-5f);
    trail.Step(0.6f, 0.1f);
    EXPECT_NEAR(trail.trail, 0.60f, 1e-5f);
    trail.Step(0.6f, 0.1f);
    EXPECT_FLOAT_EQ(trail.trail, 0.6f);
}

TEST(BossHealthTrail, ASecondHitDoesNotRestartTheHold)
{
    BossHealthTrail trail;
    trail.Restart(0.8f);
    trail.Step(0.6f, 0.1f);
    trail.Step(0.6f, 0.4f);  // 0.05 s of hold left
    trail.Step(0.5f, 0.1f);  // second hit while held: 0.05 s hold, 0.05 s slide
    EXPECT_NEAR(trail.trail, 0.76f, 1e-5f);
    EXPECT_FLOAT_EQ(trail.hold, 0.0f);
    trail.Step(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(trail.trail, 0.5f);
}

TEST(BossHealthTrail, HealsBelowTheTrailKeepSlidingAndAboveSnap)
{
    BossHealthTrail trail;
    trail.Restart(0.8f);
    trail.Step(0.5f, 0.0f);
    trail.Step(0.5f, 0.6f);  // 0.45 s hold, 0.15 s slide: 0.68
    EXPECT_NEAR(trail.trail, 0.68f, 1e-5f);
    trail.Step(0.55f, 0.1f);  // a heal below the trail: no new hold
    EXPECT_NEAR(trail.trail, 0.60f, 1e-5f);
    trail.Step(0.9f, 0.1f);
    EXPECT_FLOAT_EQ(trail.trail, 0.9f);
    EXPECT_FLOAT_EQ(trail.hold, 0.0f);
}

}  // namespace
