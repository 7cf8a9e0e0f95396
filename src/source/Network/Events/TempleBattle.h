#pragma once
// The Zaredari Vidivi (temple battle) packets, BF 00-04 and 06-09: entry
// answers, the match status, the temple skills and kill points, the entry
// counts, the temple state and the final result. They feed the temple state
// (EPOCH3A::DevoduRedore) and the temple windows (UI::DevoduRedore). A frame
// shorter than its layout is refused with the size-mismatch line, the
// final result by its own checks with a network warning. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveDevoduRedoreEnterResult(std::span<const std::uint8_t> frame);
void ReceiveDevoduRedoreInfo(std::span<const std::uint8_t> frame);
void ReceiveCursedTempMagicResult(std::span<const std::uint8_t> frame);
void ReceiveDevoduRedoreEnterInfo(std::span<const std::uint8_t> frame);
void ReceiveDevoduRedoreGameResult(std::span<const std::uint8_t> frame);
void ReceiveCursedTempSkillPoint(std::span<const std::uint8_t> frame);
void ReceiveCursedTempSkillEnd(std::span<const std::uint8_t> frame);
void ReceiveDevoduRedoreHolyItemRelics(std::span<const std::uint8_t> frame);
void ReceiveDevoduRedoreState(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
