#include "Engine/Object/Paths/PathSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "Engine/Object/WalkPath.h"

namespace {

using Engine::Object::Paths::kCellCount;
using Engine::Object::Paths::kGridSize;
using Engine::Object::Paths::PathRequest;
using Engine::Object::Paths::PathSearch;

constexpr std::uint16_t kWall = 8;

struct Grid {
    std::vector<std::uint16_t> words = std::vector<std::uint16_t>(kCellCount, 0);
    std::uint16_t& at(int x, int y) { return words[static_cast<std::size_t>(y * kGridSize + x)]; }
    void Fill(std::uint16_t word) { words.assign(words.size(), word); }
};

PathRequest Request(int sx, int sy, int tx, int ty, float distance = 0.0f, int limit = 2)
{
    PathRequest r;
    r.startX = sx;
    r.startY = sy;
    r.goalX = tx;
    r.goalY = ty;
    r.distance = distance;
    r.wallLimit = limit;
    return r;
}

// Every step of the stored path moves to one of the eight neighbours.
void ExpectConnected(const PATH_t& path)
{
    for (int i = 1; i < path.PathNum; ++i) {
        const int dx = std::abs(path.PathX[i] - path.PathX[i - 1]);
        const int dy = std::abs(path.PathY[i] - path.PathY[i - 1]);
        EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "step " << i;
    }
}

TEST(PathSearchTest, SameTileHasNoPath)
{
    Grid grid;
    PathSearch search;
    PATH_t path;
    path.PathNum = 9;
    EXPECT_FALSE(search.Find(grid.words, Request(20, 20, 20, 20), path));
    EXPECT_EQ(path.PathNum, 9);
}

TEST(PathSearchTest, LongPathIsCutToItsFirstFifteenTiles)
{
    Grid grid;
    PathSearch search;
    PATH_t path;
    path.CurrentPath = 4;
    path.CurrentPathFloat = 2;
    ASSERT_TRUE(search.Find(grid.words, Request(10, 50, 40, 50), path));
    EXPECT_EQ(search.LastPathLength(), 31);
    EXPECT_EQ(path.PathNum, 15);
    EXPECT_EQ(path.PathX[0], 10);
    EXPECT_EQ(path.PathY[0], 50);
    EXPECT_EQ(path.PathX[14], 24);
    EXPECT_EQ(path.CurrentPath, 0);
    EXPECT_EQ(path.CurrentPathFloat, 0);
    EXPECT_EQ(search.LastPathX().back(), 40);
    ExpectConnected(path);
}

struct FreeBitsCase {
    const char* name;
    std::uint16_t word;
    bool passes;
};

class PathSearchFreeBitsTest : public testing::TestWithParam<FreeBitsCase> {};

TEST_P(PathSearchFreeBitsTest, OnlyTheHighMarkerBitsLetAWallPass)
{
    const FreeBitsCase& tc = GetParam();
    Grid grid;
    for (int y = 0; y < kGridSize; ++y)
        grid.at(30, y) = kWall;
    grid.at(30, 40) = tc.word;
    PathSearch search;
    PATH_t path;
    const bool found = search.Find(grid.words, Request(25, 40, 35, 40), path);
    ASSERT_TRUE(found);  // the second pass walks toward the wall at least
    const bool reached = search.LastPathX().back() == 35 && search.LastPathY().back() == 40;
    EXPECT_EQ(reached, tc.passes) << "word 0x" << std::hex << tc.word;
}

INSTANTIATE_TEST_SUITE_P(Table, PathSearchFreeBitsTest,
                         testing::Values(FreeBitsCase{"Bit20", 0x20, true}, FreeBitsCase{"Bit40", 0x40, true},
                                         FreeBitsCase{"Bit80", 0x80, true}, FreeBitsCase{"AllThree", 0xE0, true},
                                         FreeBitsCase{"CharacterOnTile", 0x02, false},
                                         FreeBitsCase{"MarkerOverCharacter", 0x22, false}),
                         [](const testing::TestParamInfo<FreeBitsCase>& p) { return std::string(p.param.name); });

// A one-tile corridor from (10, 10) to (20, 10) with a character standing
// on (15, 10); everything else is wall.
Grid Corridor(std::uint16_t startWord)
{
    Grid grid;
    grid.Fill(kWall);
    for (int x = 10; x <= 20; ++x)
        grid.at(x, 10) = 0;
    grid.at(15, 10) = 2;
    grid.at(10, 10) = startWord;
    return grid;
}

TEST(PathSearchTest, SafeZoneSecondPassWalksThroughCharacters)
{
    Grid grid = Corridor(0x01);
    PathSearch search;
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(10, 10, 20, 10), path));
    EXPECT_EQ(search.LastPathLength(), 11);
    EXPECT_EQ(search.LastPathX().back(), 20);
}

TEST(PathSearchTest, OutsideSafeZoneCharactersBlockAndTheHeroWalksUpToThem)
{
    Grid grid = Corridor(0);
    PathSearch search;
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(10, 10, 20, 10), path));
    EXPECT_EQ(search.LastPathX().back(), 14);
    EXPECT_EQ(path.PathNum, 5);
}

