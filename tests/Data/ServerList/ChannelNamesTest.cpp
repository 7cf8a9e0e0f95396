#include "Data/ServerList/ChannelNames.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

constexpr const char* kButton = "{name}-{channel} ({vip} {pvp}) {load}";

struct FillCase {
    const char* name;
    const char* nameTemplate;
    ChannelNamePlace place;
    ChannelNameValues values;
    const char* expected;
};

class FillChannelNameTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillChannelNameTest, FillsAndDropsEmptyValues)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(FillChannelName(c.nameTemplate, c.place, c.values), c.expected) << "template: " << c.nameTemplate;
}

ChannelNameValues Values(std::string_view name, int channel, std::string_view vip = {}, std::string_view pvp = {},
                         std::string_view load = {}, std::string_view character = {})
{
    return ChannelNameValues{name, channel, vip, pvp, load, character};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillChannelNameTest,
    testing::Values(
        FillCase{"OnlyNameAndChannel", kButton, ChannelNamePlace::Button, Values("North", 3), "North-3"},
        FillCase{"VipWithoutPvp", kButton, ChannelNamePlace::Button, Values("North", 3, "Gold"), "North-3 (Gold)"},
        FillCase{"PvpWithoutVip", kButton, ChannelNamePlace::Button, Values("North", 3, "", "PvP"), "North-3 (PvP)"},
        FillCase{"Everything", kButton, ChannelNamePlace::Button, Values("North", 3, "Gold", "PvP", "(Full)"),
                 "North-3 (Gold PvP) (Full)"},
        FillCase{"OtherPlacesPlaceholderStays", "[{name}] {load}", ChannelNamePlace::Login, Values("North", 1, "", "", "x"),
                 "[North] {load}"},
        FillCase{"NoPlaceholders", "  ( ) [] x ", ChannelNamePlace::Button, Values("North", 1), "  ( ) [] x "},
        FillCase{"BracketWithText", "{name} (VIP {vip})", ChannelNamePlace::Button, Values("North", 1), "North (VIP)"},
        FillCase{"WrittenEmptyBrackets", "{name} () [ ]", ChannelNamePlace::Button, Values("North", 1), "North () [ ]"},
        FillCase{"NestedCollapseToNothing", "[({vip})]", ChannelNamePlace::Button, Values("North", 1), ""},
        FillCase{"NestedMixedBrackets", "({vip} [{pvp}])", ChannelNamePlace::Button, Values("North", 1), ""},
        FillCase{"NegativeChannel", "{name}-{channel}", ChannelNamePlace::Login, Values("North", -5), "North--5"},
        FillCase{"StrayBraceEndsTheScan", "} {name}", ChannelNamePlace::Button, Values("North", 1), "} {name}"},
        FillCase{"ScreenshotCharacter", "[{name} / {character}]", ChannelNamePlace::Screenshot,
                 Values("North", 1, "", "", "", "Hero"), "[North / Hero]"},
        FillCase{"ScreenshotWithoutCharacter", "[{name} / {character}]", ChannelNamePlace::Screenshot, Values("North", 1),
                 "[North /]"},
        FillCase{"CharacterOnlyOnScreenshots", "{name} {character}", ChannelNamePlace::CharacterInfo,
                 Values("North", 1, "", "", "", "Hero"), "North {character}"},
        FillCase{"GapAtTheStartTakesTheBlankAfter", "{vip} {name}", ChannelNamePlace::Button, Values("North", 1), "North"},
        FillCase{"TwoGapsInARow", "{vip}{pvp} x", ChannelNamePlace::Button, Values("North", 1), "x"},
        FillCase{"OuterBlanksStay", " {name} ", ChannelNamePlace::Button, Values("North", 1), " North "},
        FillCase{"EmptyTemplate", "", ChannelNamePlace::Button, Values("North", 1), ""}),
    [](const auto& test) { return std::string(test.param.name); });

ServerListData TwoLanguageData()
{
    ServerListData data;
    VipType gold;
    gold.id = "gold";
    gold.name.Set("en", "Gold");
    gold.name.Set("de", "Golden");
    data.vipTypes.push_back(gold);
    data.names.pvp.Set("de", "Kampf");
    data.names.nonPvp.Set("de", "Frieden");
    return data;
}

struct BuildCase {
    const char* name;
    ChannelSettings channel;
    ChannelNamePlace place;
    const char* locale;
    const char* expected;
};

