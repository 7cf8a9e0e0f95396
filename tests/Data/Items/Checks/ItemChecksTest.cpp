#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemStatProfiles.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

ItemDefinition Named(int group, int number, const char* name = "Lantern")
{
    ItemDefinition item;
    item.group = group;
    item.number = number;
    item.name.Set("en", name);
    return item;
}

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

struct ItemCase {
    const char* name;
    std::function<void(ItemDefinition&)> change;
    std::vector<std::string> expected;
};

class ValidateItemsTest : public testing::TestWithParam<ItemCase> {};

TEST_P(ValidateItemsTest, ReportsWhatTheItemGets)
{
    ItemDefinition item = Named(13, 4);
    GetParam().change(item);
    std::vector<ItemDataIssue> issues;
    ValidateItems(std::vector<ItemDefinition>{item}, issues);
    EXPECT_EQ(Lines(issues), GetParam().expected);
}

ItemDescriptionLine LineWith(const char* english)
{
    ItemDescriptionLine line;
    line.text.Set("en", english);
    return line;
}

const ItemCase kItemCases[] = {
    {"Valid", [](ItemDefinition&) {}, {}},
    {"GroupOutOfRange", [](ItemDefinition& item) { item.group = 16; }, {"fatal: item (16,4) number: the item id is out of range"}},
    {"NegativeNumber", [](ItemDefinition& item) { item.number = -1; }, {"fatal: group 13 number: the item id is out of range"}},
    {"NoEnglishName",
     [](ItemDefinition& item) {
         item.name = {};
         item.name.Set("de", "Laterne");
     },
     {"fatal: item (13,4) name: the English name is missing"}},
    {"ListedWithoutName",
     [](ItemDefinition& item) {
         item.name = {};
         item.listedWithoutName = true;
     },
     {}},
    {"Separator", [](ItemDefinition& item) { item.name.Set("de", "a||b"); },
     {"fatal: item (13,4) name: the de name must not contain \"||\""}},
    {"FiftyCharacters", [](ItemDefinition& item) { item.name.Set("en", std::string(50, 'x')); },
     {"warning: item (13,4) name: the en name is longer than 49 characters and is cut in the game"}},
    {"FortyNineTwoByteLetters",
     [](ItemDefinition& item) {
         std::string name;
         for (int i = 0; i < 49; ++i)
             name += "\xC3\xA4";
         item.name.Set("en", name);
     },
     {}},
    {"BadLocaleCode", [](ItemDefinition& item) { item.name.Set("de_DE", "Laterne"); },
     {"fatal: item (13,4) name: \"de_DE\" is not a language code (letters, digits and \"-\" only)"}},
    {"ParityDiffers",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = LineWith("{level}");
         line.text.Set("de", "Stufe");
         item.description.push_back(line);
     },
     {"fatal: item (13,4) description[0].text.de: has the placeholders none, the English text {level}"}},
    {"EnglishSyntaxErrorHidesParity",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = LineWith("{level");
         line.text.Set("de", "Stufe");
         item.description.push_back(line);
     },
     {"fatal: item (13,4) description[0].text: has a \"{\" without its \"}\""}},
    {"LevelValueWithoutEnglish",
     [](ItemDefinition& item) {
         ItemLevelValues values{"bonus", {}};
         values.values.push_back({});
         values.values.back().text.Set("de", "eins");
         item.levelValues.push_back(values);
     },
     {"fatal: item (13,4) levelValues.bonus[0]: the English text is missing"}},
    {"BadSlot", [](ItemDefinition& item) { item.slot = ItemSlot{11}; },
     {"fatal: item (13,4) slot: slot 11 is not an equipment slot"}},
    {"WingTierOffWings", [](ItemDefinition& item) { item.wingTier = WingTier::First; },
     {"warning: item (13,4) wingTier: has a wing tier, but its slot is not \"wings\""}},
    {"BowInMainHand",
     [](ItemDefinition& item) {
         item.weaponKind = WeaponKind::Bow;
         item.slot = ItemSlot::MainHand;
     },
     {"warning: item (13,4) weaponKind: has the weapon kind \"bow\", but its slot is not \"offHand\""}},
    {"CrossbowInOffHand",
     [](ItemDefinition& item) {
         item.weaponKind = WeaponKind::Crossbow;
         item.slot = ItemSlot::OffHand;
     },
     {"warning: item (13,4) weaponKind: has the weapon kind \"crossbow\", but its slot is not \"mainHand\""}},
    {"PotionPriorityWithoutTag", [](ItemDefinition& item) { item.potionPriority = 2; },
     {"warning: item (13,4) potionPriority: has a potion priority, but no healingPotion, manaPotion, complexPotion or "
      "shieldPotion tag"}},
    {"ClassAboveThird", [](ItemDefinition& item) { item.classRequirements[1] = 4; },
     {"warning: item (13,4) classRequirements." + std::string(GetClassKeys()[1]) +
      ": is 4, above the third class (3): no character of the class can use the item, and its tooltip names no class "
      "for it"}},
    {"ExcellentWithoutDamage", [](ItemDefinition& item) { item.excellentBonus = 1; },
     {"warning: item (13,4) excellentBonus: has an excellent bonus, but no damage or magic power it adds to"}},
    {"ExcellentRaisesNoLevel", [](ItemDefinition& item) { item.excellentRaisesLevel = false; },
     {"warning: item (13,4) excellentRaisesLevel: is set, but the item has no level requirement it would raise"}},
    {"LevelByLevelKeepsRaise",
     [](ItemDefinition& item) {
         item.excellentRaisesLevel = false;
         item.requirementsByLevel.push_back({ItemRequirement::Level, {}});
     },
     {}},
    {"AttackTypeFive", [](ItemDefinition& item) { item.attackType = 5; },
     {"warning: item (13,4) attackType: 5 picks no ancient bonus (0: none, 1 strength, 2 agility, 3 energy, 4 "
      "vitality): the item has none"}},
    {"RequirementTwice",
     [](ItemDefinition& item) {
         item.requirements[1] = 10;
         item.requirementsByLevel.push_back({ItemRequirement::Strength, {}});
     },
     {"warning: item (13,4) requirementsByLevel: gives a requirement by level and also its base value, which is not "
      "used"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ValidateItemsTest, testing::ValuesIn(kItemCases),
                         [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(ItemChecksTest, DuplicateIsReportedAndStillChecked)
{
    ItemDefinition first = Named(13, 4);
    ItemDefinition second = Named(13, 4);
    second.attackType = 9;
    std::vector<ItemDataIssue> issues;
    ValidateItems(std::vector<ItemDefinition>{first, second}, issues);
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].message, "the item is defined more than once");
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[1].field, "attackType");
}

