#include "Render/Drawing/Picking.h"

#include <gtest/gtest.h>

namespace {

const float kA[3] = {-1.0f, -1.0f, 0.0f};
const float kB[3] = {1.0f, -1.0f, 0.0f};
const float kC[3] = {0.0f, 1.0f, 0.0f};
const float kUp[3] = {0.0f, 0.0f, 1.0f};
const float kAbove[3] = {0.0f, 0.0f, 10.0f};
const float kBelow[3] = {0.0f, 0.0f, -10.0f};

class PickingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCollisionDetectLineToFace();
        CollisionPosition[0] = CollisionPosition[1] = CollisionPosition[2] = 42.0f;
    }
};

TEST_F(PickingTest, ASegmentThroughATriangleHitsAtItsMiddle)
{
    EXPECT_TRUE(CollisionDetectLineToFace(kAbove, kBelow, 3, kA, kB, kC, kC, kUp, true));
    EXPECT_FLOAT_EQ(Distance, 0.5f);
    EXPECT_FLOAT_EQ(CollisionPosition[0], 0.0f);
    EXPECT_FLOAT_EQ(CollisionPosition[2], 0.0f);
}

TEST_F(PickingTest, TheOppositeWindingIsNotHit)
{
    EXPECT_FALSE(CollisionDetectLineToFace(kAbove, kBelow, 3, kA, kC, kB, kB, kUp, true));
    EXPECT_FLOAT_EQ(Distance, 9999999.0f);
}

TEST_F(PickingTest, FacesSeenFromBehindOrEdgeOnAreNeverHit)
{
    EXPECT_FALSE(CollisionDetectLineToFace(kBelow, kAbove, 3, kA, kB, kC, kC, kUp, true));
    const float left[3] = {-5.0f, 0.0f, 0.0f};
    const float right[3] = {5.0f, 0.0f, 0.0f};
    EXPECT_FALSE(CollisionDetectLineToFace(left, right, 3, kA, kB, kC, kC, kUp, true));
}

TEST_F(PickingTest, WithoutRecordingAHitChangesNothing)
{
    EXPECT_TRUE(CollisionDetectLineToFace(kAbove, kBelow, 3, kA, kB, kC, kC, kUp, false));
    EXPECT_FLOAT_EQ(Distance, 9999999.0f);
    EXPECT_FLOAT_EQ(CollisionPosition[0], 42.0f);
}

TEST_F(PickingTest, OnlyNearerOrEqualHitsCount)
{
    ASSERT_TRUE(CollisionDetectLineToFace(kAbove, kBelow, 3, kA, kB, kC, kC, kUp, true));
    // The same face again: exactly at Distance, accepted.
    EXPECT_TRUE(CollisionDetectLineToFace(kAbove, kBelow, 3, kA, kB, kC, kC, kUp, true));
    // A face farther down the segment is not.
    const float a[3] = {-1.0f, -1.0f, -5.0f};
    const float b[3] = {1.0f, -1.0f, -5.0f};
    const float c[3] = {0.0f, 1.0f, -5.0f};
    EXPECT_FALSE(CollisionDetectLineToFace(kAbove, kBelow, 3, a, b, c, c, kUp, true));
    EXPECT_FLOAT_EQ(Distance, 0.5f);
}

TEST_F(PickingTest, ASegmentEndingShortOfTheFaceMisses)
{
    // Slanted, so that the infinite line would meet the face.
    const float start[3] = {0.0f, 0.0f, 10.0f};
    const float end[3] = {0.05f, 0.05f, 0.5f};
    EXPECT_FALSE(CollisionDetectLineToFace(start, end, 3, kA, kB, kC, kC, kUp, true));
}

TEST_F(PickingTest, QuadsUseTheirFourthVertex)
{
    const float a[3] = {-1.0f, -1.0f, 0.0f};
    const float b[3] = {1.0f, -1.0f, 0.0f};
    const float c[3] = {1.0f, 1.0f, 0.0f};
    const float d[3] = {-1.0f, 1.0f, 0.0f};
    const float start[3] = {0.9f, 0.9f, 10.0f};
    const float end[3] = {0.9f, 0.9f, -10.0f};
    EXPECT_TRUE(CollisionDetectLineToFace(start, end, 4, a, b, c, d, kUp, true));
    EXPECT_FALSE(CollisionDetectLineToFace(start, end, 3, a, b, d, d, kUp, false));
}

TEST_F(PickingTest, InsideTestWithoutVerticesIsInside)
{
    EXPECT_TRUE(InsideTest(100.0f, 100.0f, 0.0f, 0, kA, kB, kC, kC, 4, 1.0f));
    EXPECT_TRUE(InsideTest(100.0f, 100.0f, 0.0f, 3, kA, kB, kC, kC, 3, 1.0f));
    EXPECT_FALSE(InsideTest(100.0f, 100.0f, 0.0f, 3, kA, kB, kC, kC, 4, 1.0f));
}

TEST_F(PickingTest, FloatHelpers)
{
    EXPECT_EQ(absf(-2.0f), 2.0f);
    EXPECT_EQ(absf(3.0f), 3.0f);
    EXPECT_EQ(minf(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(maxf(1.0f, 2.0f), 2.0f);
}

OBB_t UnitBox()
{
    return {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
}

TEST_F(PickingTest, TouchingProjectionsOverlap)
{
    const float axis[3] = {1.0f, 0.0f, 0.0f};
    const float start[3] = {1.0f, 5.0f, 5.0f};
    const float end[3] = {2.0f, 5.0f, 5.0f};
    EXPECT_TRUE(ProjectLineBox(axis, start, end, UnitBox()));
    const float beyond[3] = {1.5f, 5.0f, 5.0f};
    EXPECT_FALSE(ProjectLineBox(axis, beyond, end, UnitBox()));
}

TEST_F(PickingTest, SegmentsThroughAndPastOrientedBoxes)
{
    const float start[3] = {0.5f, 0.5f, 5.0f};
    const float end[3] = {0.5f, 0.5f, -5.0f};
    EXPECT_TRUE(CollisionDetectLineToOBB(start, end, UnitBox()));
    const float pastStart[3] = {3.0f, 0.5f, 5.0f};
    const float pastEnd[3] = {3.0f, 0.5f, -5.0f};
    EXPECT_FALSE(CollisionDetectLineToOBB(pastStart, pastEnd, UnitBox()));
    // A diagonal that passes the box's corner: only the cross axes separate.
    const float diagonalStart[3] = {2.7f, -0.5f, 0.5f};
    const float diagonalEnd[3] = {-0.5f, 2.7f, 0.5f};
    EXPECT_FALSE(CollisionDetectLineToOBB(diagonalStart, diagonalEnd, UnitBox()));
    EXPECT_FLOAT_EQ(Distance, 9999999.0f);
}

}  // namespace
