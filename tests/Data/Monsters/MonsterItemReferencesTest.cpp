#include "Data/Monsters/Checks/MonsterItemReferences.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterValueFields.h"

namespace {

using namespace Data::Monsters;

MonsterItem Item(std::int32_t group, std::int32_t number)
{
    return MonsterItem{group, number, 0, 0, "", ""};
}

// A helm in the own setup, a sword in the second hand of map variant 1, a
// part model that is no item, a state variant's gloves, a random variant
// without equipment and one with boots.
MonsterDefinition Wearer(std::int32_t number)
{
    MonsterDefinition definition;
    definition.number = number;
    definition.setup.equipment.helm = Item(7, 1);
    definition.setup.equipment.armor = MonsterItem{8, 1, 0, 0, "MODEL_BODY_ARMOR", ""};
    definition.mapVariants.resize(2);
    definition.mapVariants[1].setup.equipment.weapons[1] = Item(2, 6);
    definition.mapVariants[1].setup.stateVariants.push_back({"dizovezReady", MonsterSetup()});
    definition.mapVariants[1].setup.stateVariants[0].setup.equipment.pants = Item(9, 3);
    definition.setup.stateVariants.push_back({"dizovezReady", MonsterSetup()});
    definition.setup.stateVariants[0].setup.equipment.gloves = Item(10, 2);
    definition.randomVariants.resize(2);
    definition.randomVariants[1].equipment = MonsterEquipment();
    definition.randomVariants[1].equipment->boots = Item(11, 4);
    return definition;
}

TEST(MonsterItemReferencesTest, WalksEveryEquipmentInOrder)
{
    std::vector<std::string> places;
    ForEachMonsterItem(Wearer(3), [&places](const MonsterItem&, const MonsterItemPlace& place) {
        places.push_back(GetItemPlaceField(place));
    });
    EXPECT_EQ(places, (std::vector<std::string>{"equipment.helm", "mapVariants[1].equipment.weapons[1]",
                                                "mapVariants[1].stateVariants[0].equipment.pants",
                                                "stateVariants[0].equipment.gloves",
                                                "randomVariants[1].equipment.boots"}));
}

TEST(MonsterItemReferencesTest, FindsReadsAndReplaces)
{
    const std::vector<MonsterDefinition> definitions{Wearer(3), Wearer(4)};
    const auto wearers = FindItemWearers(definitions, 2 * 512 + 6);
    ASSERT_EQ(wearers.size(), 2U);
    EXPECT_EQ(wearers[1].number, 4);
    EXPECT_EQ(wearers[1].place.area, MonsterItemArea::MapVariant);
    EXPECT_EQ(FindItemAt(definitions[0], wearers[0].place), 2 * 512 + 6);
    MonsterItemPlace otherState{MonsterItemArea::StateVariant, 0, "dizovezElfTime", "gloves"};
    EXPECT_FALSE(FindItemAt(definitions[0], otherState).has_value());
    EXPECT_TRUE(FindItemWearers(definitions, 8 * 512 + 1).empty()) << "a part model is no item";

    MonsterDefinition changed = Wearer(3);
    EXPECT_EQ(ReplaceItemReferences(changed, 1030, 2050), 1);
    EXPECT_EQ(changed.mapVariants[1].setup.equipment.weapons[1], Item(4, 2));
    EXPECT_EQ(ReplaceItemReferences(changed, 1030, 2050), 0);
}

TEST(MonsterItemReferencesTest, ChangesKeepSharedValuesOfTheNumbersThatShareThem)
{
    MonsterDefinition ten;
    ten.number = 10;
    ten.setup.equipment.helm = Item(7, 1);
    MonsterDefinition eleven = ten;
    eleven.number = 11;
    MonsterGroup group;
    group.sharedValues = MakeSharedValues(ten);
    group.numbers = {ten, eleven};
    std::vector<MonsterGroup> groups{group};
    const MonsterItemPlace helm{MonsterItemArea::Own, 0, "", "helm"};

    const MonsterItemChange onlyTen{10, helm, 7 * 512 + 1, 7 * 512 + 2};
    EXPECT_TRUE(ApplyMonsterItemChanges(groups, std::vector<MonsterItemChange>{onlyTen}));
    EXPECT_EQ(groups[0].sharedValues.setup.equipment.helm, Item(7, 1));
    EXPECT_EQ(groups[0].numbers[0].setup.equipment.helm, Item(7, 2));

    groups = {group};
    const MonsterItemChange both[] = {onlyTen, {11, helm, 7 * 512 + 1, 7 * 512 + 2}};
    EXPECT_TRUE(ApplyMonsterItemChanges(groups, both));
    EXPECT_EQ(groups[0].sharedValues.setup.equipment.helm, Item(7, 2));

    const MonsterItemChange nothing{10, helm, 5, 6};
    EXPECT_FALSE(ApplyMonsterItemChanges(groups, std::vector<MonsterItemChange>{nothing}));
}

TEST(MonsterItemReferencesTest, ReportsItemsTheItemListLacks)
{
    const MonsterDefinition wearer = Wearer(12);
    const MonsterDefinition* definitions[] = {&wearer};
    std::vector<Data::Items::ItemDataIssue> issues;
    ValidateMonsterItems(definitions, [](std::int32_t type) { return type == 7 * 512 + 1; }, "Monsters.json", issues);
    ASSERT_EQ(issues.size(), 4U);
    EXPECT_EQ(issues[0].severity, Data::Items::ItemDataIssueSeverity::Error);
    EXPECT_EQ(issues[0].index, 12);
    EXPECT_EQ(issues[0].field, "monster 12 mapVariants[1].equipment.weapons[1]");
    EXPECT_EQ(issues[0].message, "names item (2, 6), which the item list does not have; the monster wears nothing there");
}

}  // namespace
