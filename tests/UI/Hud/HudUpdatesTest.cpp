#include "UI/Hud/HudUpdates.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using UI::Hud::DecileOf;
using UI::Hud::ExperienceFacts;
using UI::Hud::LevelProgress;
using UI::Hud::LevelStartExperience;

struct StartCase {
    const char* name;
    std::int64_t level;
    bool master;
    std::int64_t expected;
};

class LevelStartExperienceTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(LevelStartExperienceTest, MatchesTheCurve)
{
    const StartCase& c = GetParam();
    EXPECT_EQ(LevelStartExperience(c.level, c.master), c.expected) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartExperienceTest,
    ::testing::Values(StartCase{"Negative", -5, false, 0}, StartCase{"Zero", 0, false, 0},
                      StartCase{"One", 1, false, 0}, StartCase{"Two", 2, false, 100},
                      StartCase{"Three", 3, false, 440}, StartCase{"Ten", 10, false, 14580},
                      StartCase{"LastOfFirstCurve", 256, false, 10LL * 255 * 255 * 264},
                      StartCase{"FirstWithSecondTerm", 257, false, 10LL * 256 * 256 * 265 + 1000LL * 1 * 1 * 10},
                      StartCase{"MasterZero", 0, true, 0},
                      StartCase{"MasterOne", 1, true,
                                (1000LL * 146 * 146 * 155 + 10LL * 401 * 401 * 410 - 3892250000LL) / 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LevelStartExperience, MasterDifferenceIsEvenSoHalvingIsExact)
{
    for (std::int64_t level = 0; level <= 400; ++level) {
        const std::int64_t a = level + 145;
        const std::int64_t b = level + 400;
        const std::int64_t sum = 1000 * a * a * (level + 154) + 10 * b * b * (level + 409) - 3892250000LL;
        ASSERT_EQ(sum % 2, 0) << level;
        ASSERT_EQ(LevelStartExperience(level, true) * 2, sum) << level;
    }
}

struct ProgressCase {
    const char* name;
    ExperienceFacts facts;
    double expected;
};

class LevelProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LevelProgressTest, GivesTheFractionOfTheSpan)
{
    const ProgressCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LevelProgress(c.facts), c.expected);
}

// Level 3 starts at 440; level 4 would start at 1080.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelProgressTest,
    ::testing::Values(ProgressCase{"NextAtStart", {3, 500, 440, false}, 0.0},
                      ProgressCase{"NextBelowStart", {3, 500, 100, false}, 0.0},
                      ProgressCase{"ExperienceBelowStart", {3, 10, 1080, false}, 0.0},
                      ProgressCase{"AtNext", {3, 1080, 1080, false}, 1.0},
                      ProgressCase{"PastNext", {3, 5000, 1080, false}, 1.0},
                      ProgressCase{"Halfway", {3, 760, 1080, false}, 0.5},
                      ProgressCase{"MasterHalfway",
                                   {0, 50, 100, true}, 0.5}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct DecileCase {
    const char* name;
    double fraction;
    int decile;
    double fill;
};

class DecileOfTest : public ::testing::TestWithParam<DecileCase> {};

TEST_P(DecileOfTest, SplitsIntoDecileAndFill)
{
    const DecileCase& c = GetParam();
    const UI::Hud::Decile d = DecileOf(c.fraction);
    EXPECT_EQ(d.decile, c.decile) << c.fraction;
    EXPECT_NEAR(d.fill, c.fill, 1e-9) << c.fraction;
}

INSTANTIATE_TEST_SUITE_P(Cases, DecileOfTest,
                         ::testing::Values(DecileCase{"Negative", -0.3, 0, 0.0}, DecileCase{"Quarter", 0.25, 2, 0.5},
                                           DecileCase{"One", 1.0, 9, 1.0}, DecileCase{"Seven", 7.0, 9, 1.0},
                                           DecileCase{"AlmostOne", 0.999, 9, 0.99},
                                           DecileCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0, 0.0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DecileOf, FillJustBelowOneNearTheTop)
{
    const UI::Hud::Decile d = DecileOf(0.999);
    EXPECT_LT(d.fill, 1.0);
    EXPECT_GT(d.fill, 0.98);
}

TEST(ItemHotkeySlot, MapsTheFourKeysInBeltOrder)
{
    EXPECT_EQ(UI::Hud::ItemHotkeySlot(UI::Hud::ItemHotkey::First), 0);
    EXPECT_EQ(UI::Hud::ItemHotkeySlot(UI::Hud::ItemHotkey::Second), 1);
    EXPECT_EQ(UI::Hud::ItemHotkeySlot(UI::Hud::ItemHotkey::Third), 2);
    EXPECT_EQ(UI::Hud::ItemHotkeySlot(UI::Hud::ItemHotkey::Fourth), 3);
}

}  // namespace
