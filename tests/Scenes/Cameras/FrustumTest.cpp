#include "Scenes/Cameras/Frustum.h"

#include <gtest/gtest.h>

namespace {

// Looking down +y from the origin with z up: 90 degrees tall, square.
Frustum LookingNorth(float terrainDistance = -1.0f)
{
    const float position[3] = {0.0f, 0.0f, 0.0f};
    const float forward[3] = {0.0f, 1.0f, 0.0f};
    const float up[3] = {0.0f, 0.0f, 1.0f};
    Frustum frustum;
    frustum.BuildFromCamera(position, forward, up, 90.0f, 1.0f, 10.0f, 1000.0f, terrainDistance);
    return frustum;
}

TEST(FrustumTest, AFreshFrustumAcceptsEveryTile)
{
    const Frustum frustum;
    EXPECT_EQ(frustum.hullCount, 0);
    EXPECT_TRUE(frustum.TestPoint2D(1000.0f, -1000.0f, 0.0f));
}

TEST(FrustumTest, CornersFollowTheFieldOfView)
{
    const Frustum frustum = LookingNorth();
    // Far top-left: 1000 ahead, 1000 up, 1000 to the left.
    EXPECT_NEAR(frustum.corners[4][0], -1000.0f, 0.1f);
    EXPECT_NEAR(frustum.corners[4][1], 1000.0f, 0.1f);
    EXPECT_NEAR(frustum.corners[4][2], 1000.0f, 0.1f);
    EXPECT_NEAR(frustum.boxMin[0], -1000.0f, 0.1f);
    EXPECT_NEAR(frustum.boxMax[1], 1000.0f, 0.1f);
}

struct PointCase {
    const char* name;
    float x;
    float y;
    float z;
    bool inside;
};

class FrustumPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(FrustumPointTest, TestsPointsAgainstAllSixPlanes)
{
    const PointCase& c = GetParam();
    const Frustum frustum = LookingNorth();
    const float point[3] = {c.x, c.y, c.z};
    EXPECT_EQ(frustum.TestPoint(point), c.inside) << c.x << ", " << c.y << ", " << c.z;
}

INSTANTIATE_TEST_SUITE_P(Points, FrustumPointTest,
                         ::testing::Values(PointCase{"Ahead", 0.0f, 500.0f, 0.0f, true},
                                           PointCase{"BeforeTheNearPlane", 0.0f, 5.0f, 0.0f, false},
                                           PointCase{"BeyondTheFarPlane", 0.0f, 1001.0f, 0.0f, false},
                                           PointCase{"LeftOfTheView", -600.0f, 500.0f, 0.0f, false},
                                           PointCase{"InsideTheRightEdge", 490.0f, 500.0f, 0.0f, true},
                                           PointCase{"AboveTheView", 0.0f, 500.0f, 510.0f, false},
                                           PointCase{"Behind", 0.0f, -50.0f, 0.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FrustumTest, ASphereBehindTheNearPlaneCountsWhenItReachesIn)
{
    const Frustum frustum = LookingNorth();
    const float center[3] = {0.0f, 5.0f, 0.0f};  // 5 units before the near plane
    EXPECT_TRUE(frustum.TestSphere(center, 10.0f));
    EXPECT_FALSE(frustum.TestSphere(center, 4.0f));
}

TEST(FrustumTest, BoxesAreTestedByTheirNearestCorner)
{
    const Frustum frustum = LookingNorth();
    EXPECT_TRUE(frustum.TestAABB(AABB{-50.0f, 400.0f, -50.0f, 50.0f, 500.0f, 50.0f}));
    EXPECT_TRUE(frustum.TestAABB(AABB{-700.0f, 490.0f, -10.0f, -495.0f, 510.0f, 10.0f})) << "straddles the left plane";
    EXPECT_FALSE(frustum.TestAABB(AABB{-700.0f, 490.0f, -10.0f, -600.0f, 510.0f, 10.0f}));
}

TEST(FrustumTest, TheTerrainExtensionStartsBeyondOneUnitPastTheFarPlane)
{
    EXPECT_FALSE(LookingNorth(-1.0f).hasExtension);
    EXPECT_FALSE(LookingNorth(1001.0f).hasExtension);
    const Frustum extended = LookingNorth(1002.0f);
    EXPECT_TRUE(extended.hasExtension);
    EXPECT_NEAR(extended.extensionCorners[1][1], 1002.0f, 0.1f);
}

TEST(FrustumTest, TheGroundPolygonIsTheClockwiseHullInTileUnits)
{
    const Frustum frustum = LookingNorth(3000.0f);
    // Seen from above: the eye's surroundings and the far section at 3000.
    ASSERT_EQ(frustum.hullCount, 4);
    float signedArea = 0.0f;
    for (int i = 0; i < frustum.hullCount; ++i) {
        const int next = (i + 1) % frustum.hullCount;
        signedArea += frustum.hullX[i] * frustum.hullY[next] - frustum.hullX[next] * frustum.hullY[i];
    }
    EXPECT_LT(signedArea, 0.0f) << "clockwise";
    EXPECT_TRUE(frustum.TestPoint2D(0.0f, 20.0f, 0.0f));
    EXPECT_TRUE(frustum.TestPoint2D(25.0f, 29.0f, 0.0f)) << "beyond the far plane, within the extension";
    EXPECT_FALSE(frustum.TestPoint2D(0.0f, -5.0f, 0.0f));
}

TEST(FrustumTest, ACustomHullDropsCollinearPoints)
{
    Frustum frustum;
    // A square and its edge midpoints, in no order.
    const float x[8] = {0.0f, 1.0f, 2.0f, 2.0f, 2.0f, 1.0f, 0.0f, 0.0f};
    const float y[8] = {0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 2.0f, 2.0f, 1.0f};
    frustum.SetCustom2DHull(x, y, 8);
    ASSERT_EQ(frustum.hullCount, 4);
    EXPECT_TRUE(frustum.TestPoint2D(1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(frustum.TestPoint2D(0.0f, 1.0f, 0.0f)) << "a point on an edge is outside with margin 0";
    EXPECT_TRUE(frustum.TestPoint2D(-0.1f, 1.0f, -1.0f)) << "a negative margin admits points slightly outside";
    EXPECT_FALSE(frustum.TestPoint2D(3.0f, 1.0f, 0.0f));
}

TEST(FrustumTest, ACustomHullIgnoresEmptyInput)
{
    Frustum frustum;
    const float x[3] = {0.0f, 4.0f, 0.0f};
    const float y[3] = {0.0f, 0.0f, 4.0f};
    frustum.SetCustom2DHull(x, y, 3);
    ASSERT_EQ(frustum.hullCount, 3);
    frustum.SetCustom2DHull(nullptr, y, 3);
    frustum.SetCustom2DHull(x, y, 0);
    EXPECT_EQ(frustum.hullCount, 3);
}

TEST(FrustumTest, ACustomHullTakesAtMostTwelvePoints)
{
    Frustum frustum;
    float x[20];
    float y[20];
    for (int i = 0; i < 20; ++i) {
        x[i] = static_cast<float>(i);
        y[i] = static_cast<float>(i * i % 7);
    }
    frustum.SetCustom2DHull(x, y, 20);
    EXPECT_LE(frustum.hullCount, Frustum::kMaxHullPoints);
    EXPECT_FALSE(frustum.TestPoint2D(15.0f, 3.0f, 0.0f)) << "points after the twelfth are not used";
}

}  // namespace
