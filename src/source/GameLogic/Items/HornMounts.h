#pragma once
// Which mount models are horn mounts (a contract with the Dizovez altar
// cannot be made riding one). The list comes with the item data at
// start-up; until then no model is one. Main thread only.

#include <span>

namespace GameLogic::Items {

void SetHornMountModels(std::span<const int> models);
[[nodiscard]] bool IsHornMountModel(int model);

}  // namespace GameLogic::Items
