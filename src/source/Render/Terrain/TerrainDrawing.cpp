#include "Render/Terrain/TerrainDrawing.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "GameLogic/VuzavUduroz/DrawnTerrain.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Drawing/Picking.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Terrain/LightGrid.h"
#include "Render/Terrain/PvpRingFloor.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainFaces.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/TerrainWaterSpots.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Core/Platform/LocalSettings.h"
#include "Render/Textures/GlobalBitmap.h"
#include "World/MapManager/MapManager.h"

int TerrainIndex1 = 0;
int TerrainIndex2 = 0;
int TerrainIndex3 = 0;
int TerrainIndex4 = 0;
float TerrainVertex[4][3]{};
float TerrainTextureCoord[4][2]{};
int TerrainFlag = 0;
bool SelectFlag = false;
float SelectXF = 0.0f;
float SelectYF = 0.0f;
float WaterMove = 0.0f;
int CurrentLayer = 0;
int WaterTextureNumber = 0;
bool g_bMapEditorFullTerrain = false;

namespace {

constexpr std::size_t kMaxRunQuads = 4096;

float (*s_faceLight)[3] = PrimaryTerrainLight;

struct QuadRun {
    std::int64_t key = -1;
    std::vector<vaar::Vertex3D> vertices;
};

struct LayerFace {
    std::int32_t texture = 0;
    bool additive = false;
    vaar::Vertex3D corners[4]{};
    bool lit = false;
};

QuadRun s_groundRun;
std::vector<LayerFace> s_layerFaces;
Render::Terrain::TerrainPassStats s_stats;

int World()
{
    return gMapManager.WorldActive;
}

bool IsDovezezMap()
{
    return World() == 80 || World() == 81;
}

bool IsZivudeZevizo3()
{
    return World() == 67;
}

bool LitScopeOpen()
{
    return s_faceLight == GroundTerrainLight;
}

// Corner cells wrap at 256 on each axis, as the height lookup does, so a
// tile of row or column 255 reads inside the grid.
int CornerIndex(int x, int y)
{
    return (y & 255) * 256 + (x & 255);
}

vaar::Vertex3D Corner(int k, int cell, float alpha)
{
    const auto light = Render::Terrain::LightGrid::EncodeGroundLight(s_faceLight[cell], alpha);
    vaar::Vertex3D v{};
    v.x = TerrainVertex[k][0];
    v.y = TerrainVertex[k][1];
    v.z = TerrainVertex[k][2];
    v.nx = light.normal[0];
    v.ny = light.normal[1];
    v.nz = light.normal[2];
    v.u = TerrainTextureCoord[k][0];
    v.v = TerrainTextureCoord[k][1];
    v.color = light.color;
    return v;
}

int CornerCell(int k)
{
    const int cells[4] = {TerrainIndex1, TerrainIndex2, TerrainIndex3, TerrainIndex4};
    return cells[k];
}

void DrawQuads(std::span<const vaar::Vertex3D> vertices)
{
    if (!vertices.empty()) {
        vaar::GetRenderer().RenderQuad3D(vertices, 0);
    }
}

bool AlphaTestedTile(int texture, bool& skip)
{
    skip = false;
    const int world = World();
    if (world == 39) {
        skip = texture == 100;
        return texture == 3;
    }
    if (world >= 45 && world <= 50) {
        return texture == 4;
    }
    if (world == 51) {
        return texture == 2;
    }
    if (world >= 69 && world <= 74) {
        return texture == 10;
    }
    if (IsDovezezMap()) {
        return texture == 12;
    }
    return false;
}

void SetRunState(bool alphaTested, int texture)
{
    if (alphaTested) {
        EnableAlphaTest(true);
    } else {
        DisableAlphaBlend();
    }
    BindTexture(kBitmapMapTile + texture);
}

void FlushGroundRun()
{
    if (!s_groundRun.vertices.empty()) {
        DrawQuads(s_groundRun.vertices);
        ++s_stats.baseRuns;
        s_groundRun.vertices.clear();
    }
}

void FlushLayerFaces()
{
    std::vector<vaar::Vertex3D> run;
    std::int64_t key = -1;
    bool scopeOpen = false;
    float (*saved)[3] = s_faceLight;
    const auto drawRun = [&run] {
        DrawQuads(run);
        run.clear();
    };
    for (const LayerFace& face : s_layerFaces) {
        const std::int64_t faceKey = (face.lit ? 1 : 0) + 2 * (face.additive ? 1 : 0) + 4 * std::int64_t{face.texture};
        if (faceKey != key || run.size() >= kMaxRunQuads * 4) {
            drawRun();
            if (scopeOpen) {
                Render::Terrain::detail::EndLitScope(saved);
                scopeOpen = false;
            }
            if (face.lit && GroundTerrainLightBuilt()) {
                Render::Terrain::detail::BeginLitScope(saved);
                scopeOpen = true;
            }
            if (face.additive) {
                EnableAlphaBlend();
            } else {
                EnableAlphaBlend3();
            }
            BindTexture(kBitmapMapTile + face.texture);
            key = faceKey;
        }
        run.insert(run.end(), std::begin(face.corners), std::end(face.corners));
    }
    drawRun();
    s_stats.layerFaces = static_cast<int>(s_layerFaces.size());
    s_layerFaces.clear();
    if (scopeOpen) {
        Render::Terrain::detail::EndLitScope(saved);
    }
}

void GrassFace(float xf, int yi)
{
    for (int k = 0; k < 4; ++k) {
        if (TerrainMappingAlpha[CornerCell(k)] > 0.0f) {
            return;
        }
    }
    if (CurrentLayer != 0 || gMapManager.InDederUvover()) {
        return;
    }
    const int bitmap = kBitmapMapGrass + TerrainMappingLayer1[TerrainIndex1];
    BITMAP_t* grass = Bitmaps.FindTexture(static_cast<std::uint32_t>(bitmap));
    if (grass == nullptr) {
        return;
    }
    const float bladeHeight = 2.0f * grass->Height;
    BindTexture(bitmap);
    const bool additive = World() == 63 || World() == 66;
    if (additive) {
        EnableAlphaBlend();
    }
    const float u0 = xf * 0.25f + TerrainGrassTexture[yi & 255];
    TerrainTextureCoord[0][0] = u0;
    TerrainTextureCoord[0][1] = 0.0f;
    TerrainTextureCoord[1][0] = u0 + 0.25f;
    TerrainTextureCoord[1][1] = 0.0f;
    TerrainTextureCoord[2][0] = u0 + 0.25f;
    TerrainTextureCoord[2][1] = 1.0f;
    TerrainTextureCoord[3][0] = u0;
    TerrainTextureCoord[3][1] = 1.0f;
    const float* wind = IsDovezezMap() ? g_fTerrainGrassWind1 : TerrainGrassWind;
    float blade[4][3];
    for (int c = 0; c < 3; ++c) {
        blade[3][c] = TerrainVertex[0][c];
        blade[2][c] = TerrainVertex[2][c];
    }
    blade[0][0] = TerrainVertex[0][0] - 50.0f;
    blade[0][1] = TerrainVertex[0][1] + wind[TerrainIndex1];
    blade[0][2] = TerrainVertex[0][2] + bladeHeight;
    blade[1][0] = TerrainVertex[2][0] - 50.0f;
    blade[1][1] = TerrainVertex[2][1] + wind[TerrainIndex2];
    blade[1][2] = TerrainVertex[2][2] + bladeHeight;
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 3; ++c) {
            TerrainVertex[k][c] = blade[k][c];
        }
    }
    std::array<vaar::Vertex3D, 4> quad;
    for (int k = 0; k < 4; ++k) {
        quad[static_cast<std::size_t>(k)] = Corner(k, CornerCell(k), 1.0f);
    }
    DrawQuads(quad);
    ++s_stats.grassBlades;
    if (additive) {
        DisableAlphaBlend();
    }
}

}  // namespace

