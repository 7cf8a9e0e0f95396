#include "Engine/Items/TooltipConditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Items/TooltipValues.h"
#include "TooltipFixture.h"

namespace {

using Engine::Items::TooltipValues::AreTooltipConditionsMet;
using Engine::Items::Testing::TooltipFixture;

constexpr int kJewelType = 14 * 512 + 13;

std::vector<Data::Items::TooltipCondition> List(std::vector<std::string> texts)
{
    std::vector<Data::Items::TooltipCondition> conditions;
    for (std::string& text : texts)
        conditions.push_back({std::move(text)});
    return conditions;
}

struct Case {
    const char* name;
    std::vector<std::string> when;
    bool met;
    bool needsAll;
};

class TooltipConditionsTest : public testing::TestWithParam<Case> {
protected:
    TooltipConditionsTest()
    {
        Data::Items::ItemDefinition jewel = TooltipFixture::Named(14, 13, "Jewel of zevida");
        jewel.tags.Add(static_cast<Data::Items::ItemTag>(8));  // jewel
        TooltipFixture::Database().Build(std::vector<Data::Items::ItemDefinition>{jewel});
        Hero->Class = 3;
        values.durability = 12;
        values.damageMin = 20;
        values.excellent = true;
    }

    TooltipFixture fixture;
    ItemTooltipValues values;
};

TEST_P(TooltipConditionsTest, Evaluates)
{
    const Case& c = GetParam();
    const auto conditions = List(c.when);
    EXPECT_EQ(AreTooltipConditionsMet(conditions, kJewelType, 7, values), c.met) << c.name;
    EXPECT_EQ(Engine::Items::TooltipValues::NeedsAllTooltipValues(conditions), c.needsAll) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipConditionsTest,
    testing::Values(Case{"empty", {}, true, false},
                    Case{"valueNonZero", {"durability"}, true, false},
                    Case{"valueZero", {"defense"}, false, true},
                    Case{"negatedValue", {"!defense"}, true, true},
                    Case{"comparisons", {"damageMin>=20", "damageMin<21", "damageMin!=3", "damageMin=20"}, true, true},
                    Case{"failedComparisonEndsTheWalk", {"damageMin>20", "durability"}, false, true},
                    Case{"levelIsTheArgument", {"level=7"}, true, false},
                    Case{"textValueHasNoNumber", {"expireDate"}, false, true},
                    Case{"negatedTextValueHolds", {"!name"}, true, false},
                    Case{"state", {"excellent", "!timed"}, true, false},
                    Case{"stateNeedingAll", {"hasDamage"}, false, true},
                    Case{"tag", {"tag:jewel", "!tag:cape"}, true, false},
                    Case{"heroClass", {"class:3", "!class:1"}, true, false},
                    Case{"unreadable", {"noSuchThing"}, false, false},
                    Case{"badOperand", {"damageMin>x"}, false, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TooltipColors, FirstRuleMetWinsElseTheDefault)
{
    TooltipFixture fixture;
    ItemTooltipValues values;
    values.excellent = true;
    const auto white = Data::Items::ItemTextColor::White;
    const auto blue = static_cast<Data::Items::ItemTextColor>(3);
    const auto gold = static_cast<Data::Items::ItemTextColor>(5);
    std::vector<Data::Items::TooltipColorRule> rules{{List({"ancient"}), gold}, {List({"excellent"}), blue},
                                                     {{}, gold}};
    EXPECT_EQ(Engine::Items::TooltipValues::GetTooltipColor(rules, white, 100, 0, values), blue);
    values.excellent = false;
    EXPECT_EQ(Engine::Items::TooltipValues::GetTooltipColor(rules, white, 100, 0, values), gold);
    EXPECT_EQ(Engine::Items::TooltipValues::GetTooltipColor({}, white, 100, 0, values), white);
}

}  // namespace
