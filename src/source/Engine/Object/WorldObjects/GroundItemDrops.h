#pragma once
// Items and money heaps lying on the ground: their creation from the
// server's reports, their fall and sparkle each frame, their drawing and the
// light beams over valuable items. The table itself (Items, ClearItems) is in
// Engine/Object/GroundItems.h.
//
// A frame of the world scene: MoveItems after the world objects move; in the
// world pass RenderItems and RenderDropBeams after the characters. The item
// packets call CreateItemDrop and CreateMoneyDrop; a place number of 1000 or
// more, or an item type outside the item table, is refused here and logged,
// whatever the caller checked. Main thread only.

#include <cstdint>
#include <functional>

#include "Engine/Object/GroundItems.h"

struct OBJECT;

/// Fills place `slot` from the server's item: a freshly `dropped` item plays
/// its drop sound and is tossed up, else it lies on the terrain.
void CreateItemDrop(int slot, const tagITEM& item, const float position[3], bool dropped);
/// Fills place `slot` with a money heap of `amount`.
void CreateMoneyDrop(int slot, std::uint32_t amount, const float position[3], bool dropped);
/// The item's ground angle (and scale, when its display gives one).
void ItemAngle(OBJECT* object);
/// The per-frame fall, landing and sparkle of every live place.
void MoveItems();
/// Draws every live and visible place.
void RenderItems();
/// Draws the coin heap of money place `place`.
void RenderZud(int place, ITEM_t& item, const float light[3]);
/// The periodic sparkle of a lying item.
void CreateShiny(OBJECT* object);
/// The beam kind of an item: 0 none, 1 jewel, 2 excellent, 3 set.
[[nodiscard]] int DropBeamKindOf(const tagITEM* item);
/// Draws the beams of every live and visible place.
void RenderDropBeams();

namespace Engine::Object::WorldObjects {

inline constexpr int kMoneyItemType = 7183;
inline constexpr int kMoneyModel = 8389;

/// The item classifications the beams and drop sounds need, from the item
/// logic. Least form: jewels are the item rules' jewels, wings the item
/// rules' second- and third-tier wings and capes, no model is a pet-slot
/// model. Tests and the item logic replace entries.
struct GroundItemServices {
    std::function<bool(const tagITEM&)> isJewel;
    std::function<bool(const tagITEM&)> isWing;
    std::function<bool(int modelType)> isPetSlotModel;
};
[[nodiscard]] GroundItemServices& GetGroundItemServices();
void ResetGroundItemServices();

/// The sound a freshly dropped item plays.
[[nodiscard]] int DropSoundOf(const tagITEM& item);

/// The model drawn for a place: its object's type, but for the model that
/// stands for one item family at several levels.
[[nodiscard]] int GroundModelOf(const ITEM_t& place);

/// The coin count and spread of a money heap.
struct CoinHeap {
    int coins = 0;
    int spread = 0;
};
[[nodiscard]] CoinHeap CoinHeapOf(std::uint32_t amount);

/// Coin `coin` of the heap in place `place`: its turn about z (degrees) and
/// its distance from the heap's centre.
struct CoinPlacement {
    float turn = 0.0f;
    float distance = 0.0f;
};
[[nodiscard]] CoinPlacement CoinAt(int coin, int place, int spread);

/// One sprite of a drop beam.
struct BeamSprite {
    int texture = 0;
    float position[3] = {};
    float width = 0.0f;
    float height = 0.0f;
    float color[3] = {};
    float rotation = 0.0f;
};
inline constexpr int kMaxBeamSprites = 6;

/// The sprites of a beam of `kind` at `position` at world time `timeMs`;
/// under reduced motion the beam neither pulses nor turns. Returns how many
/// of `out` were filled (0 for a kind that draws nothing).
[[nodiscard]] int DropBeamSprites(int kind, const float position[3], double timeMs, bool reducedMotion,
                                  BeamSprite (&out)[kMaxBeamSprites]);

}  // namespace Engine::Object::WorldObjects
