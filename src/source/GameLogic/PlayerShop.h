#pragma once
// The personal shop's price types and coin balances, so far their resets.

#include <cstdint>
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

}  // namespace GameLogic::Items::PlayerShop
