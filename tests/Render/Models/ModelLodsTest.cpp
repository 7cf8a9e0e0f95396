#include "Render/Models/ModelLods.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Render::Models::ScreenHeightFraction;
using Render::Models::SelectLod;

struct LodCase {
    const char* name;
    float fraction;
    int current;
    int expected;
};

const LodCase kCases[] = {
    {"DropsBelowTheFirstThreshold", 0.15f, 0, 1},
    {"StaysWithinTheMargin", 0.21f, 1, 1},
    {"ReturnsPastTheMargin", 0.23f, 1, 0},
    {"DropsTwoLevelsAtOnce", 0.05f, 0, 2},
    {"ClimbsFromTwoOnlyPastTheMargins", 0.105f, 2, 2},
    {"ClimbsFromTwoToOne", 0.12f, 2, 1},
    {"CurrentPastTheLevelsCountsAsZero", 0.5f, 5, 0},
};

class SelectLodTest : public testing::TestWithParam<LodCase> {};

TEST_P(SelectLodTest, ChoosesWithHysteresis)
{
    const Data::Models::LodSettings settings;  // 0.2, 0.1 and 0.1
    EXPECT_EQ(SelectLod(GetParam().fraction, GetParam().current, settings, 3), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Defaults, SelectLodTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ModelLodsTest, WithoutThresholdsOrLevelsTheFullModelIsDrawn)
{
    Data::Models::LodSettings none;
    none.screenHeights.clear();
    EXPECT_EQ(SelectLod(0.01f, 1, none, 3), 0);
    EXPECT_EQ(SelectLod(0.01f, 1, Data::Models::LodSettings{}, 1), 0);
}

TEST(ModelLodsTest, ScreenHeightFraction)
{
    const std::vector<float> rows = {100, 300, 250, 120, 110, 100, 90, 290};
    EXPECT_FLOAT_EQ(ScreenHeightFraction(rows, true, 1000.0f), 0.21f);
    EXPECT_FLOAT_EQ(ScreenHeightFraction(rows, false, 1000.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScreenHeightFraction({}, true, 1000.0f), 1.0f);
    const std::vector<float> one = {40};
    EXPECT_FLOAT_EQ(ScreenHeightFraction(one, true, 1000.0f), 0.0f);
    EXPECT_FLOAT_EQ(ScreenHeightFraction(rows, true, 0.0f), 1.0f);
}

}  // namespace
