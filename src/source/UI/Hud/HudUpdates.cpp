#include "UI/Hud/HudUpdates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace UI::Hud {
namespace {

// Every belt access goes through this table: hot key -> belt slot.
constexpr std::array<int, 4> ItemHotkeySlots = {0, 1, 2, 3};

// The value of both master products at level 0, so master level 0 starts at 0.
constexpr std::int64_t kMasterOffset = 3892250000;

}  // namespace

std::int64_t LevelStartExperience(std::int64_t level, bool master)
{
    if (master) {
        const std::int64_t a = level + 145;
        const std::int64_t b = level + 400;
        const std::int64_t sum = 1000 * a * a * (level + 154) + 10 * b * b * (level + 409) - kMasterOffset;
        return sum >> 1;
    }
    const std::int64_t previous = level - 1;
    if (previous <= 0)
        return 0;
    std::int64_t start = 10 * previous * previous * (level + 8);
    if (previous > 255) {
        const std::int64_t past = level - 256;
        start += 1000 * past * past * (level - 247);
    }
    return start;
}

double LevelProgress(const ExperienceFacts& facts)
{
    const std::int64_t start = LevelStartExperience(facts.level, facts.master);
    const std::int64_t next = std::max(facts.next_experience, start);
    const double span = static_cast<double>(next - start);
    if (span <= 0.0)
        return 0.0;
    const double s = static_cast<double>(start);
    const double n = static_cast<double>(next);
    const double reached = std::min(n, std::max(s, static_cast<double>(facts.experience)));
    const double p = (reached - s) / span;
    if (p < 0.0)
        return 0.0;
    return std::min(1.0, p);
}

Decile DecileOf(double fraction)
{
    double x = fraction;
    if (!(x >= 0.0))  // also a NaN, which would make the truncation below undefined
        x = 0.0;
    if (x >= 1.0)
        return {9, 1.0};
    const double y = x * 10.0;
    const int decile = std::clamp(static_cast<int>(y), 0, 9);
    const double f = y - decile;
    if (f < 0.0)
        return {decile, 0.0};
    return {decile, std::min(1.0, f)};
}

int ItemHotkeySlot(ItemHotkey key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < ItemHotkeySlots.size() ? ItemHotkeySlots[index] : ItemHotkeySlots.back();
}

}  // namespace UI::Hud
