#pragma once
// The mixing and jewel combination packets (86, 87, BC 00, BC 01): the
// answer to a mix with its product, and the jewel combine NPC's answers.
// Results go to the mixing and lucky-item windows (UI/Inventory/MixWindow.h);
// the jewel NPC is reached through the feature hooks.

#include <cstdint>
#include <span>

namespace Network::World {

/// Posts the line that names the finished recipe family, if it has one.
void AddMixResultMessage(bool success);

void ReceiveMixExtended(std::span<const std::uint8_t> frame);
void ReceiveMixExit(std::span<const std::uint8_t> frame);
void ReceiveGemMixResult(std::span<const std::uint8_t> frame);
void ReceiveGemUnMixResult(std::span<const std::uint8_t> frame);

}  // namespace Network::World
