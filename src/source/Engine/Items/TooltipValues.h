#pragma once
// The numbers and facts of one item instance that item tooltips, name and
// description lines and ground labels refer to by name ("damageMin",
// "requiredStrength", "excellent", "timed" ...), computed at once into a
// plain record, with the lookups the tooltip text writers use on it: a
// number by value, a text by value, a fact by state. The record is made
// anew for each tooltip and passed by const reference. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/TooltipState.h"

struct ITEM_ATTRIBUTE;
struct tagITEM;

struct TooltipRequirement {
    std::int32_t required = 0;  // after reductions
    std::int32_t missing = 0;   // what the hero lacks, never below 0
    bool reduced = false;       // strength and dexterity only
    bool present = false;       // the item has this requirement at all
};

inline constexpr int kTooltipRequirementCount = 6;  // level, strength, dexterity, vitality, energy, leadership
inline constexpr int kTooltipResistanceCount = 7;   // ice, poison, lightning, fire, earth, wind, water
inline constexpr int kExpireDateChars = 24;

struct ItemTooltipValues {
    std::int32_t damageMin = 0;
    std::int32_t damageMax = 0;
    bool hasDamage = false;
    bool damageHarmonyBonus = false;
    std::int32_t defense = 0;
    bool defenseHarmonyBonus = false;
    std::int32_t magicDefense = 0;
    std::int32_t blockRate = 0;
    std::int32_t attackSpeed = 0;
    std::int32_t walkSpeed = 0;
    std::int32_t magicPower = 0;
    std::int32_t durability = 0;
    std::int32_t maxDurability = 0;
    std::int32_t resistances[kTooltipResistanceCount] = {};
    TooltipRequirement requirements[kTooltipRequirementCount] = {};
    bool excellent = false;
    bool ancient = false;
    bool skillBook = false;
    bool twoHanded = false;
    bool armour = false;
    bool wizardryWeapon = false;
    bool hasDurability = false;
    bool timed = false;
    bool hasOptions = false;
    bool socketItem = false;
    bool upperTierWings = false;
    bool skillLuckOrOption = false;
    bool setItem = false;
    bool allClasses = false;
    bool boots = false;
    bool gloves = false;
    bool expired = false;
    /// Set by the per-class rows writer on its own copy; null otherwise.
    const wchar_t* className = nullptr;
    bool classUsable = false;
    wchar_t expireDate[kExpireDateChars] = {};
    std::int32_t heroLevel = 0;
    /// The item kind's record; its name is the text of "name".
    const ITEM_ATTRIBUTE* attribute = nullptr;
    std::int32_t levelPlusOne = 0;
    std::int32_t bundleCount = 0;
    std::int32_t excellentFlags = 0;
    std::int32_t addOptionValue1 = 0;
    std::int32_t addOptionValue2 = 0;
    std::int32_t addOptionDuration = 0;  // seconds
};

namespace Engine::Items::TooltipValues {

/// `Basic` leaves damage, defence, maximum durability, requirements,
/// add-option, bundle and expiry values at zero.
enum class TooltipValueScope : std::uint8_t { All = 0, Basic = 1 };

[[nodiscard]] ItemTooltipValues ComputeItemTooltipValues(const tagITEM& item, TooltipValueScope scope);

/// Whether the value or state needs scope `All`.
[[nodiscard]] bool NeedsAllTooltipValues(Data::Items::TooltipValue value);
[[nodiscard]] bool NeedsAllTooltipValues(Data::Items::TooltipState state);

/// The value's number; empty for "level", the text values and 38 and above.
[[nodiscard]] std::optional<std::int32_t> GetItemTooltipValue(const ItemTooltipValues& values,
                                                             Data::Items::TooltipValue value);
/// The same for a built-in placeholder name; empty for any other name.
[[nodiscard]] std::optional<std::int32_t> GetItemTooltipValue(const ItemTooltipValues& values, std::string_view name);

/// The text of a text value ("addOptionDuration", "name", "className",
/// "expireDate"); null for a number value. The duration text stays valid
/// until the next call that rebuilds it.
[[nodiscard]] const wchar_t* GetItemTooltipText(const ItemTooltipValues& values, Data::Items::TooltipValue value);
/// The same as UTF-8 for a name; empty for number values and unknown names.
[[nodiscard]] std::optional<std::string> GetItemTooltipText(const ItemTooltipValues& values, std::string_view name);

/// False for a state outside 0..24 and unknown names.
[[nodiscard]] bool GetItemTooltipState(const ItemTooltipValues& values, Data::Items::TooltipState state);
[[nodiscard]] bool GetItemTooltipState(const ItemTooltipValues& values, std::string_view name);

/// The names of every value that gives a number, in value order.
[[nodiscard]] std::vector<std::string_view> GetItemTooltipValueNames();

}  // namespace Engine::Items::TooltipValues
