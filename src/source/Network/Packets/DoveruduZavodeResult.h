#pragma once
// The final result of the Zaredari Vidivi temple battle (C1 BF 04), read
// with full length checks: the two camps' scores and up to 12 entries of
// 20 bytes. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Network::Packets {

struct DoveruduZavodeEntry {
    std::wstring name;      ///< from 10 bytes of UTF-8
    std::uint8_t kept = 0;  ///< the byte at 10, handed on
    std::uint8_t camp = 0;  ///< 0 allies, otherwise the other camp
    std::uint8_t packedClass = 0;
    std::uint32_t experience = 0;
};

struct DoveruduZavodeResult {
    std::uint8_t alliesScore = 0;
    std::uint8_t otherScore = 0;
    std::vector<DoveruduZavodeEntry> entries;
};

/// Reads the frame; none when any check fails: more than 6 bytes received,
/// byte 0 = C1, byte 2 = BF, byte 3 = 04, the length byte within the
/// received bytes and above 6, and the entry count within what it covers.
[[nodiscard]] std::optional<DoveruduZavodeResult> ParseDoveruduZavodeResult(std::span<const std::uint8_t> frame);

/// The server class of a packed class byte (base class in the low four
/// bits, stage in bits 4 and 5); none for a value outside the 18 known.
[[nodiscard]] std::optional<int> ServerClassOfPacked(std::uint8_t packed);

}  // namespace Network::Packets
