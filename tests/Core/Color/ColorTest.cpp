#include "Core/Color/Color.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

namespace Core::Color {

// Failures print colours in their text form.
void PrintTo(const Rgb& colour, std::ostream* os)
{
    *os << FormatRgb(colour);
}

}  // namespace Core::Color

namespace {

using Core::Color::Rgb;

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<Rgb> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.text << "\"";
}

class ParseRgbTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseRgbTest, AcceptsOnlyHashAndSixHexDigits)
{
    const ParseCase& c = GetParam();
    const std::optional<Rgb> got = Core::Color::ParseRgb(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (got) {
        EXPECT_EQ(*got, *c.expected) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRgbTest,
    ::testing::Values(ParseCase{"UpperCase", "#FF5A5A", Rgb{255, 90, 90}},
        ParseCase{"LowerCase", "#0a0b0c", Rgb{10, 11, 12}},
        ParseCase{"MixedCase", "#aBcDeF", Rgb{171, 205, 239}},
        ParseCase{"Black", "#000000", Rgb{0, 0, 0}},
        ParseCase{"Empty", "", std::nullopt},
        ParseCase{"HashOnly", "#", std::nullopt},
        ParseCase{"ShortForm", "#FFF", std::nullopt},
        ParseCase{"WithAlpha", "#FF5A5AFF", std::nullopt},
        ParseCase{"NoHash", "FF5A5A0", std::nullopt},
        ParseCase{"NotHexDigit", "#12345G", std::nullopt},
        ParseCase{"SignInside", "#+12345", std::nullopt},
        ParseCase{"LeadingBlank", " #123456", std::nullopt},
        ParseCase{"TrailingBlank", "#123456 ", std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& caseInfo) { return caseInfo.param.name; });

TEST(FormatRgbTest, WritesUpperCaseAndReadsBack)
{
    EXPECT_EQ(Core::Color::FormatRgb(Rgb{255, 90, 9}), "#FF5A09");
    EXPECT_EQ(Core::Color::FormatRgb(Rgb{}), "#000000");
    const Rgb colour{18, 52, 171};
    EXPECT_EQ(Core::Color::ParseRgb(Core::Color::FormatRgb(colour)), colour);
}

TEST(MixOklchTest, EndsGiveTheInputsAndTheFactorIsClamped)
{
    const Rgb red{255, 0, 0};
    const Rgb blue{0, 0, 255};
    EXPECT_EQ(Core::Color::MixOklch(red, blue, 0.0f), red);
    EXPECT_EQ(Core::Color::MixOklch(red, blue, 1.0f), blue);
    EXPECT_EQ(Core::Color::MixOklch(red, blue, -3.0f), red);
    EXPECT_EQ(Core::Color::MixOklch(red, blue, 7.0f), blue);
    EXPECT_EQ(Core::Color::MixOklch(red, blue, std::numeric_limits<float>::quiet_NaN()), red);
}

TEST(MixOklchTest, MidwayBetweenBlackAndWhiteIsPerceptualGrey)
{
    // Oklab lightness 0.5 is linear 0.125, which is sRGB 99.09 of 255.
    EXPECT_EQ(Core::Color::MixOklch(Rgb{0, 0, 0}, Rgb{255, 255, 255}, 0.5f), (Rgb{99, 99, 99}));
}

TEST(MixOklchTest, SameColourStaysAndGreyEndsKeepTheOtherHue)
{
    const Rgb teal{0, 128, 128};
    EXPECT_EQ(Core::Color::MixOklch(teal, teal, 0.37f), teal);

    // Towards grey the hue of the coloured end is kept: the mix is a duller
    // red, never a tint from elsewhere on the wheel.
    const Rgb mixed = Core::Color::MixOklch(Rgb{255, 0, 0}, Rgb{128, 128, 128}, 0.5f);
    EXPECT_GT(mixed.r, mixed.g);
    EXPECT_GT(mixed.r, mixed.b);
    EXPECT_NEAR(mixed.g, mixed.b, 30);
}

TEST(MixOklchTest, HueTakesTheShorterWayRound)
{
    // Red (hue about 29 degrees) to blue (about 264) goes the short way
    // through magenta, not through green.
    const Rgb mixed = Core::Color::MixOklch(Rgb{255, 0, 0}, Rgb{0, 0, 255}, 0.5f);
    EXPECT_GT(mixed.r, 100);
    EXPECT_GT(mixed.b, 100);
    EXPECT_LT(mixed.g, mixed.r / 2);
}

}  // namespace
