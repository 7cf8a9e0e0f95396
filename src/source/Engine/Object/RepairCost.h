#pragma once
// What repairing an item costs: the NPC repair cost from the item's repair
// value and wear, the dearer self-repair from the inventory, the cost text
// the open windows ask for, and the item's maximum durability with the
// item kind facts filled in. Main thread (reads the shop window services
// and the item kind services).

#include <cstddef>
#include <cstdint>

#include "Gameplay/CharacterStats/MaxDurability.h"

struct tagITEM;

namespace Engine::Object {

/// The item kind facts CalcMaxDurability needs for an item type.
[[nodiscard]] Gameplay::CharacterStats::MaxDurabilityKind MaxDurabilityKindOf(int itemType);
/// CalcMaxDurability of the item at `level` with its attribute record and
/// kind facts; 0 for an empty item or an unknown type.
[[nodiscard]] int ItemMaxDurability(const tagITEM& item, int level);

/// Repair values above this cost as much as this one.
inline constexpr long kRepairValueCap = 400'000'000;

/// Repair costs round down: from 1,000 to whole hundreds, from 100 to whole
/// tens, smaller costs stay.
[[nodiscard]] long RoundRepairCost(long cost);

}  // namespace Engine::Object

/// The cost of repairing an item of `value` (its repair value) from
/// `durability` to `maxDurability`: 0 when it is not worn (or the maximum
/// is 0), else 3.5 × value^(3/4) × wear + 1 (value capped at 400,000,000),
/// more for a broken item and for self-repair, rounded down.
[[nodiscard]] long CalcRepairCost(long value, int durability, int maxDurability, short itemType, bool selfRepair);
[[nodiscard]] long CalcSelfRepairCost(long value, int durability, int maxDurability, short itemType);
/// The cost the open windows ask for (the NPC cost in a repair shop, the
/// self-repair cost with only the inventory open, else 0), written as a
/// zud text into `buffer` (see ConvertGold); returns the cost.
long ConvertRepairGold(long value, int durability, int maxDurability, short itemType, wchar_t* buffer,
                       std::size_t size);
