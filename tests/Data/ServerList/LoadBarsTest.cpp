#include "Data/ServerList/LoadBars.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)
using Core::Color::Rgb;

struct StateCase {
    const char* name;
    int load;
    LoadState state;
};

class GetLoadStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(GetLoadStateTest, Thresholds)
{
    EXPECT_EQ(GetLoadState(GetParam().load), GetParam().state) << GetParam().load;
}

INSTANTIATE_TEST_SUITE_P(Cases, GetLoadStateTest,
                         testing::Values(StateCase{"Negative", -10, LoadState::Normal},
                                         StateCase{"Ninety9", 99, LoadState::Normal},
                                         StateCase{"Hundred", 100, LoadState::Full},
                                         StateCase{"Full127", 127, LoadState::Full},
                                         StateCase{"Over128", 128, LoadState::Overloaded},
                                         StateCase{"Over255", 255, LoadState::Overloaded}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LoadSettingsTest, DefaultsAndTextsByState)
{
    LoadSettings settings = GetDefaultLoadSettings();
    EXPECT_EQ(settings.bar, LoadBarColors{});
    EXPECT_EQ(settings.full.text.Get("de"), "(Full)");
    EXPECT_TRUE(settings.full.text.localeTexts.empty());
    EXPECT_EQ(settings.Text(LoadState::Overloaded)->text, "Overloaded");
    EXPECT_EQ(settings.Text(LoadState::Normal), nullptr);
    settings.Text(LoadState::Full)->Set("en", "busy");
    EXPECT_EQ(settings.full.text.text, "busy");
    GetLoadBarColor(settings.bar, LoadBarPart::Empty) = "gray";
    EXPECT_EQ(settings.bar.empty, "gray");
}

constexpr Rgb kBase{0, 0, 0};
constexpr Rgb kFull{255, 255, 255};

struct SegmentCase {
    const char* name;
    int load;
    std::array<float, LoadBarSegmentCount> fills;
    bool allFullColour;
};

class GetLoadBarSegmentsTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(GetLoadBarSegmentsTest, FillsAndColours)
{
    const SegmentCase& c = GetParam();
    const auto segments = GetLoadBarSegments(kBase, kFull, c.load);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_NEAR(segments[i].fill, c.fills[i], 1e-5f) << "load " << c.load << ", segment " << i;
        const Rgb expected = c.allFullColour ? kFull : Core::Color::MixOklch(kBase, kFull, static_cast<float>(i) / 10.0f);
        EXPECT_EQ(segments[i].color, expected) << "load " << c.load << ", segment " << i;
    }
    if (!c.allFullColour) {
        EXPECT_EQ(segments[0].color, kBase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetLoadBarSegmentsTest,
    testing::Values(SegmentCase{"Empty", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
                    SegmentCase{"Negative", -10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
                    SegmentCase{"NinetyFive", 95, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5f}, false},
                    SegmentCase{"NinetyNine", 99, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f}, false},
                    SegmentCase{"Full", 100, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
                    SegmentCase{"Overloaded", 255, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true}),
    [](const auto& test) { return std::string(test.param.name); });

struct CoverCase {
    const char* name;
    float left;
    float right;
    CoveredSegments expected;
};

class GetCoveredSegmentsTest : public testing::TestWithParam<CoverCase> {};

TEST_P(GetCoveredSegmentsTest, SegmentsUnderAText)
{
    const std::vector<SegmentSpan> spans{{0, 10}, {10, 10}, {20, 10}, {30, 10}};
    EXPECT_EQ(GetCoveredSegments(spans, GetParam().left, GetParam().right), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetCoveredSegmentsTest,
                         testing::Values(CoverCase{"Middle", 12, 25, {1, 3}},
                                         CoverCase{"TouchingEdgesDoNotCount", 10, 20, {1, 2}},
                                         CoverCase{"All", -5, 100, {0, 4}},
                                         CoverCase{"NoneRightOfTheBar", 50, 60, {0, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GetCoveredSegmentsTest, NoSpansCoverNothing)
{
    EXPECT_EQ(GetCoveredSegments({}, 0, 100), (CoveredSegments{0, 0}));
}

ServerListData BarData()
{
    ServerListData data;
    CustomColor red;
    red.id = "loadRed";
    red.shades = {{"legacy", "#FF5A5A"}};
    data.colors.push_back(red);
    data.load.bar.full = "loadRed";
    data.load.bar.empty = "gray";
    return data;
}

ThemeTokenLookup Tokens(std::map<std::string, std::string> tokens)
{
    return [tokens = std::move(tokens)](const char* token) -> std::optional<std::string> {
        const auto found = tokens.find(token);
        return found != tokens.end() ? std::optional<std::string>(found->second) : std::nullopt;
    };
}

struct BarColourCase {
    const char* name;
    const char* colorName;  // nullptr: the part's name from the list
    LoadBarPart part;
    const char* theme;
    std::map<std::string, std::string> tokens;
    std::optional<Rgb> expected;
};

class ResolveLoadBarColorTest : public testing::TestWithParam<BarColourCase> {};

TEST_P(ResolveLoadBarColorTest, ShadeThenTokenThenBuiltIn)
{
    const BarColourCase& c = GetParam();
    const ServerListData data = BarData();
    const ThemeTokenLookup lookup = Tokens(c.tokens);
    const std::optional<Rgb> got = c.colorName != nullptr
                                       ? ResolveLoadBarColor(data, c.colorName, c.part, c.theme, lookup)
                                       : ResolveLoadBarColor(data, c.part, c.theme, lookup);
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLoadBarColorTest,
    testing::Values(
        BarColourCase{"EmptyWithoutTokenHasNone", "default", LoadBarPart::Empty, "legacy", {}, std::nullopt},
        BarColourCase{"BaseBuiltIn", "default", LoadBarPart::Base, "legacy", {}, BuiltInBase},
        BarColourCase{"FullBuiltIn", "purple", LoadBarPart::Full, "legacy", {}, BuiltInFull},
        BarColourCase{"PartToken", "default", LoadBarPart::Base, "legacy", {{"server-load-base", "#102030"}},
                      Rgb{0x10, 0x20, 0x30}},
        BarColourCase{"ThemeColourToken", "silver", LoadBarPart::Base, "legacy",
                      {{"server-load-base", "#102030"}, {"server-button-silver", "#A0A0A0"}}, Rgb{0xA0, 0xA0, 0xA0}},
        BarColourCase{"BadTokenValueFallsBack", "default", LoadBarPart::Full, "legacy", {{"server-load-full", "red"}},
                      BuiltInFull},
        BarColourCase{"ListShade", nullptr, LoadBarPart::Full, "legacy", {}, Rgb{0xFF, 0x5A, 0x5A}},
        BarColourCase{"ListShadeMissingForTheme", nullptr, LoadBarPart::Full, "modern", {{"server-load-full", "#010203"}},
                      Rgb{1, 2, 3}},
        BarColourCase{"ListThemeColour", nullptr, LoadBarPart::Empty, "legacy", {{"server-button-gray", "#808080"}},
                      Rgb{0x80, 0x80, 0x80}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ResolveLoadBarColorTest, AnEmptyLookupFindsNoToken)
{
    const ServerListData data = BarData();
    EXPECT_EQ(ResolveLoadBarColor(data, LoadBarPart::Base, "legacy", ThemeTokenLookup{}), BuiltInBase);
    EXPECT_EQ(ResolveLoadBarColor(data, LoadBarPart::Empty, "legacy", ThemeTokenLookup{}), std::nullopt);
    EXPECT_EQ(ResolveLoadBarColor(data, LoadBarPart::Full, "legacy", ThemeTokenLookup{}), (Rgb{0xFF, 0x5A, 0x5A}));
}

TEST(IsThemeLoadBarColorTest, OnlyPartsLeftToTheTheme)
{
    const ServerListData data = BarData();
    EXPECT_TRUE(IsThemeLoadBarColor(data, LoadBarPart::Base, "legacy"));
    EXPECT_FALSE(IsThemeLoadBarColor(data, LoadBarPart::Full, "legacy"));
    EXPECT_TRUE(IsThemeLoadBarColor(data, LoadBarPart::Full, "modern"));
    EXPECT_FALSE(IsThemeLoadBarColor(data, LoadBarPart::Empty, "legacy"));
}

}  // namespace
