#pragma once
// Decoded texture images and the two wrapper decoders.
//
// The game's textures are stored behind a short prefix: an .OZJ file is a
// JPEG stream from byte 24 on, an .OZT file an uncompressed 32-bit TGA image
// from byte 4 on (its header at 4, its pixels at 22). The decoders turn the
// bytes of a whole wrapper file into an OzImage padded to powers of two.
// They are pure functions over a byte span: no file access, no state, no
// log. They report failure by returning false and then leave the image as it
// was; the texture pipeline words the errors. Reentrant: the decode workers
// call them on several threads at once.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vaar {

/// The pixel layout DecodeOzj produces: Rgb gives 3 components, anything
/// else 4 with alpha 255.
enum class OzPixelFormat : std::int32_t { Rgb = 1, Rgba = 2 };

/// One decoded image: the file's picture at the top left of a zero-filled
/// image of padded (power-of-two) size, rows top first. Moved, not copied.
struct OzImage {
    std::int32_t width = 0;         // padded width
    std::int32_t height = 0;        // padded height
    std::int32_t sourceWidth = 0;   // the picture's own width
    std::int32_t sourceHeight = 0;  // the picture's own height
    std::int32_t components = 0;    // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;  // width x height x components bytes
};

/// The largest side an ordinary wrapper file may have.
inline constexpr std::int32_t kOzMaxSide = 1024;

/// The smallest power of two not below `size`, but never above `limit`
/// (1 for a size of 1 or less).
[[nodiscard]] std::int32_t OzImageNextPowerOfTwo(std::int32_t size, std::int32_t limit);

/// The part of the padded image the picture covers, in texture coordinates:
/// sourceWidth / width and sourceHeight / height (0 for a divisor below 1).
[[nodiscard]] std::pair<float, float> OzImageSourceExtent(const OzImage& image);

/// Decodes a whole .OZJ file (1 to 1024 pixels a side).
[[nodiscard]] bool DecodeOzj(std::span<const std::uint8_t> file, OzImage& image, OzPixelFormat format);

/// Decodes a whole .OZT file (1 to 1024 pixels a side, 32 bits per pixel);
/// the stored bottom-up BGRA rows become top-down RGBA.
[[nodiscard]] bool DecodeOzt(std::span<const std::uint8_t> file, OzImage& image);

}  // namespace vaar
