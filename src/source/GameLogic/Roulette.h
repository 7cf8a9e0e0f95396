#pragma once
// The coin roulette model, so far only the part the packet dispatcher asks:
// which of the roulette's answers a frame is.

#include <cstdint>

namespace GameLogic::Roulette {

/// The byte after the head code (byte 4 of a C2 frame, byte 3 otherwise)
/// of a frame with head code ED long enough to hold it; -1 otherwise.
[[nodiscard]] int SubCodeOf(const std::uint8_t* frame, int length);

}  // namespace GameLogic::Roulette
