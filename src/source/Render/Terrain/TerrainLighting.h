#pragma once
// The terrain's light: the bake of the light map into the static grid, the
// per-frame reset of the working grid over the visible area, the point
// lights of the frame and the light queries of models and effects.
//
// Frame order: InitTerrainLight (reset, before the camera moves),
// CreateFrustrum, AddFrameHistoryLights (replay), then drawing, which calls
// BuildGroundLight once the renderer has pinned its per-pixel lights.
// Queries answer black outside scenes with a terrain. Main thread only.

#include <cstdint>

/// The bake: static light from the light map, the normals, the sun and the
/// light mood; hands the sun-lit share to the renderer.
void CreateTerrainLight();
/// Re-bakes cells x - 4 .. x + 3 by y - 4 .. y + 3 (x, y clamped to 4..252).
void CreateTerrainLight_Part(int x, int y);
/// The per-frame reset of the working light and grass wind.
void InitTerrainLight();
/// The working light minus the renderer's pinned per-pixel lights.
void BuildGroundLight();
/// Whether BuildGroundLight ran this frame.
[[nodiscard]] bool GroundTerrainLightBuilt();

/// Adds a point light (range in cells) to a grid, usually
/// PrimaryTerrainLight.
void AddTerrainLight(float x, float y, const float colour[3], int range, float (*grid)[3]);
/// The same with every channel clamped to 0..1 after the addition.
void AddTerrainLightClip(float x, float y, const float colour[3], int range, float (*grid)[3]);
/// Adds colour x falloff with no clamping.
void SetTerrainLight(float x, float y, const float colour[3], int range, float (*grid)[3]);
/// Replays the frame's light history; once per world-scene update.
void AddFrameHistoryLights();

void RequestTerrainLight(float x, float y, float out[3]);
void RequestBackTerrainLight(float x, float y, float out[3]);
void RequestStaticTerrainLight(float x, float y, float out[3]);
void RequestModelTerrainLight(float x, float y, float out[3]);
void AddVertexLitDynamicLight(float x, float y, float colour[3]);
void RequestFigureStaticCorrection(float x, float y, float out[3]);
[[nodiscard]] float RequestStaticLightBrightWeight(float x, float y);

/// The sun-lit share of the last bake: 65,536 x (red, green, blue, 0).
[[nodiscard]] const std::uint8_t* TerrainSunLightBytes();
