#include "Render/Terrain/Terrain.h"

std::array<std::uint16_t, kTerrainSize * kTerrainSize> TerrainWall{};

float RequestTerrainHeight(float /*x*/, float /*y*/)
{
    return 0.0f;
}

void CacheActiveFrustum() {}
