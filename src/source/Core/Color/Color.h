#pragma once
// Colour values as the themes and data files write them.
//
// Text form "#RRGGBB" in and out, and mixing in the Oklch colour space, where
// equal steps of the factor look like equal steps of colour. Pure functions,
// thread-safe.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Color {

/// An sRGB colour of three bytes, in the order red, green, blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Reads exactly "#RRGGBB" (hex digits of either case); anything else,
/// surrounding blanks included, gives no value.
[[nodiscard]] std::optional<Rgb> ParseRgb(std::string_view text);

/// "#RRGGBB" with upper-case digits.
[[nodiscard]] std::string FormatRgb(Rgb colour);

/// The colour at `t` between `a` and `b`, interpolating lightness, chroma and
/// hue (along the shorter way round) in Oklch. `t` is clamped to 0..1: 0
/// gives `a`, 1 gives `b`; a NaN factor counts as 0.
[[nodiscard]] Rgb MixOklch(Rgb a, Rgb b, float t);

}  // namespace Core::Color
