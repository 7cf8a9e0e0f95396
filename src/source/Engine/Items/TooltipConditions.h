#pragma once
// The "when" lists of tooltip lines and colour rules, evaluated on an
// item's ItemTooltipValues: value comparisons ("durability", "level>=7",
// "!damageMin=0"), states ("excellent", "!timed"), item tags ("tag:jewel")
// and the hero's base class ("class:3"). A condition is kept as the text the
// data gives and read as it is evaluated; the reading allocates nothing. A
// text no rule reads does not hold. Main thread.

#include <span>

#include "Data/Items/ItemDefinition.h"

struct ItemTooltipValues;

namespace Engine::Items::TooltipValues {

/// True when every condition holds (an empty list holds); the first that
/// does not ends the walk. `itemType` is group × 512 + index; `level` the
/// item level the caller writes for, the value of "level".
[[nodiscard]] bool AreTooltipConditionsMet(std::span<const Data::Items::TooltipCondition> conditions, int itemType,
                                           int level, const ItemTooltipValues& values);

/// The colour of the first rule whose conditions are met; `fallback` when none is.
[[nodiscard]] Data::Items::ItemTextColor GetTooltipColor(std::span<const Data::Items::TooltipColorRule> rules,
                                                         Data::Items::ItemTextColor fallback, int itemType, int level,
                                                         const ItemTooltipValues& values);

/// Whether evaluating the list needs scope All: a comparison of a value or
/// a state test that only scope All fills. Tag and class tests never do.
[[nodiscard]] bool NeedsAllTooltipValues(std::span<const Data::Items::TooltipCondition> conditions);

}  // namespace Engine::Items::TooltipValues
