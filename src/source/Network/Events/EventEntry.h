#pragma once
// The event entry answers: Raduz Ivovud entry (90), opening times (91),
// the event match entries (9A, AF) and the castle hunting zone entry
// (B2 1F). They show message boxes, the Vuzav Uduroz entry question and the
// hunting zone's public flag. A frame shorter than its layout is refused
// with the size-mismatch line. Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveMoveToRaduzIvovudResult(std::span<const std::uint8_t> frame);
void ReceiveEventZoneOpenTime(std::span<const std::uint8_t> frame);
void ReceiveMoveToEventMatchResult(std::span<const std::uint8_t> frame);
void ReceiveMoveToEventMatchResult2(std::span<const std::uint8_t> frame);
void ReceiveHuntZoneEnter(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
