#pragma once
// The byte-stream scrambler of version 12 model files, also used for the
// legacy form of the terrain attribute, mapping and object files.
//
// Each byte is XORed with a 16-byte table by position and offset by a running
// value that follows the stored (scrambled) bytes: reading gives
// out[i] = (in[i] ^ K[i % 16]) - s[i], s[0] = start, s[i+1] = in[i] + addend
// (all mod 256); writing is its exact inverse. The three constants are the
// deployment's (ModelFileKeys.h reads them), never built in.
// Pure functions: any thread.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Render::Models {

struct ScramblerKeys {
    std::array<std::uint8_t, 16> table{};
    std::uint8_t start = 0;
    std::uint8_t addend = 0;
};

namespace BmdScrambler {

/// Undoes the scrambler: `out` receives in.size() bytes (it must be that
/// long; it may not overlap `in` unless it is the same memory).
void Unscramble(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, const ScramblerKeys& keys);

/// Unscrambled copy of `in`.
[[nodiscard]] std::vector<std::uint8_t> Unscramble(std::span<const std::uint8_t> in, const ScramblerKeys& keys);

/// Scrambles `in` into `out` (same size, may be the same memory): the
/// inverse of Unscramble.
void Scramble(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, const ScramblerKeys& keys);

/// Scrambled copy of `in`.
[[nodiscard]] std::vector<std::uint8_t> Scramble(std::span<const std::uint8_t> in, const ScramblerKeys& keys);

}  // namespace BmdScrambler

}  // namespace Render::Models
