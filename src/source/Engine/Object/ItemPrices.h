#pragma once
// Item prices and wear: the zud an NPC shop asks for an item, pays for it,
// or bases a repair on, and the loss factor that worn-out equipment applies
// to its stats. Pure functions over the item, `ItemAttribute` and the item
// kind tests of ItemKindServices. Main thread.

#include <cstdint>

struct tagITEM;

enum class ItemPriceKind : int {
    Buy = 0,     ///< what a shop asks
    Sell = 1,    ///< what a shop pays
    Repair = 2,  ///< the base of a repair cost
};

/// The item's price of that kind; 0 for a null or empty item, -1 only for a
/// vudo dado pet item without pet data.
[[nodiscard]] std::int64_t ItemValue(const tagITEM* item, int kind = 0);

/// The stat loss factor of worn equipment: 0.5, 0.3, 0.2 or 0 as the
/// durability falls against the maximum the base durability, level and
/// option bytes give.
[[nodiscard]] float CalcDurabilityPercent(std::uint8_t durability, std::uint8_t baseDurability, int level,
                                          std::uint8_t excellentFlags, std::uint8_t ancient);
