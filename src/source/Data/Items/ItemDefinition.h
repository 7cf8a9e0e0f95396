#pragma once
// Everything the client knows about one item type: names and name forms,
// tooltip texts and layout, inventory size, slot, weapon and wing kind,
// stats, requirements, prices and trade flags, linked options and stat
// profile. One record per item object of the item group files; the item
// database keeps one per item type (group x 512 + number).
//
// A plain value: copies are deep, moves go member by member. A definition
// counts only when it is named (IsNamed); an unnamed one is an empty slot
// whatever else it holds.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Data/Items/ItemEnums.h"
#include "Data/Items/ItemNameForms.h"
#include "Data/Items/TooltipCondition.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

/// A set of ItemTag values; bit n is tag n.
struct ItemTagSet {
    std::uint64_t bits = 0;

    [[nodiscard]] bool Has(ItemTag tag) const { return ((bits >> static_cast<unsigned>(tag)) & 1U) != 0; }
    void Add(ItemTag tag) { bits |= std::uint64_t{1} << static_cast<unsigned>(tag); }
    [[nodiscard]] bool Empty() const { return bits == 0; }

    friend bool operator==(const ItemTagSet&, const ItemTagSet&) = default;
};

struct TooltipColorRule {
    std::vector<TooltipCondition> when;
    ItemTextColor color = ItemTextColor::White;

    friend bool operator==(const TooltipColorRule&, const TooltipColorRule&) = default;
};

/// One line of tooltip text.
struct ItemDescriptionLine {
    Data::LocalizedString text;
    std::string sharedText;  // a shared text of the tooltip file shown instead; empty: the own text
    std::vector<std::pair<std::string, std::string>> values;  // placeholder -> value name, in file order
    std::vector<TooltipCondition> when;
    ItemTextColor color = ItemTextColor::White;
    std::vector<TooltipColorRule> colors;
    bool bold = false;
    bool afterOptions = false;
    std::int32_t firstLevel = 0;
    std::int32_t lastLevel = 15;

    friend bool operator==(const ItemDescriptionLine&, const ItemDescriptionLine&) = default;
};

/// A tooltip line that replaces or extends the item's name.
struct ItemNameLine : ItemDescriptionLine {
    bool hasText = false;   // the file gave "text"
    bool hasColor = false;  // the file gave "color"
    ItemNameForms nameForms;

    friend bool operator==(const ItemNameLine&, const ItemNameLine&) = default;
};

struct ItemLevelValue {
    Data::LocalizedString text;
    std::string sharedText;

    friend bool operator==(const ItemLevelValue&, const ItemLevelValue&) = default;
};

/// The per-item-level values of one placeholder, from +0 upward.
struct ItemLevelValues {
    std::string placeholder;
    std::vector<ItemLevelValue> values;

    friend bool operator==(const ItemLevelValues&, const ItemLevelValues&) = default;
};

struct ItemGroundLabel {
    std::string style;
    bool hasLevels = false;
    std::int32_t firstLevel = 0;
    std::int32_t lastLevel = 15;

    friend bool operator==(const ItemGroundLabel&, const ItemGroundLabel&) = default;
};

template <typename Line>
struct TooltipLineAddition {
    std::string after;  // the layout line the lines come after
    std::vector<Line> lines;

    friend bool operator==(const TooltipLineAddition&, const TooltipLineAddition&) = default;
};

struct ItemTooltipLayoutChanges {
    std::vector<std::string> hide;
    std::vector<TooltipLineAddition<ItemDescriptionLine>> add;

    friend bool operator==(const ItemTooltipLayoutChanges&, const ItemTooltipLayoutChanges&) = default;
};

struct ItemRequirementByLevel {
    ItemRequirement requirement = ItemRequirement::Level;
    std::array<std::uint16_t, ItemLevelCount> values{};

    friend bool operator==(const ItemRequirementByLevel&, const ItemRequirementByLevel&) = default;
};

struct ItemDefinition {
    std::int32_t group = 0;
    std::int32_t number = 0;
    bool listedWithoutName = false;  // a group file listed it without a "name" key
    Data::LocalizedString name;
    ItemNameForms nameForms;
    std::wstring displayName;  // the name in the item database's display locale
    ItemTagSet tags;
    std::vector<ItemDescriptionLine> description;
    std::vector<ItemNameLine> nameLines;
    std::vector<ItemLevelValues> levelValues;
    std::vector<ItemGroundLabel> groundLabels;
    std::string tooltipLayout;  // empty: the default layout
    ItemTooltipLayoutChanges tooltipLayoutChanges;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    ItemSlot slot = NoSlot;
    WingTier wingTier = WingTier::None;
    WeaponKind weaponKind = WeaponKind::None;
    std::string statProfile;
    std::vector<std::string> options;
    std::uint8_t potionPriority = 0;
    bool twoHanded = false;
    std::uint16_t skill = 0;
    std::uint16_t level = 0;
    std::uint8_t durability = 0;
    std::uint8_t magicDurability = 0;
    std::uint16_t damageMin = 0;
    std::uint16_t damageMax = 0;
    std::uint8_t blockRate = 0;
    std::uint8_t defense = 0;
    std::uint8_t magicDefense = 0;
    std::uint8_t attackSpeed = 0;
    std::uint8_t walkSpeed = 0;
    std::uint16_t magicPower = 0;
    std::uint8_t excellentBonus = 0;
    bool excellentRaisesLevel = true;
    std::uint8_t attackType = 0;
    std::array<std::uint16_t, ItemRequirementCount> requirements{};  // in ItemRequirement order
    std::vector<ItemRequirementByLevel> requirementsByLevel;          // sorted, one per requirement
    std::array<std::uint8_t, 8> classRequirements{};                  // in class key order
    std::array<std::uint8_t, 8> resistances{};                        // in resistance key order
    std::uint8_t sellValue = 0;
    std::int32_t buyPrice = 0;
    bool tradable = true;
    bool droppable = true;
    bool storable = true;
    bool sellable = true;
    bool personalShopSellable = true;
    bool repairable = true;
    bool droppableWhileRented = true;
    bool personalShopSellableWhileRented = true;
    bool sellableWhenRentalExpired = false;

    friend bool operator==(const ItemDefinition&, const ItemDefinition&) = default;
};

/// True when the name has an English text or any translation.
[[nodiscard]] bool IsNamed(const ItemDefinition& definition);
/// True when `text` has an English text or any translation.
[[nodiscard]] bool HasText(const Data::LocalizedString& text);

}  // namespace Data::Items
