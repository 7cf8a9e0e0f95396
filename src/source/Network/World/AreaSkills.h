#pragma once
// Skill packets without a single target, and those that end or switch a
// skill's state: an area cast toward a tile (1E), a chain jumping between
// targets (BF 0A), an area blast with its hit list (1A), the end of a
// skill's buff (1B), the zeva zuvazar's straight attacks (4A) and dark side
// targets (4B), a skill's charge count (BA) and a buff switched on or off
// (07). They follow the conventions of ActionReports.h.
//
// Frames shorter than their fixed part change nothing; lists apply only
// the entries the frame holds whole. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveMagicContinue(std::span<const std::uint8_t> frame);
void ReceiveChainMagic(std::span<const std::uint8_t> frame);
void ReceiveMagicPosition(std::span<const std::uint8_t> frame);
void ReceiveMagicFinish(std::span<const std::uint8_t> frame);
void ReceiveStraightAttack(std::span<const std::uint8_t> frame);
void ReceiveDarkside(std::span<const std::uint8_t> frame);
void ReceiveSkillCount(std::span<const std::uint8_t> frame);
void ReceiveSkillStatus(std::span<const std::uint8_t> frame);

}  // namespace Network::World
