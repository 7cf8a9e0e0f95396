#pragma once
// The terrain as the cameras ask it, in least form: the tile attribute map,
// the height under a point and the culling hook. The height map and the tile
// terrain join here later; until then the ground is flat at height 0.
//
// Main thread only.

#include <array>
#include <cstdint>

inline constexpr int kTerrainSize = 256;

/// Tile attribute words of the current world, index y * 256 + x. Bit 0x40
/// lifts the following camera's base to 1201; bit 0x80 moves it in toward the
/// hero.
extern std::array<std::uint16_t, kTerrainSize * kTerrainSize> TerrainWall;

/// The terrain height at a world position (world units).
[[nodiscard]] float RequestTerrainHeight(float x, float y);

/// Keeps the active camera's frustum for the terrain culling; nothing yet.
void CacheActiveFrustum();
