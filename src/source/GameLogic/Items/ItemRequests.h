#pragma once
// The item requests that the item logic builds itself: upgrade chances and
// stack splits (code EA), and the jewel bank's transfer operations.

#include <array>
#include <cstdint>

namespace GameLogic::Items {

/// The operation byte of a jewel bank transfer request.
enum class JewelBankOperation : std::uint8_t { Deposit = 0, Withdraw = 1, DepositAll = 2, DepositSlot = 3 };

/// C1 06 EA 00, the jewel's slot, the target item's slot.
[[nodiscard]] std::array<std::uint8_t, 6> BuildItemUpgradeChanceRequest(std::uint8_t jewelSlot,
                                                                        std::uint8_t targetSlot);
/// C1 06 EA 02, the stack's inventory slot, the amount to split off.
[[nodiscard]] std::array<std::uint8_t, 6> BuildItemStackSplitRequest(std::uint8_t slot, std::uint8_t amount);

}  // namespace GameLogic::Items