void FaceTexture(int texture, float xf, float yf, bool water, bool fine)
{
    BITMAP_t* bitmap = Bitmaps.GetTexture(static_cast<std::uint32_t>(kBitmapMapTile + texture));
    const float repeat = fine ? 16.0f : 64.0f;
    const float width = bitmap->Width > 0.0f ? bitmap->Width : 64.0f;
    const float height = bitmap->Height > 0.0f ? bitmap->Height : 64.0f;
    const float su = repeat / width;
    const float sv = repeat / height;
    float u = xf * su;
    const float v = yf * sv;
    if (!water) {
        const float corners[4][2] = {{u, v}, {u + su, v}, {u + su, v + sv}, {u, v + sv}};
        for (int k = 0; k < 4; ++k) {
            TerrainTextureCoord[k][0] = corners[k][0];
            TerrainTextureCoord[k][1] = corners[k][1];
        }
        return;
    }
    if (World() == 34 && texture == 5) {
        Render::Terrain::NoteDizovezWaterTile(xf, yf);
    }
    if (World() == 30 && texture == 5) {
        u -= WaterMove;
    } else {
        u += WaterMove;
    }
    const float k = fine ? 0.008f : 0.002f;
    const float w1 = TerrainGrassWind[TerrainIndex1];
    const float w2 = TerrainGrassWind[TerrainIndex2];
    const float corners[4][2] = {{u, v + k * w1}, {u + su, v + k * w2}, {u + su, v + sv + k * w2}, {u, v + sv + k * w1}};
    for (int c = 0; c < 4; ++c) {
        TerrainTextureCoord[c][0] = corners[c][0];
        TerrainTextureCoord[c][1] = corners[c][1];
    }
}

