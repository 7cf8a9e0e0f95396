#include "Data/ServerList/ServerColors.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

ButtonColorRule Rule(VipMatch match, std::string vipId, std::optional<bool> pvp, std::string color)
{
    ButtonColorRule rule;
    rule.vipMatch = match;
    rule.vipId = std::move(vipId);
    rule.pvp = pvp;
    rule.color = std::move(color);
    return rule;
}

struct RuleCase {
    const char* name;
    std::vector<ButtonColorRule> rules;
    ChannelSettings channel;
    const char* chosen;  // colour of the chosen rule; nullptr when none fits
};

class FindButtonColorRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(FindButtonColorRuleTest, TheMostSpecificFittingRuleWins)
{
    const RuleCase& c = GetParam();
    ServerListData data;
    data.buttonColors = c.rules;
    const ButtonColorRule* rule = FindButtonColorRule(data, c.channel);
    if (c.chosen == nullptr) {
        EXPECT_EQ(rule, nullptr);
        return;
    }
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->color, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindButtonColorRuleTest,
    testing::Values(
        RuleCase{"LaterMoreSpecificWins",
                 {Rule(VipMatch::Any, "", true, "gray"), Rule(VipMatch::SomeVip, "", std::nullopt, "orange")},
                 {true, "gold"},
                 "orange"},
        RuleCase{"ThisVipWithPvpWinsWherever",
                 {Rule(VipMatch::ThisVip, "gold", true, "silver"), Rule(VipMatch::Any, "", true, "gray"),
                  Rule(VipMatch::SomeVip, "", std::nullopt, "orange")},
                 {true, "gold"},
                 "silver"},
        RuleCase{"EqualSpecificityEarliestWins",
                 {Rule(VipMatch::SomeVip, "", std::nullopt, "gray"), Rule(VipMatch::Any, "", false, "orange"),
                  Rule(VipMatch::NoVip, "", std::nullopt, "silver")},
                 {true, "gold"},
                 "gray"},
        RuleCase{"ThisVipNeedsNoVipType", {Rule(VipMatch::ThisVip, "ghost", std::nullopt, "gray")}, {true, "ghost"}, "gray"},
        RuleCase{"EmptyVipNeverFitsSomeVip", {Rule(VipMatch::SomeVip, "", std::nullopt, "gray")}, {true, ""}, nullptr},
        RuleCase{"EmptyVipFitsNoVip", {Rule(VipMatch::NoVip, "", std::nullopt, "gray")}, {false, ""}, "gray"},
        RuleCase{"PvpConditionMustMatch", {Rule(VipMatch::NoVip, "", true, "gray")}, {false, ""}, nullptr},
        RuleCase{"NoRules", {}, {true, ""}, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ButtonColorRuleTest, SpecificityAndFittingTheSameChannels)
{
    EXPECT_EQ(GetRuleSpecificity(Rule(VipMatch::Any, "", std::nullopt, "")), 0);
    EXPECT_EQ(GetRuleSpecificity(Rule(VipMatch::NoVip, "", false, "")), 3);
    EXPECT_EQ(GetRuleSpecificity(Rule(VipMatch::ThisVip, "gold", true, "")), 5);

    EXPECT_TRUE(Rule(VipMatch::Any, "", false, "gray").FitsAsMuchAs(Rule(VipMatch::Any, "", false, "orange")));
    EXPECT_FALSE(Rule(VipMatch::Any, "", false, "gray").FitsAsMuchAs(Rule(VipMatch::Any, "", true, "gray")));
    EXPECT_FALSE(Rule(VipMatch::Any, "", false, "gray").FitsAsMuchAs(Rule(VipMatch::Any, "", std::nullopt, "gray")));
    EXPECT_FALSE(Rule(VipMatch::ThisVip, "gold", std::nullopt, "").FitsAsMuchAs(
        Rule(VipMatch::ThisVip, "jade", std::nullopt, "")));
    // vipId only matters for one VIP type.
    EXPECT_TRUE(Rule(VipMatch::SomeVip, "x", std::nullopt, "").FitsAsMuchAs(Rule(VipMatch::SomeVip, "", std::nullopt, "")));
}

ServerListData ColorData()
{
    ServerListData data;
    CustomColor red;
    red.id = "loadRed";
    red.shades = {{"legacy", "#FF5A5A"}, {"short", "#FF5A5"}, {"bad", "#GG5A5A"}};
    data.colors.push_back(red);
    return data;
}

struct ResolveCase {
    const char* name;
    const char* colorName;
    const char* theme;
    ButtonColor expected;
};

class ResolveButtonColorTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveButtonColorTest, ThemeColourShadeOrDefault)
{
    const ResolveCase& c = GetParam();
    const ButtonColor got = ResolveButtonColor(ColorData(), c.colorName, c.theme);
    EXPECT_EQ(got.theme, c.expected.theme) << c.colorName << " under " << c.theme;
    EXPECT_EQ(got.shade, c.expected.shade) << c.colorName << " under " << c.theme;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveButtonColorTest,
    testing::Values(ResolveCase{"ThemeColour", "orange", "legacy", {ThemeColor::Orange, ""}},
                    ResolveCase{"CaseMatters", "Gray", "legacy", {ThemeColor::Default, ""}},
                    ResolveCase{"ShadeOfTheTheme", "loadRed", "legacy", {ThemeColor::Default, "#FF5A5A"}},
                    ResolveCase{"NoShadeForTheTheme", "loadRed", "modern", {ThemeColor::Default, ""}},
                    ResolveCase{"FiveDigitShade", "loadRed", "short", {ThemeColor::Default, ""}},
                    ResolveCase{"NonHexShade", "loadRed", "bad", {ThemeColor::Default, ""}},
                    ResolveCase{"NamesNothing", "purple", "legacy", {ThemeColor::Default, ""}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GetButtonColorTest, ResolvesTheChosenRulesColour)
{
    ServerListData data = ColorData();
    data.buttonColors = {Rule(VipMatch::Any, "", false, "loadRed"), Rule(VipMatch::SomeVip, "", std::nullopt, "silver")};
    EXPECT_EQ(GetButtonColor(data, {false, ""}, "legacy"), (ButtonColor{ThemeColor::Default, "#FF5A5A"}));
    EXPECT_EQ(GetButtonColor(data, {false, "gold"}, "legacy"), (ButtonColor{ThemeColor::Silver, ""}));
    EXPECT_EQ(GetButtonColor(data, {true, ""}, "legacy"), ButtonColor{});
}

TEST(ColorNameTest, KnownColoursEntriesAndTokens)
{
    const ServerListData data = ColorData();
    EXPECT_TRUE(IsKnownColor(data, "silver"));
    EXPECT_TRUE(IsKnownColor(data, "loadRed"));
    EXPECT_FALSE(IsKnownColor(data, "server-load-base"));
    EXPECT_TRUE(data.IsColorEntry("server-load-base"));
    EXPECT_TRUE(data.IsColorEntry("loadRed"));
    EXPECT_FALSE(data.IsColorEntry("Gray"));
    EXPECT_EQ(GetThemeColorEntryToken("gray"), "server-button-gray");
    EXPECT_EQ(GetThemeColorEntryToken("server-load-empty"), "server-load-empty");
    EXPECT_FALSE(IsThemeColorEntry("server-button"));
    EXPECT_EQ(GetThemeColorEntry(0), "default");
    EXPECT_EQ(GetThemeColorEntry(4), "server-load-base");
    EXPECT_EQ(GetThemeColorEntry(7), "");
    EXPECT_TRUE(IsShade("#a0B1c2"));
    EXPECT_FALSE(IsShade(" #A0B1C2"));
}

}  // namespace
