#include "Data/Items/TooltipState.h"

#include <array>

namespace Data::Items {
namespace {

constexpr std::array<std::string_view, TooltipStateCount> kNames = {
    "hasDamage",       "skillBook",         "twoHanded",        "excellent",        "ancient",
    "damageHarmonyBonus", "defenseHarmonyBonus", "armour",       "strengthReduced",  "dexterityReduced",
    "strengthRequired", "dexterityRequired", "wizardryWeapon",   "hasDurability",    "timed",
    "hasOptions",      "socketItem",        "upperTierWings",   "skillLuckOrOption", "setItem",
    "allClasses",      "classUsable",       "boots",            "gloves",           "expired",
};

}  // namespace

std::optional<TooltipState> FindTooltipState(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<TooltipState>(i);
    return std::nullopt;
}

std::string_view GetTooltipStateName(TooltipState state)
{
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Data::Items
