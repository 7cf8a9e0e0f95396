#pragma once
// The lower-level reader of .OZT files: the header check with a caller's
// size limits and the pixel copy into a caller's buffer, for readers that
// place the picture themselves (upscaled files, the mip chain rebuild).
// Pure and reentrant.

#include <cstdint>
#include <span>

namespace Render::Textures::Ozt {

enum class HeaderStatus : std::int32_t { Readable = 0, TooSmall = 1, InvalidFormat = 2 };

struct Header {
    HeaderStatus status = HeaderStatus::TooSmall;
    std::int32_t width = 0;   // as stored, 0 for a file shorter than 22 bytes
    std::int32_t height = 0;
    std::int32_t bits = 0;
};

/// Readable when width and height are 1 to the limits, the depth is 32 and
/// the file holds every pixel; TooSmall for a file shorter than its header or
/// its pixels; InvalidFormat otherwise.
[[nodiscard]] Header ReadHeader(std::span<const std::uint8_t> file, std::int32_t maxWidth, std::int32_t maxHeight);

/// Writes the picture into `destination` as top-down RGBA rows of
/// `destinationWidth` pixels (stored row r goes to row height - 1 - r); writes
/// no padding and clears nothing. Does nothing unless the header is
/// Readable, `destinationWidth` is at least the header's width and both
/// spans are large enough.
void CopyPixels(std::span<const std::uint8_t> file, const Header& header, std::span<std::uint8_t> destination,
                std::int32_t destinationWidth);

}  // namespace Render::Textures::Ozt
