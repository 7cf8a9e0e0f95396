#include "Core/Time/Timer.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Time/Ticks.h"
#include "Core/Time/FakeClock.h"

namespace {

TEST(TicksTest, TestSourceDrivesBothTickForms)
{
    vaar::test::FakeClock clock{250.75};
    EXPECT_EQ(Core::Time::TickMilliseconds(), 250u);
    EXPECT_DOUBLE_EQ(Core::Time::TickMillisecondsPrecise(), 250.75);
    clock.Advance(0.5);
    EXPECT_EQ(Core::Time::TickMilliseconds(), 251u);
}

TEST(TicksTest, RealClockNeverRunsBackwards)
{
    const std::uint64_t first = Core::Time::TickMilliseconds();
    const double precise = Core::Time::TickMillisecondsPrecise();
    EXPECT_GE(Core::Time::TickMilliseconds(), first);
    EXPECT_GE(Core::Time::TickMillisecondsPrecise(), precise);
}

TEST(CTimerTest, MeasuresFromConstructionAndFromReset)
{
    vaar::test::FakeClock clock;
    CTimer timer;
    EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 0.0);
    clock.Advance(16.5);
    EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 16.5);
    timer.ResetTimer();
    clock.Advance(4.0);
    EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 4.0);
}

// One step of a CTimer2 script: advance the clock, update, expect IsTime.
struct Step {
    double advanceMs;
    bool fired;
};

struct Timer2Case {
    const char* name;
    unsigned int intervalMs;
    std::vector<Step> steps;
};

void PrintTo(const Timer2Case& c, std::ostream* os)
{
    *os << c.name;
}

class CTimer2Test : public ::testing::TestWithParam<Timer2Case> {};

TEST_P(CTimer2Test, FiresAfterMoreThanTheInterval)
{
    const Timer2Case& c = GetParam();
    vaar::test::FakeClock clock;
    CTimer2 timer;
    timer.SetTimer(c.intervalMs);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        clock.Advance(c.steps[i].advanceMs);
        timer.UpdateTime();
        EXPECT_EQ(timer.IsTime(), c.steps[i].fired) << "step " << i << " at " << clock.NowMs() << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CTimer2Test,
    ::testing::Values(
        // The first update only starts the period, however late it comes.
        Timer2Case{"FirstUpdateStartsThePeriod", 1000, {{5000, false}, {999, false}, {2, true}}},
        // Exactly the interval is not "more than" the interval.
        Timer2Case{"ExactIntervalDoesNotFire", 1000, {{0, false}, {1000, false}, {0.5, true}}},
        // After firing, the next period starts at that update.
        Timer2Case{"PeriodRestartsWhenFired", 100, {{0, false}, {150, true}, {60, false}, {41, true}}},
        // The fired flag lasts one update only.
        Timer2Case{"FiredFlagLastsOneUpdate", 10, {{0, false}, {11, true}, {1, false}}},
        Timer2Case{"ZeroIntervalFiresEveryUpdate", 0, {{0, true}, {0, true}, {5, true}}}),
    [](const ::testing::TestParamInfo<Timer2Case>& caseInfo) { return caseInfo.param.name; });

TEST(CTimer2StateTest, SetTimerClearsTheFiredFlagButKeepsThePeriod)
{
    vaar::test::FakeClock clock;
    CTimer2 timer;
    timer.SetTimer(100);
    timer.UpdateTime();
    clock.Advance(101);
    timer.UpdateTime();
    ASSERT_TRUE(timer.IsTime());
    timer.SetTimer(50);
    EXPECT_FALSE(timer.IsTime());
    clock.Advance(51);
    timer.UpdateTime();
    EXPECT_TRUE(timer.IsTime());
}

TEST(CTimer2StateTest, ResetStartsANewPeriodNow)
{
    vaar::test::FakeClock clock;
    CTimer2 timer;
    timer.SetTimer(100);
    timer.ResetTimer();
    clock.Advance(101);
    timer.UpdateTime();
    EXPECT_TRUE(timer.IsTime()) << "a reset timer needs no starting update";
    clock.Advance(90);
    timer.ResetTimer();
    clock.Advance(90);
    timer.UpdateTime();
    EXPECT_FALSE(timer.IsTime());
}

}  // namespace
