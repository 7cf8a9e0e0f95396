#include "Gameplay/Hero/DurationText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::uint32_t duration;
    bool detailed;
    const wchar_t* expected;
};

class DurationTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(DurationTextTest, WritesTheDurationInWords)
{
    const Case& c = GetParam();
    std::wstring output = L"unchanged";
    GetTime(c.duration, output, c.detailed);
    EXPECT_EQ(output, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DurationTextTest,
    ::testing::Values(Case{"SecondsOverADay", 90061, true, L"1 Day 1 Hour 1 Minute 1 Second"},
                      Case{"SecondsExactHour", 3600, true, L"1 Hour 0 Minute 0 Second"},
                      Case{"SecondsUnderAMinute", 59, true, L"Less than 1 minutes"},
                      Case{"SecondsZero", 0, true, L"Less than 1 minutes"},
                      Case{"SecondsMinutes", 61, true, L"1 Minute 1 Second"},
                      Case{"MinutesOverADay", 1501, false, L"1 Day 1 Hour 1 Minute"},
                      Case{"MinutesExactHour", 60, false, L"1 Hour 0 Minute"},
                      Case{"MinutesFew", 59, false, L"59 Minute"},
                      Case{"MinutesZeroKeepsTheText", 0, false, L"unchanged"},
                      Case{"LargestDuration", 0xFFFFFFFFu, true, L"49710 Day 6 Hour 28 Minute 15 Second"}),
    [](const ::testing::TestParamInfo<Case>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
