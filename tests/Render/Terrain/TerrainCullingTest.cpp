#include <gtest/gtest.h>

#include "Render/Terrain/TerrainCulling.h"
#include "TerrainFixture.h"

namespace {

class TerrainCullingTest : public vaar::test::TerrainTest {
protected:
    // Straight down from 1000 units above the middle of the map: camera -z
    // is world -z and camera x, y are world x, y.
    static TerrainCullCamera TopDown()
    {
        TerrainCullCamera camera;
        camera.position[0] = 12800.0f;
        camera.position[1] = 12800.0f;
        camera.position[2] = 1000.0f;
        camera.viewDistance = 2000.0f;
        camera.fieldOfView = 55.0f;
        camera.aspect = 4.0f / 3.0f;
        return camera;
    }
};

TEST_F(TerrainCullingTest, FrustumBoundsFromTheFarCorners)
{
    SceneFlag = 5;
    CreateFrustrum(TopDown(), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(FrustrumVertex[0][0], 12800.0f);
    EXPECT_FLOAT_EQ(FrustrumVertex[0][2], 1000.0f);
    EXPECT_FLOAT_EQ(FrustrumVertex[1][2], -1000.0f);
    // The hull (far rectangle 128 +- 19.4 by 128 +- 14.6 cells, each corner
    // moved out by one cell along x and y) sets the bounds last: x 107.6 ..
    // 148.4, y 112.4 .. 143.6.
    EXPECT_EQ(FrustrumCount, 4);
    EXPECT_FLOAT_EQ(FrustrumX[0] + FrustrumX[2], 256.0f);
    EXPECT_EQ(FrustrumBoundMinX, 100);
    EXPECT_EQ(FrustrumBoundMaxX, 152);
    EXPECT_EQ(FrustrumBoundMinY, 108);
    EXPECT_EQ(FrustrumBoundMaxY, 144);
}

TEST_F(TerrainCullingTest, SpheresAgainstTheFrustum)
{
    SceneFlag = 5;
    CreateFrustrum(TopDown(), 1.0f, 1.0f);
    const float ground[3] = {12800.0f, 12800.0f, 0.0f};
    const float beyondFar[3] = {12800.0f, 12800.0f, -1200.0f};
    const float aside[3] = {20000.0f, 12800.0f, 0.0f};
    EXPECT_TRUE(TestFrustrum(ground, 0.0f));
    EXPECT_FALSE(TestFrustrum(beyondFar, 100.0f));
    EXPECT_TRUE(TestFrustrum(beyondFar, 300.0f)) << "a big enough sphere reaches back in";
    EXPECT_FALSE(TestFrustrum(aside, 10.0f));
    SceneFlag = 2;
    EXPECT_TRUE(TestFrustrum(aside, 10.0f)) << "the login scene draws everything";
}

TEST_F(TerrainCullingTest, GroundHullHoldsTheBlocksInView)
{
    SceneFlag = 5;
    CreateFrustrum(TopDown(), 1.0f, 1.0f);
    EXPECT_TRUE(TestFrustrum2D(128.0f, 128.0f, 0.0f));
    EXPECT_TRUE(TestFrustrum2D(147.5f, 128.0f, 0.0f));
    EXPECT_FALSE(TestFrustrum2D(149.0f, 128.0f, 0.0f));
    EXPECT_FALSE(TestFrustrum2D(128.0f, 100.0f, 0.0f));
    int blocks = 0;
    bool centre = false;
    for (int y = FrustrumBoundMinY; y <= FrustrumBoundMaxY; y += 4) {
        for (int x = FrustrumBoundMinX; x <= FrustrumBoundMaxX; x += 4) {
            if (TestFrustrum2D(static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f, -40.0f)) {
                ++blocks;
                centre = centre || (x == 128 && y == 128);
            }
        }
    }
    EXPECT_TRUE(centre);
    // Block centres 110 .. 146 across and 114 .. 142 down lie within the
    // hull and its margin of about a cell: 10 by 8 blocks.
    EXPECT_EQ(blocks, 80);
}

TEST_F(TerrainCullingTest, TurnedCameraTurnsTheHull)
{
    SceneFlag = 5;
    TerrainCullCamera camera = TopDown();
    // A quarter turn about z: camera x runs along world y.
    camera.matrix[0][0] = 0.0f;
    camera.matrix[0][1] = 1.0f;
    camera.matrix[1][0] = -1.0f;
    camera.matrix[1][1] = 0.0f;
    CreateFrustrum(camera, 1.0f, 1.0f);
    EXPECT_EQ(FrustrumBoundMinX, 108);
    EXPECT_EQ(FrustrumBoundMaxX, 144);
    EXPECT_EQ(FrustrumBoundMinY, 100);
    EXPECT_EQ(FrustrumBoundMaxY, 152);
    EXPECT_TRUE(TestFrustrum2D(128.0f, 147.5f, 0.0f));
    EXPECT_FALSE(TestFrustrum2D(147.5f, 128.0f, 0.0f));
}

TEST_F(TerrainCullingTest, PointOnAnEdgeFailsWithRangeZero)
{
    SceneFlag = 5;
    FrustrumCount = 4;
    // Clockwise with x right and y up, as the hull is stored.
    const float xs[4] = {0.0f, 0.0f, 10.0f, 10.0f};
    const float ys[4] = {0.0f, 10.0f, 10.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        FrustrumX[i] = xs[i];
        FrustrumY[i] = ys[i];
    }
    EXPECT_TRUE(TestFrustrum2D(5.0f, 5.0f, 0.0f));
    EXPECT_FALSE(TestFrustrum2D(5.0f, 0.0f, 0.0f));
    EXPECT_FALSE(TestFrustrum2D(5.0f, -0.5f, 0.0f));
    EXPECT_TRUE(TestFrustrum2D(5.0f, -0.5f, -40.0f)) << "a negative range admits points just outside";
}

TEST_F(TerrainCullingTest, EarlyScenesAndNoHullAcceptEverything)
{
    FrustrumCount = 0;
    SceneFlag = 5;
    EXPECT_TRUE(TestFrustrum2D(1000.0f, 1000.0f, 0.0f));
    FrustrumCount = 4;
    SceneFlag = 3;
    EXPECT_TRUE(TestFrustrum2D(1000.0f, 1000.0f, 0.0f));
}

TEST_F(TerrainCullingTest, CornerOfTheMapClampsTheBounds)
{
    SceneFlag = 5;
    TerrainCullCamera camera = TopDown();
    camera.position[0] = 0.0f;
    camera.position[1] = 0.0f;
    CreateFrustrum(camera, 1.0f, 1.0f);
    EXPECT_EQ(FrustrumBoundMinX, 0);
    EXPECT_EQ(FrustrumBoundMinY, 0);
    camera.position[0] = 25500.0f;
    camera.position[1] = 25500.0f;
    CreateFrustrum(camera, 1.0f, 1.0f);
    EXPECT_LE(FrustrumBoundMaxX, 252);
    EXPECT_LE(FrustrumBoundMaxY, 252);
    ResetFrustrumBoundsFullTerrain();
    EXPECT_EQ(FrustrumBoundMaxX, 251);
}

}  // namespace
