#pragma once
// Jewel upgrades and stack splits, so far only the part the packet
// dispatcher asks: which of their answers a frame is.

#include <cstdint>

namespace GameLogic::Items {

/// Byte 3 of a C1 frame with head code EA of at least 4 bytes; -1 otherwise.
[[nodiscard]] int JewelUpgradeSubCode(const std::uint8_t* frame, int length);

}  // namespace GameLogic::Items
