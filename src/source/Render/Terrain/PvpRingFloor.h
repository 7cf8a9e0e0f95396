#pragma once
// The floor of the PvP ring in world 0: an orange frame around the ring's
// 14 x 14 tiles and, inside, a plate showing the server's ranking, turned
// 45 degrees on the ground. Both are textures made in memory and registered
// in the bitmap table ("Generated\PvpRingBorder", "Generated\PvpRingRanking");
// the plate is repainted only when the ranking store's revision changed.
// Called by the terrain pass after the grass, with depth testing off.
// Main thread only.

#include <cstdint>
#include <vector>

namespace Render::Terrain {

/// Draws the frame and the plate (world scene, world 0, with a hero).
void RenderPvpRingFloor();

/// The frame picture: 256 x 256 RGBA, an opaque edge fading inward.
[[nodiscard]] std::vector<std::uint8_t> PvpRingBorderPixels();

/// How many times the plate was painted, for tests and diagnostics.
[[nodiscard]] int PvpRingPlatePaints();

/// Forgets both textures' slots (the bitmap table was cleared).
void ResetPvpRingFloor();

}  // namespace Render::Terrain
