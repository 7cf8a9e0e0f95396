#include "Render/Textures/OzImage.h"

#include <algorithm>
#include <cstring>

#include "Render/Textures/Internal/TurboJpeg.h"

namespace vaar {
namespace {

constexpr std::size_t kOzjPrefixBytes = 24;
constexpr std::size_t kOztHeaderBytes = 22;

std::uint32_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8);
}

}  // namespace

std::int32_t OzImageNextPowerOfTwo(std::int32_t size, std::int32_t limit)
{
    std::int32_t value = 1;
    while (value < size && value < limit)
        value *= 2;
    return std::min(value, limit);
}

std::pair<float, float> OzImageSourceExtent(const OzImage& image)
{
    const float u = image.width >= 1 ? static_cast<float>(image.sourceWidth) / static_cast<float>(image.width) : 0.0f;
    const float v =
        image.height >= 1 ? static_cast<float>(image.sourceHeight) / static_cast<float>(image.height) : 0.0f;
    return {u, v};
}

bool DecodeOzj(std::span<const std::uint8_t> file, OzImage& image, OzPixelFormat format)
{
    if (file.size() <= kOzjPrefixBytes)
        return false;
    Render::Textures::Internal::JpegDecompressor decompressor;
    if (!decompressor.Valid())
        return false;
    const auto jpeg = file.subspan(kOzjPrefixBytes);
    const auto size = decompressor.ReadHeader(jpeg);
    if (!size || size->width < 1 || size->width > kOzMaxSide || size->height < 1 || size->height > kOzMaxSide)
        return false;
    const auto rowBytes = static_cast<std::size_t>(size->width) * 3u;
    std::vector<std::uint8_t> decoded(rowBytes * static_cast<std::size_t>(size->height));
    if (!decompressor.DecodeRgb(jpeg, *size, false, 0, decoded))
        return false;

    const std::int32_t components = format == OzPixelFormat::Rgb ? 3 : 4;
    const std::int32_t width = OzImageNextPowerOfTwo(size->width, kOzMaxSide);
    const std::int32_t height = OzImageNextPowerOfTwo(size->height, kOzMaxSide);
    const auto stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height), 0);
    for (std::int32_t y = 0; y < size->height; ++y) {
        const std::uint8_t* from = decoded.data() + static_cast<std::size_t>(y) * rowBytes;
        std::uint8_t* to = pixels.data() + static_cast<std::size_t>(y) * stride;
        if (components == 3) {
            std::memcpy(to, from, rowBytes);
            continue;
        }
        for (std::int32_t x = 0; x < size->width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    image.width = width;
    image.height = height;
    image.sourceWidth = size->width;
    image.sourceHeight = size->height;
    image.components = components;
    image.pixels = std::move(pixels);
    return true;
}

bool DecodeOzt(std::span<const std::uint8_t> file, OzImage& image)
{
    if (file.size() < kOztHeaderBytes)
        return false;
    const auto sourceWidth = static_cast<std::int32_t>(ReadU16(file, 16));
    const auto sourceHeight = static_cast<std::int32_t>(ReadU16(file, 18));
    if (sourceWidth < 1 || sourceWidth > kOzMaxSide || sourceHeight < 1 || sourceHeight > kOzMaxSide ||
        file[20] != 32)
        return false;
    const auto rowBytes = static_cast<std::size_t>(sourceWidth) * 4u;
    if (file.size() < kOztHeaderBytes + rowBytes * static_cast<std::size_t>(sourceHeight))
        return false;

    const std::int32_t width = OzImageNextPowerOfTwo(sourceWidth, kOzMaxSide);
    const std::int32_t height = OzImageNextPowerOfTwo(sourceHeight, kOzMaxSide);
    const auto stride = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height), 0);
    for (std::int32_t stored = 0; stored < sourceHeight; ++stored) {
        const std::uint8_t* from = file.data() + kOztHeaderBytes + static_cast<std::size_t>(stored) * rowBytes;
        std::uint8_t* to = pixels.data() + static_cast<std::size_t>(sourceHeight - 1 - stored) * stride;
        for (std::int32_t x = 0; x < sourceWidth; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    image.width = width;
    image.height = height;
    image.sourceWidth = sourceWidth;
    image.sourceHeight = sourceHeight;
    image.components = 4;
    image.pixels = std::move(pixels);
    return true;
}

}  // namespace vaar
