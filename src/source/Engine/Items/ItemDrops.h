#pragma once
// Which model draws an item lying on the ground. Stateless; any thread.

namespace Engine::Items::Drops {

/// The model of item `itemType` (group × 512 + index) at `level`: the item
/// model (type + 1206) but for the few kinds whose ground look depends on
/// their level.
[[nodiscard]] int DrawnModel(int itemType, int level);

}  // namespace Engine::Items::Drops
