#pragma once
// The floating combat word message (code D8, sub-code 00): which of the
// three words to show over which character.

#include <cstdint>

namespace Network::CombatWord {

struct Message {
    std::uint32_t objectIndex = 0;  // 15 bits
    std::uint8_t word = 0;          // 1-3

    bool operator==(const Message&) const = default;
};

/// Reads one whole frame. False for a frame that breaks the layout; `out` is
/// then untouched.
[[nodiscard]] bool Parse(const std::uint8_t* frame, std::int32_t length, Message& out);

}  // namespace Network::CombatWord
