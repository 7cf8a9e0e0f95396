#pragma once
// What the party keys do: the L key opens the party finder only while the
// inventory is closed (with the inventory open the key belongs to it).

namespace GameLogic::Party {

/// Whether the party key opens the party finder now.
[[nodiscard]] bool PartyKeyOpensFinder(bool inventoryShown);

}  // namespace GameLogic::Party
