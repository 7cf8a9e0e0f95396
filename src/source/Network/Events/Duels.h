#pragma once
// The duel packets, AA with a sub-code at byte 3: the challenge (02), start
// (01), end (03), score (04), gauges (05), rooms (06), watching (07-0B),
// result (0C) and round (0D). They fill the duel manager (g_DuelMgr), put
// the challenge question, post the duel lines and show or hide the duel
// windows. A frame shorter than its layout is refused with the size-mismatch
// line; the spectator list takes only the names the frame holds. Main
// thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

void ReceiveDuelStart(std::span<const std::uint8_t> frame);
void ReceiveDuelRequest(std::span<const std::uint8_t> frame);
void ReceiveDuelEnd(std::span<const std::uint8_t> frame);
void ReceiveDuelScore(std::span<const std::uint8_t> frame);
void ReceiveDuelHP(std::span<const std::uint8_t> frame);
void ReceiveDuelChannelList(std::span<const std::uint8_t> frame);
void ReceiveDuelWatchRequestReply(std::span<const std::uint8_t> frame);
void ReceiveDuelWatcherJoin(std::span<const std::uint8_t> frame);
void ReceiveDuelWatchEnd(std::span<const std::uint8_t> frame);
void ReceiveDuelWatcherQuit(std::span<const std::uint8_t> frame);
void ReceiveDuelWatcherList(std::span<const std::uint8_t> frame);
void ReceiveDuelResult(std::span<const std::uint8_t> frame);
void ReceiveDuelRound(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
