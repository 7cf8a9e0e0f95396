#pragma once
// Round-trip time to the game server: a client ping with a millisecond
// timestamp at most every two seconds, and a ring of the last four echoes.
// Main thread only.

#include <array>
#include <cstdint>
#include <span>

namespace vaar::net::latency {

struct PingTracker {
    std::array<std::uint32_t, 4> samples{};  ///< round-trip times, ms
    std::uint64_t sampleCount = 0;
    std::uint64_t nextSample = 0;
    std::uint32_t lastEchoAt = 0;
    std::uint32_t lastSentAt = 0;
    std::uint32_t echoCount = 0;
    bool pingSent = false;
};

inline constexpr std::uint32_t kPingSpacingMs = 2000;
inline constexpr std::uint32_t kLongestRoundTripMs = 60000;

/// The process's tracker.
[[nodiscard]] PingTracker& GameServerPing();

/// Milliseconds of the process tick, cut to 32 bits.
[[nodiscard]] std::uint32_t PingClockNow();

/// Sends a ping on the game connection when one is due at `now`.
void SendDueClientPing(PingTracker& tracker, std::uint32_t now);
/// The per-frame form: the process tracker at the current ping clock.
void SendDueClientPing();

/// Records the echo in `frame` (C1 07 FC + the sent timestamp) received at `now`.
void ReceiveClientPingEcho(PingTracker& tracker, std::span<const std::uint8_t> frame, std::uint32_t now);
void ReceiveClientPingEcho(std::span<const std::uint8_t> frame);

}  // namespace vaar::net::latency
