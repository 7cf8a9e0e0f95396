#include "Scenes/Frame/FrameStatistics.h"

#include <gtest/gtest.h>

namespace {

class FrameStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { Scenes::ResetFrameStatisticsForTests(); }
    void TearDown() override { Scenes::ResetFrameStatisticsForTests(); }

    // `frames` samples of `frameMs`, starting at `start`; returns the time
    // of the last sample.
    static double Feed(double start, int frames, double frameMs)
    {
        double now = start;
        for (int frame = 0; frame < frames; ++frame) {
            now += frameMs;
            Scenes::UpdateFrameStats(now);
        }
        return now;
    }
};

TEST_F(FrameStatisticsTest, AShortFrameCountsAsHalfAMillisecond)
{
    Scenes::UpdateFrameStats(100.0);
    Scenes::UpdateFrameStats(100.2);
    const Scenes::FrameStatistics& s = Scenes::TheFrameStatistics();
    ASSERT_EQ(s.count, 1);
    EXPECT_FLOAT_EQ(s.frameTimesMs[0], 0.5f);
}

TEST_F(FrameStatisticsTest, NothingIsComputedBelowElevenSamples)
{
    Scenes::UpdateFrameStats(1000.0);
    const double now = Feed(1000.0, 10, 60.0);
    EXPECT_FLOAT_EQ(Scenes::TheFrameStatistics().avgFps, 0.0f) << "10 samples over 600 ms";
    Feed(now, 1, 60.0);
    EXPECT_NEAR(Scenes::TheFrameStatistics().avgFps, 1000.0f / 60.0f, 1e-3f);
}

TEST(FrameRatesTest, BelowTwoHundredSamplesTheOnePercentLowIsTheSlowestFrame)
{
    std::vector<float> samples(150, 10.0f);
    samples[70] = 40.0f;
    const Scenes::FrameRates rates = Scenes::ComputeFrameRates(samples);
    EXPECT_FLOAT_EQ(rates.slowest, 25.0f);
    EXPECT_FLOAT_EQ(rates.onePercentLow, 25.0f);
    EXPECT_NEAR(rates.average, 1000.0f / ((149 * 10.0f + 40.0f) / 150.0f), 1e-3f);
}

TEST(FrameRatesTest, FromTwoHundredSamplesTheOnePercentLowIsTheMeanOfTheSlowest)
{
    std::vector<float> samples(250, 10.0f);
    samples[3] = 50.0f;
    samples[200] = 30.0f;
    samples[120] = 20.0f;
    const Scenes::FrameRates rates = Scenes::ComputeFrameRates(samples);
    EXPECT_FLOAT_EQ(rates.onePercentLow, 25.0f);  // mean of 50 and 30
    EXPECT_FLOAT_EQ(rates.slowest, 20.0f);
}

TEST(FrameRatesTest, DurationsOfZeroGiveNoRate)
{
    const std::vector<float> samples(20, 0.0f);
    const Scenes::FrameRates rates = Scenes::ComputeFrameRates(samples);
    EXPECT_FLOAT_EQ(rates.average, 0.0f);
    EXPECT_FLOAT_EQ(rates.onePercentLow, 0.0f);
    EXPECT_FLOAT_EQ(rates.slowest, 0.0f);
    EXPECT_FLOAT_EQ(Scenes::ComputeFrameRates({}).average, 0.0f);
}

TEST_F(FrameStatisticsTest, StatisticsAreComputedAboutTwiceASecond)
{
    Scenes::UpdateFrameStats(1000.0);
    double now = Feed(1000.0, 11, 50.0);  // 11 samples at 1550: computed
    EXPECT_FLOAT_EQ(Scenes::TheFrameStatistics().avgFps, 20.0f);
    now = Feed(now, 5, 10.0);  // within 500 ms of the computation
    EXPECT_FLOAT_EQ(Scenes::TheFrameStatistics().avgFps, 20.0f);
    Feed(now, 1, 460.0);
    EXPECT_LT(Scenes::TheFrameStatistics().avgFps, 20.0f);
}

TEST_F(FrameStatisticsTest, TheRingKeepsThreeHundredSamples)
{
    Scenes::UpdateFrameStats(1.0);
    Feed(1.0, 310, 5.0);
    const Scenes::FrameStatistics& s = Scenes::TheFrameStatistics();
    EXPECT_EQ(s.count, 300);
    EXPECT_EQ(s.index, 10);
}

TEST_F(FrameStatisticsTest, ASceneChangeRestartsTheStatistics)
{
    Scenes::RestartFrameStatsOnSceneChange(5);
    Scenes::UpdateFrameStats(100.0);
    Feed(100.0, 5, 10.0);
    Scenes::RestartFrameStatsOnSceneChange(5);
    EXPECT_EQ(Scenes::TheFrameStatistics().count, 5);
    Scenes::RestartFrameStatsOnSceneChange(4);
    EXPECT_EQ(Scenes::TheFrameStatistics().count, 0);
    EXPECT_EQ(Scenes::TheFrameStatistics().scene, 4);
}

TEST_F(FrameStatisticsTest, DisplaySwitchesExcludeEachOther)
{
    SetShowFpsCounter(true);
    EXPECT_TRUE(Scenes::AnyDiagnosticsShown());
    SetShowDebugInfo(true);
    EXPECT_TRUE(GetShowDebugInfo());
    EXPECT_FALSE(GetShowFpsCounter());
    SetShowFpsCounter(true);
    EXPECT_FALSE(GetShowDebugInfo());
    SetShowFpsCounter(false);
    EXPECT_FALSE(Scenes::AnyDiagnosticsShown());
}

TEST_F(FrameStatisticsTest, TurningFullDiagnosticsOnRestartsTheSamples)
{
    Scenes::UpdateFrameStats(100.0);
    Feed(100.0, 3, 10.0);
    SetShowDebugInfo(true);
    EXPECT_EQ(Scenes::TheFrameStatistics().count, 0);
    Feed(200.0, 3, 10.0);
    SetShowDebugInfo(true);  // already on: the samples stay
    EXPECT_EQ(Scenes::TheFrameStatistics().count, 2);
}

}  // namespace
