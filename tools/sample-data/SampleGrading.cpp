#include "SampleGrading.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

namespace Tools::SampleData {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 32;

std::uint8_t Level(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

std::array<std::uint8_t, 3> SampleGrade(int red, int green, int blue)
{
    const double r = red / 31.0;
    const double g = green / 31.0;
    const double b = blue / 31.0;
    // Warm light: a touch more red in the shadows and mid-tones, a touch
    // less blue, and a slight lift of the darkest values.
    return {Level(r + 0.05 * (1.0 - r) * (0.3 + r)), Level(0.015 + g * 0.985), Level(0.01 + b * 0.94)};
}

std::vector<std::uint8_t> SampleGradingTable()
{
    std::vector<std::uint8_t> table(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto rgb = SampleGrade(x % 32, y, x / 32);
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
            table[at] = rgb[0];
            table[at + 1] = rgb[1];
            table[at + 2] = rgb[2];
            table[at + 3] = 255;
        }
    }
    return table;
}

WriteSummary WriteSampleGradingTable(const std::filesystem::path& dataRoot,
                                     std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    const std::filesystem::path target = dataRoot / kSampleGradingTablePath;
    std::error_code error;
    if (upToDateSince && std::filesystem::is_regular_file(target, error)) {
        const auto written = std::filesystem::last_write_time(target, error);
        if (!error && written >= *upToDateSince) {
            ++summary.upToDate;
            return summary;
        }
    }
    std::filesystem::create_directories(target.parent_path(), error);
    std::vector<std::uint8_t> table = SampleGradingTable();
    SDL_Surface* surface = SDL_CreateSurfaceFrom(kWidth, kHeight, SDL_PIXELFORMAT_ABGR8888, table.data(), kWidth * 4);
    const bool written = surface != nullptr && IMG_SavePNG(surface, target.string().c_str());
    SDL_DestroySurface(surface);
    if (written)
        ++summary.written;
    else
        summary.failures.emplace_back(kSampleGradingTablePath);
    return summary;
}

}  // namespace Tools::SampleData
