// The ground pass and the pick, recorded by a renderer that keeps every
// call, over a small hand-made grid.

#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/VuzavUduroz/DrawnTerrain.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Terrain/TerrainAfterPass.h"
#include "Render/Terrain/TerrainWaterSpots.h"
#include "GameLogic/PvpRing/PvpRing.h"
#include "Network/Packets/PvpRingRanking.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/PvpRingFloor.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Support/RecordingRenderer.h"
#include "Support/TableBitmaps.h"
#include "TerrainFixture.h"

namespace {

class TerrainDrawingTest : public vaar::test::TerrainTest {
protected:
    void SetUp() override
    {
        TerrainTest::SetUp();
        vaar::SetRendererOverride(&m_renderer);
        SceneFlag = 5;
        gMapManager.WorldActive = 40;
        for (int i = 0; i < kTerrainCells; ++i) {
            TerrainMappingLayer1[i] = 2;
            TerrainMappingLayer2[i] = 255;
            PrimaryTerrainLight[i][0] = PrimaryTerrainLight[i][1] = PrimaryTerrainLight[i][2] = 1.0f;
        }
        ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapTile + 2, 64, 64, 3, L"Data\\World41\\TileGround01.jpg"));
        ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapTile + 6, 64, 64, 3, L"Data\\World41\\TileWood01.jpg"));
    }

    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        vaar::SetRendererOverride(nullptr);
        g_bMapEditorFullTerrain = false;
        TerrainTest::TearDown();
    }

    // A hull of a few tiles around (128, 128) so that the walk stays small.
    static void SmallView()
    {
        FrustrumCount = 4;
        const float xs[4] = {126.0f, 126.0f, 130.0f, 130.0f};
        const float ys[4] = {126.0f, 130.0f, 130.0f, 126.0f};
        for (int i = 0; i < 4; ++i) {
            FrustrumX[i] = xs[i];
            FrustrumY[i] = ys[i];
        }
        ComputeIterationBoundsFromHull();
    }

    [[nodiscard]] std::size_t QuadsAt(float x, float y) const
    {
        std::size_t found = 0;
        for (const auto& draw : m_renderer.quads3D) {
            for (std::size_t q = 0; q + 3 < draw.vertices.size(); q += 4) {
                if (draw.vertices[q].x == x && draw.vertices[q].y == y) {
                    ++found;
                }
            }
        }
        return found;
    }

    vaar::test::RecordingRenderer m_renderer;
};

TEST_F(TerrainDrawingTest, DrawsTheTilesInViewInOneRun)
{
    SmallView();
    RenderTerrain(false);
    const auto& pass = Render::Terrain::LastTerrainPass();
    EXPECT_EQ(pass.tiles, 16) << "the tiles whose centres lie inside the 4 x 4 hull";
    ASSERT_FALSE(m_renderer.quads3D.empty());
    EXPECT_EQ(m_renderer.quads3D.front().vertices.size(), 16u * 4u) << "one run of one texture";
    EXPECT_EQ(m_renderer.quads3D.front().texture, 0u) << "drawn with the bound texture";
    EXPECT_EQ(QuadsAt(12600.0f, 12600.0f), 1u);
    EXPECT_EQ(QuadsAt(12500.0f, 12600.0f), 0u);
    const auto binds = m_renderer.CallsStartingWith("BindTexture");
    EXPECT_NE(std::find(binds.begin(), binds.end(), "BindTexture " + std::to_string(kBitmapMapTile + 2)), binds.end());
}

TEST_F(TerrainDrawingTest, VerticesCarryHeightsTexturesAndLight)
{
    SmallView();
    BackTerrainHeight[127 * 256 + 127] = 40.0f;
    TerrainWall[127 * 256 + 128] = TW_HEIGHT;
    PrimaryTerrainLight[127 * 256 + 127][0] = 0.5f;
    RenderTerrain(false);
    const auto& v = m_renderer.quads3D.front().vertices;
    const auto corner = std::find_if(v.begin(), v.end(), [](const vaar::Vertex3D& c) {
        return c.x == 12700.0f && c.y == 12700.0f;
    });
    ASSERT_NE(corner, v.end());
    EXPECT_EQ(corner->z, 40.0f);
    EXPECT_EQ(corner->color & 0xFFu, 127u);
    EXPECT_EQ(corner->color >> 24u, 255u);
    EXPECT_EQ(corner->nz, 1.0f);
    EXPECT_FLOAT_EQ(corner->u, 127.0f);  // 64 texels over a 64-texel picture per tile
    const auto lifted = std::find_if(v.begin(), v.end(), [](const vaar::Vertex3D& c) {
        return c.x == 12800.0f && c.y == 12700.0f;
    });
    ASSERT_NE(lifted, v.end());
    EXPECT_EQ(lifted->z, 1200.0f) << "a special-height corner";
}

