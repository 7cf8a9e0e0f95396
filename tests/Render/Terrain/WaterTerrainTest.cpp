#include "Render/Terrain/WaterTerrain.h"

#include <gtest/gtest.h>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Renderer/RendererAccess.h"
#include "Support/RecordingRenderer.h"
#include "TerrainFixture.h"

namespace {

class WaterTerrainTest : public vaar::test::TerrainTest {
protected:
    void SetUp() override
    {
        TerrainTest::SetUp();
        FPS_ANIMATION_FACTOR = 1.0f;
        gMapManager.WorldActive = 24;  // a Vodaro world
    }
    void TearDown() override
    {
        DeleteWaterTerrain();
        TerrainTest::TearDown();
    }
};

TEST_F(WaterTerrainTest, AtRestTheSeaIsFlat)
{
    EXPECT_EQ(GetWaterTerrain(100.0f, 100.0f), 0.0f) << "no sea, no height";
    CreateWaterTerrain(24);
    EXPECT_EQ(GetWaterTerrain(100.0f, 100.0f), 175.0f);
    EXPECT_EQ(GetWaterTerrain(-10.0f, 30000.0f), 175.0f);
    EXPECT_EQ(ActiveWaterTerrain()->SurfaceHeight(1234), 350.0f);
}

TEST_F(WaterTerrainTest, RipplesOfNoHeightOrRadiusChangeNothing)
{
    CSWaterTerrain water(24);
    water.addSineWave(100, 100, 0, 2, 2000);
    water.addSineWave(100, 100, 20, 2, 0);
    water.addSineWave(100, 100, 20, 0, 2000);
    for (const std::int32_t v : water.Ripples()) {
        ASSERT_EQ(v, 0);
    }
}

TEST_F(WaterTerrainTest, RipplesStayInsideTheBorder)
{
    CSWaterTerrain water(24);
    water.addSineWave(0, 0, 20, 20, 2000);
    water.addSineWave(255, 255, 20, 20, 2000);
    const auto& field = water.Ripples();
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(field[static_cast<std::size_t>(i)], 0) << "row 0";
        EXPECT_EQ(field[static_cast<std::size_t>(255 * 256 + i)], 0) << "row 255";
        EXPECT_EQ(field[static_cast<std::size_t>(i * 256)], 0) << "column 0";
        EXPECT_EQ(field[static_cast<std::size_t>(i * 256 + 255)], 0) << "column 255";
    }
    EXPECT_EQ(field[1 * 256 + 1], (65535 * 2000) >> 19) << "about 65,535 x h / 2^19 inside the ellipse";
}

TEST_F(WaterTerrainTest, AmbientWavesWaitAtLeast1600Milliseconds)
{
    CSWaterTerrain water(24);
    water.SpawnAmbientWave(2000.0);
    long long first = 0;
    for (const std::int32_t v : water.Ripples()) {
        first += v;
    }
    EXPECT_GT(first, 0);
    water.SpawnAmbientWave(3599.0);
    long long second = 0;
    for (const std::int32_t v : water.Ripples()) {
        second += v;
    }
    EXPECT_EQ(second, first);
    water.SpawnAmbientWave(3600.0);
    long long third = 0;
    for (const std::int32_t v : water.Ripples()) {
        third += v;
    }
    EXPECT_GT(third, second);
}

TEST_F(WaterTerrainTest, TheSurfaceRipplesFrameByFrame)
{
    CreateWaterTerrain(24);
    CSWaterTerrain& water = *ActiveWaterTerrain();
    water.addSineWave(60, 60, 6, 6, 4000);
    WorldTime = 1000.0;
    std::vector<float> heights;
    for (int frame = 0; frame < 4; ++frame) {
        MoveWaterTerrain();
        WorldTime += 40.0;
        heights.push_back(water.SurfaceHeight(60 * 256 + 66));
    }
    EXPECT_NE(heights[0], heights[1]);
    EXPECT_NE(heights[1], heights[2]);
    EXPECT_NE(GetWaterTerrain(3000.0f, 3000.0f), 175.0f);

    gMapManager.WorldActive = 0;
    const int buffer = water.CurrentBuffer();
    MoveWaterTerrain();
    EXPECT_EQ(water.CurrentBuffer(), buffer) << "outside its world the sea stands still";
}

TEST_F(WaterTerrainTest, ThePatchIsDrawnInTwoPasses)
{
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    CreateWaterTerrain(24);
    RenderWaterTerrain();
    vaar::SetRendererOverride(nullptr);
    ASSERT_EQ(renderer.triangles.size(), 2u);
    EXPECT_EQ(renderer.triangles[0].vertices.size(), 10086u);
    EXPECT_EQ(renderer.triangles[0].vertices[0].color, 0xFFA57F33u);
    const float* outside = ActiveWaterTerrain()->PatchVertex(0);
    EXPECT_EQ(outside[0], -1250.0f) << "the hero stands at cell 0: the patch reaches past the field";
    EXPECT_EQ(outside[2], 350.0f);
    const auto binds = renderer.CallsStartingWith("BindTexture");
    ASSERT_GE(binds.size(), 2u);
    EXPECT_EQ(binds[binds.size() - 2], "BindTexture 30256");
    EXPECT_EQ(binds.back(), "BindTexture 30257");
}