void RenderFace(int texture, int /*xi*/, int /*yi*/)
{
    bool skip = false;
    const bool alphaTested = AlphaTestedTile(texture, skip);
    if (skip) {
        return;
    }
    const std::int64_t key = 2 * std::int64_t{texture} + (alphaTested ? 1 : 0);
    if (s_groundRun.vertices.empty()) {
        SetRunState(alphaTested, texture);
        s_groundRun.key = key;
    } else if (s_groundRun.key != key || s_groundRun.vertices.size() >= kMaxRunQuads * 4) {
        FlushGroundRun();
        SetRunState(alphaTested, texture);
        s_groundRun.key = key;
    }
    for (int k = 0; k < 4; ++k) {
        s_groundRun.vertices.push_back(Corner(k, CornerCell(k), 1.0f));
    }
    ++s_stats.baseQuads;
}

void RenderFaceAlpha(int texture, int /*xi*/, int /*yi*/)
{
    LayerFace face;
    face.texture = texture;
    face.additive = false;
    for (int k = 0; k < 4; ++k) {
        face.corners[k] = Corner(k, CornerCell(k), TerrainMappingAlpha[CornerCell(k)]);
    }
    face.lit = LitScopeOpen();
    s_layerFaces.push_back(face);
}

void RenderFaceBlend(int texture, int /*xi*/, int /*yi*/)
{
    LayerFace face;
    face.texture = texture;
    face.additive = true;
    for (int k = 0; k < 4; ++k) {
        vaar::Vertex3D& v = face.corners[k];
        v.x = TerrainVertex[k][0];
        v.y = TerrainVertex[k][1];
        v.z = TerrainVertex[k][2];
        v.nx = 0.0f;
        v.ny = 0.0f;
        v.nz = 1.0f;
        v.u = TerrainTextureCoord[k][0];
        v.v = TerrainTextureCoord[k][1];
        const float a = TerrainMappingAlpha[CornerCell(k)];
        std::uint32_t grey = 0;
        if (a > 1.0f) {
            grey = 255;
        } else if (a >= 0.0f) {
            grey = static_cast<std::uint32_t>(255.0f * a);
        }
        v.color = grey | (grey << 8u) | (grey << 16u) | (255u << 24u);
    }
    face.lit = false;
    s_layerFaces.push_back(face);
}

