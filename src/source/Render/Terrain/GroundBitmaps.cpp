// Textures laid on the ground through the tile machinery: decals, ground
// circles and whole pictures projected onto the terrain's heights.

#include <algorithm>
#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/LightGrid.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/GlobalBitmap.h"

namespace {

std::uint32_t PackedColour(const float light[3], float alpha)
{
    const float colour[3] = {light[0], light[1], light[2]};
    return Render::Terrain::LightGrid::EncodeGroundLight(colour, alpha).color;
}

// Rotates texture corners about (0.5, 0.5) with the rotation's matrix and
// stretches u by the aspect.
void RotateCorners(float corners[4][3], const float matrix[3][4], float aspect)
{
    for (int k = 0; k < 4; ++k) {
        const float moved[3] = {corners[k][0] - 0.5f, corners[k][1] - 0.5f, 0.0f};
        float rotated[3];
        VectorRotate(moved, matrix, rotated);
        corners[k][0] = rotated[0] * aspect + 0.5f;
        corners[k][1] = rotated[1] + 0.5f;
    }
}

}  // namespace

void RenderTerrainBitmapTile(int bitmap, float xf, float yf, float size, int step, float corners[4][3], bool lit,
                             float alpha, float heightOffset, std::uint32_t colour)
{
    const int x = static_cast<int>(xf);
    const int y = static_cast<int>(yf);
    if (!(xf > -1.0f && yf > -1.0f) || x < 0 || y < 0 || x > 254 || y > 254) {
        return;
    }
    const int cells[4] = {y * 256 + x, y * 256 + x + step, (y + step) * 256 + x + step, (y + step) * 256 + x};
    const float px[4] = {xf, xf + size, xf + size, xf};
    const float py[4] = {yf, yf, yf + size, yf + size};
    vaar::Vertex3D quad[4]{};
    const bool scope = lit && GroundTerrainLightBuilt();
    const float(*light)[3] = scope ? GroundTerrainLight : PrimaryTerrainLight;
    if (scope) {
        vaar::GetRenderer().BeginWorldLitGeometry();
    }
    for (int k = 0; k < 4; ++k) {
        const int cell = std::clamp(cells[k], 0, kTerrainCells - 1);
        vaar::Vertex3D& v = quad[k];
        v.x = 100.0f * px[k];
        v.y = 100.0f * py[k];
        v.z = BackTerrainHeight[cell] + heightOffset;
        v.u = corners[k][0];
        v.v = corners[k][1];
        if (lit) {
            const auto encoded = Render::Terrain::LightGrid::EncodeGroundLight(light[cell], alpha);
            v.nx = encoded.normal[0];
            v.ny = encoded.normal[1];
            v.nz = encoded.normal[2];
            v.color = encoded.color;
        } else {
            v.nz = 1.0f;
            v.color = colour;
        }
    }
    vaar::GetRenderer().RenderQuad3D(quad, static_cast<std::uint32_t>(bitmap));
    if (scope) {
        vaar::GetRenderer().EndWorldLitGeometry();
    }
}

void RenderTerrainAlphaBitmap(int bitmap, float x, float y, float sizeX, float sizeY, const float light[3],
                              float rotation, float alpha, float heightOffset)
{
    if (!(sizeX > 0.0f && sizeY > 0.0f) || !(std::fabs(x) < 1.0e7f && std::fabs(y) < 1.0e7f)) {
        return;
    }
    const std::uint32_t colour = PackedColour(light, alpha);
    const float angles[3] = {0.0f, 0.0f, rotation};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    BindTexture(bitmap);
    const float s = std::max(sizeX, sizeY);
    // A decal wider than the map is cut to the map.
    const int n = std::min(static_cast<int>(s) + 1, 256);
    const float aspect = sizeX / sizeY;
    const float cx = x / 100.0f;
    const float cy = y / 100.0f;
    const int ix = static_cast<int>(cx);
    const int iy = static_cast<int>(cy);
    const float ox = static_cast<float>(ix) - cx + s / 2.0f;
    const float oy = static_cast<float>(iy) - cy + s / 2.0f;
    for (int dy = -n; dy <= n; ++dy) {
        for (int dx = -n; dx <= n; ++dx) {
            const float u0 = (ox + static_cast<float>(dx)) / s;
            const float v0 = (oy + static_cast<float>(dy)) / s;
            const float u1 = (ox + static_cast<float>(dx) + 1.0f) / s;
            const float v1 = (oy + static_cast<float>(dy) + 1.0f) / s;
            float corners[4][3] = {{u0, v0, 0.0f}, {u1, v0, 0.0f}, {u1, v1, 0.0f}, {u0, v1, 0.0f}};
            RotateCorners(corners, matrix, aspect);
            RenderTerrainBitmapTile(bitmap, static_cast<float>(ix + dx), static_cast<float>(iy + dy), 1.0f, 1,
                                    corners, false, alpha, heightOffset, colour);
        }
    }
}

void RenderTerrainBitmap(int bitmap, int x, int y, float rotation)
{
    const float angles[3] = {0.0f, 0.0f, rotation};
    float matrix[3][4];
    AngleMatrix(angles, matrix);
    BindTexture(bitmap);
    BITMAP_t* picture = Bitmaps.GetTexture(static_cast<std::uint32_t>(bitmap));
    if (!(picture->Width >= 64.0f && picture->Height >= 64.0f)) {
        return;
    }
    const float su = 64.0f / picture->Width;
    const float sv = 64.0f / picture->Height;
    const int columns = static_cast<int>(picture->Width / 64.0f);
    const int rows = static_cast<int>(picture->Height / 64.0f);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            float corners[4][3] = {{static_cast<float>(i) * su, static_cast<float>(j) * sv, 0.0f},
                                   {static_cast<float>(i + 1) * su, static_cast<float>(j) * sv, 0.0f},
                                   {static_cast<float>(i + 1) * su, static_cast<float>(j + 1) * sv, 0.0f},
                                   {static_cast<float>(i) * su, static_cast<float>(j + 1) * sv, 0.0f}};
            RotateCorners(corners, matrix, 1.0f);
            RenderTerrainBitmapTile(bitmap, static_cast<float>(x + i), static_cast<float>(y + j), 1.0f, 1, corners,
                                    true, 1.0f, 0.0f, PackedColour(white, 1.0f));
        }
    }
}
