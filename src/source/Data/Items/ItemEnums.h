#pragma once
// The enumerations that item files, item rules and tooltip data share, with
// the names by which the data files spell their values, the key tables of
// the requirement, class and resistance objects, the sixteen item groups,
// and the tooltip tags that older item files used and that were removed.
//
// Every name table is a span of (value, name) pairs in value order; every
// look-up of a name by value or of a value by name goes through these.
// Tables are constants; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Data::Items {

inline constexpr int ItemGroupCount = 16;
inline constexpr int ItemsPerGroup = 512;
inline constexpr int ItemTypeCount = ItemGroupCount * ItemsPerGroup;
inline constexpr int ItemLevelCount = 16;

enum class ItemSlot : std::uint8_t { MainHand, OffHand, Helm, Armor, Pants, Gloves, Boots, Wings, Pet, Pendant, Ring };
/// The slot value of an item that is worn nowhere (0 is the main hand).
inline constexpr ItemSlot NoSlot = ItemSlot{255};

enum class WingTier : std::uint8_t { None, Small, First, Second, Third };
enum class WeaponKind : std::uint8_t { None, Spear, Bow, Crossbow, Shield, Sword, Axe, Mace, Staff, Glove, Book };
/// The value is the bit number in ItemTagSet.
enum class ItemTag : std::uint8_t {};
inline constexpr int ItemTagCount = 35;
enum class ItemTextColor : std::uint8_t { White };
enum class ItemRequirement : std::uint8_t { Level, Strength, Dexterity, Energy, Vitality, Leadership };
inline constexpr int ItemRequirementCount = 6;
enum class ItemOptionType : std::uint8_t { Luck, Option, Excellent, AncientOption, AncientBonus };

/// One named value of an item enumeration.
struct EnumName {
    std::uint8_t value = 0;
    std::string_view name;
};

/// The name tables, in value order; the argument only picks the table.
[[nodiscard]] std::span<const EnumName> GetEnumNames(ItemSlot);
[[nodiscard]] std::span<const EnumName> GetEnumNames(WingTier);
[[nodiscard]] std::span<const EnumName> GetEnumNames(WeaponKind);
[[nodiscard]] std::span<const EnumName> GetEnumNames(ItemTag);
[[nodiscard]] std::span<const EnumName> GetEnumNames(ItemTextColor);
[[nodiscard]] std::span<const EnumName> GetEnumNames(ItemRequirement);
[[nodiscard]] std::span<const EnumName> GetEnumNames(ItemOptionType);

/// The name of the first entry with `value`; none when the table lacks it.
[[nodiscard]] std::optional<std::string_view> FindEnumName(std::span<const EnumName> table, std::uint8_t value);
/// The value of the entry named exactly `name` (case counts).
[[nodiscard]] std::optional<std::uint8_t> FindEnumValue(std::span<const EnumName> table, std::string_view name);
/// Every name between double quotes, joined by ", " with " or " before the
/// last: "a", "b" or "c".
[[nodiscard]] std::string JoinEnumNames(std::span<const EnumName> table);

/// The keys of "requirements", in ItemRequirement order.
[[nodiscard]] std::span<const std::string_view> GetRequirementKeys();
/// The eight class keys, in the order of an item's class bytes.
[[nodiscard]] std::span<const std::string_view> GetClassKeys();
/// The eight resistance keys, in the order of an item's resistance bytes.
[[nodiscard]] std::span<const std::string_view> GetResistanceKeys();

/// The name of item group 0-15 in its file name; empty outside that range.
[[nodiscard]] std::string_view GetItemGroupName(int group);
/// "Group" + the group in two digits + "_" + its name + ".json", such as
/// Group00_Sword.json; empty outside 0-15.
[[nodiscard]] std::string GetItemGroupFileName(int group);

/// A tooltip switch that older item files put among the tags.
struct RemovedTooltipTag {
    std::string_view name;
    std::string_view layout;          // the layout that replaces it, empty for none
    std::string_view combinedLayout;  // with both noClassLines and noDurabilityLine
    std::span<const std::string_view> hiddenLines;
};

[[nodiscard]] std::span<const RemovedTooltipTag> GetRemovedTooltipTags();
/// The entry named exactly `name`, or null.
[[nodiscard]] const RemovedTooltipTag* FindRemovedTooltipTag(std::string_view name);
/// What replaces the tag, written as the JSON an author would put instead:
/// "tooltipLayout": "x" (with the combined layout), or
/// "tooltipLayoutChanges": {"hide": ["a", "b"]}.
[[nodiscard]] std::string DescribeRemovedTooltipTag(const RemovedTooltipTag& tag);

}  // namespace Data::Items
