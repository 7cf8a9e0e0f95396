#pragma once
// The ground item table: the items and money heaps lying around the hero,
// 1000 places addressed by the server's ground item index. A place is in use
// while its object is live. The item packets create entries through
// WorldObjects/GroundItemDrops.h and remove them; the item labels and the
// pick-up read them. Main thread only.

#include <cstdint>
#include <span>

#include "Engine/Object/Object.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

inline constexpr int kMaxGroundItems = 1000;

/// One ground place: the item and the object that draws it.
struct ITEM_t {
    tagITEM Item;
    OBJECT Object;
    std::uint32_t Money = 0;  ///< amount of a money heap, 0 for an item
    bool FreshlyDropped = false;
};

/// The table's first place (kMaxGroundItems places).
extern ITEM_t* Items;
/// The place the hero last asked to pick up; -1 none.
extern int ItemKey;
/// Set while an automatic pick-up (the Space key) runs: the hero's pick-up
/// skips its walking-distance check.
extern bool g_bAutoGetItem;

/// Empties every place.
void ClearItems();

namespace Engine::Object {

[[nodiscard]] std::span<ITEM_t> GroundItems();

}  // namespace Engine::Object
