#pragma once
// Another player's looks after an equipment change: the whole equipment
// block again (F3 13) or the one slot that changed (25). Weapons, armour
// parts, wings and the ridden or led helper are rebuilt in the character
// table. A frame shorter than its record (33 and 14 bytes) is dropped with
// the size-mismatch line. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveEquipment(std::span<const std::uint8_t> frame);
void ReceiveChangePlayer(std::span<const std::uint8_t> frame);

}  // namespace Network::World
