#include "GameLogic/HeroControl/WalkRequests.h"

#include "HeroControlFixture.h"

namespace {

using namespace GameLogic::HeroControl;

TEST(WalkRequestsTest, FifteenPointPathSendsFourteenPoints)
{
    std::uint8_t xs[15];
    std::uint8_t ys[15];
    for (int i = 0; i < 15; ++i) {
        xs[i] = static_cast<std::uint8_t>(10 + i);  // east: code 3
        ys[i] = 20;
    }
    const auto r = BuildWalkRequest(0.0f, 15, xs, ys);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->x, 10);
    EXPECT_EQ(r->y, 20);
    EXPECT_EQ(r->stepCount, 13);
    EXPECT_EQ(r->stepBytes, 7u);
    for (std::size_t b = 0; b < 6; ++b)
        EXPECT_EQ(r->steps[b], 0x33) << "byte " << b;
    EXPECT_EQ(r->steps[6], 0x30);  // the 13th step alone, in the high nibble
    EXPECT_EQ(r->direction, 3);
}

TEST(WalkRequestsTest, OnePointWalkSendsTheHeadingOctant)
{
    const std::uint8_t x = 5, y = 6;
    const auto r = BuildWalkRequest(90.0f, 1, &x, &y);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->stepCount, 0);
    EXPECT_EQ(r->stepBytes, 0u);
    EXPECT_EQ(r->direction, HeadingOctant(90.0f));
    EXPECT_FALSE(BuildWalkRequest(0.0f, 0, &x, &y).has_value());
}

TEST(WalkRequestsTest, StepThatIsNoNeighbourGoesAsDirectionZero)
{
    const std::uint8_t xs[] = {10, 12, 13};
    const std::uint8_t ys[] = {10, 10, 11};
    const auto r = BuildWalkRequest(0.0f, 3, xs, ys);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->steps[0], 0x04);  // step 1: (2, 0) -> 0; step 2: (1, 1) -> 4
    EXPECT_EQ(r->direction, 4);
}

TEST(WalkRequestsTest, HeadingOctants)
{
    EXPECT_EQ(HeadingOctant(0.0f), 1);
    EXPECT_EQ(HeadingOctant(45.0f), 2);
    EXPECT_EQ(HeadingOctant(315.0f), 0);
    EXPECT_EQ(HeadingOctant(340.0f), 1);
}

struct WaitCase {
    const char* name;
    int points;
    int frames;
};

class ClickWaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(ClickWaitTest, FramesAClickWaitsAfterAWalk)
{
    EXPECT_EQ(ClickWaitAfterWalk(GetParam().points), GetParam().frames) << GetParam().points << " points";
}

INSTANTIATE_TEST_SUITE_P(Table, ClickWaitTest,
                         testing::Values(WaitCase{"Two", 2, 0}, WaitCase{"Three", 3, 5}, WaitCase{"Four", 4, 16},
                                         WaitCase{"Six", 6, 22}, WaitCase{"Fifteen", 15, 49}),
                         [](const testing::TestParamInfo<WaitCase>& p) { return std::string(p.param.name); });

class WalkSendTest : public HeroControlFixture {};

TEST_F(WalkSendTest, WalkRequestsAreSpacedBy300Milliseconds)
{
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(WalkRequestTooRecent(t0));
    g_walkSendPacing = {1, t0};
    EXPECT_TRUE(WalkRequestTooRecent(t0 + std::chrono::milliseconds(299)));
    EXPECT_TRUE(WalkRequestTooRecent(t0 + std::chrono::nanoseconds(299'999'999)));
    EXPECT_FALSE(WalkRequestTooRecent(t0 + std::chrono::milliseconds(300)));
}

TEST_F(WalkSendTest, SendMoveSetsTheClickWaitAndArmsTheWatch)
{
    Hero->Path.PathNum = 6;
    for (int i = 0; i < 6; ++i) {
        Hero->Path.PathX[i] = static_cast<std::uint8_t>(50 + i);
        Hero->Path.PathY[i] = 50;
    }
    SendMove(Hero, &Hero->Object);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(MouseUpdateTimeMax, 22);
    EXPECT_EQ(Hero->Walking, 1);
    EXPECT_EQ(g_serverWalkWatch.active, 1);
    EXPECT_EQ(g_serverWalkWatch.X, 55);
    LetHeroStop(nullptr, 0);
    EXPECT_EQ(g_serverWalkWatch.active, 0);
}

TEST_F(WalkSendTest, SendMoveRefusedWhileForbiddenOrHeld)
{
    Hero->Path.PathNum = 3;
    GameLogic::HeroControl::GetHeroControlServices().walkForbidden = [] { return true; };
    SendMove(Hero, &Hero->Object);
    GameLogic::HeroControl::GetHeroControlServices().walkForbidden = nullptr;
    Hero->Object.Buff.RegisterBuff(eBuffState{57});
    SendMove(Hero, &Hero->Object);
    EXPECT_TRUE(walks.empty());
    EXPECT_EQ(Hero->Walking, 0);
}

}  // namespace
