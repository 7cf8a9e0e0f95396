#pragma once
// The jewel shop's purchase request.

#include <array>
#include <cstdint>

namespace GameLogic::JewelShop {

/// C1 05 CC 01 and the product index.
[[nodiscard]] std::array<std::uint8_t, 5> BuildBuyRequest(std::uint8_t productIndex);

}  // namespace GameLogic::JewelShop