TEST_F(TerrainDrawingTest, NoGroundTilesAreSkippedButPicked)
{
    SmallView();
    TerrainWall[128 * 256 + 128] = TW_NOGROUND;
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::LastTerrainPass().tiles, 15);
    EXPECT_EQ(QuadsAt(12800.0f, 12800.0f), 0u);

    MousePosition[0] = 12850.0f;
    MousePosition[1] = 12830.0f;
    MousePosition[2] = 1000.0f;
    MouseTarget[0] = 12850.0f;
    MouseTarget[1] = 12830.0f;
    MouseTarget[2] = -1000.0f;
    m_renderer.Clear();
    RenderTerrain(true);
    EXPECT_TRUE(SelectFlag);
    EXPECT_EQ(SelectXF, 128.0f);
    EXPECT_EQ(SelectYF, 128.0f);
    EXPECT_TRUE(m_renderer.quads3D.empty()) << "picking draws nothing";
    EXPECT_EQ(TerrainIndex1, 128 * 256 + 128) << "the scratch describes the selected tile";
}

TEST_F(TerrainDrawingTest, OverlayFacesFollowTheBaseWithTheirWeights)
{
    SmallView();
    for (const int cell : {127 * 256 + 127, 127 * 256 + 128, 128 * 256 + 127, 128 * 256 + 128}) {
        TerrainMappingLayer2[cell] = 6;
        TerrainMappingAlpha[cell] = 0.5f;
    }
    RenderTerrain(false);
    ASSERT_EQ(m_renderer.quads3D.size(), 2u);
    const auto& overlay = m_renderer.quads3D[1].vertices;
    ASSERT_EQ(overlay.size(), 4u * 4u) << "the four tiles whose first corner has the overlay";
    EXPECT_EQ(overlay[0].color >> 24u, 127u) << "alpha is the corner's weight";
    const auto binds = m_renderer.CallsStartingWith("BindTexture");
    EXPECT_EQ(binds.back(), "BindTexture " + std::to_string(kBitmapMapTile + 6));
}

TEST_F(TerrainDrawingTest, FullyCoveredTilesUseTheOverlayAsTheirBase)
{
    SmallView();
    for (const int cell : {127 * 256 + 127, 127 * 256 + 128, 128 * 256 + 127, 128 * 256 + 128}) {
        TerrainMappingLayer2[cell] = 6;
        TerrainMappingAlpha[cell] = 1.0f;
    }
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::LastTerrainPass().layerFaces, 3)
        << "tiles partly covered whose first corner has the overlay; (127, 127) is fully covered";
    EXPECT_EQ(Render::Terrain::LastTerrainPass().baseRuns, 3) << "ground, wood for tile (127, 127), ground";
}

TEST_F(TerrainDrawingTest, RunsHoldAtMost4096Quads)
{
    g_bMapEditorFullTerrain = true;
    FrustrumCount = 0;  // no hull: every block and tile passes
    RenderTerrain(false);
    const auto& pass = Render::Terrain::LastTerrainPass();
    EXPECT_EQ(pass.tiles, 252 * 252) << "blocks start at 0 .. 248";
    ASSERT_EQ(pass.baseRuns, 16);
    for (std::size_t i = 0; i + 1 < m_renderer.quads3D.size(); ++i) {
        EXPECT_EQ(m_renderer.quads3D[i].vertices.size(), 4096u * 4u);
    }
    EXPECT_EQ(m_renderer.quads3D.back().vertices.size(), (252u * 252u - 15u * 4096u) * 4u);
}

TEST_F(TerrainDrawingTest, GrassStandsOnPlainCells)
{
    SmallView();
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapGrass + 2, 64, 32, 4, L"Data\\World41\\TileGrass01.tga"));
    TerrainMappingAlpha[126 * 256 + 126] = 0.2f;
    RenderTerrain(false);
    const auto& pass = Render::Terrain::LastTerrainPass();
    EXPECT_EQ(pass.grassBlades, 16 - 1) << "a tile with a weighted corner has no blade";
    const auto& blade = m_renderer.quads3D.back().vertices;
    ASSERT_EQ(blade.size(), 4u);
    EXPECT_FLOAT_EQ(blade[0].z - blade[3].z, 64.0f) << "twice the grass picture's height";
    TerrainGrassEnable = false;
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::LastTerrainPass().grassBlades, 0);
}

