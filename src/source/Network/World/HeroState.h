#pragma once
// The hero's numbers as the server keeps them in step: level-ups, stat
// points, the five stats, current values and maxima, item use answers, the
// PK level of any player in view, the summoned monster's life and the
// terrain attributes that the server opens and closes. Each handler takes
// the whole frame and reads nothing past its end: a frame shorter than the
// last byte a handler reads changes nothing, and the attribute list applies
// only the entries the frame holds whole. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

/// The item-use lock: set by the use request, cleared by the answers.
extern std::int32_t EnableUse;

/// Experience at the start of ordinary level `level` (0 below level 2).
[[nodiscard]] std::uint64_t LevelStartExperience(int level);

void ReceiveLevelUp(std::span<const std::uint8_t> frame);
void ReceiveAddPoint(std::span<const std::uint8_t> frame);
void ReceiveAddPointExtended(std::span<const std::uint8_t> frame);
void ReceiveSetPointsExtended(std::span<const std::uint8_t> frame);
void ReceiveStatsExtended(std::span<const std::uint8_t> frame);
void ReceivePK(std::span<const std::uint8_t> frame);
void ReceiveSummonLife(std::span<const std::uint8_t> frame);
void ReceiveSetAttribute(std::span<const std::uint8_t> frame);

}  // namespace Network::World
