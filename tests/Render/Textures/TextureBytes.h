#pragma once
// Wrapper files built in memory for the texture tests: .OZJ (a JPEG behind
// 24 bytes) and .OZT (a 32-bit TGA behind 4 bytes), optionally marked as
// upscaled, and simple pictures to put in them.

#include <array>
#include <cstdint>
#include <vector>

namespace vaar::test {

using Bytes = std::vector<std::uint8_t>;

/// width x height RGB pixels of one colour.
[[nodiscard]] Bytes SolidRgb(int width, int height, std::array<std::uint8_t, 3> color);
/// width x height RGBA pixels of one colour.
[[nodiscard]] Bytes SolidRgba(int width, int height, std::array<std::uint8_t, 4> color);

/// A JPEG (quality 100, 4:4:4) of top-down RGB rows.
[[nodiscard]] Bytes Jpeg(const Bytes& rgb, int width, int height);
/// An .OZJ file: 24 prefix bytes (the "VAX" mark and `scale` when scale is
/// not 1), then the JPEG.
[[nodiscard]] Bytes Ozj(const Bytes& rgb, int width, int height, int scale = 1);
/// An .OZT file of top-down RGBA rows: 4 prefix bytes (or the mark), the
/// 18-byte TGA header with `bits`, then bottom-up BGRA rows.
[[nodiscard]] Bytes Ozt(const Bytes& rgba, int width, int height, int scale = 1, int bits = 32);

}  // namespace vaar::test
