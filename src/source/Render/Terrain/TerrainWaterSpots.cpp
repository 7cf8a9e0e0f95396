#include "Render/Terrain/TerrainWaterSpots.h"

#include <vector>

#include "Core/Random/LegacyRandom.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Effects/Pools/Particles.h"

namespace Render::Terrain {
namespace {

std::vector<DrawnWaterTile> s_drawnDizovezWater;

}  // namespace

void NoteDizovezWaterTile(float xf, float yf)
{
    s_drawnDizovezWater.push_back({xf, yf});
}

void ForgetDizovezWaterTiles()
{
    s_drawnDizovezWater.clear();
}

std::span<const DrawnWaterTile> DrawnDizovezWater()
{
    return s_drawnDizovezWater;
}

}  // namespace Render::Terrain

void UpdateTerrainWaterSpots()
{
    using Render::Terrain::DrawnWaterTile;
    const float light[3] = {0.3f, 0.4f, 0.2f};
    const float noAngle[3] = {0.0f, 0.0f, 0.0f};
    const float* angle = Hero != nullptr ? Hero->Object.Angle : noAngle;
    const float height = Hero != nullptr ? Hero->Object.Position[2] : 0.0f;
    for (const DrawnWaterTile& tile : Render::Terrain::DrawnDizovezWater()) {
        if (!rand_fps_check(50)) {
            continue;
        }
        const float x = 100.0f * tile.xf + static_cast<float>(Rand() % 100) + 1.0f;
        const float y = 100.0f * tile.yf + static_cast<float>(Rand() % 100) + 1.0f;
        const float position[3] = {x, y, height + 10.0f};
        CreateParticle(BITMAP_SPOT_WATER, position, angle, light, 0, 1.0f, nullptr);
    }
    Render::Terrain::ForgetDizovezWaterTiles();
}
