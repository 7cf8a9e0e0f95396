#include "Scenes/Frame/FramePacing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/Timers.h"
#include "Core/Time/Ticks.h"
#include "Core/Time/Timer.h"

namespace {

double g_nowMs = 0.0;

double TestTicks()
{
    return g_nowMs;
}

Scenes::FrameRateLimits Limits(bool vsync, int settingsCap = 0)
{
    Scenes::FrameRateLimits limits;
    limits.vsync = vsync;
    limits.displayLimit = 60;
    limits.settingsCap = settingsCap;
    return limits;
}

struct TargetCase {
    const char* name;
    bool vsync;
    int settingsCap;
    double request;
    double requestedAfter;
    double fpsInForce;
    double interval;
};

class SetTargetFpsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SetTargetFpsTest, StoresTheRequestAndAppliesTheCaps)
{
    const TargetCase& c = GetParam();
    FrameTimingRecord timing;
    Scenes::ApplyTargetFps(timing, c.request, Limits(c.vsync, c.settingsCap));
    EXPECT_DOUBLE_EQ(timing.requestedFps, c.requestedAfter) << "request " << c.request;
    EXPECT_DOUBLE_EQ(timing.fpsInForce, c.fpsInForce) << "request " << c.request;
    EXPECT_NEAR(timing.frameInterval, c.interval, 1e-9) << "request " << c.request;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SetTargetFpsTest,
    ::testing::Values(TargetCase{"Unlimited", false, 0, -1.0, -1.0, -1.0, 0.0},
                      TargetCase{"Plain144", false, 0, 144.0, 144.0, 144.0, 1000.0 / 144.0},
                      TargetCase{"VSyncAtDisplayRate", true, 0, 60.0, -1.0, -1.0, 0.0},
                      TargetCase{"VSyncAboveDisplayRate", true, 0, 144.0, -1.0, -1.0, 0.0},
                      TargetCase{"VSyncBelowDisplayRate", true, 0, 30.0, 30.0, 30.0, 1000.0 / 30.0},
                      TargetCase{"Cap40Over144", false, 40, 144.0, 144.0, 40.0, 25.0},
                      TargetCase{"Cap40OverUnlimited", false, 40, -1.0, -1.0, 40.0, 25.0},
                      TargetCase{"Cap30BelowRequest", false, 30, 20.0, 20.0, 20.0, 50.0},
                      TargetCase{"Cap45", false, 45, 100.0, 100.0, 45.0, 1000.0 / 45.0},
                      TargetCase{"Cap50DoesNotCap", false, 50, 144.0, 144.0, 144.0, 1000.0 / 144.0},
                      TargetCase{"VSyncThenCap", true, 40, 144.0, -1.0, 40.0, 25.0},
                      TargetCase{"NegativeIsUnlimited", false, 0, -25.0, -1.0, -1.0, 0.0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FramePacingTest, ARequestOfZeroChangesNothing)
{
    FrameTimingRecord timing;
    Scenes::ApplyTargetFps(timing, 50.0, Limits(false));
    Scenes::ApplyTargetFps(timing, 0.0, Limits(false, 30));
    EXPECT_DOUBLE_EQ(timing.requestedFps, 50.0);
    EXPECT_DOUBLE_EQ(timing.fpsInForce, 50.0);
    EXPECT_DOUBLE_EQ(timing.frameInterval, 20.0);
}

TEST(FramePacingTest, ReapplyingTheCapUsesTheStoredRequest)
{
    FrameTimingRecord timing;
    Scenes::ApplyTargetFps(timing, 144.0, Limits(false, 30));
    EXPECT_DOUBLE_EQ(timing.fpsInForce, 30.0);
    Scenes::ApplyFrameRateCap(timing, Limits(false, 0));
    EXPECT_DOUBLE_EQ(timing.fpsInForce, 144.0);
    EXPECT_DOUBLE_EQ(timing.requestedFps, 144.0);
}

TEST(FramePacingTest, TheMobileCeilingHoldsSixty)
{
    Scenes::FrameRateLimits limits = Limits(false);
    limits.mobileCeiling = true;
    FrameTimingRecord timing;
    Scenes::ApplyTargetFps(timing, -1.0, limits);
    EXPECT_DOUBLE_EQ(timing.fpsInForce, 60.0);
    EXPECT_DOUBLE_EQ(timing.frameInterval, 1000.0 / 60.0);
    Scenes::ApplyTargetFps(timing, 45.0, limits);
    EXPECT_DOUBLE_EQ(timing.fpsInForce, 45.0);
}

TEST(FramePacingTest, WithoutPacingEveryTestIsDue)
{
    FrameTimingRecord timing;
    timing.lastFrameTime = 500.0;
    double since = -1.0;
    EXPECT_TRUE(Scenes::TestFrameDue(timing, 500.0, &since));
    EXPECT_DOUBLE_EQ(since, 0.0);
    EXPECT_DOUBLE_EQ(timing.now, 500.0);
}

TEST(FramePacingTest, APacedFrameIsDueOneIntervalAfterTheLastFrame)
{
    FrameTimingRecord timing;
    Scenes::ApplyTargetFps(timing, 50.0, Limits(false));
    timing.lastFrameTime = 1000.0;
    double since = 0.0;
    EXPECT_FALSE(Scenes::TestFrameDue(timing, 1019.9, &since));
    EXPECT_NEAR(since, 19.9, 1e-9);
    EXPECT_TRUE(Scenes::TestFrameDue(timing, 1020.0, &since));
}

struct WaitCase {
    const char* name;
    double remaining;
    bool precise;
    bool mobile;
    double waitMs;
};

class WaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTest, WaitsForPartOfTheTimeLeftAndNeverMoreThanTenMilliseconds)
{
    const WaitCase& c = GetParam();
    FrameTimingRecord timing;
    timing.frameInterval = 100.0;
    timing.lastFrameTime = 1000.0;
    timing.now = 1000.0 + (100.0 - c.remaining);
    EXPECT_DOUBLE_EQ(Scenes::NextActivityWaitMs(timing, c.precise, c.mobile), c.waitMs)
        << c.remaining << " ms left";
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTest,
                         ::testing::Values(WaitCase{"Coarse25", 25.0, false, false, 10.0},
                                           WaitCase{"Coarse15Yields", 15.0, false, false, 0.0},
                                           WaitCase{"Coarse20_5", 20.5, false, false, 16.0 - 6.0},
                                           WaitCase{"Precise3_5Yields", 3.5, true, false, 0.0},
                                           WaitCase{"Precise5_8", 5.8, true, false, 4.0},
                                           WaitCase{"Precise90", 90.0, true, false, 10.0},
                                           WaitCase{"Mobile3", 3.0, false, true, 2.5},
                                           WaitCase{"Mobile0_4Yields", 0.4, false, true, 0.0},
                                           WaitCase{"Mobile40", 40.0, false, true, 10.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FramePacingTest, NoWaitWithoutPacingOrWhenTheFrameIsLate)
{
    FrameTimingRecord timing;
    timing.now = 10.0;
    EXPECT_DOUBLE_EQ(Scenes::NextActivityWaitMs(timing, false, false), 0.0);
    timing.frameInterval = 20.0;
    timing.lastFrameTime = 0.0;
    timing.now = 30.0;
    EXPECT_DOUBLE_EQ(Scenes::NextActivityWaitMs(timing, false, false), 0.0);
    timing.now = 0.0;  // no time since the last frame: only a yield
    EXPECT_DOUBLE_EQ(Scenes::NextActivityWaitMs(timing, false, false), 0.0);
}

class FramePacingGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        g_pTimer = nullptr;
        Core::Time::SetTickSourceForTests(nullptr);
        Reset();
    }
    static void Reset()
    {
        Scenes::ResetFramePacingForTests();
        vaar::graphics::MutableGraphicsSettings() = vaar::graphics::GraphicsSettings{};
    }
};

TEST_F(FramePacingGlobalsTest, TheTargetStartsUnlimitedAndTheSettingsCapApplies)
{
    EXPECT_DOUBLE_EQ(GetTargetFps(), -1.0);
    EXPECT_DOUBLE_EQ(g_frameTiming.frameInterval, 0.0);
    vaar::graphics::MutableGraphicsSettings().MaxFps = 40;
    ReapplyFrameRateCap();
    EXPECT_DOUBLE_EQ(g_frameTiming.fpsInForce, 40.0);
    SetTargetFps(30.0);
    EXPECT_DOUBLE_EQ(GetTargetFps(), 30.0);
    EXPECT_DOUBLE_EQ(g_frameTiming.fpsInForce, 30.0);
}

TEST_F(FramePacingGlobalsTest, CheckRenderNextFrameReadsTheUpdateTimer)
{
    Core::Time::SetTickSourceForTests(&TestTicks);
    g_nowMs = 100.0;
    CTimer updateTimer;
    g_pTimer = &updateTimer;
    SetTargetFps(10.0);
    g_frameTiming.lastFrameTime = 0.0;
    g_nowMs = 150.0;
    double since = 0.0;
    EXPECT_FALSE(CheckRenderNextFrame(&since));
    EXPECT_DOUBLE_EQ(since, 50.0);
    EXPECT_DOUBLE_EQ(g_frameTiming.now, 50.0);
    g_nowMs = 200.0;
    EXPECT_TRUE(CheckRenderNextFrame());
}

TEST_F(FramePacingGlobalsTest, APauseRunsForItsSeconds)
{
    EXPECT_FALSE(FramesPaused());
    PauseFrames(0);
    EXPECT_FALSE(FramesPaused());
    PauseFrames(30);
    EXPECT_TRUE(FramesPaused());
}

TEST_F(FramePacingGlobalsTest, AShortWaitReturns)
{
    SetTargetFps(50.0);
    g_frameTiming.lastFrameTime = 0.0;
    g_frameTiming.now = 1.0;  // 19 ms left: a coarse wait of at most 10 ms
    WaitForNextActivity(false);
    WaitForNextActivity(true);
    SUCCEED();
}

}  // namespace
