#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemStatProfiles.h"

namespace {

using Data::Items::ItemDefinition;
using Data::Items::WeaponKind;

ITEM_ATTRIBUTE Filled(const ItemDefinition& definition)
{
    ITEM_ATTRIBUTE record{};
    Data::Items::ToItemAttribute(definition, record);
    return record;
}

TEST(ItemAttributeTest, NamesAreCutAndTerminated)
{
    ItemDefinition definition;
    definition.displayName = std::wstring(60, L'x');
    ITEM_ATTRIBUTE record = Filled(definition);
    EXPECT_EQ(record.name[49], L'\0');
    EXPECT_EQ(Data::Items::ReadItemAttributeName(record), std::wstring(49, L'x'));

    std::fill(std::begin(record.name), std::end(record.name), L'y');
    EXPECT_EQ(Data::Items::ReadItemAttributeName(record), std::wstring(50, L'y'));

    definition.displayName = L"z";
    record = Filled(definition);
    EXPECT_EQ(record.name[0], L'z');
    for (int i = 1; i < 50; ++i)
        EXPECT_EQ(record.name[i], L'\0');
}

TEST(ItemAttributeTest, StatsGoThereAndBack)
{
    ItemDefinition definition;
    definition.width = 2;
    definition.height = 3;
    definition.slot = Data::Items::ItemSlot::Gloves;
    definition.twoHanded = true;
    definition.skill = 7;
    definition.level = 400;
    definition.durability = 9;
    definition.magicDurability = 10;
    definition.damageMin = 11;
    definition.damageMax = 12;
    definition.blockRate = 13;
    definition.defense = 14;
    definition.magicDefense = 15;
    definition.attackSpeed = 16;
    definition.walkSpeed = 17;
    definition.magicPower = 18;
    definition.attackType = 19;
    definition.sellValue = 20;
    definition.buyPrice = -21;
    definition.requirements = {100, 1, 2, 3, 4, 5};
    definition.classRequirements = {1, 2, 3, 4, 5, 6, 7, 8};
    definition.resistances = {8, 7, 6, 5, 4, 3, 2, 1};
    const ITEM_ATTRIBUTE record = Filled(definition);
    EXPECT_EQ(record.requireLevel, 100);
    EXPECT_EQ(record.requireStrength, 1);
    EXPECT_EQ(record.requireLeadership, 5);

    ItemDefinition back;
    Data::Items::CopyItemAttributeStats(record, back);
    EXPECT_EQ(back, definition);
}

TEST(ItemAttributeTest, DefinitionFromARecord)
{
    ITEM_ATTRIBUTE record{};
    record.name[0] = L'\u00c4';
    record.name[1] = L'x';
    record.slot = 255;
    record.width = 1;
    const ItemDefinition definition = Data::Items::ToItemDefinition(record, 1030);
    EXPECT_EQ(definition.group, 2);
    EXPECT_EQ(definition.number, 6);
    EXPECT_EQ(definition.name.text, "\xC3\x84x");
    EXPECT_TRUE(definition.name.localeTexts.empty());
    EXPECT_EQ(definition.displayName, L"\u00c4x");
    EXPECT_TRUE(definition.tradable);
    EXPECT_TRUE(definition.personalShopSellableWhileRented);
    EXPECT_FALSE(definition.sellableWhenRentalExpired);
    EXPECT_TRUE(definition.excellentRaisesLevel);
    EXPECT_EQ(definition.weaponKind, WeaponKind::None);
    EXPECT_EQ(definition.width, 1);

    ItemDefinition other;
    other.tags.Add(Data::Items::ItemTag{3});
    other.statProfile = "p";
    other.storable = false;
    other.width = 9;
    ItemDefinition merged = definition;
    Data::Items::CopyFieldsNotInItemAttribute(other, merged);
    EXPECT_EQ(merged.tags, other.tags);
    EXPECT_EQ(merged.statProfile, "p");
    EXPECT_FALSE(merged.storable);
    EXPECT_EQ(merged.width, 1);
    EXPECT_EQ(merged.name, definition.name);
    ItemDefinition self = merged;
    Data::Items::CopyFieldsNotInItemAttribute(self, self);
    EXPECT_EQ(self, merged);
}

TEST(ItemAttributeTest, GroupWeaponKinds)
{
    struct Case {
        int group;
        std::uint8_t slot;
        bool twoHanded;
        std::array<std::uint8_t, 8> classes;
        WeaponKind expected;
    };
    const Case cases[] = {
        {0, 0, false, {0, 0, 0, 0, 0, 0, 1, 0}, WeaponKind::Glove},
        {0, 0, false, {0, 0, 0, 0, 0, 0, 1, 1}, WeaponKind::Sword},
        {0, 1, false, {}, WeaponKind::None},
        {1, 0, false, {}, WeaponKind::Axe},
        {2, 0, false, {}, WeaponKind::Mace},
        {3, 0, false, {}, WeaponKind::Spear},
        {3, 1, false, {}, WeaponKind::None},
        {4, 1, true, {}, WeaponKind::Bow},
        {4, 1, false, {}, WeaponKind::None},
        {4, 0, true, {}, WeaponKind::Crossbow},
        {4, 2, true, {}, WeaponKind::None},
        {5, 0, false, {}, WeaponKind::Staff},
        {5, 1, false, {}, WeaponKind::Book},
        {6, 1, false, {}, WeaponKind::Shield},
        {6, 0, false, {}, WeaponKind::None},
        {7, 0, false, {}, WeaponKind::None},
        {20, 0, false, {}, WeaponKind::None},
    };
    for (const Case& c : cases) {
        ItemDefinition definition;
        definition.group = c.group;
        definition.slot = static_cast<Data::Items::ItemSlot>(c.slot);
        definition.twoHanded = c.twoHanded;
        definition.classRequirements = c.classes;
        EXPECT_EQ(Data::Items::GetGroupWeaponKind(definition), c.expected) << c.group << " " << int(c.slot);
    }
    ItemDefinition earlier;
    earlier.group = 1;
    earlier.slot = Data::Items::ItemSlot::MainHand;
    earlier.weaponKind = WeaponKind::Sword;
    ItemDefinition next;
    next.group = 2;
    next.slot = Data::Items::ItemSlot::MainHand;
    EXPECT_EQ(Data::Items::FollowGroupWeaponKind(&earlier, next), WeaponKind::Sword);
    earlier.weaponKind = WeaponKind::Axe;
    EXPECT_EQ(Data::Items::FollowGroupWeaponKind(&earlier, next), WeaponKind::Mace);
    EXPECT_EQ(Data::Items::FollowGroupWeaponKind(nullptr, next), WeaponKind::Mace);
}

TEST(ItemAttributeTest, DerivedStatProfiles)
{
    Data::Items::ItemStatProfiles profiles;
    profiles.AddProfile({"blade", false, false});
    profiles.AddRule({0, WeaponKind::Sword, "blade"});
    ItemDefinition sword;
    sword.weaponKind = WeaponKind::Sword;
    ItemDefinition helm;
    helm.group = 7;
    EXPECT_EQ(Data::Items::DeriveStatProfile(profiles, sword), "blade");
    EXPECT_EQ(Data::Items::DeriveStatProfile(profiles, helm), "");
    ItemDefinition earlier;
    earlier.group = 7;
    EXPECT_EQ(Data::Items::FollowStatProfile(profiles, &earlier, sword), "blade");
    earlier.statProfile = "custom";
    EXPECT_EQ(Data::Items::FollowStatProfile(profiles, &earlier, sword), "custom");
}

TEST(ItemAttributeTest, TableMirrorsTheDatabase)
{
    static Data::Items::ItemDatabase database;
    ItemDefinition item;
    item.group = 0;
    item.number = 1;
    item.name.Set("en", "Sword");
    item.name.Set("de", "Schwert");
    item.damageMax = 33;
    database.Build(std::vector<ItemDefinition>{item});
    database.SetDisplayLocale("de");
    std::vector<ITEM_ATTRIBUTE> table(8192);
    std::memset(table.data(), 0x5A, table.size() * sizeof(ITEM_ATTRIBUTE));
    Data::Items::FillItemAttributes(database, table);
    EXPECT_EQ(Data::Items::ReadItemAttributeName(table[1]), L"Schwert");
    EXPECT_EQ(table[1].damageMax, 33);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table[2]);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(ITEM_ATTRIBUTE), [](unsigned char b) { return b == 0; }));
}

}  // namespace
