#include "Engine/Object/Paths/PathWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Paths/LegacyPaths.h"

namespace {

using Engine::Object::Paths::WalkPathStep;

float Centre(int tile)
{
    return (static_cast<float>(tile) + 0.5f) * 100.0f;
}

class PathWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        FPS_ANIMATION_FACTOR = 1.0f;
        Engine::Characters::Detail::s_enhancedMovement = true;
    }
    void TearDown() override { Engine::Characters::Detail::s_enhancedMovement = false; }

    void SetPath(std::initializer_list<std::pair<int, int>> tiles)
    {
        int i = 0;
        for (auto [x, y] : tiles) {
            c.Path.PathX[i] = static_cast<std::uint8_t>(x);
            c.Path.PathY[i] = static_cast<std::uint8_t>(y);
            ++i;
        }
        c.Path.PathNum = static_cast<std::uint8_t>(i);
        c.Object.Position[0] = Centre(c.Path.PathX[0]);
        c.Object.Position[1] = Centre(c.Path.PathY[0]);
    }

    // Moves the character `step` units along the heading the walk asks for.
    void StepForward(float step)
    {
        const float a = c.TurnTargetAngle * std::numbers::pi_v<float> / 180.0f;
        c.Object.Position[0] += std::sin(a) * step;
        c.Object.Position[1] -= std::cos(a) * step;
    }

    CHARACTER c;
};

TEST_F(PathWalkTest, ThreeTilePathTakesEightWaypointsAndArrivesWithinReach)
{
    SetPath({{10, 10}, {11, 10}, {12, 11}});
    int waypoints = 0;
    int frames = 0;
    bool arrived = false;
    while (!arrived && frames < 1000) {
        const auto before = std::pair(c.Path.CurrentPath, c.Path.CurrentPathFloat);
        arrived = WalkPathStep(c, false);
        ++frames;
        if (arrived || before != std::pair(c.Path.CurrentPath, c.Path.CurrentPathFloat))
            ++waypoints;
        if (!arrived)
            StepForward(7.0f);
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(waypoints, 8);
    EXPECT_EQ(c.Path.CurrentPath, 2);
    EXPECT_EQ(c.PositionX, 12);
    EXPECT_EQ(c.PositionY, 11);
    EXPECT_FLOAT_EQ(c.Object.Position[0], Centre(12));
    EXPECT_FLOAT_EQ(c.Object.Position[1], Centre(11));
}

TEST_F(PathWalkTest, FirstSubStepMovesTheLogicalTileOn)
{
    SetPath({{10, 10}, {11, 10}, {12, 10}});
    c.Object.Position[0] -= 500.0f;  // far from every waypoint
    EXPECT_FALSE(WalkPathStep(c, false));
    EXPECT_EQ(c.PositionX, 11);
    EXPECT_EQ(c.Path.CurrentPathFloat, 0);
    // The heading points at the first curve point, to the east.
    EXPECT_NEAR(c.TurnTargetAngle, 90.0f, 1.0f);
}

TEST_F(PathWalkTest, FinishedPathOnlyCopiesTheHeading)
{
    SetPath({{10, 10}, {11, 10}});
    c.Path.CurrentPath = 2;
    c.Object.Angle[2] = 123.0f;
    c.TurnTargetAngle = 0.0f;
    EXPECT_FALSE(WalkPathStep(c, true));
    EXPECT_FLOAT_EQ(c.TurnTargetAngle, 123.0f);
    EXPECT_EQ(c.Path.Lock, 0);
}

TEST_F(PathWalkTest, BodyShiftIsTakenOutOfThePosition)
{
    SetPath({{10, 10}, {11, 10}});
    c.Object.Position[0] += 3.0f;
    c.FlightPivotShift[0] = 3.0f;
    c.Path.CurrentPath = 5;
    static_cast<void>(WalkPathStep(c, false));
    EXPECT_FLOAT_EQ(c.Object.Position[0], Centre(10));
    EXPECT_FLOAT_EQ(c.FlightPivotShift[0], 0.0f);
}

TEST_F(PathWalkTest, PlainMovementWithSmoothTurnHalvesSmallTurns)
{
    Engine::Characters::Detail::s_enhancedMovement = false;
    SetPath({{10, 10}, {11, 10}, {12, 10}});
    c.Object.Position[0] -= 300.0f;
    c.Object.Angle[2] = 70.0f;  // 20 degrees off the east-pointing waypoint
    EXPECT_FALSE(WalkPathStep(c, true));
    EXPECT_NEAR(c.Object.Angle[2], 80.0f, 0.5f);
    EXPECT_FLOAT_EQ(c.TurnTargetAngle, c.Object.Angle[2]);
    c.Object.Angle[2] = 180.0f;  // far off: jumps
    EXPECT_FALSE(WalkPathStep(c, true));
    EXPECT_NEAR(c.Object.Angle[2], 90.0f, 0.5f);
}

TEST_F(PathWalkTest, LegacyMovePathIgnoresNull)
{
    EXPECT_FALSE(MovePath(nullptr, true));
}

}  // namespace
