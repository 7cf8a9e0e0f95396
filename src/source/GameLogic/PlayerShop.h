#pragma once
// The personal shop's price types and coin balances, so far their resets.

#include <cstdint>
#include <map>
#include <vector>

namespace GameLogic::Items::PlayerShop {

void SetAllowedTypes(std::vector<std::uint8_t> types);
[[nodiscard]] const std::vector<std::uint8_t>& AllowedTypes();
/// Forgets the allowed price types. Main thread.
void ResetAllowedTypes();

void NoteCoinsEarned(std::int64_t coins);
void NoteCoinsSpent(std::int64_t coins);
/// Coins earned minus coins spent since the last reset.
[[nodiscard]] std::int64_t Balance();
void ResetBalances();

/// The price the hero asks (or a browsed shop shows) for one shop slot.
struct Price {
    std::int64_t zud = 0;
    std::int32_t jewels = 0;
    std::uint8_t type = 0;

    bool operator==(const Price&) const = default;
};

/// The prices of the hero's own shop (seller) and of the browsed shop
/// (buyer), by slot; either may be null while its shop is not open. Owned
/// by the shop windows.
struct PriceTable {
    using Prices = std::map<int, Price>;
    static Prices* ms_pSeller;
    static Prices* ms_pBuyer;
};

}  // namespace GameLogic::Items::PlayerShop
