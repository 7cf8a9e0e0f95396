#include "Render/Terrain/TerrainHeightVersion.h"

namespace Render::Terrain {
namespace {
unsigned s_terrainHeightVersion = 0;
}

unsigned HeightVersion()
{
    return s_terrainHeightVersion;
}

void BumpHeightVersion()
{
    ++s_terrainHeightVersion;
}

}  // namespace Render::Terrain
