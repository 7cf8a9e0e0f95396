#pragma once
// The personal shops' price tables: the hero's own shop (seller) and the
// shop being browsed (buyer), each a map from the item's slot key to its
// price. The window system creates both empty when it builds the main-scene
// interface and frees both when it takes it down. Main thread only.

#include <cstdint>
#include <map>

namespace GameLogic::Items::PlayerShop {

/// A price: the amount, the currency type and the jewel count.
struct Price {
    std::int64_t amount = 0;
    std::uint16_t type = 0;
    std::uint16_t jewelCount = 0;
};

using PriceMap = std::map<int, Price>;

class PriceTable {
public:
    /// The own shop's prices; null when not created.
    static PriceMap* ms_pSeller;
    /// The browsed shop's prices; null when not created.
    static PriceMap* ms_pBuyer;

    /// Frees the seller table, then the buyer table, and clears both
    /// pointers; a null pointer is skipped.
    static void ReleasePersonalItemTable();
};

/// Allocates both tables as empty maps (freeing earlier ones first).
void CreatePersonalItemTable();
/// The same as PriceTable::ReleasePersonalItemTable.
void ReleasePersonalItemTable();

}  // namespace GameLogic::Items::PlayerShop
