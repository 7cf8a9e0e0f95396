#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TerrainFixture.h"

namespace {

using TerrainQueriesTest = vaar::test::TerrainTest;

float& H(int x, int y)
{
    return BackTerrainHeight[y * 256 + x];
}

TEST_F(TerrainQueriesTest, HeightIsZeroWithoutATerrainScene)
{
    H(0, 0) = 100.0f;
    for (const int scene : {0, 1, 3}) {
        SceneFlag = scene;
        EXPECT_EQ(RequestTerrainHeight(0.0f, 0.0f), 0.0f) << "scene " << scene;
    }
    for (const int scene : {2, 4, 5}) {
        SceneFlag = scene;
        EXPECT_EQ(RequestTerrainHeight(0.0f, 0.0f), 100.0f) << "scene " << scene;
    }
}

TEST_F(TerrainQueriesTest, HeightInterpolatesBilinearly)
{
    SceneFlag = 5;
    H(10, 10) = 0.0f;
    H(11, 10) = 100.0f;
    H(10, 11) = 200.0f;
    H(11, 11) = 300.0f;
    EXPECT_FLOAT_EQ(RequestTerrainHeight(1050.0f, 1000.0f), 50.0f);
    EXPECT_FLOAT_EQ(RequestTerrainHeight(1000.0f, 1050.0f), 100.0f);
    EXPECT_FLOAT_EQ(RequestTerrainHeight(1050.0f, 1050.0f), 150.0f);
    EXPECT_EQ(RequestTerrainHeight(-1.0f, 1050.0f), 0.0f);
    EXPECT_EQ(RequestTerrainHeight(1050.0f, -0.5f), 0.0f);
}

TEST_F(TerrainQueriesTest, LastColumnWrapsToColumnZero)
{
    SceneFlag = 5;
    H(255, 0) = 100.0f;
    H(0, 0) = 300.0f;
    EXPECT_FLOAT_EQ(RequestTerrainHeight(25550.0f, 0.0f), 200.0f);
}

TEST_F(TerrainQueriesTest, PastTheGridAnswersTheSpecialHeight)
{
    SceneFlag = 5;
    EXPECT_EQ(RequestTerrainHeight(100.0f, 25600.0f), 1200.0f);
    EXPECT_EQ(RequestTerrainHeight(1e30f, 1e30f), 1200.0f);
}

TEST_F(TerrainQueriesTest, SpecialHeightCellsAndTheirVersion)
{
    SceneFlag = 5;
    H(3, 4) = 50.0f;
    const unsigned before = TerrainHeightVersion();
    AddTerrainAttribute(3, 4, TW_HEIGHT);
    EXPECT_EQ(TerrainHeightVersion(), before + 1);
    EXPECT_EQ(RequestTerrainHeight(350.0f, 450.0f), 1200.0f);
    SubTerrainAttribute(3, 4, TW_HEIGHT);
    EXPECT_EQ(TerrainHeightVersion(), before + 2);
    EXPECT_FLOAT_EQ(RequestTerrainHeight(300.0f, 400.0f), 50.0f);
    AddTerrainAttribute(3, 4, TW_NOMOVE);
    EXPECT_EQ(TerrainHeightVersion(), before + 2) << "other bits leave the version";
}

TEST_F(TerrainQueriesTest, SubTerrainAttributeKeepsTheHighByte)
{
    TerrainWall[5] = 0x0104;
    SubTerrainAttribute(5, 0, 0x04);
    EXPECT_EQ(TerrainWall[5], 0x0100);
}

TEST_F(TerrainQueriesTest, AttributeRanges)
{
    const unsigned before = TerrainHeightVersion();
    AddTerrainAttributeRange(10, 20, 0, 5, TW_HEIGHT, true);
    EXPECT_EQ(TerrainHeightVersion(), before);
    AddTerrainAttributeRange(10, 20, 3, 2, TW_HEIGHT, true);
    EXPECT_EQ(TerrainHeightVersion(), before + 6) << "once per cell";
    EXPECT_EQ(TerrainWall[21 * 256 + 12], TW_HEIGHT);
    EXPECT_EQ(TerrainWall[22 * 256 + 12], 0);
    EXPECT_EQ(TerrainWall[21 * 256 + 13], 0);
    AddTerrainAttributeRange(10, 20, 3, 2, TW_HEIGHT, false);
    EXPECT_EQ(TerrainWall[21 * 256 + 12], 0);
}

TEST_F(TerrainQueriesTest, WaterStateDrainsAndRestores)
{
    TerrainWall[7] = TW_WATER | TW_NOMOVE;
    TerrainWall[9] = TW_WATER;
    std::vector<int> cells{123};
    SetTerrainWaterState(cells, 0);
    EXPECT_EQ(cells, (std::vector<int>{7, 9}));
    EXPECT_EQ(TerrainWall[7], 0);
    SetTerrainWaterState(cells, 1);
    EXPECT_EQ(TerrainWall[7], TW_WATER) << "the whole word becomes 16";
    SetTerrainWaterState(cells, 0);
    SetTerrainWaterState(cells, 0);
    EXPECT_TRUE(cells.empty());
}

TEST_F(TerrainQueriesTest, NormalsOfLevelGroundAndRepeatable)
{
    CreateTerrainNormal();
    EXPECT_FLOAT_EQ(TerrainNormal[1234][2], 2.0f);
    EXPECT_FLOAT_EQ(TerrainNormal[1234][0], 0.0f);
    H(20, 20) = 100.0f;
    CreateTerrainNormal();
    const float first[3] = {TerrainNormal[20 * 256 + 19][0], TerrainNormal[20 * 256 + 19][1],
                            TerrainNormal[20 * 256 + 19][2]};
    CreateTerrainNormal();
    EXPECT_FLOAT_EQ(TerrainNormal[20 * 256 + 19][0], first[0]);
    EXPECT_LT(first[0], 0.0f) << "the slope rising toward +x tilts the normal toward -x";
    float n[3];
    SceneFlag = 5;
    RequestTerrainNormal(1950.0f, 2050.0f, n);
    EXPECT_FLOAT_EQ(n[0], first[0]);
}

TEST_F(TerrainQueriesTest, PartialNormalsCoverAnEightCellWindow)
{
    CreateTerrainNormal_Part(0, 0);
    EXPECT_FLOAT_EQ(TerrainNormal[7 * 256 + 7][2], 2.0f);
    EXPECT_FLOAT_EQ(TerrainNormal[8 * 256 + 0][2], 0.0f);
    EXPECT_FLOAT_EQ(TerrainNormal[0 * 256 + 8][2], 0.0f);
}

TEST_F(TerrainQueriesTest, CraterBrushStaysInsideItsRadius)
{
    const unsigned before = TerrainHeightVersion();
    AddTerrainHeight(5050.0f, 5050.0f, -30.0f, 2, BackTerrainHeight);
    EXPECT_EQ(TerrainHeightVersion(), before + 1);
    int changed = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (H(x, y) != 0.0f) {
                ++changed;
                EXPECT_LE(std::abs(x - 50), 2);
                EXPECT_LE(std::abs(y - 50), 2);
                EXPECT_LT(std::hypot(50.5f - static_cast<float>(x), 50.5f - static_cast<float>(y)), 2.0f);
            }
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(H(50, 50), 0.0f);
}

TEST_F(TerrainQueriesTest, MappingLayerReset)
{
    TerrainMappingLayer1[3] = 9;
    TerrainMappingLayer2[3] = 9;
    TerrainMappingAlpha[3] = 0.7f;
    InitTerrainMappingLayer();
    EXPECT_EQ(TerrainMappingLayer1[3], 0);
    EXPECT_EQ(TerrainMappingLayer2[3], 255);
    EXPECT_EQ(TerrainMappingAlpha[3], 0.0f);
    for (int i = 0; i < 100; ++i) {
        const float g = TerrainGrassTexture[i] * 4.0f;
        EXPECT_EQ(g, std::floor(g));
        EXPECT_LE(g, 3.0f);
    }
}

TEST_F(TerrainQueriesTest, InterpolationCrossAverages)
{
    H(10, 9) = 4.0f;
    H(10, 11) = 8.0f;
    H(9, 10) = 0.0f;
    H(11, 10) = 0.0f;
    InterpolationCross(1, 10, 10, BackTerrainHeight);
    EXPECT_FLOAT_EQ(H(10, 10), 3.0f);
}

}  // namespace