void RenderTerrainFace(float xf, float yf, int xi, int yi, float /*size*/)
{
    NoteDrawnTerrain(xi, yi);
    if (TerrainFlag == 2) {
        GrassFace(xf, yi);
        return;
    }
    bool allCovered = true;
    bool anyAlpha = false;
    for (int k = 0; k < 4; ++k) {
        const float a = TerrainMappingAlpha[CornerCell(k)];
        allCovered = allCovered && a >= 1.0f;
        anyAlpha = anyAlpha || a > 0.0f;
    }
    int texture = 0;
    bool water = false;
    bool overlayWanted = false;
    if (allCovered) {
        texture = TerrainMappingLayer2[TerrainIndex1];
    } else {
        texture = TerrainMappingLayer1[TerrainIndex1];
        overlayWanted = true;
        water = texture == 5 || (texture == 11 && (World() == 63 || World() == 66));
    }
    FaceTexture(texture, xf, yf, water, false);
    RenderFace(texture, xi, yi);
    if (!anyAlpha) {
        return;
    }
    if ((World() == 7 || IsZivudeZevizo3()) && TerrainMappingLayer2[TerrainIndex1] == 5) {
        const int blend = 62 + WaterTextureNumber;
        FaceTexture(blend, xf, yf, false, true);
        RenderFaceBlend(blend, xi, yi);
        return;
    }
    if (!overlayWanted) {
        return;
    }
    const int overlay = TerrainMappingLayer2[TerrainIndex1];
    if (overlay == 255) {
        return;
    }
    if (overlay != 5) {
        water = false;
    }
    FaceTexture(overlay, xf, yf, water, false);
    RenderFaceAlpha(overlay, xi, yi);
}

void RenderTerrainTile(float xf, float yf, int xi, int yi, float size, int step, bool picking)
{
    TerrainIndex1 = CornerIndex(xi, yi);
    if (Render::Terrain::detail::NoGround(TerrainIndex1) && !picking) {
        return;
    }
    Render::Terrain::detail::SetUpTileCorners(xf, yf, xi, yi, step);
    if (!picking) {
        if (TerrainFlag == 0) {
            ++s_stats.tiles;
        }
        RenderTerrainFace(xf, yf, xi, yi, size);
        return;
    }
    float normal[3] = {0.0f, 0.0f, 0.0f};
    FaceNormalize(TerrainVertex[0], TerrainVertex[1], TerrainVertex[2], normal);
    bool hit = CollisionDetectLineToFace(MousePosition, MouseTarget, 3, TerrainVertex[0], TerrainVertex[1],
                                         TerrainVertex[2], TerrainVertex[3], normal, true);
    if (!hit) {
        normal[0] = normal[1] = normal[2] = 0.0f;
        FaceNormalize(TerrainVertex[0], TerrainVertex[2], TerrainVertex[3], normal);
        hit = CollisionDetectLineToFace(MousePosition, MouseTarget, 3, TerrainVertex[0], TerrainVertex[2],
                                        TerrainVertex[3], TerrainVertex[3], normal, true);
    }
    if (hit) {
        SelectFlag = true;
        SelectXF = xf;
        SelectYF = yf;
    }
}

void RenderTerrainBlock(float xf, float yf, int xi, int yi, bool picking)
{
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const float column = xf + static_cast<float>(x);
            const float row = yf + static_cast<float>(y);
            if (TestFrustrum2D(column + 0.5f, row + 0.5f, 0.0f)) {
                RenderTerrainTile(column, row, xi + x, yi + y, 1.0f, 1, picking);
            }
        }
    }
}

void RenderTerrainFrustrum(bool picking)
{
    for (int y = FrustrumBoundMinY; y <= FrustrumBoundMaxY; y += 4) {
        for (int x = FrustrumBoundMinX; x <= FrustrumBoundMaxX; x += 4) {
            if (TestFrustrum2D(static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f, -40.0f)) {
                RenderTerrainBlock(static_cast<float>(x), static_cast<float>(y), x, y, picking);
            }
        }
    }
    FlushGroundRun();
}