TEST(ItemChecksTest, StatProfilesAreNamedAndUsed)
{
    ItemStatFile file;
    file.defaults.damageHasExcellentTerm = true;
    ItemStatProfile plain;
    plain.name = "plain";
    ItemStatProfile unused;
    unused.name = "unused";
    unused.damageHasExcellentTerm = true;
    file.profiles = {plain, unused};
    const ItemStatProfiles profiles(file);

    ItemDefinition blade = Named(0, 1);
    blade.statProfile = "plain";
    blade.excellentBonus = 1;
    blade.damageMin = 3;
    blade.magicPower = 3;
    ItemDefinition unknown = Named(0, 2);
    unknown.statProfile = "sharp";
    ItemDefinition unnamed;
    unnamed.statProfile = "nowhere";
    std::vector<ItemDataIssue> issues;
    ValidateStatProfiles(std::vector<ItemDefinition>{blade, unknown, unnamed}, profiles, "Stats.json", issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: item (0,1) excellentBonus: has an excellent bonus, but its stat profile has no excellent "
                  "term for its damage, so the bonus does not count there",
                  "fatal: item (0,2) statProfile: \"sharp\" is not a profile of Stats.json",
                  "warning: Stats.json: profiles.unused: no item names this profile"}));
}

}  // namespace