TEST_F(TerrainDrawingTest, GrassFollowsTheGraphicsSwitchAndSkipsDederUvover)
{
    SmallView();
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapGrass + 2, 64, 32, 4, L"Data\\World41\\TileGrass01.tga"));
    auto& settings = vaar::graphics::MutableGraphicsSettings();
    const bool grassWas = settings.Grass;
    settings.Grass = false;
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::LastTerrainPass().grassBlades, 0) << "the Grass switch is off";
    settings.Grass = grassWas;
    gMapManager.WorldActive = 12;
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::LastTerrainPass().grassBlades, 0) << "a Deder Uvover";
    EXPECT_EQ(Render::Terrain::LastTerrainPass().tiles, 16) << "the ground is drawn all the same";
}

TEST_F(TerrainDrawingTest, DrawnTilesInsideArmedLimitAreasAreNoted)
{
    SmallView();
    const GameLogic::VuzavUduroz::CellRect areas[] = {{127, 127, 127, 128}, {128, 128, 128, 128}};
    GameLogic::VuzavUduroz::SetArmedLimitAreas(areas);
    TerrainGrassEnable = false;
    RenderTerrain(false);
    using Cell = GameLogic::VuzavUduroz::Cell;
    const std::vector<Cell> expected{{127, 127}, {128, 128}, {127, 128}};
    std::vector<Cell> noted = GameLogic::VuzavUduroz::DrawnLimitTiles();
    std::sort(noted.begin(), noted.end(), [](Cell a, Cell b) { return a.x + 256 * a.y < b.x + 256 * b.y; });
    std::vector<Cell> sorted = expected;
    std::sort(sorted.begin(), sorted.end(), [](Cell a, Cell b) { return a.x + 256 * a.y < b.x + 256 * b.y; });
    EXPECT_EQ(noted, sorted) << "corners of a rectangle count as inside";
    RenderTerrain(false);
    EXPECT_EQ(GameLogic::VuzavUduroz::DrawnLimitTiles().size(), expected.size()) << "each pass starts a new list";
    GameLogic::VuzavUduroz::SetArmedLimitAreas({});
    RenderTerrain(false);
    EXPECT_TRUE(GameLogic::VuzavUduroz::DrawnLimitTiles().empty());
}

TEST_F(TerrainDrawingTest, AfterPassRedrawsTheRefineryTowersSpecialTiles)
{
    SmallView();
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapTile + 100, 64, 64, 4, L"Data\\World40\\TileGrate.tga"));
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapTile + 101, 64, 64, 4, L"Data\\World40\\TileGlow.tga"));
    TerrainMappingLayer1[127 * 256 + 127] = 100;
    TerrainMappingLayer1[128 * 256 + 128] = 101;
    TerrainMappingLayer1[129 * 256 + 129] = 101;
    TerrainWall[129 * 256 + 129] = TW_NOGROUND;

    RenderTerrain_After(false);
    EXPECT_TRUE(m_renderer.quads3D.empty()) << "world 40 has no after pass";

    gMapManager.WorldActive = 39;
    RenderTerrain_After(true);
    EXPECT_TRUE(m_renderer.quads3D.empty()) << "picking draws nothing";

    RenderTerrain_After(false);
    ASSERT_EQ(m_renderer.quads3D.size(), 2u) << "one quad per special tile; the no-ground one is skipped";
    EXPECT_EQ(m_renderer.quads3D[0].vertices.size(), 4u);
    EXPECT_EQ(m_renderer.quads3D[0].vertices[0].x, 12700.0f);
    EXPECT_EQ(m_renderer.quads3D[1].vertices[0].x, 12800.0f);
    EXPECT_EQ(m_renderer.quads3D[0].vertices[0].color >> 24u, 255u) << "lights at alpha 1";
    const auto binds = m_renderer.CallsStartingWith("BindTexture");
    ASSERT_GE(binds.size(), 2u);
    EXPECT_EQ(binds[binds.size() - 2], "BindTexture " + std::to_string(kBitmapMapTile + 100));
    EXPECT_EQ(binds.back(), "BindTexture " + std::to_string(kBitmapMapTile + 101));

    m_renderer.Clear();
    RenderTerrain(false);
    EXPECT_EQ(QuadsAt(12700.0f, 12700.0f), 0u) << "the ground pass leaves texture 100 to the after pass";
}