class BuildChannelNameTest : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildChannelNameTest, TakesVipNameAndPvpWordFromTheList)
{
    const BuildCase& c = GetParam();
    ChannelNameValues values;
    values.name = "North";
    values.channel = 3;
    values.vip = "ignored";
    values.pvp = "ignored";
    values.character = "Hero";
    EXPECT_EQ(BuildChannelName(TwoLanguageData(), c.place, c.channel, values, c.locale), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildChannelNameTest,
    testing::Values(BuildCase{"EnglishPvp", {true, "gold"}, ChannelNamePlace::Button, "en", "North-3 (Gold PvP)"},
                    BuildCase{"GermanNonPvp", {false, "gold"}, ChannelNamePlace::Login, "de", "[North-3 (Golden Frieden)]"},
                    BuildCase{"UnknownLocaleFallsBack", {false, ""}, ChannelNamePlace::Button, "ja", "North-3 (Non-PvP)"},
                    BuildCase{"UnknownVipTypeIsEmpty", {true, "silver"}, ChannelNamePlace::CharacterInfo, "en",
                              "[North-3 (PvP)]"},
                    BuildCase{"Screenshot", {true, ""}, ChannelNamePlace::Screenshot, "en", "[North / Hero]"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GetButtonLoadTextTest, ShowsTheLoadOnlyWhereTheButtonTemplateKeepsIt)
{
    ServerListData data;
    EXPECT_EQ(GetButtonLoadText(data, "(Full)", "en"), "(Full)");
    EXPECT_EQ(GetButtonLoadText(data, "", "en"), "");
    data.names.templates[0].Set("en", "{name} {load}");
    data.names.templates[0].Set("de", "{name}");
    EXPECT_EQ(GetButtonLoadText(data, "(Full)", "en"), "(Full)");
    EXPECT_EQ(GetButtonLoadText(data, "(Full)", "de"), "");
    data.names.templates[0].Set("en", "[{load}]");
    EXPECT_EQ(GetButtonLoadText(data, "Overloaded", "en"), "Overloaded");
}

TEST(FindTemplateProblemsTest, AMalformedBraceHidesTheOtherProblems)
{
    const TemplateProblems stray = FindTemplateProblems("{name} } {load} {character}", ChannelNamePlace::Login);
    EXPECT_EQ(stray.problem, "has a \"}\" without its \"{\"");
    EXPECT_TRUE(stray.disallowed.empty());

    const TemplateProblems names = FindTemplateProblems("[{name}] {load} {character} {load}", ChannelNamePlace::Login);
    EXPECT_EQ(names.problem, "");
    EXPECT_EQ(names.disallowed, (std::vector<std::string>{"load", "character", "load"}));
    EXPECT_TRUE(FindTemplateProblems(kButton, ChannelNamePlace::Button).disallowed.empty());
}

TEST(ChannelNamePlaceTest, KeysAndPlaceholderSets)
{
    EXPECT_EQ(GetChannelNamePlaceKey(ChannelNamePlace::CharacterInfo), "characterInfo");
    EXPECT_EQ(GetChannelNamePlaceholders(ChannelNamePlace::Button).size(), 5u);
    EXPECT_EQ(GetChannelNamePlaceholders(ChannelNamePlace::Screenshot).back(), "character");
    EXPECT_EQ(GetChannelNamePlaceholders(static_cast<ChannelNamePlace>(9)).size(), 4u);
}

struct ListIdCase {
    const char* name;
    const char* text;
    bool isListId;
    const char* made;  // MakeListId with the fallback "fallback"
};

class ListIdTest : public testing::TestWithParam<ListIdCase> {};

TEST_P(ListIdTest, JudgesAndMakesIds)
{
    const ListIdCase& c = GetParam();
    EXPECT_EQ(IsListId(c.text), c.isListId) << c.text;
    EXPECT_EQ(MakeListId(c.text, "fallback"), c.made) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListIdTest,
                         testing::Values(ListIdCase{"CamelCase", "Gold VIP", false, "goldVip"},
                                         ListIdCase{"DigitKept", "vip 2", false, "vip2"},
                                         ListIdCase{"LeadingDigitsDropped", "2nd server", false, "ndServer"},
                                         ListIdCase{"Hyphen", "-", false, "fallback"},
                                         ListIdCase{"Empty", "", false, "fallback"},
                                         ListIdCase{"SingleLetter", "a", true, "a"},
                                         ListIdCase{"InnerCapitalsAreLowered", "loadRed2", true, "loadred2"},
                                         ListIdCase{"UpperFirst", "Gold", false, "gold"},
                                         ListIdCase{"DigitFirst", "9a", false, "a"},
                                         ListIdCase{"WithHyphen", "load-red", false, "loadRed"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ToLowerAsciiTest, LowersOnlyAsciiLetters)
{
    EXPECT_EQ(ToLowerAscii("LeGacy \xC3\x84-9"), "legacy \xC3\x84-9");
}

}  // namespace
