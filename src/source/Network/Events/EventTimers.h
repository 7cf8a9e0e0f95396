#pragma once
// The event timer and score packets: countdowns (92), the final ranking
// (93), the event chips and lucky numbers (94-96), the match game commands
// (9B), the legacy quest's event counters (9F), the siege match timer
// (B2 1E), and the two-team battle's time, score and result (F3 22-25).
// Countdowns and rankings go to the current event match; the rest to the
// globals the event windows read. A frame shorter than its layout is
// refused with the size-mismatch line; the ranking takes whole entries
// only. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveRaduzIvovudCountDown(std::span<const std::uint8_t> frame);
void ReceiveRaduzIvovudRank(std::span<const std::uint8_t> frame);
void ReceiveEventChipInfomation(std::span<const std::uint8_t> frame);
void ReceiveEventChip(std::span<const std::uint8_t> frame);
void ReceiveVaartoNumber(std::span<const std::uint8_t> frame);
void ReceiveMatchGameCommand(std::span<const std::uint8_t> frame);
void ReceiveEventCount(std::span<const std::uint8_t> frame);
void ReceiveMatchTimer(std::span<const std::uint8_t> frame);
void ReceiveWTTimeLeft(std::span<const std::uint8_t> frame);
void ReceiveSoccerScore(std::span<const std::uint8_t> frame);
void ReceiveWTMatchResult(std::span<const std::uint8_t> frame);
void ReceiveWTBattleSoccerGoalIn(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
