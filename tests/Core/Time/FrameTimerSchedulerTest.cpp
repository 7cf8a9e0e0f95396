#include "Core/Time/FrameTimerScheduler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Time/FakeClock.h"

namespace {

using Core::Time::FrameTimerScheduler;

class FrameTimerSchedulerTest : public ::testing::Test {
protected:
    vaar::test::FakeClock m_clock;
    FrameTimerScheduler m_scheduler;
    std::vector<std::string> m_calls;

    std::function<void()> Record(std::string name)
    {
        return [this, name] { m_calls.push_back(name); };
    }
};

TEST_F(FrameTimerSchedulerTest, FirstRunComesOnTheFirstTickAtLeastOneIntervalLater)
{
    m_scheduler.SetRepeating(1002, 15000, Record("keep-alive"));
    m_clock.Advance(14999);
    m_scheduler.Tick();
    EXPECT_TRUE(m_calls.empty());
    m_clock.Advance(1);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls.size(), 1u);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls.size(), 1u) << "the next interval starts at the firing tick";
    m_clock.Advance(15020);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls.size(), 2u);
}

TEST_F(FrameTimerSchedulerTest, ALateTickRunsACallbackOnceNotOncePerMissedInterval)
{
    m_scheduler.SetRepeating(1, 10, Record("a"));
    m_clock.Advance(100);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls.size(), 1u);
}

TEST_F(FrameTimerSchedulerTest, SetRepeatingReplacesTheTimerOfTheSameId)
{
    m_scheduler.SetRepeating(7, 100, Record("old"));
    m_clock.Advance(60);
    m_scheduler.SetRepeating(7, 100, Record("new"));
    m_clock.Advance(60);
    m_scheduler.Tick();
    EXPECT_TRUE(m_calls.empty()) << "replacing restarts the interval";
    m_clock.Advance(40);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls, std::vector<std::string>{"new"});
}

TEST_F(FrameTimerSchedulerTest, KillRemovesAndIgnoresUnknownIds)
{
    m_scheduler.SetRepeating(1, 10, Record("a"));
    m_scheduler.Kill(99);
    m_scheduler.Kill(1);
    EXPECT_FALSE(m_scheduler.Has(1));
    m_clock.Advance(20);
    m_scheduler.Tick();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(FrameTimerSchedulerTest, CallbacksMayKillAndAddTimersDuringATick)
{
    m_scheduler.SetRepeating(1, 10, [this] {
        m_calls.push_back("one");
        m_scheduler.Kill(1);
        m_scheduler.Kill(2);
        m_scheduler.SetRepeating(3, 0, Record("three"));
    });
    m_scheduler.SetRepeating(2, 10, Record("two"));
    m_clock.Advance(10);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls, std::vector<std::string>{"one"}) << "killed and new timers do not run in this tick";
    m_scheduler.Tick();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"one", "three"}));
    EXPECT_FALSE(m_scheduler.Has(1));
}

TEST_F(FrameTimerSchedulerTest, IdsAreSixtyFourBit)
{
    const FrameTimerScheduler::TimerId big = 0x1'0000'0001ULL;
    m_scheduler.SetRepeating(big, 0, Record("big"));
    m_scheduler.SetRepeating(1, 0, Record("small"));
    m_scheduler.Kill(1);
    m_scheduler.Tick();
    EXPECT_EQ(m_calls, std::vector<std::string>{"big"});
}

TEST(FrameTimerSchedulerInstanceTest, TryInstanceIsNullUntilFirstUseThenTheSingleton)
{
    EXPECT_EQ(FrameTimerScheduler::TryInstance(), nullptr);
    FrameTimerScheduler& instance = FrameTimerScheduler::Instance();
    EXPECT_EQ(FrameTimerScheduler::TryInstance(), &instance);
    EXPECT_EQ(&FrameTimerScheduler::Instance(), &instance);
}

}  // namespace
