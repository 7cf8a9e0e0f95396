#include "Data/Items/ItemAttribute.h"

#include <algorithm>
#include <cstring>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Text/Utf8.h"

ITEM_ATTRIBUTE* ItemAttribute = nullptr;

namespace Data::Items {

std::wstring CutToItemAttributeName(const std::wstring& text)
{
    return text.substr(0, std::min(text.size(), ItemAttributeNameLength - 1));
}

std::wstring ReadItemAttributeName(const ITEM_ATTRIBUTE& record)
{
    std::size_t length = 0;
    while (length < ItemAttributeNameLength && record.name[length] != L'\0')
        ++length;
    return std::wstring(record.name, length);
}

void ToItemAttribute(const ItemDefinition& definition, ITEM_ATTRIBUTE& record)
{
    std::fill(std::begin(record.name), std::end(record.name), L'\0');
    const std::wstring name = CutToItemAttributeName(definition.displayName);
    std::copy(name.begin(), name.end(), record.name);
    record.twoHanded = definition.twoHanded;
    record.level = definition.level;
    record.slot = static_cast<std::uint8_t>(definition.slot);
    record.skill = definition.skill;
    record.width = definition.width;
    record.height = definition.height;
    record.damageMin = definition.damageMin;
    record.damageMax = definition.damageMax;
    record.blockRate = definition.blockRate;
    record.defense = definition.defense;
    record.magicDefense = definition.magicDefense;
    record.attackSpeed = definition.attackSpeed;
    record.walkSpeed = definition.walkSpeed;
    record.durability = definition.durability;
    record.magicDurability = definition.magicDurability;
    record.magicPower = definition.magicPower;
    record.requireStrength = definition.requirements[static_cast<std::size_t>(ItemRequirement::Strength)];
    record.requireDexterity = definition.requirements[static_cast<std::size_t>(ItemRequirement::Dexterity)];
    record.requireEnergy = definition.requirements[static_cast<std::size_t>(ItemRequirement::Energy)];
    record.requireVitality = definition.requirements[static_cast<std::size_t>(ItemRequirement::Vitality)];
    record.requireLeadership = definition.requirements[static_cast<std::size_t>(ItemRequirement::Leadership)];
    record.requireLevel = definition.requirements[static_cast<std::size_t>(ItemRequirement::Level)];
    record.sellValue = definition.sellValue;
    record.buyPrice = definition.buyPrice;
    record.attackType = definition.attackType;
    std::copy(definition.classRequirements.begin(), definition.classRequirements.end(), record.classRequirements);
    std::copy(definition.resistances.begin(), definition.resistances.end(), record.resistances);
}

void CopyItemAttributeStats(const ITEM_ATTRIBUTE& record, ItemDefinition& definition)
{
    definition.width = record.width;
    definition.height = record.height;
    definition.slot = static_cast<ItemSlot>(record.slot);
    definition.twoHanded = record.twoHanded;
    definition.skill = record.skill;
    definition.level = record.level;
    definition.durability = record.durability;
    definition.magicDurability = record.magicDurability;
    definition.damageMin = record.damageMin;
    definition.damageMax = record.damageMax;
    definition.blockRate = record.blockRate;
    definition.defense = record.defense;
    definition.magicDefense = record.magicDefense;
    definition.attackSpeed = record.attackSpeed;
    definition.walkSpeed = record.walkSpeed;
    definition.magicPower = record.magicPower;
    definition.attackType = record.attackType;
    definition.sellValue = record.sellValue;
    definition.buyPrice = record.buyPrice;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Level)] = record.requireLevel;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Strength)] = record.requireStrength;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Dexterity)] = record.requireDexterity;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Energy)] = record.requireEnergy;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Vitality)] = record.requireVitality;
    definition.requirements[static_cast<std::size_t>(ItemRequirement::Leadership)] = record.requireLeadership;
    std::copy(std::begin(record.classRequirements), std::end(record.classRequirements),
              definition.classRequirements.begin());
    std::copy(std::begin(record.resistances), std::end(record.resistances), definition.resistances.begin());
}

ItemDefinition ToItemDefinition(const ITEM_ATTRIBUTE& record, int itemType)
{
    ItemDefinition definition;
    definition.group = itemType / ItemsPerGroup;
    definition.number = itemType % ItemsPerGroup;
    definition.displayName = ReadItemAttributeName(record);
    definition.name.Set(Data::NeutralLocale, Core::Text::ToUtf8(definition.displayName.c_str()));
    CopyItemAttributeStats(record, definition);
    return definition;
}

