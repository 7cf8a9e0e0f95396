#include "Render/Textures/OztReader.h"

namespace Render::Textures::Ozt {
namespace {

constexpr std::size_t kHeaderBytes = 22;

std::int32_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int32_t>(bytes[at]) | (static_cast<std::int32_t>(bytes[at + 1]) << 8);
}

std::size_t PixelBytes(std::int32_t width, std::int32_t height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

}  // namespace

Header ReadHeader(std::span<const std::uint8_t> file, std::int32_t maxWidth, std::int32_t maxHeight)
{
    Header header;
    if (file.size() < kHeaderBytes)
        return header;
    header.width = ReadU16(file, 16);
    header.height = ReadU16(file, 18);
    header.bits = file[20];
    const bool usable = header.width != 0 && header.height != 0 && header.bits == 32 && header.width <= maxWidth &&
                        header.height <= maxHeight;
    if (!usable)
        header.status = HeaderStatus::InvalidFormat;
    else if (file.size() < kHeaderBytes + PixelBytes(header.width, header.height))
        header.status = HeaderStatus::TooSmall;
    else
        header.status = HeaderStatus::Readable;
    return header;
}

void CopyPixels(std::span<const std::uint8_t> file, const Header& header, std::span<std::uint8_t> destination,
                std::int32_t destinationWidth)
{
    if (header.status != HeaderStatus::Readable || header.width < 1 || header.height < 1 ||
        destinationWidth < header.width)
        return;
    if (file.size() < kHeaderBytes + PixelBytes(header.width, header.height) ||
        destination.size() < PixelBytes(destinationWidth, header.height))
        return;
    const auto rowBytes = static_cast<std::size_t>(header.width) * 4u;
    const auto stride = static_cast<std::size_t>(destinationWidth) * 4u;
    for (std::int32_t stored = 0; stored < header.height; ++stored) {
        const std::uint8_t* from = file.data() + kHeaderBytes + static_cast<std::size_t>(stored) * rowBytes;
        std::uint8_t* to = destination.data() + static_cast<std::size_t>(header.height - 1 - stored) * stride;
        for (std::int32_t x = 0; x < header.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
}

}  // namespace Render::Textures::Ozt