void RenderTerrain(bool picking)
{
    if (Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::RenderTerrain, picking ? 1 : 0)) {
        return;
    }
    s_stats = {};
    if (picking) {
        if (g_bMapEditorFullTerrain) {
            ResetFrustrumBoundsFullTerrain();
        }
        SelectFlag = false;
        InitCollisionDetectLineToFace();
        TerrainFlag = 0;
        float (*saved)[3] = s_faceLight;
        RenderTerrainFrustrum(true);
        s_faceLight = saved;
    } else {
        Render::Terrain::ForgetDizovezWaterTiles();
        ForgetDrawnTerrain();
        if (g_bMapEditorFullTerrain) {
            ResetFrustrumBoundsFullTerrain();
        }
        const auto w = static_cast<long long>(WorldTime);
        if (World() == 8) {
            WaterMove = static_cast<float>(w % 40000) * 0.000025f;
        } else if (World() == 42) {
            WaterMove = static_cast<float>(w % 50000) * 0.00002f;
        } else {
            WaterMove = static_cast<float>(w % 20000) * 0.00005f;
        }
        EnableDepthTest();
        DisableAlphaBlend();
        TerrainFlag = 0;
        float (*saved)[3] = s_faceLight;
        const bool lit = GroundTerrainLightBuilt();
        if (lit) {
            Render::Terrain::detail::BeginLitScope(saved);
        }
        RenderTerrainFrustrum(false);
        if (lit) {
            Render::Terrain::detail::EndLitScope(saved);
        }
    }
    EnableDepthTest();
    FlushLayerFaces();
    if (picking) {
        if (SelectFlag) {
            RenderTerrainTile(SelectXF, SelectYF, static_cast<int>(SelectXF), static_cast<int>(SelectYF), 1.0f, 1,
                              true);
        }
        return;
    }
    EnableAlphaTest(true);
    if (TerrainGrassEnable && WorldGraphicsSettings().Grass && World() != 7 && !IsZivudeZevizo3()) {
        TerrainFlag = 2;
        float (*saved)[3] = s_faceLight;
        const bool lit = GroundTerrainLightBuilt();
        if (lit) {
            Render::Terrain::detail::BeginLitScope(saved);
        }
        RenderTerrainFrustrum(false);
        if (lit) {
            Render::Terrain::detail::EndLitScope(saved);
        }
        TerrainFlag = 0;
    }
    DisableDepthTest();
    Render::Terrain::RenderPvpRingFloor();
    EnableCullFace();
    RenderPointers();
    EnableDepthTest();
}

namespace Render::Terrain {

const TerrainPassStats& LastTerrainPass()
{
    return s_stats;
}

}  // namespace Render::Terrain

namespace Render::Terrain::detail {

bool NoGround(int cell)
{
    return (TerrainWall[static_cast<std::size_t>(cell)] & TW_NOGROUND) != 0;
}

void SetUpTileCorners(float xf, float yf, int xi, int yi, int step)
{
    TerrainIndex1 = CornerIndex(xi, yi);
    TerrainIndex2 = CornerIndex(xi + step, yi);
    TerrainIndex3 = CornerIndex(xi + step, yi + step);
    TerrainIndex4 = CornerIndex(xi, yi + step);
    const float corners[4][2] = {{xf, yf}, {xf + 1.0f, yf}, {xf + 1.0f, yf + 1.0f}, {xf, yf + 1.0f}};
    for (int k = 0; k < 4; ++k) {
        const int cell = CornerCell(k);
        TerrainVertex[k][0] = corners[k][0] * 100.0f;
        TerrainVertex[k][1] = corners[k][1] * 100.0f;
        TerrainVertex[k][2] = (TerrainWall[static_cast<std::size_t>(cell)] & TW_HEIGHT) != 0 ? g_fSpecialHeight
                                                                                           : BackTerrainHeight[cell];
    }
}

vaar::Vertex3D FaceCorner(int k, float alpha)
{
    return Corner(k, CornerCell(k), alpha);
}

void BeginLitScope(float (*&saved)[3])
{
    saved = s_faceLight;
    s_faceLight = GroundTerrainLight;
    vaar::GetRenderer().BeginWorldLitGeometry();
}

void EndLitScope(float (*saved)[3])
{
    s_faceLight = saved;
    vaar::GetRenderer().EndWorldLitGeometry();
}

}  // namespace Render::Terrain::detail
