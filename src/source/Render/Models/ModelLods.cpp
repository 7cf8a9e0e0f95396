#include "Render/Models/ModelLods.h"

#include <algorithm>

namespace Render::Models {

float ScreenHeightFraction(std::span<const float> rows, bool allProjected, float windowHeight)
{
    if (rows.empty() || !allProjected || windowHeight <= 0.0f)
        return 1.0f;
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end());
    return (*highest - *lowest) / windowHeight;
}

int SelectLod(float fraction, int current, const Data::Models::LodSettings& settings, int levelCount)
{
    const int n = std::min(levelCount - 1, static_cast<int>(settings.screenHeights.size()));
    if (n <= 0)
        return 0;
    if (current > n || current < 0)
        current = 0;
    int level = current;
    while (level < n && settings.screenHeights[static_cast<std::size_t>(level)] > fraction)
        ++level;
    while (level > 0 && fraction > settings.screenHeights[static_cast<std::size_t>(level - 1)] * (1.0f + settings.hysteresis))
        --level;
    return level;
}

}  // namespace Render::Models
