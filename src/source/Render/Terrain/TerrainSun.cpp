#include "Render/Terrain/TerrainSun.h"

#include "Core/Math/LegacyMath.h"
#include "Engine/Object/Object.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Terrain/TerrainLighting.h"

OBJECT Sun;

namespace {

constexpr float kSunHeight = 550.0f;
constexpr float kSunSideOffset = -900.0f;
constexpr float kAheadShare = 0.9f;
constexpr int kSkyPoints = 21;
constexpr float kSkyPointSpacing = 100.0f;

// The camera position plus (side, ahead share of the view distance, 0)
// turned by the camera's yaw.
void AheadOfCamera(const SunView& view, float side, float out[3])
{
    const float angles[3] = {0.0f, 0.0f, view.yaw};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    const float offset[3] = {side, kAheadShare * view.viewDistance, 0.0f};
    float turned[3];
    VectorRotate(offset, matrix, turned);
    out[0] = view.position[0] + turned[0];
    out[1] = view.position[1] + turned[1];
    out[2] = kSunHeight;
}

}  // namespace

void CreateSun()
{
    Sun.Type = 8;
    Sun.Scale = 1.0f;
}

void RenderSun(const SunView& view)
{
    EnableAlphaBlend();
    AheadOfCamera(view, kSunSideOffset, Sun.Position);
    Sun.Visible = view.depthVisible ? view.depthVisible(Sun.Position) : false;
    BeginSprite();
    EndSprite();
    DisableAlphaBlend();
}

namespace Render::Terrain {

void SkyHorizonPoint(const SunView& view, int index, float out[3])
{
    const float side = (static_cast<float>(index) - static_cast<float>(kSkyPoints / 2)) * kSkyPointSpacing;
    AheadOfCamera(view, side, out);
}

}  // namespace Render::Terrain

void RenderSky(const SunView& view)
{
    for (int i = 0; i < kSkyPoints; ++i) {
        float point[3];
        Render::Terrain::SkyHorizonPoint(view, i, point);
        float light[3];
        RequestTerrainLight(point[0], point[1], light);
    }
}
