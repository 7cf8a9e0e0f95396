#include <string>

#include <gtest/gtest.h>

#include "Core/Platform/ProcessClock.h"

namespace {

struct StatCase {
    const char* name;
    const char* line;
    bool found;
    unsigned long long ticks;
};

class ProcessStartTicksTest : public ::testing::TestWithParam<StatCase> {};

TEST_P(ProcessStartTicksTest, ReadsFieldTwentyTwoAfterTheCommandName)
{
    const StatCase& c = GetParam();
    const auto ticks = Core::Platform::ProcessStartTicks(c.line);
    ASSERT_EQ(ticks.has_value(), c.found) << c.line;
    if (c.found) {
        EXPECT_EQ(*ticks, c.ticks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProcessStartTicksTest,
    ::testing::Values(
        StatCase{"Plain", "4242 (vaar_client) S 1 4242 4242 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 9 0 123456 1000 50",
                 true, 123456},
        StatCase{"BlanksAndParenthesesInTheName",
                 "7 (a (b) c) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 987 1 1", true, 987},
        StatCase{"Truncated", "7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1", false, 0},
        StatCase{"NotANumber", "7 (x) R 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 12x 1", false, 0},
        StatCase{"NoCommandName", "garbage", false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SecondsSinceProcessStartTest, IsAFewSecondsAtMostForATestProgram)
{
    const auto seconds = Core::Platform::SecondsSinceProcessStart();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 0.0);
    EXPECT_LT(*seconds, 3600.0);
}

}  // namespace