TEST(PathSearchTest, BlockedGoalIsWalkedToward)
{
    Grid grid;
    grid.at(20, 10) = kWall;
    PathSearch search;
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(10, 10, 20, 10), path));
    const int endX = search.LastPathX().back();
    const int endY = search.LastPathY().back();
    EXPECT_LE(std::abs(endX - 20), 1);
    EXPECT_LE(std::abs(endY - 10), 1);
    EXPECT_FALSE(endX == 20 && endY == 10);
    ExpectConnected(path);
}

TEST(PathSearchTest, MarkerBitOnGoalMakesAWallAGoal)
{
    Grid grid;
    grid.at(20, 10) = kWall | 0x20;
    PathSearch search;
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(18, 10, 20, 10), path));
    // The goal itself is never entered (the expansion test refuses it), so
    // the first pass fails and the second ends beside it.
    EXPECT_EQ(search.LastPathX().back(), 19);
}

TEST(PathSearchTest, OpenGoalClearsTheGoalWordAndReachesIt)
{
    Grid grid;
    grid.at(20, 10) = kWall;
    PathSearch search;
    PATH_t path;
    PathRequest r = Request(17, 10, 20, 10);
    r.openGoal = true;
    ASSERT_TRUE(search.Find(grid.words, r, path));
    EXPECT_EQ(grid.at(20, 10), 0);
    EXPECT_EQ(path.PathX[path.PathNum - 1], 20);
}

TEST(PathSearchTest, DistanceEndsTheWalkInsideTheRadius)
{
    Grid grid;
    PathSearch search;
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(10, 10, 20, 10, 3.0f), path));
    const int dx = search.LastPathX().back() - 20;
    const int dy = search.LastPathY().back() - 10;
    EXPECT_LE(dx * dx + dy * dy, 9);
    EXPECT_EQ(search.LastPathLength(), 8);
}

TEST(PathSearchTest, RefusedStartsAndGoals)
{
    Grid grid;
    PathSearch search;
    PATH_t path;
    EXPECT_FALSE(search.Find(grid.words, Request(0, 10, 5, 10), path));
    EXPECT_FALSE(search.Find(grid.words, Request(10, 0, 10, 5), path));
    EXPECT_FALSE(search.Find(grid.words, Request(10, 10, 300, 10), path));
    EXPECT_FALSE(search.Find(grid.words, Request(10, 10, -1, 10), path));
    std::vector<std::uint16_t> shortMap(100, 0);
    EXPECT_FALSE(search.Find(shortMap, Request(10, 10, 12, 10), path));
    EXPECT_EQ(path.PathNum, 0);
}

TEST(PathSearchTest, EnclosedStartFindsNothing)
{
    Grid grid;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                grid.at(50 + dx, 50 + dy) = kWall;
    PathSearch search;
    PATH_t path;
    path.PathNum = 3;
    EXPECT_FALSE(search.Find(grid.words, Request(50, 50, 60, 50), path));
    EXPECT_EQ(path.PathNum, 3);
}

std::vector<int> g_reported;

TEST(PathSearchTest, GoalTilesOutsideTheGridAreReportedAndSkipped)
{
    Grid grid;
    PathSearch search;
    g_reported.clear();
    search.SetOutOfGridReport([](int cell) { g_reported.push_back(cell); });
    PATH_t path;
    ASSERT_TRUE(search.Find(grid.words, Request(3, 250, 1, 255, 1.0f), path));
    // Radius 1 around (1, 255): (1, 256) lies outside.
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0], 256 * kGridSize + 1);
}

TEST(PathSearchTest, RepeatedSearchesOnRandomWallsStayOnFreeTiles)
{
    std::mt19937 random(7);
    std::bernoulli_distribution wall(0.3);
    Grid grid;
    for (auto& w : grid.words)
        w = wall(random) ? kWall : 0;
    PathSearch search;
    std::uniform_int_distribution<int> tile(1, 255);
    int found = 0;
    for (int i = 0; i < 200; ++i) {
        const int sx = tile(random), sy = tile(random);
        grid.at(sx, sy) = 0;
        PATH_t path;
        if (!search.Find(grid.words, Request(sx, sy, sx + tile(random) % 20 - 10, sy + tile(random) % 20 - 10), path))
            continue;
        ++found;
        ExpectConnected(path);
        for (int k = 1; k < path.PathNum; ++k)
            EXPECT_LT(grid.at(path.PathX[k], path.PathY[k]), 2);
    }
    EXPECT_GT(found, 100);
}

TEST(PathSearchTest, HeuristicCountsStraightAndDiagonalParts)
{
    EXPECT_EQ(Engine::Object::Paths::PathHeuristic(0, 0), 0);
    EXPECT_EQ(Engine::Object::Paths::PathHeuristic(1, 1), 4);
    EXPECT_EQ(Engine::Object::Paths::PathHeuristic(-1, 0), 4);
    EXPECT_EQ(Engine::Object::Paths::PathHeuristic(2, 2), 11);
    EXPECT_EQ(Engine::Object::Paths::PathHeuristic(-3, 1), 13);  // 2 straight, 1 diagonal
}

}  // namespace
