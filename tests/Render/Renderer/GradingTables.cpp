#include "GradingTables.h"

#include <cmath>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

namespace vaar::test {

std::vector<std::uint8_t> MakeGradingTable(const GradeFunction& grade)
{
    std::vector<std::uint8_t> table(1024u * 32u * 4u);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const auto rgb = grade(x % 32, y, x / 32);
            const std::size_t at = (static_cast<std::size_t>(y) * 1024u + static_cast<std::size_t>(x)) * 4u;
            table[at] = rgb[0];
            table[at + 1] = rgb[1];
            table[at + 2] = rgb[2];
            table[at + 3] = 255;
        }
    }
    return table;
}

std::vector<std::uint8_t> SwapRedBlueTable()
{
    const auto level = [](int index) { return static_cast<std::uint8_t>(std::lround(index * 255.0 / 31.0)); };
    return MakeGradingTable([&](int red, int green, int blue) {
        return std::array<std::uint8_t, 3>{level(blue), level(green), level(red)};
    });
}

bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::vector<std::uint8_t> copy = rgba;
    SDL_Surface* surface = SDL_CreateSurfaceFrom(width, height, SDL_PIXELFORMAT_ABGR8888, copy.data(), width * 4);
    if (surface == nullptr)
        return false;
    const bool written = IMG_SavePNG(surface, path.string().c_str());
    SDL_DestroySurface(surface);
    return written;
}

}  // namespace vaar::test
