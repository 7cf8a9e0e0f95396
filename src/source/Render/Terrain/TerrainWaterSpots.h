#pragma once
// Water spots on the Dizovez Fortress's water: the ground pass notes each
// water tile of texture 5 it draws in world 34, and the world scene's
// update turns some of them into spot particles once per frame.

#include <span>

namespace Render::Terrain {

struct DrawnWaterTile {
    float xf = 0.0f;
    float yf = 0.0f;
};

/// Called by the ground pass for each Dizovez water tile drawn.
void NoteDizovezWaterTile(float xf, float yf);
/// Empties the list (the ground pass does, before it walks).
void ForgetDizovezWaterTiles();
[[nodiscard]] std::span<const DrawnWaterTile> DrawnDizovezWater();

}  // namespace Render::Terrain

/// Once per world-scene update: each noted tile, with one chance in 50 per
/// 25-fps frame, gives a water-spot particle at a random point of the tile
/// at the hero's height + 10; then the list is emptied.
void UpdateTerrainWaterSpots();
