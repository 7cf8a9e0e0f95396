#pragma once
// Point lights on a terrain light grid (256 x 256 cells of red, green,
// blue), and the bilinear samples the models and effects read. The grids
// themselves are the globals of ZzzLodTerrain.h; these functions take the
// grid they work on, so a test passes a grid of its own.
//
// Distances and ranges are in cells (world / 100); indices wrap at 256.
// Main thread only.

#include <cmath>
#include <cstdint>
#include <span>

#include "Render/Lighting/DynamicLights.h"

namespace Render::Lighting {
class DynamicLightHistory;
class DynamicLightList;
struct LightHistorySettings;
struct PinnedWorldLights;
}  // namespace Render::Lighting

namespace Render::Terrain::LightGrid {

using Grid = std::span<float[3]>;
using ConstGrid = std::span<const float[3]>;

/// Where recorded or replayed lights go.
struct FrameLightTarget {
    Grid grid;
    Lighting::DynamicLightList* lights = nullptr;
    Lighting::DynamicLightHistory* history = nullptr;
    int world = 0;
    float dynamicScale = 1.0f;
    float (*height)(float x, float y) = nullptr;
};

/// (range - distance) / range.
[[nodiscard]] float Falloff(float distance, int range);

/// Calls apply(cell index, falloff) for every cell within `range` cells of
/// the world point (x, y) that the light reaches, indices wrapped at 256.
/// Nothing for range <= 0 or a point too far off for the index arithmetic.
template <typename Apply>
void ForEachLitCell(float x, float y, int range, Apply apply)
{
    if (range <= 0) {
        return;
    }
    const float cx = x / 100.0f;
    const float cy = y / 100.0f;
    if (!(std::fabs(cx) < 1.0e6f && std::fabs(cy) < 1.0e6f)) {
        return;
    }
    const int ix = static_cast<int>(cx);
    const int iy = static_cast<int>(cy);
    for (int j = iy - range; j <= iy + range; ++j) {
        for (int i = ix - range; i <= ix + range; ++i) {
            const float dx = cx - static_cast<float>(i);
            const float dy = cy - static_cast<float>(j);
            const float w = Falloff(std::sqrt(dx * dx + dy * dy), range);
            if (w > 0.0f) {
                apply((j & 255) * 256 + (i & 255), w);
            }
        }
    }
}
/// Adds colour x falloff to the cells within `range` of (x, y); a channel
/// pushed below 0 becomes 0. Nothing for range <= 0.
void AddLight(Grid grid, float x, float y, const float colour[3], int range);
[[nodiscard]] Lighting::DynamicLight MakeDynamicLight(float x, float y, const float colour[3], int range, float height);
/// AddLight, and for range >= 1 a dynamic light with `flag` in the list.
void AddDynamicLight(Grid grid, Lighting::DynamicLightList& list, float x, float y, const float colour[3], int range,
                     float height, bool flag);
/// Records a light call in the history, or applies it at once when the
/// history has replayed this tick or refuses it.
void RecordFrameLight(const FrameLightTarget& target, const Lighting::LightCall& call);
/// Applies this tick's history to the target.
void ReplayFrameLights(const FrameLightTarget& target, float seconds, const Lighting::LightHistorySettings& settings);
/// Subtracts the pinned lights (radius / 100 rounded to cells) without
/// clamping.
void RemovePinnedLights(Grid grid, const Lighting::PinnedWorldLights& pinned);

/// A ground vertex's light: bytes of the clamped colour and alpha (red
/// lowest, alpha highest), and in the normal slot (min(r, 0), min(g, 0),
/// 1 + min(b, 0)), the darkening part of a light below zero.
struct EncodedLight {
    float normal[3];
    std::uint32_t color;
};
[[nodiscard]] EncodedLight EncodeGroundLight(const float colour[3], float alpha);

/// Bilinear sample; black unless both cell coordinates lie in 0..254.
void Sample(ConstGrid grid, float x, float y, float out[3]);
/// Bilinear sample of corners darkened by the lights with a negative channel.
void SampleStatic(ConstGrid grid, std::span<const Lighting::DynamicLight> lights, float x, float y, float out[3]);
/// The positive parts of the lights at a point, summed.
void SampleBrightening(std::span<const Lighting::DynamicLight> lights, float x, float y, float out[3]);

}  // namespace Render::Terrain::LightGrid
