#include "TextureBytes.h"

#include <algorithm>

#include "Render/Textures/Internal/TurboJpeg.h"

namespace vaar::test {
namespace {

void Mark(Bytes& file, int scale)
{
    if (scale == 1)
        return;
    file[0] = 'V';
    file[1] = 'A';
    file[2] = 'X';
    file[3] = static_cast<std::uint8_t>(scale);
}

}  // namespace

Bytes SolidRgb(int width, int height, std::array<std::uint8_t, 3> color)
{
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), color.begin(), color.end());
    return pixels;
}

Bytes SolidRgba(int width, int height, std::array<std::uint8_t, 4> color)
{
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), color.begin(), color.end());
    return pixels;
}

Bytes Jpeg(const Bytes& rgb, int width, int height)
{
    auto jpeg = Render::Textures::Internal::CompressRgb(rgb, width, height, 100, false);
    return jpeg ? *jpeg : Bytes{};
}

Bytes Ozj(const Bytes& rgb, int width, int height, int scale)
{
    const Bytes jpeg = Jpeg(rgb, width, height);
    Bytes file(jpeg.begin(), jpeg.begin() + std::min<std::size_t>(24, jpeg.size()));
    file.resize(24, 0);
    Mark(file, scale);
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    return file;
}

Bytes Ozt(const Bytes& rgba, int width, int height, int scale, int bits)
{
    Bytes file(4, 0);
    Mark(file, scale);
    Bytes header(18, 0);
    header[2] = 2;  // uncompressed true colour
    header[12] = static_cast<std::uint8_t>(width & 0xFF);
    header[13] = static_cast<std::uint8_t>(width >> 8);
    header[14] = static_cast<std::uint8_t>(height & 0xFF);
    header[15] = static_cast<std::uint8_t>(height >> 8);
    header[16] = static_cast<std::uint8_t>(bits);
    header[17] = 8;
    file.insert(file.end(), header.begin(), header.end());
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(row) * width + x) * 4;
            file.push_back(rgba[at + 2]);
            file.push_back(rgba[at + 1]);
            file.push_back(rgba[at]);
            file.push_back(rgba[at + 3]);
        }
    }
    return file;
}

}  // namespace vaar::test