// Keeps the legacy calls handed to it while it is the active recorder.
class WaterCallList final : public Render::Drawing::LegacyCallRecorder {
public:
    WaterCallList() { Render::Drawing::SetLegacyCallRecorder(this); }
    ~WaterCallList() override { Render::Drawing::SetLegacyCallRecorder(nullptr); }
    WaterCallList(const WaterCallList&) = delete;
    WaterCallList& operator=(const WaterCallList&) = delete;
    void RecordLegacyCall(Render::Drawing::LegacyCall call, std::int32_t argument) override
    {
        calls.emplace_back(call, argument);
    }
    std::vector<std::pair<Render::Drawing::LegacyCall, std::int32_t>> calls;
};

TEST_F(WaterTerrainTest, OnlyVodaroWorldsGetASea)
{
    EXPECT_TRUE(CreateWaterTerrain(36));
    EXPECT_TRUE(IsWaterTerrain());
    EXPECT_FALSE(CreateWaterTerrain(40)) << "a non-Vodaro world after a Vodaro world";
    EXPECT_FALSE(IsWaterTerrain());
    EXPECT_EQ(GetWaterTerrain(100.0f, 100.0f), 0.0f);
    EXPECT_FALSE(RenderWaterTerrain());
    AddWaterWave(10, 10, 2, -1500);
    MoveWaterTerrain();
}

TEST_F(WaterTerrainTest, ASecondVodaroLoadStartsFlatAgain)
{
    ASSERT_TRUE(CreateWaterTerrain(24));
    const CSWaterTerrain* first = ActiveWaterTerrain();
    AddWaterWave(20, 20, 2, -1500);
    EXPECT_NE(GetWaterTerrain(2000.0f, 2000.0f), 175.0f);
    ASSERT_TRUE(CreateWaterTerrain(24));
    EXPECT_EQ(GetWaterTerrain(2000.0f, 2000.0f), 175.0f);
    EXPECT_EQ(ActiveWaterTerrain()->World(), 24);
    (void)first;
}

TEST_F(WaterTerrainTest, NegativePositionsAnswerForCellZero)
{
    ASSERT_TRUE(CreateWaterTerrain(24));
    ActiveWaterTerrain()->addSineWave(1, 1, 3, 3, 2000);
    EXPECT_EQ(GetWaterTerrain(-50.0f, -50.0f), GetWaterTerrain(0.0f, 0.0f));
}

TEST_F(WaterTerrainTest, WavesOfNoAmplitudeOrRadiusChangeNothing)
{
    ASSERT_TRUE(CreateWaterTerrain(24));
    AddWaterWave(20, 20, 2, 0);
    AddWaterWave(20, 20, 0, -1500);
    for (const std::int32_t v : ActiveWaterTerrain()->Ripples())
        ASSERT_EQ(v, 0);
}

TEST_F(WaterTerrainTest, TheRecorderTakesTheDrawAndReplaysIt)
{
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    ASSERT_TRUE(CreateWaterTerrain(24));
    {
        WaterCallList list;
        EXPECT_TRUE(RenderWaterTerrain()) << "recorded: answers whether a sea exists";
        ASSERT_EQ(list.calls.size(), 1u);
        EXPECT_EQ(list.calls[0].first, Render::Drawing::LegacyCall::RenderWaterTerrain);
        EXPECT_EQ(static_cast<int>(list.calls[0].first), 26);
        EXPECT_EQ(list.calls[0].second, 0);
        EXPECT_TRUE(renderer.triangles.empty()) << "nothing is drawn while recording";
    }
    EXPECT_TRUE(RenderWaterTerrain());
    vaar::SetRendererOverride(nullptr);
    EXPECT_EQ(renderer.triangles.size(), 2u);
}

}  // namespace

namespace {

TEST_F(WaterTerrainTest, DecalTilesStayOnTheField)
{
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    CSWaterTerrain water(24);
    float corners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    water.RenderWaterBitmapTile(10.0f, 10.0f, 0.0f, 1, corners, false, 1.0f, 5.0f, 0xFFFFFFFFu);
    water.RenderWaterBitmapTile(255.0f, 10.0f, 0.0f, 1, corners, false, 1.0f, 5.0f, 0xFFFFFFFFu);
    water.RenderWaterBitmapTile(10.0f, -1.0f, 0.0f, 1, corners, false, 1.0f, 5.0f, 0xFFFFFFFFu);
    ASSERT_EQ(renderer.quads3D.size(), 1u);
    EXPECT_EQ(renderer.quads3D[0].vertices[0].x, 500.0f);
    EXPECT_EQ(renderer.quads3D[0].vertices[0].z, 405.0f);
    const float light[3] = {1.0f, 1.0f, 1.0f};
    renderer.Clear();
    water.RenderWaterAlphaBitmap(5, 1000.0f, 1000.0f, 1.0f, 1.0f, light, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(renderer.quads3D.size(), 5u * 5u);
    vaar::SetRendererOverride(nullptr);
}

}  // namespace
