#include "Core/FontSetup/FontPointSizes.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Core::LegacyFonts::FontRole;

struct Case {
    const char* name;
    FontRole role;
    float contentScale;
    int expected;
};

const Case kCases[] = {
    {"RegularAtScaleOne", FontRole::Regular, 1.0f, 16},
    {"BoldSharesTheRegularSize", FontRole::Bold, 1.0f, 16},
    {"BigAtScaleOne", FontRole::Big, 1.0f, 32},
    {"FixedAtScaleOne", FontRole::Fixed, 1.0f, 18},
    {"RegularAtOneAndAHalf", FontRole::Regular, 1.5f, 24},
    {"HalvesRoundAwayFromZero", FontRole::Fixed, 1.25f, 23},
    {"BigAtTwo", FontRole::Big, 2.0f, 64},
    {"TinyScaleStaysAtLeastOne", FontRole::Regular, 0.01f, 1},
    {"ZeroScaleCountsAsOne", FontRole::Regular, 0.0f, 16},
    {"NegativeScaleCountsAsOne", FontRole::Big, -2.0f, 32},
    {"NotANumberCountsAsOne", FontRole::Fixed, std::numeric_limits<float>::quiet_NaN(), 18},
    {"InfinityCountsAsOne", FontRole::Regular, std::numeric_limits<float>::infinity(), 16},
};

class CachedFontPointSizeTest : public testing::TestWithParam<Case> {};

TEST_P(CachedFontPointSizeTest, IsTheLargestSizeTimesTheContentScale)
{
    const Case& c = GetParam();
    EXPECT_EQ(Core::FontSetup::CachedFontPointSizeFor(c.role, c.contentScale), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CachedFontPointSizeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

class FontPointSizesTest : public testing::Test {
protected:
    void TearDown() override { Core::FontSetup::SetCachedFontPointSizeProvider(nullptr); }
};

TEST_F(FontPointSizesTest, WithoutAWindowOrProviderTheSizesAreTheLargestOnes)
{
    const Core::FontSetup::FontPointSizes sizes = Core::FontSetup::CurrentFontPointSizes();
    EXPECT_EQ(sizes.regular, 16);
    EXPECT_EQ(sizes.big, 32);
    EXPECT_EQ(sizes.fixed, 18);
}

TEST_F(FontPointSizesTest, TheRegisteredProviderAnswersForRolesRegularBigAndFixedAtLeastOne)
{
    std::vector<FontRole> asked;
    Core::FontSetup::SetCachedFontPointSizeProvider([&asked](FontRole role) {
        asked.push_back(role);
        return role == FontRole::Big ? -5 : 20 + static_cast<int>(role);
    });
    const Core::FontSetup::FontPointSizes sizes = Core::FontSetup::CurrentFontPointSizes();
    EXPECT_EQ(sizes.regular, 20);
    EXPECT_EQ(sizes.big, 1);
    EXPECT_EQ(sizes.fixed, 23);
    EXPECT_EQ(asked, (std::vector<FontRole>{FontRole::Regular, FontRole::Big, FontRole::Fixed}));
}

}  // namespace
