#include "Render/Textures/Upscale.h"

#include <algorithm>

namespace Render::Textures::Upscale {

std::int32_t ReadMarkedScale(std::span<const std::uint8_t> file)
{
    if (file.size() < 4 || file[0] != 'V' || file[1] != 'A' || file[2] != 'X')
        return 1;
    return file[3] == 2 || file[3] == 4 ? file[3] : 1;
}

std::int32_t ReadScale(std::span<const std::uint8_t> file, std::int32_t width, std::int32_t height)
{
    const std::int32_t scale = ReadMarkedScale(file);
    return scale > std::min(width, height) ? 1 : scale;
}

std::vector<std::uint8_t> ShrinkToOriginal(std::span<const std::uint8_t> pixels, std::int32_t width,
                                           std::int32_t height, std::int32_t components, std::int32_t scale)
{
    if (scale <= 0 || components <= 0)
        return {};
    const std::int32_t outWidth = width / scale;
    const std::int32_t outHeight = height / scale;
    if (outWidth <= 0 || outHeight <= 0)
        return {};
    const auto comps = static_cast<std::size_t>(components);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight) * comps,
                                  0);
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * comps)
        return out;
    const auto block = static_cast<std::uint32_t>(scale) * static_cast<std::uint32_t>(scale);
    for (std::int32_t y = 0; y < outHeight; ++y) {
        for (std::int32_t x = 0; x < outWidth; ++x) {
            for (std::size_t c = 0; c < comps; ++c) {
                std::uint32_t sum = 0;
                for (std::int32_t row = y * scale; row < y * scale + scale; ++row)
                    for (std::int32_t column = x * scale; column < x * scale + scale; ++column)
                        sum += pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(column)) * comps + c];
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth) + static_cast<std::size_t>(x)) *
                        comps + c] = static_cast<std::uint8_t>(sum / block);
            }
        }
    }
    return out;
}

}  // namespace Render::Textures::Upscale
