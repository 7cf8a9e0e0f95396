#include "Engine/Object/FrameClock.h"

#include <vector>

#include <gtest/gtest.h>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"

namespace {

std::vector<int> g_countdowns;

void RecordCountdown(int elapsedMs)
{
    g_countdowns.push_back(elapsedMs);
}

class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        Engine::Object::SetSkillDelayCountdown(nullptr);
        Engine::Object::ResetFrameClockForTests();
        SceneFlag = 0;
        g_countdowns.clear();
    }
};

TEST_F(FrameClockTest, NothingMovesBeforeTheFirstFrame)
{
    EXPECT_FLOAT_EQ(FPS_ANIMATION_FACTOR, 0.0f);
    EXPECT_EQ(RENDERED_FRAME, 0);
}

TEST_F(FrameClockTest, HundredFramesASecondStepTheReferenceFrameEveryFourthFrame)
{
    CalcFPSAt(1000.0);  // a long first frame: factor 1, one step, nothing carried
    std::vector<int> steps;
    for (int frame = 1; frame <= 12; ++frame) {
        CalcFPSAt(1000.0 + 10.0 * frame);
        EXPECT_FLOAT_EQ(FPS_ANIMATION_FACTOR, 0.25f);
        EXPECT_DOUBLE_EQ(FPS, 100.0);
        steps.push_back(REFERENCE_FRAME_STEP);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(RENDERED_FRAME, 13);
    EXPECT_DOUBLE_EQ(WorldTime, 1120.0);
}

TEST_F(FrameClockTest, SlowFramesStepEveryFrameWithTheFactorCappedAtOne)
{
    CalcFPSAt(0.0);
    for (int frame = 1; frame <= 3; ++frame) {
        CalcFPSAt(100.0 * frame);
        EXPECT_FLOAT_EQ(FPS_ANIMATION_FACTOR, 1.0f);
        EXPECT_FLOAT_EQ(FRAME_REFERENCE_FRAMES, 2.5f);
        EXPECT_EQ(REFERENCE_FRAME_STEP, 1);
    }
}

TEST_F(FrameClockTest, EqualTimeStampsGiveATinyFactorNotADivisionByZero)
{
    CalcFPSAt(500.0);
    CalcFPSAt(500.0);
    EXPECT_DOUBLE_EQ(FPS, 1'000'000.0);
    EXPECT_FLOAT_EQ(FPS_ANIMATION_FACTOR, 0.000025f);
    EXPECT_FLOAT_EQ(FRAME_REFERENCE_FRAMES, 0.000025f);
}

TEST_F(FrameClockTest, AverageFollowsTheMeasuringWindow)
{
    CalcFPSAt(0.0);
    for (int frame = 1; frame <= 24; ++frame)
        CalcFPSAt(20.0 * frame);
    EXPECT_DOUBLE_EQ(FPS_AVG, 0.0) << "25 frames in 480 ms do not close the window";
    CalcFPSAt(500.0);
    EXPECT_DOUBLE_EQ(FPS_AVG, 26 * 1000.0 / 500.0);
    for (int frame = 1; frame <= 4; ++frame)
        CalcFPSAt(500.0 + 600.0 * frame);
    EXPECT_DOUBLE_EQ(FPS_AVG, 4 * 1000.0 / 2400.0) << "a window longer than two seconds closes early";
}

TEST_F(FrameClockTest, AWindowOfOneTimeStampKeepsTheAverage)
{
    for (int frame = 0; frame < 30; ++frame)
        CalcFPSAt(0.0);
    EXPECT_DOUBLE_EQ(FPS_AVG, 0.0);
}

TEST_F(FrameClockTest, WorldSceneFramesCountTheSkillDelaysDown)
{
    Engine::Object::SetSkillDelayCountdown(&RecordCountdown);
    SceneFlag = 4;
    CalcFPSAt(40.0);
    SceneFlag = 5;
    CalcFPSAt(77.9);
    CalcFPSAt(77.9);
    EXPECT_EQ(g_countdowns, (std::vector<int>{37, 0}));
}

}  // namespace