class WaterSpotsTest : public TerrainDrawingTest {
protected:
    void SetUp() override
    {
        TerrainDrawingTest::SetUp();
        ASSERT_TRUE(vaar::test::PutBitmap(kBitmapMapTile + 5, 64, 64, 3, L"Data\\World41\\TileWater01.jpg"));
        for (int i = 0; i < kTerrainCells; ++i) {
            TerrainMappingLayer1[i] = 5;
        }
        Render::EffectPools::ClearParticles();
        m_hero.Object.Position[2] = 250.0f;
        m_hero.Object.Angle[2] = 90.0f;
        Hero = &m_hero;
        m_factorWas = FPS_ANIMATION_FACTOR;
        FPS_ANIMATION_FACTOR = 1.0f;  // a 25-fps frame
        SmallView();
    }
    void TearDown() override
    {
        FPS_ANIMATION_FACTOR = m_factorWas;
        Hero = nullptr;
        Render::EffectPools::ClearParticles();
        Render::Terrain::ForgetDizovezWaterTiles();
        TerrainDrawingTest::TearDown();
    }

    CHARACTER m_hero{};
    float m_factorWas = 0.0f;
};

TEST_F(WaterSpotsTest, OnlyTheFortressNotesItsWater)
{
    RenderTerrain(false);
    EXPECT_TRUE(Render::Terrain::DrawnDizovezWater().empty()) << "world 40";
    gMapManager.WorldActive = 34;
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::DrawnDizovezWater().size(), 16u);
    RenderTerrain(false);
    EXPECT_EQ(Render::Terrain::DrawnDizovezWater().size(), 16u) << "each pass starts a new list";
}

TEST_F(WaterSpotsTest, SomeNotedTilesGiveSpotsOnTheirTileAtTheHerosHeight)
{
    gMapManager.WorldActive = 34;
    std::size_t spots = 0;
    for (int round = 0; round < 100; ++round) {
        RenderTerrain(false);
        UpdateTerrainWaterSpots();
        EXPECT_TRUE(Render::Terrain::DrawnDizovezWater().empty()) << "the update empties the list";
    }
    for (const PARTICLE& p : Render::EffectPools::Particles()) {
        if (!p.Live) {
            continue;
        }
        ++spots;
        EXPECT_EQ(p.Type, BITMAP_SPOT_WATER);
        EXPECT_GE(p.Position[0], 12601.0f);
        EXPECT_LT(p.Position[0], 13001.0f);
        EXPECT_GE(p.Position[1], 12601.0f);
        EXPECT_LT(p.Position[1], 13001.0f);
        EXPECT_EQ(p.Position[2], 260.0f);
        EXPECT_EQ(p.Angle[2], 90.0f);
        EXPECT_FLOAT_EQ(p.Light[1], 0.4f);
        EXPECT_EQ(p.Owner, nullptr);
    }
    EXPECT_GT(spots, 0u) << "1600 chances of one in 50";
    EXPECT_LT(spots, 1600u / 10u) << "far fewer spots than chances";
}

}  // namespace

namespace {

class PvpRingFloorTest : public TerrainDrawingTest {
protected:
    void SetUp() override
    {
        TerrainDrawingTest::SetUp();
        Render::Sprites::SetGpuUploadsSkipped(true);
        Render::Terrain::ResetPvpRingFloor();
        gMapManager.WorldActive = 0;
        Hero = &m_hero;
    }
    void TearDown() override
    {
        Hero = nullptr;
        Network::PvpRingRanking::Rankings().Clear();
        Render::Terrain::ResetPvpRingFloor();
        Render::Sprites::SetGpuUploadsSkipped(false);
        TerrainDrawingTest::TearDown();
    }

    static void Rank(const char* name, std::uint32_t wins, std::uint32_t losses)
    {
        Network::PvpRingRanking::Ranking ranking;
        ranking.count = 1;
        ranking.entries[0] = {name, wins, losses};
        Network::PvpRingRanking::Rankings().Apply(ranking);
    }

