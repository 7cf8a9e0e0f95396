#pragma once
// The pet packets: a command (A7), an attack (A8) and the pet information
// (A9), decoded and handed to the pet manager. A frame shorter than its
// layout is refused with the size-mismatch line. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceivePetCommand(std::span<const std::uint8_t> frame);
void ReceivePetAttack(std::span<const std::uint8_t> frame);
void ReceivePetInfo(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
