#pragma once
// The request to look at another player's equipment.

#include <array>
#include <cstdint>

namespace GameLogic::Inspect {

/// C1 06 CF 00 and the player's number, big-endian.
[[nodiscard]] std::array<std::uint8_t, 6> BuildInspectRequest(std::uint16_t playerIndex);

}  // namespace GameLogic::Inspect
