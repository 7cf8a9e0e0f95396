#include "UI/Hud/HudReadouts.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

#include "Network/Packets/Latency.h"

namespace {

using UI::HudReadouts::BonusChipText;
using UI::HudReadouts::BuildPingReadout;
using UI::HudReadouts::FpsReadoutText;
using vaar::net::latency::PingTracker;

struct FpsCase {
    const char* name;
    double rate;
    const char* text;
};

class FpsReadoutTextTest : public ::testing::TestWithParam<FpsCase> {};

TEST_P(FpsReadoutTextTest, RoundsHalfUp)
{
    EXPECT_EQ(FpsReadoutText(GetParam().rate), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FpsReadoutTextTest,
    ::testing::Values(FpsCase{"Zero", 0.0, "0"}, FpsCase{"Negative", -12.0, "0"},
                      FpsCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "0"},
                      FpsCase{"BelowHalf", 0.4, "0"}, FpsCase{"Half", 0.5, "1"}, FpsCase{"UpAtHalf", 59.5, "60"},
                      FpsCase{"DownBelowHalf", 59.49, "59"},
                      FpsCase{"Infinite", std::numeric_limits<double>::infinity(), "999999999999999"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

PingTracker Tracker(std::initializer_list<std::uint32_t> samples, std::uint32_t lastEcho)
{
    PingTracker tracker;
    for (std::uint32_t sample : samples) {
        tracker.samples[tracker.nextSample] = sample;
        tracker.nextSample = (tracker.nextSample + 1) % tracker.samples.size();
        if (tracker.sampleCount < tracker.samples.size())
            ++tracker.sampleCount;
    }
    tracker.lastEchoAt = lastEcho;
    return tracker;
}

struct PingCase {
    const char* name;
    PingTracker tracker;
    std::uint32_t now;
    const char* text;
    const char* tone;
    int bars;
};

class BuildPingReadoutTest : public ::testing::TestWithParam<PingCase> {};

TEST_P(BuildPingReadoutTest, GivesTextToneAndBars)
{
    const PingCase& c = GetParam();
    const UI::HudReadouts::PingReadout r = BuildPingReadout(c.tracker, c.now);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.tone, c.tone);
    EXPECT_EQ(r.bars, c.bars);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildPingReadoutTest,
    ::testing::Values(PingCase{"NoSample", Tracker({}, 0), 100, "-- ms", "idle", 0},
                      PingCase{"EchoAtLimit", Tracker({40}, 1000), 7000, "40 ms", "good", 4},
                      PingCase{"EchoPastLimit", Tracker({40}, 1000), 7001, "stale", "idle", 0},
                      PingCase{"FairAverage", Tracker({99, 100, 101}, 50), 60, "100 ms", "fair", 2},
                      PingCase{"Poor", Tracker({250}, 50), 60, "250 ms", "poor", 1},
                      PingCase{"AverageTruncates", Tracker({99, 100}, 50), 60, "99 ms", "good", 4},
                      PingCase{"RingKeepsLastFour", Tracker({900, 10, 10, 10, 10}, 50), 60, "10 ms", "good", 4},
                      PingCase{"ClockBelowEcho", Tracker({40}, 1000), 500, "stale", "idle", 0},
                      PingCase{"ClockWrappedPastEcho", Tracker({40}, 0xFFFFFF00u), 0x10, "40 ms", "good", 4}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BonusChipText, FormatsPercentAndName)
{
    EXPECT_EQ(BonusChipText(0, "EXP"), "");
    EXPECT_EQ(BonusChipText(50, "EXP"), "+50% EXP");
    EXPECT_EQ(BonusChipText(1, "DROP"), "+1% DROP");
    EXPECT_EQ(BonusChipText(20, ""), "+20%");
}

}  // namespace
