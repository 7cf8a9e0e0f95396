#pragma once
// The legacy item table: ITEM_ATTRIBUTE records, one per item type, that the
// legacy game code (item rules, stat and price computations, inventory and
// shop code) reads through the global ItemAttribute, and the conversions
// between such a record and an item definition.
//
// The table's storage belongs to the client's start-up (it allocates the
// 8192 records before the data steps run); FillItemAttributes mirrors the
// item database into it after the database is built and each time the
// display locale of item names changes. Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Data/Items/ItemDefinition.h"

struct ITEM_ATTRIBUTE {
    wchar_t name[50];
    bool twoHanded;
    std::uint16_t level;
    std::uint8_t slot;
    std::uint16_t skill;
    std::uint8_t width;
    std::uint8_t height;
    std::uint16_t damageMin;
    std::uint16_t damageMax;
    std::uint8_t blockRate;
    std::uint8_t defense;
    std::uint8_t magicDefense;
    std::uint8_t attackSpeed;
    std::uint8_t walkSpeed;
    std::uint8_t durability;
    std::uint8_t magicDurability;
    std::uint16_t magicPower;
    std::uint16_t requireStrength;
    std::uint16_t requireDexterity;
    std::uint16_t requireEnergy;
    std::uint16_t requireVitality;
    std::uint16_t requireLeadership;
    std::uint16_t requireLevel;
    std::uint8_t sellValue;
    std::int32_t buyPrice;
    std::uint8_t attackType;
    std::uint8_t classRequirements[8];
    std::uint8_t resistances[8];
};

/// The 8192 records, index = item type; null until the start-up allocates
/// them.
extern ITEM_ATTRIBUTE* ItemAttribute;

namespace Data::Items {

class ItemDatabase;
class ItemStatProfiles;

inline constexpr std::size_t ItemAttributeNameLength = 50;

/// The first 49 characters of `text` (all of a shorter one).
[[nodiscard]] std::wstring CutToItemAttributeName(const std::wstring& text);
/// The record's name up to its first NUL (all 50 characters when none).
[[nodiscard]] std::wstring ReadItemAttributeName(const ITEM_ATTRIBUTE& record);
/// Fills every field of the record from the definition; the name is the
/// display name, cut and always NUL-terminated.
void ToItemAttribute(const ItemDefinition& definition, ITEM_ATTRIBUTE& record);
/// The record's fields but the name into the definition; other fields stay.
void CopyItemAttributeStats(const ITEM_ATTRIBUTE& record, ItemDefinition& definition);
/// A default definition of the item type holding the record's fields, its
/// English name the record's name.
[[nodiscard]] ItemDefinition ToItemDefinition(const ITEM_ATTRIBUTE& record, int itemType);
/// Copies what a record cannot carry (tags, texts, layout, kinds, profile,
/// options, excellent values, per-level requirements, priority, flags).
void CopyFieldsNotInItemAttribute(const ItemDefinition& from, ItemDefinition& to);
/// The weapon kind the group, slot, two-handedness and classes imply.
[[nodiscard]] WeaponKind GetGroupWeaponKind(const ItemDefinition& definition);
/// Keeps a weapon kind an earlier definition set by hand, else the implied one.
[[nodiscard]] WeaponKind FollowGroupWeaponKind(const ItemDefinition* earlier, const ItemDefinition& definition);
/// The profile of the first stat profile rule the definition meets; empty
/// when none does.
[[nodiscard]] std::string DeriveStatProfile(const ItemStatProfiles& profiles, const ItemDefinition& definition);
/// Keeps a profile an earlier definition set by hand, else the derived one.
[[nodiscard]] std::string FollowStatProfile(const ItemStatProfiles& profiles, const ItemDefinition* earlier,
                                            const ItemDefinition& definition);

/// For every item type: ToItemAttribute of a named definition, all zero
/// bytes otherwise. `table` must hold 8192 records.
void FillItemAttributes(const ItemDatabase& database, std::span<ITEM_ATTRIBUTE> table);

}  // namespace Data::Items
