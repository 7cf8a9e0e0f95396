#include "Render/Renderer/PostProcessing/ConsoleArguments.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Render/Renderer/Antialiasing.h"

namespace {

template <typename Value>
struct ArgumentCase {
    const char* name;
    const wchar_t* text;
    std::optional<Value> expected;
};

using SwitchCase = ArgumentCase<bool>;
using NumberCase = ArgumentCase<std::int32_t>;

std::string NameOf(const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; }
std::string NumberName(const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; }

class EdgeSmoothingArgumentTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(EdgeSmoothingArgumentTest, TakesOnAndOffInAnyCase)
{
    EXPECT_EQ(Render::PostProcessing::ParseEdgeSmoothingCommand(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, EdgeSmoothingArgumentTest,
                         ::testing::Values(SwitchCase{"OnWithBlanks", L"  ON ", true},
                                           SwitchCase{"Off", L"Off", false},
                                           SwitchCase{"One", L"1", std::nullopt},
                                           SwitchCase{"Yes", L"yes", std::nullopt},
                                           SwitchCase{"Empty", L"", std::nullopt},
                                           SwitchCase{"OnAndMore", L"on off", std::nullopt}),
                         NameOf);

class RenderScaleArgumentTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RenderScaleArgumentTest, TakesFiftyToAHundred)
{
    EXPECT_EQ(Render::PostProcessing::ParseRenderScaleCommand(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, RenderScaleArgumentTest,
                         ::testing::Values(NumberCase{"SeventyFiveWithBlanks", L" 75 ", 75},
                                           NumberCase{"Fifty", L"50", 50}, NumberCase{"Hundred", L"100", 100},
                                           NumberCase{"FortyNine", L"49", std::nullopt},
                                           NumberCase{"HundredAndOne", L"101", std::nullopt},
                                           NumberCase{"Word", L"half", std::nullopt},
                                           NumberCase{"Fraction", L"75.5", std::nullopt},
                                           NumberCase{"Huge", L"99999999999999999999", std::nullopt}),
                         NumberName);

class SharpnessArgumentTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SharpnessArgumentTest, TakesZeroToAHundred)
{
    EXPECT_EQ(Render::PostProcessing::ParseSharpnessCommand(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, SharpnessArgumentTest,
                         ::testing::Values(NumberCase{"Zero", L"0", 0}, NumberCase{"Hundred", L"100", 100},
                                           NumberCase{"MinusOne", L"-1", std::nullopt},
                                           NumberCase{"HundredAndOne", L"101", std::nullopt},
                                           NumberCase{"Empty", L"  ", std::nullopt}),
                         NumberName);

class MultisampleArgumentTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(MultisampleArgumentTest, TakesOffAndTheThreeCounts)
{
    EXPECT_EQ(Render::Antialiasing::ParseCommandArgument(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, MultisampleArgumentTest,
                         ::testing::Values(NumberCase{"OffAnyCase", L" oFF ", 1}, NumberCase{"Zero", L"0", 1},
                                           NumberCase{"One", L"1", 1}, NumberCase{"Two", L"2", 2},
                                           NumberCase{"Four", L"4", 4}, NumberCase{"Eight", L"8", 8},
                                           NumberCase{"Three", L"3", std::nullopt},
                                           NumberCase{"Sixteen", L"16", std::nullopt},
                                           NumberCase{"Empty", L"", std::nullopt}),
                         NumberName);

}  // namespace
