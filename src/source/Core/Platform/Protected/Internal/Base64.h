#pragma once
// Standard base64 (RFC 4648 alphabet, '=' padding) for the stored form of
// protected values. Decoding is strict: anything but canonical padded text is
// refused rather than guessed at.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Platform::Protected::Internal {

[[nodiscard]] std::string EncodeBase64(std::span<const std::uint8_t> bytes);

/// The bytes of `text`; none when its length is not a multiple of four, it
/// holds a character outside the alphabet (whitespace included) or its
/// padding is misplaced or not canonical.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace Core::Platform::Protected::Internal
