#pragma once
// Small rules over items and inventory grids that many windows and the game
// logic ask: whether an item changed (the trade window), the excellent, set
// and money tests, whether a grid holds any item, and the entry band of the
// free event tickets. Pure functions over `tagITEM`; any thread.

#include <cstdint>
#include <span>

#include "Gameplay/CharacterStats/ItemRecord.h"

/// The money item, group 14 index 15.
inline constexpr int kMoneyItemType = 14 * 512 + 15;

/// How item `a` compares with `b`: 2 when their types differ; 0 when the
/// bytes after the luck flag differ; otherwise the first difference in
/// level, skill flag, excellent flags, special option count, the special
/// options 80..84, and durability decides (-1 a is less, 1 a is more, 0
/// equal).
[[nodiscard]] int CompareItem(tagITEM a, tagITEM b);
[[nodiscard]] bool IsExcellentItem(const tagITEM& item);
[[nodiscard]] bool IsAncientItem(const tagITEM& item);
[[nodiscard]] bool IsMoneyItem(const tagITEM& item);
/// True when none of the first rows × columns slots holds an item (a type
/// other than -1 and a present count, `RefCount`, of at least 1); true for
/// columns <= 0.
/// Slots beyond the grid's size count as empty.
[[nodiscard]] bool CheckEmptyInventory(std::span<const tagITEM> grid, int columns, int rows);

/// The strife map rule of the item windows: world 63, unless the selected
/// server is a non-PvP server.
[[nodiscard]] bool IsStrifeWorld(int world, bool nonPvpServer);

/// The entry band sent with a free event ticket of `kind` (0 and 1 the two
/// square tickets) for a hero of `level` and base class `baseClass`; 0 for
/// any other kind and outside levels 15..400.
[[nodiscard]] int FreeTicketLevelBand(int kind, int level, int baseClass);
