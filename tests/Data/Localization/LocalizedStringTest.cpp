#include "Data/Localization/LocalizedString.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

using Data::LocalizedString;
using Forms = std::map<std::string, std::string, std::less<>>;

struct ParseCase {
    const char* name;
    std::string_view input;
    std::string text;
    Forms forms;
};

class LocalizedStringParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(LocalizedStringParseTest, ReadsTheOneStringForm)
{
    const ParseCase& c = GetParam();
    const LocalizedString value = LocalizedString::Parse(c.input);
    EXPECT_EQ(value.text, c.text) << "input: " << c.input;
    EXPECT_EQ(value.localeTexts, c.forms) << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizedStringParseTest,
    testing::Values(
        ParseCase{"Empty", "", "", {}},
        ParseCase{"NoSeparatorKeepsEquals", "a=b|c", "a=b|c", {}},
        ParseCase{"TwoForms", "Sword||de=Schwert||pl=Miecz", "Sword", {{"de", "Schwert"}, {"pl", "Miecz"}}},
        ParseCase{"LeadingSeparator", "||de=X", "", {{"de", "X"}}},
        ParseCase{"TrailingSeparator", "Sword||", "Sword", {}},
        ParseCase{"FourBarsGiveAnEmptySegment", "A||||de=B", "A", {{"de", "B"}}},
        ParseCase{"ThreeBarsStartTheCode", "A|||de=B", "A", {{"|de", "B"}}},
        ParseCase{"SegmentWithoutEqualsIsSkipped", "A||de||pl=P", "A", {{"pl", "P"}}},
        ParseCase{"EmptyTextRemovesEarlierForm", "A||de=X||de=", "A", {}},
        ParseCase{"LaterFormReplaces", "A||de=X||de=Y", "A", {{"de", "Y"}}},
        ParseCase{"EnOverridesDefault", "A||en=B||de=C", "B", {{"de", "C"}}},
        ParseCase{"TextKeepsFurtherEquals", "A||de=x=y", "A", {{"de", "x=y"}}},
        ParseCase{"EmptyCode", "A||=Z", "A", {{"", "Z"}}},
        ParseCase{"NothingTrimmed", " A || de = B ", " A ", {{" de ", " B "}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LocalizedStringTest, SerializeWritesFormsInByteOrderOfTheirCodes)
{
    LocalizedString value("Sword");
    value.Set("zh-TW", "T");
    value.Set("pl", "P");
    value.Set("zh-CN", "C");
    value.Set("de", "D");
    EXPECT_EQ(value.Serialize(), "Sword||de=D||pl=P||zh-CN=C||zh-TW=T");
    EXPECT_EQ(LocalizedString::Parse(value.Serialize()), value);
    EXPECT_EQ(LocalizedString().Serialize(), "");
}

TEST(LocalizedStringTest, GetFallsBackToTheDefaultButGetOwnDoesNot)
{
    LocalizedString value("Sword");
    value.Set("zh-CN", "jian");
    EXPECT_EQ(value.Get("de"), "Sword");
    EXPECT_EQ(value.GetOwn("de"), "");
    EXPECT_EQ(value.Get("zh-TW"), "Sword");
    EXPECT_EQ(value.GetOwn("zh-TW"), "");
    EXPECT_EQ(value.Get("zh-CN"), "jian");
    EXPECT_EQ(value.GetOwn("en"), "Sword");
    EXPECT_EQ(value.Get("en"), "Sword");
}

TEST(LocalizedStringTest, SetKeepsEnOutOfTheFormsAndRemovesOnEmptyText)
{
    LocalizedString value("Sword");
    value.Set("en", "");
    EXPECT_EQ(value.text, "");
    EXPECT_TRUE(value.localeTexts.empty());
    value.Set("de", "");
    EXPECT_TRUE(value.localeTexts.empty());
    value.Set("de", "Schwert");
    value.Set("de", "Klinge");
    EXPECT_EQ(value.localeTexts, (Forms{{"de", "Klinge"}}));
    value.Set("de", "");
    EXPECT_TRUE(value.localeTexts.empty());
}

TEST(LocalizedStringTest, CopyIsDeepAndMoveEmptiesTheSource)
{
    LocalizedString value("Sword");
    value.Set("de", "Schwert");
    LocalizedString copy = value;
    copy.Set("de", "Klinge");
    EXPECT_EQ(value.Get("de"), "Schwert");
    LocalizedString moved = std::move(value);
    EXPECT_EQ(moved.Get("de"), "Schwert");
    EXPECT_TRUE(value.text.empty());         // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(value.localeTexts.empty());  // NOLINT(bugprone-use-after-move)
    static_assert(std::is_nothrow_move_constructible_v<LocalizedString>);
}

struct CodeCase {
    const char* name;
    std::string_view code;
    bool valid;
};

class LocaleCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(LocaleCodeTest, JudgesTheCode)
{
    EXPECT_EQ(LocalizedString::IsValidLocaleCode(GetParam().code), GetParam().valid) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleCodeTest,
                         testing::Values(CodeCase{"Empty", "", false}, CodeCase{"Underscore", "zh_TW", false},
                                         CodeCase{"Space", "z h", false}, CodeCase{"NonAscii", "\xC3\xA9", false},
                                         CodeCase{"Hyphenated", "zh-TW", true}, CodeCase{"HyphenOnly", "-", true},
                                         CodeCase{"Upper", "PT", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LocalizedStringTest, ContainsSeparatorNeedsTwoBarsInARow)
{
    EXPECT_FALSE(LocalizedString::ContainsSeparator(""));
    EXPECT_FALSE(LocalizedString::ContainsSeparator("|"));
    EXPECT_FALSE(LocalizedString::ContainsSeparator("a|b|c"));
    EXPECT_TRUE(LocalizedString::ContainsSeparator("a||"));
}

}  // namespace
