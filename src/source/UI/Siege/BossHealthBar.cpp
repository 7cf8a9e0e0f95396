#include "UI/Siege/BossHealthBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>

namespace UI::Combat::BossHealthBar {
namespace {

constexpr std::array<int, 20> kSingleTypes = {18,  25,  38,  43,  44,  49,  53,  54,  59,  135,
                                              161, 181, 189, 197, 267, 275, 295, 338, 349, 361};

}  // namespace

bool IsInvasionBoss(int monsterType)
{
    if ((monsterType >= 78 && monsterType <= 83) || (monsterType >= 493 && monsterType <= 502) ||
        (monsterType >= 504 && monsterType <= 509))
        return true;
    if (monsterType == 459 || monsterType == 561)
        return true;
    return std::find(kSingleTypes.begin(), kSingleTypes.end(), monsterType) != kSingleTypes.end();
}

bool IsLowHealth(float fraction)
{
    return fraction >= 0.0f && fraction < 0.25f;
}

bool FormatPercentText(float fraction, wchar_t* buffer, std::size_t size)
{
    if (!(fraction >= 0.0f) || buffer == nullptr || size == 0)
        return false;
    const double percent = std::round(static_cast<double>(fraction) * 100.0);
    const int whole = percent > 1e9 ? 1000000000 : static_cast<int>(percent);
    std::swprintf(buffer, size, L"%d%%", whole);
    return true;
}

int BarTopY(int lineHeight)
{
    return 3 * lineHeight + 14;
}

}  // namespace UI::Combat::BossHealthBar
