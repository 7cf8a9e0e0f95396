#pragma once
// The coin roulette model as the packet dispatcher feeds it: which of the
// roulette's answers a frame is, its state and the spin result.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace GameLogic::Roulette {

/// The byte after the head code (byte 4 of a C2 frame, byte 3 otherwise)
/// of a frame with head code ED long enough to hold it; -1 otherwise.
[[nodiscard]] int SubCodeOf(const std::uint8_t* frame, int length);

/// The roulette state: up to 16 entries of 7 bytes, kept as received.
struct RouletteState {
    std::vector<std::array<std::uint8_t, 7>> entries;
};

struct SpinResult {
    std::uint16_t prize = 0;
    std::uint8_t slot = 0;
    std::uint32_t value = 0;
};

/// A well-formed C2 ED 00 frame, laid out as the jewel shop's state.
[[nodiscard]] bool ParseRouletteState(const std::uint8_t* frame, int length, RouletteState& out);
/// A C1 ED 01 frame whose length byte is above 10: 16-bit value at 4-5,
/// byte 6, 32-bit value at 7-10.
[[nodiscard]] bool ParseSpinResult(const std::uint8_t* frame, int length, SpinResult& out);

struct RouletteSession {
    RouletteState state;
    int updates = 0;
    std::optional<SpinResult> spin;

    void ApplyState(RouletteState next);
    void ApplySpinResult(const SpinResult& result);
};

[[nodiscard]] RouletteSession& Roulette();

}  // namespace GameLogic::Roulette
