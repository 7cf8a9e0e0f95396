#include "Render/Terrain/TerrainAfterPass.h"

#include <array>

#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/TerrainFaces.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kRefineryTower = 39;
constexpr int kAlphaTestedAfterTile = 100;
constexpr int kAdditiveAfterTile = 101;

}  // namespace

void RenderFace_After(int texture, int /*xi*/, int /*yi*/)
{
    if (texture == kAlphaTestedAfterTile) {
        EnableAlphaTest(true);
    } else if (texture == kAdditiveAfterTile) {
        EnableAlphaBlend();
    } else {
        return;
    }
    BindTexture(kBitmapMapTile + texture);
    std::array<vaar::Vertex3D, 4> quad;
    for (int k = 0; k < 4; ++k) {
        quad[static_cast<std::size_t>(k)] = Render::Terrain::detail::FaceCorner(k, 1.0f);
    }
    vaar::GetRenderer().RenderQuad3D(quad, 0);
}

void RenderTerrainFace_After(float xf, float yf, int xi, int yi, float /*size*/)
{
    if (TerrainFlag == 2) {
        return;
    }
    const int cells[4] = {TerrainIndex1, TerrainIndex2, TerrainIndex3, TerrainIndex4};
    bool allCovered = true;
    for (const int cell : cells) {
        allCovered = allCovered && TerrainMappingAlpha[cell] >= 1.0f;
    }
    const int texture = allCovered ? TerrainMappingLayer2[TerrainIndex1] : TerrainMappingLayer1[TerrainIndex1];
    FaceTexture(texture, xf, yf, !allCovered && texture == 5, false);
    RenderFace_After(texture, xi, yi);
}

void RenderTerrainTile_After(float xf, float yf, int xi, int yi, float size, int step, bool picking)
{
    Render::Terrain::detail::SetUpTileCorners(xf, yf, xi, yi, step);
    if (picking || Render::Terrain::detail::NoGround(TerrainIndex1)) {
        return;
    }
    RenderTerrainFace_After(xf, yf, xi, yi, size);
}

void RenderTerrainBlock_After(float xf, float yf, int xi, int yi, bool picking)
{
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const float column = xf + static_cast<float>(x);
            const float row = yf + static_cast<float>(y);
            if (TestFrustrum2D(column + 0.5f, row + 0.5f, 0.0f)) {
                RenderTerrainTile_After(column, row, xi + x, yi + y, 1.0f, 1, picking);
            }
        }
    }
}

void RenderTerrainFrustrum_After(bool picking)
{
    for (int y = FrustrumBoundMinY; y <= FrustrumBoundMaxY; y += 4) {
        for (int x = FrustrumBoundMinX; x <= FrustrumBoundMaxX; x += 4) {
            if (TestFrustrum2D(static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f, -80.0f)) {
                RenderTerrainBlock_After(static_cast<float>(x), static_cast<float>(y), x, y, picking);
            }
        }
    }
}

void RenderTerrain_After(bool picking)
{
    if (gMapManager.WorldActive != kRefineryTower) {
        return;
    }
    TerrainFlag = 0;
    const bool lit = !picking && GroundTerrainLightBuilt();
    float (*saved)[3] = nullptr;
    if (lit) {
        Render::Terrain::detail::BeginLitScope(saved);
    }
    RenderTerrainFrustrum_After(picking);
    if (lit) {
        Render::Terrain::detail::EndLitScope(saved);
    }
}
