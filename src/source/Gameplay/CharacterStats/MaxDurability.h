#pragma once
// An item's maximum durability: what wear and repair are measured against.

struct ITEM_ATTRIBUTE;
struct tagITEM;

namespace Gameplay::CharacterStats {

/// The extra durability an item level adds in the stat loss factor: levels
/// 1..4 add 1..4, each level above 4 two more (level 5 adds 6, level 15 adds 26).
[[nodiscard]] int LevelDurabilityBonus(int level);

/// What the item logic knows of the item's kind; the caller asks it.
struct MaxDurabilityKind {
    bool vudoDadoPet = false;            // always 255 before the option bonus
    bool luckyItem = false;              // always 255
    bool divineArchangelWeapon = false;  // no bonus for excellent options
};

}  // namespace Gameplay::CharacterStats

/// The item's maximum durability at `level`: the kind's magic durability
/// (its durability when it has none), raised step by step by the level for
/// item types below 6707 (the high steps capped so a byte never overflows),
/// then +20 for a set item or else +15 for an excellent one. A pet of the
/// vudo dado starts from 255 and a lucky item is 255. The caller takes the
/// result as 16 bits. A null item or attribute gives 0.
[[nodiscard]] int CalcMaxDurability(const tagITEM* item, const ITEM_ATTRIBUTE* attribute, int level,
                                    Gameplay::CharacterStats::MaxDurabilityKind kind = {});
