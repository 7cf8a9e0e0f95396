#pragma once
// The roulette's spin request.

#include <cstdint>

namespace GameLogic::Roulette {

/// C1 05 ED 01 and the spin kind, packed into one integer with the first
/// byte lowest.
[[nodiscard]] std::uint64_t BuildSpinRequest(std::uint8_t kind);

}  // namespace GameLogic::Roulette
