#pragma once
// Characters leaving the hero's view (14), ground items and money heaps
// appearing (20, 2F) and vanishing (21), the answer to the hero's drop (23)
// and the effects the server shows on a visible player (48).
//
// Frames are checked before anything changes; lists keep the entries before
// the first one that does not fit. Ground items go to the ground item table
// (Engine/Object/GroundItems.h). Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveDeleteCharacterViewport(std::span<const std::uint8_t> frame);
void ReceiveCreateItemViewportExtended(std::span<const std::uint8_t> frame);
void ReceiveCreateMoney(std::span<const std::uint8_t> frame);
void ReceiveDeleteItemViewport(std::span<const std::uint8_t> frame);
void ReceiveDropItem(std::span<const std::uint8_t> frame);
void ReceiveDisplayEffectViewport(std::span<const std::uint8_t> frame);

}  // namespace Network::World
