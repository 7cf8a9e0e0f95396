#pragma once
// Small world packets: the options and hot keys the server stores (F3 30),
// the rain level (0F), the boid event switch (0B), the server's ping (71),
// a server-chosen sound (9E) and the server immigration answer (99).
// Fixed frames shorter than their layout are refused whole; the ping is
// answered whatever its length. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveOption(std::span<const std::uint8_t> frame);
void ReceiveWeather(std::span<const std::uint8_t> frame);
void ReceiveEvent(std::span<const std::uint8_t> frame);
void ReceivePing(std::span<const std::uint8_t> frame);
void ReceivePlaySoundEffect(std::span<const std::uint8_t> frame);
void ReceiveServerImmigration(std::span<const std::uint8_t> frame);

}  // namespace Network::World
