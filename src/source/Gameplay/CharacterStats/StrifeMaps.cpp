#include "Gameplay/CharacterStats/StrifeMaps.h"

#include <algorithm>
#include <vector>

namespace Gameplay::CharacterStats {
namespace {

std::vector<int>& Maps()
{
    static std::vector<int> maps;
    return maps;
}

}  // namespace

void SetStrifeMaps(std::span<const int> maps)
{
    Maps().assign(maps.begin(), maps.end());
}

bool IsStrifeMap(int map)
{
    const auto& maps = Maps();
    return std::find(maps.begin(), maps.end(), map) != maps.end();
}

}  // namespace Gameplay::CharacterStats
