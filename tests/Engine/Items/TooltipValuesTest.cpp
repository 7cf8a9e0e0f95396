#include "Engine/Items/TooltipValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/CharacterStats/ItemRecord.h"
#include "TooltipFixture.h"

namespace {

using Engine::Items::TooltipValues::TooltipValueScope;
using Engine::Items::TooltipValues::ComputeItemTooltipValues;
using Engine::Items::TooltipValues::GetItemTooltipState;
using Engine::Items::TooltipValues::GetItemTooltipText;
using Engine::Items::TooltipValues::GetItemTooltipValue;
using Engine::Items::Testing::TooltipFixture;

struct Case {
    const char* name;
    TooltipValueScope scope;
    std::function<void(tagITEM&, TooltipFixture&)> shape;
    std::vector<std::pair<const char*, std::optional<int>>> values;
    std::vector<std::pair<const char*, bool>> states;
};

class TooltipValuesTest : public testing::TestWithParam<Case> {
protected:
    TooltipFixture fixture;
};

TEST_P(TooltipValuesTest, ValuesAndStates)
{
    const Case& c = GetParam();
    tagITEM item;
    item.Type = 100;
    item.Durability = 20;
    c.shape(item, fixture);
    const ItemTooltipValues values = ComputeItemTooltipValues(item, c.scope);
    for (const auto& [name, expected] : c.values)
        EXPECT_EQ(GetItemTooltipValue(values, name), expected) << c.name << ": " << name;
    for (const auto& [name, expected] : c.states)
        EXPECT_EQ(GetItemTooltipState(values, name), expected) << c.name << ": " << name;
}

void Weapon(tagITEM& item, TooltipFixture& f)
{
    item.Level = 5;
    item.DamageMin = 20;
    item.DamageMax = 22;
    item.Defense = 9;
    item.RequireStrength = 30;
    item.Timed = 1;
    item.Expired = 1;
    item.ExcellentFlags = 0x41;
    f.Item(100).resistances[0] = 1;
    f.Item(100).durability = 20;
}

Engine::Items::Strengthening Answer(bool valid, int first, int second)
{
    return {valid, first, second};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipValuesTest,
    testing::Values(
        Case{"basicScopeLeavesAllValuesZero", TooltipValueScope::Basic, Weapon,
             {{"damageMin", 0}, {"damageMax", 0}, {"defense", 0}, {"requiredStrength", 0}, {"bundleCount", 0},
              {"maxDurability", 0}, {"iceResistance", 6}, {"poisonResistance", 0}, {"levelPlusOne", 6},
              {"excellentFlags", 1}, {"durability", 20}},
             {{"excellent", true}, {"timed", true}, {"expired", true}, {"hasDamage", false},
              {"strengthRequired", false}, {"hasDurability", true}}},
        Case{"allScope", TooltipValueScope::All, Weapon,
             {{"damageMin", 20}, {"damageMax", 22}, {"defense", 9}, {"requiredStrength", 30}, {"iceResistance", 6},
              {"maxDurability", 41}},
             {{"hasDamage", true}, {"strengthRequired", true}, {"strengthReduced", false}}},
        Case{"noDamageSkillBook", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture& f) {
                 item.Type = 7681;
                 f.Skill(2).Damage = 7;
             },
             {{"damageMin", 0}, {"damageMax", 0}},
             {{"hasDamage", false}, {"skillBook", true}}},
        Case{"skillBookShowsSkillDamage", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture& f) {
                 item.Type = 7681;
                 item.DamageMin = 1;
                 item.DamageMax = 2;
                 f.Skill(2).Damage = 7;
             },
             {{"damageMin", 7}, {"damageMax", 10}},
             {{"hasDamage", true}}},
        Case{"harmonyMinimumNeverAboveMaximum", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture&) {
                 item.DamageMin = 20;
                 item.DamageMax = 22;
                 Engine::Items::GetItemTooltipServices().strengthening = [](const tagITEM&,
                                                                            Engine::Items::StrengtheningKind kind) {
                     return Answer(kind == Engine::Items::StrengtheningKind::Damage, 5, 0);
                 };
             },
             {{"damageMin", 22}, {"damageMax", 22}},
             {{"damageHarmonyBonus", true}, {"defenseHarmonyBonus", false}}},
        Case{"harmonyBelowItsLevelAddsNothing", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture&) {
                 item.Level = 3;
                 item.HarmonyLevel = 4;
                 item.Defense = 10;
                 Engine::Items::GetItemTooltipServices().strengthening = [](const tagITEM&,
                                                                            Engine::Items::StrengtheningKind) {
                     return Answer(true, 5, 5);
                 };
             },
             {{"defense", 10}},
             {{"defenseHarmonyBonus", false}}},
        Case{"requirementReductionsWithoutHero", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture&) {
                 Engine::Object::DestroyCharacterMachine();
                 item.RequireStrength = 100;
                 item.RequireLevel = 40;
                 item.SocketCount = 1;
                 item.SocketSeed[0] = 38;
                 auto& services = Engine::Items::GetItemTooltipServices();
                 services.socketOptionValue = [](const tagITEM&, int) { return 5; };
                 services.strengthening = [](const tagITEM&, Engine::Items::StrengtheningKind kind) {
                     return Answer(kind == Engine::Items::StrengtheningKind::Requirements, 10, 0);
                 };
             },
             {{"requiredStrength", 85}, {"missingStrength", 0}, {"missingLevel", 0}, {"heroLevel", 0}},
             {{"strengthReduced", true}, {"dexterityReduced", false}}},
        Case{"missingAgainstTheHero", TooltipValueScope::All,
             [](tagITEM& item, TooltipFixture&) {
                 CharacterMachine->Level = 30;
                 CharacterMachine->Dexterity = 45;
                 CharacterMachine->AddDexterity = 5;
                 item.RequireLevel = 50;
                 item.RequireDexterity = 40;
                 item.RequireEnergy = 10;
             },
             {{"missingLevel", 20}, {"missingDexterity", 0}, {"missingEnergy", 10}, {"heroLevel", 30}},
             {{"dexterityRequired", true}}},
        Case{"durabilityOfListedTypeWithoutTableDurability", TooltipValueScope::Basic,
             [](tagITEM& item, TooltipFixture&) { item.Type = 6150; }, {}, {{"hasDurability", true}}},
        Case{"noDurabilityInExcludedRange", TooltipValueScope::Basic,
             [](tagITEM& item, TooltipFixture& f) {
                 item.Type = 6160;
                 f.Item(6160).durability = 10;
             },
             {}, {{"hasDurability", false}}},
        Case{"noDurabilityForGroup14", TooltipValueScope::Basic,
             [](tagITEM& item, TooltipFixture& f) {
                 item.Type = 7200;
                 f.Item(7200).durability = 10;
             },
             {}, {{"hasDurability", false}}},
        Case{"kindFacts", TooltipValueScope::Basic,
             [](tagITEM& item, TooltipFixture& f) {
                 item.Type = 5700;
                 item.HasLuck = 1;
                 item.OptionCount = 1;
                 for (std::uint8_t& allowed : f.Item(5700).classRequirements)
                     allowed = 1;
             },
             {{"level", std::nullopt}, {"name", std::nullopt}, {"expireDate", std::nullopt}},
             {{"boots", true}, {"gloves", false}, {"armour", true}, {"skillLuckOrOption", true},
              {"hasOptions", true}, {"allClasses", true}, {"noSuchState", false}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class TooltipValueLookupTest : public testing::Test {
protected:
    TooltipFixture fixture;
};

TEST_F(TooltipValueLookupTest, OutOfRangeValuesAndStatesGiveNothing)
{
    const ItemTooltipValues values{};
    EXPECT_FALSE(GetItemTooltipState(values, static_cast<Data::Items::TooltipState>(25)));
    EXPECT_FALSE(GetItemTooltipValue(values, static_cast<Data::Items::TooltipValue>(40)).has_value());
    EXPECT_EQ(GetItemTooltipText(values, static_cast<Data::Items::TooltipValue>(1)), nullptr);
}

TEST_F(TooltipValueLookupTest, ScopeNeedsOfValuesAndStates)
{
    using Engine::Items::TooltipValues::NeedsAllTooltipValues;
    const auto value = [](const char* name) { return *Data::Items::FindBuiltInPlaceholder(name); };
    EXPECT_TRUE(NeedsAllTooltipValues(value("damageMin")));
    EXPECT_TRUE(NeedsAllTooltipValues(value("expireDate")));
    EXPECT_FALSE(NeedsAllTooltipValues(value("level")));
    EXPECT_FALSE(NeedsAllTooltipValues(value("durability")));
    EXPECT_FALSE(NeedsAllTooltipValues(static_cast<Data::Items::TooltipValue>(40)));
    EXPECT_TRUE(NeedsAllTooltipValues(*Data::Items::FindTooltipState("hasDamage")));
    EXPECT_TRUE(NeedsAllTooltipValues(*Data::Items::FindTooltipState("dexterityRequired")));
    EXPECT_FALSE(NeedsAllTooltipValues(*Data::Items::FindTooltipState("excellent")));
}

TEST_F(TooltipValueLookupTest, NumberNamesLeaveOutLevelAndTexts)
{
    const std::vector<std::string_view> names = Engine::Items::TooltipValues::GetItemTooltipValueNames();
    EXPECT_EQ(names.size(), 35U);
    EXPECT_EQ(names.front(), "damageMin");
    EXPECT_EQ(names.back(), "bundleCount");
    for (const char* text : {"level", "addOptionDuration", "name", "className", "expireDate"})
        EXPECT_EQ(std::find(names.begin(), names.end(), text), names.end()) << text;
}

TEST_F(TooltipValueLookupTest, TextValues)
{
    tagITEM item;
    item.Type = 100;
    const wchar_t name[] = L"Jewel of zevida";
    std::copy(std::begin(name), std::end(name), fixture.Item(100).name);
    Engine::Items::GetItemTooltipServices().addOption = [](int) {
        return std::optional<Engine::Items::AddOptionEntry>{{3, 4, 90}};
    };
    Engine::Items::GetItemTooltipServices().durationText = [](int seconds) {
        return std::optional<std::wstring>{L"lasts " + std::to_wstring(seconds)};
    };
    ItemTooltipValues values = ComputeItemTooltipValues(item, TooltipValueScope::All);
    EXPECT_EQ(GetItemTooltipText(values, "name"), "Jewel of zevida");
    EXPECT_EQ(GetItemTooltipText(values, "className"), "");
    EXPECT_EQ(GetItemTooltipText(values, "addOptionDuration"), "lasts 90");
    EXPECT_EQ(GetItemTooltipValue(values, "addOptionValue2"), 4);
    EXPECT_EQ(GetItemTooltipText(values, "damageMin"), std::nullopt);
    EXPECT_EQ(std::wstring(GetItemTooltipText(values, *Data::Items::FindBuiltInPlaceholder("addOptionDuration"))),
              L"lasts 90");

    Engine::Items::GetItemTooltipServices().durationText = [](int) { return std::optional<std::wstring>{}; };
    values.addOptionDuration = 91;
    EXPECT_EQ(GetItemTooltipText(values, "addOptionDuration"), "");
    EXPECT_EQ(std::wstring(GetItemTooltipText(values, *Data::Items::FindBuiltInPlaceholder("addOptionDuration"))),
              L"");
}

TEST_F(TooltipValueLookupTest, ExpiryDateOnlyForRunningTimedItems)
{
    tagITEM item;
    item.Type = 100;
    item.Timed = 1;
    item.ExpireTime = 1'800'000'000;
    const ItemTooltipValues running = ComputeItemTooltipValues(item, TooltipValueScope::All);
    EXPECT_TRUE(std::regex_match(*GetItemTooltipText(running, "expireDate"),
                                 std::regex(R"(\d{4}-\d{2}-\d{2}  \d{2}:\d{2})")));

    item.Expired = 1;
    EXPECT_EQ(GetItemTooltipText(ComputeItemTooltipValues(item, TooltipValueScope::All), "expireDate"), "");
    item.Expired = 0;
    item.ExpireTime = 0;
    EXPECT_EQ(GetItemTooltipText(ComputeItemTooltipValues(item, TooltipValueScope::All), "expireDate"), "");
    item.ExpireTime = 1'800'000'000;
    EXPECT_EQ(GetItemTooltipText(ComputeItemTooltipValues(item, TooltipValueScope::Basic), "expireDate"), "");
}

}  // namespace