    CHARACTER m_hero{};
};

TEST_F(PvpRingFloorTest, TheFrameIsDrawnAndThePlateWaitsForARanking)
{
    Render::Terrain::RenderPvpRingFloor();
    EXPECT_EQ(m_renderer.quads3D.size(), 14u + 14u + 12u + 12u) << "the frame's tiles";
    EXPECT_EQ(Render::Terrain::PvpRingPlatePaints(), 0);
    EXPECT_EQ(m_renderer.textureUpdates.size(), 1u) << "the frame's picture";

    gMapManager.WorldActive = 1;
    m_renderer.Clear();
    Render::Terrain::RenderPvpRingFloor();
    EXPECT_TRUE(m_renderer.quads3D.empty()) << "only in world 0";
}

TEST_F(PvpRingFloorTest, ThePlateRepaintsOnlyForANewRanking)
{
    Rank("zud", 20, 10);
    Render::Terrain::RenderPvpRingFloor();
    const int painted = Render::Terrain::PvpRingPlatePaints();
    const std::size_t drawn = m_renderer.quads3D.size();
    EXPECT_GT(drawn, 52u) << "the plate's tiles follow the frame";
    Render::Terrain::RenderPvpRingFloor();
    EXPECT_EQ(Render::Terrain::PvpRingPlatePaints(), painted);
    Rank("zud", 21, 10);
    Render::Terrain::RenderPvpRingFloor();
    EXPECT_EQ(Render::Terrain::PvpRingPlatePaints(), painted + 1);
}

TEST_F(PvpRingFloorTest, RankingRows)
{
    Network::PvpRingRanking::Ranking ranking;
    ranking.count = 2;
    ranking.entries[0] = {"zud", 2, 1};
    ranking.entries[1] = {"vaz", 0, 0};
    const auto rows = GameLogic::PvpRing::RankingTable(ranking);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][4], "66%");
    EXPECT_EQ(rows[1][4], "0%");
    const auto border = Render::Terrain::PvpRingBorderPixels();
    EXPECT_EQ(border[3], 235) << "the outer edge";
    EXPECT_EQ(border[(5 * 256 + 128) * 4 + 3], 210 - 15 * 5) << "fading inward";
    EXPECT_EQ(border[(128 * 256 + 128) * 4 + 3], 0);
}

}  // namespace

namespace {

TEST_F(TerrainDrawingTest, GroundBitmapTilesStayOnTheGrid)
{
    float corners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    BackTerrainHeight[10 * 256 + 10] = 30.0f;
    RenderTerrainBitmapTile(77, 10.0f, 10.0f, 1.0f, 1, corners, false, 1.0f, 5.0f, 0xFF00FF00u);
    ASSERT_EQ(m_renderer.quads3D.size(), 1u);
    EXPECT_EQ(m_renderer.quads3D[0].texture, 77u);
    EXPECT_EQ(m_renderer.quads3D[0].vertices[0].z, 35.0f);
    EXPECT_EQ(m_renderer.quads3D[0].vertices[0].color, 0xFF00FF00u);
    for (const float at : {255.0f, -1.0f, -3.0f}) {
        RenderTerrainBitmapTile(77, at, 10.0f, 1.0f, 1, corners, false, 1.0f, 0.0f, 0u);
        RenderTerrainBitmapTile(77, 10.0f, at, 1.0f, 1, corners, true, 1.0f, 0.0f, 0u);
    }
    EXPECT_EQ(m_renderer.quads3D.size(), 1u);
    RenderTerrainBitmapTile(77, -0.5f, 10.0f, 1.0f, 1, corners, false, 1.0f, 0.0f, 0u);
    EXPECT_EQ(m_renderer.quads3D.size(), 2u) << "the integer part of -0.5 is 0";
}

TEST_F(TerrainDrawingTest, AlphaBitmapCoversItsSquare)
{
    const float light[3] = {1.0f, 0.5f, 0.0f};
    RenderTerrainAlphaBitmap(88, 5050.0f, 5050.0f, 2.0f, 2.0f, light, 30.0f, 0.5f, 1.0f);
    EXPECT_EQ(m_renderer.quads3D.size(), 7u * 7u) << "rows and columns -3 .. 3 around the centre";
    EXPECT_EQ(m_renderer.quads3D[0].vertices[0].color >> 24u, 127u);
    m_renderer.Clear();
    RenderTerrainAlphaBitmap(88, 50.0f, 50.0f, 2.0f, 2.0f, light, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(m_renderer.quads3D.size(), 4u * 4u) << "tiles left of or below the grid are dropped";
}

}  // namespace
