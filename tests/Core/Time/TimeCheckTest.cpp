#include "Core/Time/TimeCheck.h"

#include <gtest/gtest.h>

#include "Core/Time/FakeClock.h"

namespace {

class CTimeCheckTest : public ::testing::Test {
protected:
    double m_worldMs = 5000.0;
    CTimeCheck m_check{[this] { return m_worldMs; }};
};

TEST_F(CTimeCheckTest, FirstQueryStartsTheIntervalAndReArmsAfterFiring)
{
    EXPECT_FALSE(m_check.GetTimeCheck(5, 500));
    m_worldMs += 499;
    EXPECT_FALSE(m_check.GetTimeCheck(5, 500));
    m_worldMs += 1;
    EXPECT_TRUE(m_check.GetTimeCheck(5, 500)) << "reaching start + interval fires";
    // Re-armed: this query starts a new interval even long after firing.
    m_worldMs += 10000;
    EXPECT_FALSE(m_check.GetTimeCheck(5, 500));
    m_worldMs += 500;
    EXPECT_TRUE(m_check.GetTimeCheck(5, 500));
}

TEST_F(CTimeCheckTest, IndicesRunIndependently)
{
    EXPECT_FALSE(m_check.GetTimeCheck(1, 100));
    m_worldMs += 60;
    EXPECT_FALSE(m_check.GetTimeCheck(2, 100));
    m_worldMs += 40;
    EXPECT_TRUE(m_check.GetTimeCheck(1, 100));
    EXPECT_FALSE(m_check.GetTimeCheck(2, 100));
    m_worldMs += 60;
    EXPECT_TRUE(m_check.GetTimeCheck(2, 100));
}

TEST_F(CTimeCheckTest, ZeroIntervalFiresOnEveryQuery)
{
    EXPECT_TRUE(m_check.GetTimeCheck(7, 0));
    EXPECT_TRUE(m_check.GetTimeCheck(7, 0));
}

TEST(WorldClockTest, InstanceReadsTheWorldClockTheShellHandsOver)
{
    double worldTime = 100.0;
    Core::Time::SetWorldClock(&worldTime);
    CTimeCheck& check = CTimeCheck::Instance();
    EXPECT_FALSE(check.GetTimeCheck(90001, 50));
    worldTime = 150.0;
    EXPECT_TRUE(check.GetTimeCheck(90001, 50));
    Core::Time::SetWorldClock(nullptr);

    vaar::test::FakeClock clock{42.0};
    EXPECT_DOUBLE_EQ(Core::Time::WorldClockMs(), 42.0) << "without a world clock the tick clock stands in";
}

}  // namespace