void CopyFieldsNotInItemAttribute(const ItemDefinition& from, ItemDefinition& to)
{
    if (&from == &to)
        return;
    to.tags = from.tags;
    to.description = from.description;
    to.nameLines = from.nameLines;
    to.nameForms = from.nameForms;
    to.levelValues = from.levelValues;
    to.groundLabels = from.groundLabels;
    to.tooltipLayout = from.tooltipLayout;
    to.tooltipLayoutChanges.hide = from.tooltipLayoutChanges.hide;
    to.tooltipLayoutChanges.add = from.tooltipLayoutChanges.add;
    to.wingTier = from.wingTier;
    to.weaponKind = from.weaponKind;
    to.statProfile = from.statProfile;
    to.options = from.options;
    to.excellentBonus = from.excellentBonus;
    to.excellentRaisesLevel = from.excellentRaisesLevel;
    to.requirementsByLevel = from.requirementsByLevel;
    to.potionPriority = from.potionPriority;
    to.tradable = from.tradable;
    to.droppable = from.droppable;
    to.storable = from.storable;
    to.sellable = from.sellable;
    to.personalShopSellable = from.personalShopSellable;
    to.repairable = from.repairable;
    to.droppableWhileRented = from.droppableWhileRented;
    to.personalShopSellableWhileRented = from.personalShopSellableWhileRented;
    to.sellableWhenRentalExpired = from.sellableWhenRentalExpired;
}

WeaponKind GetGroupWeaponKind(const ItemDefinition& definition)
{
    const auto slot = static_cast<std::uint8_t>(definition.slot);
    const bool mainHand = slot == 0;
    const bool offHand = slot == 1;
    switch (definition.group) {
    case 0: {
        if (!mainHand)
            return WeaponKind::None;
        const auto& classes = definition.classRequirements;
        const bool onlySixthClass = classes[0] == 0 && classes[1] == 0 && classes[2] == 0 && classes[3] == 0 &&
                                    classes[4] == 0 && classes[5] == 0 && classes[6] != 0 && classes[7] == 0;
        return onlySixthClass ? WeaponKind::Glove : WeaponKind::Sword;
    }
    case 1:
        return mainHand ? WeaponKind::Axe : WeaponKind::None;
    case 2:
        return mainHand ? WeaponKind::Mace : WeaponKind::None;
    case 3:
        return mainHand ? WeaponKind::Spear : WeaponKind::None;
    case 4:
        if (!definition.twoHanded)
            return WeaponKind::None;
        return offHand ? WeaponKind::Bow : mainHand ? WeaponKind::Crossbow : WeaponKind::None;
    case 5:
        return mainHand ? WeaponKind::Staff : offHand ? WeaponKind::Book : WeaponKind::None;
    case 6:
        return offHand ? WeaponKind::Shield : WeaponKind::None;
    default:
        return WeaponKind::None;
    }
}

WeaponKind FollowGroupWeaponKind(const ItemDefinition* earlier, const ItemDefinition& definition)
{
    if (earlier != nullptr && earlier->weaponKind != GetGroupWeaponKind(*earlier))
        return earlier->weaponKind;
    return GetGroupWeaponKind(definition);
}

std::string DeriveStatProfile(const ItemStatProfiles& profiles, const ItemDefinition& definition)
{
    return profiles.GetRuleProfile(profiles.FindRule(definition));
}

std::string FollowStatProfile(const ItemStatProfiles& profiles, const ItemDefinition* earlier,
                              const ItemDefinition& definition)
{
    if (earlier != nullptr && !earlier->statProfile.empty() &&
        earlier->statProfile != DeriveStatProfile(profiles, *earlier))
        return earlier->statProfile;
    return DeriveStatProfile(profiles, definition);
}

void FillItemAttributes(const ItemDatabase& database, std::span<ITEM_ATTRIBUTE> table)
{
    const std::size_t count = std::min(table.size(), database.definitions.size());
    for (std::size_t itemType = 0; itemType < count; ++itemType) {
        const ItemDefinition& definition = database.definitions[itemType];
        if (IsNamed(definition))
            ToItemAttribute(definition, table[itemType]);
        else
            std::memset(&table[itemType], 0, sizeof(ITEM_ATTRIBUTE));
    }
}

}  // namespace Data::Items
