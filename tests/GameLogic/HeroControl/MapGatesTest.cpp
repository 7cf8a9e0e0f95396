#include "GameLogic/HeroControl/MapGates.h"

#include <array>

#include "HeroControlFixture.h"
#include "Network/World/Movement.h"

namespace {

using namespace GameLogic::HeroControl;

class MapGatesTest : public HeroControlFixture {
protected:
    void SetUp() override
    {
        HeroControlFixture::SetUp();
        g_bWhileMovingZone = false;
        g_dwLatestZoneMoving = 0;
        // Gate 1 on map 0 leads to gate 2 on map 30; gate 3 on map 0 leads to
        // gate 4 on map 2.
        table[1] = GateRecord{1, 0, 10, 10, 12, 12, 2, 0, 0, 0};
        table[2] = GateRecord{0, 30, 0, 0, 0, 0, 0, 0, 0, 0};
        table[3] = GateRecord{1, 0, 20, 20, 20, 20, 4, 0, 0, 0};
        table[4] = GateRecord{0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        context.world = 0;
        context.level = 10;
        context.now = 100'000;
    }

    int Enter(int x, int y, std::uint32_t now)
    {
        LoadingWorld = 0;
        context.tileX = x;
        context.tileY = y;
        context.now = now;
        return TestGates(table, context);
    }

    std::array<GateRecord, 80> table{};
    GateContext context;
};

TEST_F(MapGatesTest, MoveBetweenMapsZeroAndThirtyBlocksThreeSeconds)
{
    EXPECT_EQ(Enter(11, 11, 100'000), 1);
    EXPECT_EQ(gates, std::vector<std::uint16_t>{1});
    EXPECT_EQ(LoadingWorld, 9'999'999);
    EXPECT_EQ(Enter(11, 11, 102'999), -1);
    EXPECT_EQ(Enter(11, 11, 103'000), 1);
}

TEST_F(MapGatesTest, OtherMovesSkipExactlyTheNextAttempt)
{
    EXPECT_EQ(Enter(20, 20, 100'000), 3);
    EXPECT_TRUE(g_bWhileMovingZone);
    EXPECT_EQ(Enter(20, 20, 100'001), -1);
    EXPECT_EQ(Enter(20, 20, 100'002), 3);
}

TEST_F(MapGatesTest, EntryClearsSelectionsAndNoGateAppliesWhileHeld)
{
    SelectedCharacter = 4;
    Attacking = 1;
    ASSERT_EQ(Enter(11, 11, 100'000), 1);
    EXPECT_EQ(SelectedCharacter, -1);
    EXPECT_EQ(Attacking, -1);
    context.now = 200'000;
    EXPECT_EQ(TestGates(table, context), -1);  // LoadingWorld still holds
}

TEST_F(MapGatesTest, LevelRulesAndResets)
{
    table[1].level = 50;
    EXPECT_EQ(Enter(11, 11, 100'000), -1);
    EXPECT_EQ(LoadingWorld, 50);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, L"Only characters over level 50 can enter.");
    EXPECT_EQ(logs[0].second, 4);
    context.resets = 1;
    EXPECT_EQ(Enter(11, 11, 100'000), 1);
}

TEST_F(MapGatesTest, WarriorClassesNeedTwoThirdsOfTheLevel)
{
    table[1].level = 15;
    context.baseClass = 3;
    EXPECT_EQ(Enter(11, 11, 100'000), 1);
}

TEST_F(MapGatesTest, GateTwentyEightRefusesSilently)
{
    table[28] = GateRecord{1, 0, 30, 30, 30, 30, 2, 0, 400, 0};
    EXPECT_EQ(Enter(30, 30, 100'000), -1);
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(LoadingWorld, 0);
}

TEST_F(MapGatesTest, GateStopperItemStopsEveryTest)
{
    context.holdsGateStopper = true;
    EXPECT_EQ(Enter(11, 11, 100'000), -1);
    EXPECT_TRUE(gates.empty());
}

TEST_F(MapGatesTest, UnicornCannotGoToViriva)
{
    table[45] = GateRecord{1, 0, 40, 40, 40, 40, 2, 0, 0, 0};
    context.mountItem = 6659;
    EXPECT_EQ(Enter(40, 40, 100'000), -1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, L"You cannot go to Viriva while riding a Unicorn");
}

TEST_F(MapGatesTest, CheckGateWithoutATableDoesNothing)
{
    SetGateTable({});
    CheckGate();
    EXPECT_TRUE(gates.empty());
}

}  // namespace

namespace {

using namespace GameLogic::HeroControl;

TEST(MapGateTargetTest, TargetOutsideTheTableCountsAsNoMap)
{
    std::array<GateRecord, 4> table{};
    table[1] = GateRecord{1, 0, 10, 10, 10, 10, 9999, 0, 0, 0};
    bool saved = false;
    GetHeroControlServices().saveBeforeSiegeMap = [&] { saved = true; };
    g_bWhileMovingZone = false;
    g_dwLatestZoneMoving = 0;
    LoadingWorld = 0;
    GateContext context;
    context.tileX = context.tileY = 10;
    context.now = 50'000;
    EXPECT_EQ(TestGates(table, context), 1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(g_bWhileMovingZone);  // an ordinary move
    ResetHeroControlServices();
    LoadingWorld = 0;
    g_bWhileMovingZone = false;
}

}  // namespace
