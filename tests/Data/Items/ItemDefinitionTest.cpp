#include <string>

#include <gtest/gtest.h>

#include "Data/Items/ItemDefinition.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

TEST(ItemDefinitionTest, DefaultsAndNamedTest)
{
    ItemDefinition definition;
    EXPECT_FALSE(IsNamed(definition));
    EXPECT_EQ(definition.slot, NoSlot);
    EXPECT_EQ(static_cast<int>(definition.slot), 255);
    EXPECT_EQ(static_cast<int>(ItemSlot::MainHand), 0);
    EXPECT_EQ(definition.wingTier, WingTier::None);
    EXPECT_EQ(definition.weaponKind, WeaponKind::None);
    EXPECT_TRUE(definition.excellentRaisesLevel);
    EXPECT_TRUE(definition.tradable && definition.droppable && definition.storable && definition.sellable &&
                definition.personalShopSellable && definition.repairable && definition.droppableWhileRented &&
                definition.personalShopSellableWhileRented);
    EXPECT_FALSE(definition.sellableWhenRentalExpired);

    definition.listedWithoutName = true;
    definition.width = 3;
    EXPECT_FALSE(IsNamed(definition));
    definition.name.Set("pl", "Miecz");
    EXPECT_TRUE(IsNamed(definition));
    ItemDefinition english;
    english.name.Set("en", "Sword");
    EXPECT_TRUE(IsNamed(english));

    ItemDescriptionLine line;
    EXPECT_EQ(line.firstLevel, 0);
    EXPECT_EQ(line.lastLevel, 15);
}

TEST(ItemDefinitionTest, CopiesAreDeep)
{
    ItemDefinition original;
    original.name.Set("en", "Sword");
    original.nameForms.Set("pl", "gen", "Miecza");
    ItemNameLine line;
    line.nameForms.Set("pl", "gen", "Linii");
    original.nameLines.push_back(line);
    original.description.emplace_back();
    ItemDefinition copy = original;
    copy.nameLines[0].nameForms.Set("pl", "gen", "Inna");
    copy.nameForms.Set("pl", "gen", "");
    copy.description[0].text.Set("en", "changed");
    EXPECT_EQ(original.nameLines[0].nameForms.Find("pl", "gen"), "Linii");
    EXPECT_EQ(original.nameForms.Find("pl", "gen"), "Miecza");
    EXPECT_TRUE(original.description[0].text.text.empty());
}

TEST(ItemDefinitionTest, NameTablesAndRemovedTags)
{
    EXPECT_EQ(GetEnumNames(ItemSlot{}).size(), 11U);
    EXPECT_EQ(GetEnumNames(WingTier{}).size(), 4U);
    EXPECT_EQ(GetEnumNames(WeaponKind{}).size(), 10U);
    EXPECT_EQ(GetEnumNames(ItemTag{}).size(), 35U);
    EXPECT_EQ(GetEnumNames(ItemTextColor{}).size(), 14U);
    EXPECT_EQ(GetEnumNames(ItemRequirement{}).size(), 6U);
    EXPECT_EQ(GetEnumNames(ItemOptionType{}).size(), 5U);
    EXPECT_EQ(JoinEnumNames(GetEnumNames(WingTier{})), "\"small\", \"first\", \"second\" or \"third\"");
    EXPECT_EQ(GetClassKeys()[6], "zevaZuvazar");
    EXPECT_EQ(GetItemGroupFileName(0), "Group00_Sword.json");
    EXPECT_EQ(GetItemGroupFileName(15), "Group15_Etc.json");
    EXPECT_EQ(GetItemGroupFileName(16), "");
    EXPECT_EQ(GetItemGroupFileName(-1), "");

    EXPECT_NE(FindRemovedTooltipTag("noLevelRequirement"), nullptr);
    for (const char* miss : {"nolevelrequirement", "noLevelRequirementX", "noClassLine"})
        EXPECT_EQ(FindRemovedTooltipTag(miss), nullptr) << miss;
    EXPECT_EQ(DescribeRemovedTooltipTag(*FindRemovedTooltipTag("noBlankAfterOptions")),
              "\"tooltipLayoutChanges\": {\"hide\": [\"blankAfterOptions\"]}");
    EXPECT_EQ(DescribeRemovedTooltipTag(*FindRemovedTooltipTag("noClassLines")),
              "\"tooltipLayout\": \"noClassLines\" (with both noClassLines and noDurabilityLine: "
              "\"noClassOrDurabilityLines\")");
}

}  // namespace
