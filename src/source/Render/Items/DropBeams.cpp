#include "Render/Items/DropBeams.h"

#include <cmath>
#include <numbers>

namespace Render::Items {

int DropBeamFor(bool jewel, bool wing, bool excellent, bool set)
{
    if (set)
        return kSetBeam;
    if (excellent && !wing)
        return kExcellentBeam;
    if (jewel)
        return kJewelBeam;
    return kNoBeam;
}

DropBeamStyle StyleFor(int kind)
{
    switch (kind) {
    case kJewelBeam:
        return {150.0f, 60.0f, {1.0f, 0.78f, 0.36f}, false};
    case kExcellentBeam:
        return {340.0f, 76.0f, {0.3f, 1.0f, 0.42f}, false};
    case kSetBeam:
        return {340.0f, 76.0f, {0.32f, 0.66f, 1.0f}, true};
    default:
        return {};
    }
}

float DropBeamPulse(std::int64_t timeMs)
{
    const std::int64_t phase = ((timeMs % 1600) + 1600) % 1600;
    const double angle = static_cast<double>(phase) / 1600.0 * 2.0 * std::numbers::pi;
    return static_cast<float>(std::sin(angle) * 0.125 + 0.875);
}

}  // namespace Render::Items
