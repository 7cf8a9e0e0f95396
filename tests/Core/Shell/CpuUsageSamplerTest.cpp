#include "Core/Shell/CpuUsageSampler.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(CpuUsageTrackerTest, FirstReadingOnlyStartsTheWindow)
{
    Core::CpuUsageTracker tracker(4);
    EXPECT_FALSE(tracker.AddReading(0.0, 10.0).has_value());
}

TEST(CpuUsageTrackerTest, UsageIsPercentOfAllProcessors)
{
    Core::CpuUsageTracker tracker(2);
    tracker.AddReading(0.0, 0.0);
    // One processor fully busy for 16 ms out of two processors: 50 %.
    const auto average = tracker.AddReading(16.0, 0.016);
    ASSERT_TRUE(average.has_value());
    EXPECT_NEAR(*average, 50.0, 1e-9);
}

TEST(CpuUsageTrackerTest, SamplesAreClampedToZeroAndHundred)
{
    Core::CpuUsageTracker tracker(1);
    tracker.AddReading(0.0, 0.0);
    EXPECT_NEAR(*tracker.AddReading(16.0, 1.0), 100.0, 1e-9);
    tracker.Restart();
    tracker.AddReading(0.0, 5.0);
    EXPECT_NEAR(*tracker.AddReading(16.0, 4.0), 0.0, 1e-9);
}

TEST(CpuUsageTrackerTest, PublishesAtMostEveryQuarterSecondOverTheLastSixtySamples)
{
    Core::CpuUsageTracker tracker(1);
    double now = 0.0;
    double cpu = 0.0;
    tracker.AddReading(now, cpu);
    int published = 0;
    std::optional<double> last;
    // 100 samples at 16 ms, busy 100 % for the first 40, idle afterwards.
    for (int i = 0; i < 100; ++i) {
        now += 16.0;
        cpu += i < 40 ? 0.016 : 0.0;
        if (auto average = tracker.AddReading(now, cpu)) {
            ++published;
            last = average;
        }
    }
    // 1600 ms at one publication per 250 ms, the first one at once.
    EXPECT_EQ(published, 7);
    ASSERT_TRUE(last.has_value());
    // The last publication, at the 97th sample, averages the 38th to the
    // 97th: three of them busy.
    EXPECT_NEAR(*last, 3.0 * 100.0 / 60.0, 1e-9);
}

TEST(CpuUsageSamplerTest, UnreadableUsageIsPublishedAsMinusOne)
{
    CPU_AVG.store(12.0);
    g_cpuUsageWanted.store(true);
    bool read = false;
    {
        Core::CpuUsageSampler sampler([&read]() -> std::optional<double> {
            read = true;
            return std::nullopt;
        });
        sampler.Start();
        sampler.Stop();
    }
    g_cpuUsageWanted.store(false);
    EXPECT_DOUBLE_EQ(CPU_AVG.load(), -1.0);
}

TEST(CpuUsageSamplerTest, ReadsThisProcessesCpuTime)
{
    const auto seconds = Core::ReadProcessCpuSeconds();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 0.0);
}

}  // namespace
