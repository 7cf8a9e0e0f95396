#pragma once
// An item's maximum durability: what wear and repair are measured against.

struct ITEM_ATTRIBUTE;
struct tagITEM;

namespace Gameplay::CharacterStats {

/// The extra durability an item level adds: levels 1..4 add 1..4, each
/// level above 4 two more (level 5 adds 6, level 15 adds 26).
[[nodiscard]] int LevelDurabilityBonus(int level);

}  // namespace Gameplay::CharacterStats

/// The item's maximum durability at `level`: the kind's magic durability
/// (its durability when it has none) raised by the level, never beyond 255,
/// then +20 for a set item or else +15 for an excellent one. Pets of the
/// vudo dado and lucky items are 255; the caller says which through
/// `alwaysFull`. A null item or attribute gives 0.
[[nodiscard]] int CalcMaxDurability(const tagITEM* item, const ITEM_ATTRIBUTE* attribute, int level,
                                    bool alwaysFull = false);
