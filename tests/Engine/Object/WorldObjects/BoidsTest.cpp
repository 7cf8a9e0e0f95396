#include "Engine/Object/WorldObjects/Boids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

class BoidsTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        DeleteBoids();
        WO::ResetBoidServices();
        Random::SetSeed(11);
        FPS_ANIMATION_FACTOR = 1.0f;
        WorldTime = 4096.0;  // outside the birds' landing window
        Hero->Object.CurrentAction = 5;  // walking
    }
    void TearDown() override
    {
        DeleteBoids();
        for (OBJECT& f : WO::FishPlaces())
            f.Live = false;
        std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{0});
        WO::ResetBoidServices();
        std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 0.0f);
        WorldTime = 0.0;
        WorldObjectsTest::TearDown();
    }

    static int LiveBoids()
    {
        int live = 0;
        for (const OBJECT& o : WO::BoidPlaces())
            live += o.Live ? 1 : 0;
        return live;
    }
};

TEST_F(BoidsTest, WorldZeroKeepsAtMostFiveBirdsNearTheHero)
{
    for (int frame = 0; frame < 50; ++frame)
        MoveBoids();
    EXPECT_LE(LiveBoids(), 5);
    EXPECT_GE(LiveBoids(), 1);
    for (const OBJECT& o : WO::BoidPlaces()) {
        if (!o.Live)
            continue;
        EXPECT_EQ(o.Type, 176);
        EXPECT_LT(std::hypot(o.Position[0] - 12800.0f, o.Position[1] - 12800.0f), 1500.0f);
    }
}

TEST_F(BoidsTest, BirdsLeftBehindAreFreedAndNewOnesSpawnByTheHero)
{
    MoveBoids();
    ASSERT_EQ(LiveBoids(), 5);
    Hero->Object.Position[0] += 3000.0f;
    MoveBoids();  // every bird is now 1500 or more away: freed
    for (const OBJECT& o : WO::BoidPlaces())
        if (o.Live) {
            EXPECT_LT(std::hypot(o.Position[0] - Hero->Object.Position[0], o.Position[1] - 12800.0f), 1500.0f);
        }
    MoveBoids();
    EXPECT_EQ(LiveBoids(), 5) << "the freed places spawn near the new position";
    for (const OBJECT& o : WO::BoidPlaces())
        if (o.Live) {
            EXPECT_LT(std::fabs(o.Position[0] - Hero->Object.Position[0]), 1500.0f);
        }
}

TEST_F(BoidsTest, OtherWorldsSpawnTheirKindOrNothing)
{
    struct Case {
        int world;
        int type;
    };
    for (const Case& c : {Case{1, 178}, Case{3, 177}, Case{4, 178}, Case{2, 0}, Case{20, 0}}) {
        DeleteBoids();
        gMapManager.WorldActive = c.world;
        MoveBoids();
        const OBJECT& first = WO::BoidPlaces()[0];
        EXPECT_EQ(first.Live, c.type != 0) << c.world;
        if (c.type != 0) {
            EXPECT_EQ(first.Type, c.type) << c.world;
        }
    }
}

TEST_F(BoidsTest, ADescendingBirdLandsByAStandingHero)
{
    std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 100.0f);
    for (const bool still : {true, false}) {
        OBJECT& bird = WO::BoidPlaces()[0];
        bird.Initialize();
        bird.Live = true;
        bird.Type = 176;
        bird.AIState = 1;
        bird.Velocity = 1.0f;
        bird.Position[0] = 12900.0f;
        bird.Position[1] = 12800.0f;
        bird.Position[2] = 90.0f;  // below the ground: it touches down this frame
        Hero->Object.CurrentAction = still ? 0 : 5;
        MoveBoids();
        if (still) {
            EXPECT_EQ(bird.AIState, 2);
            EXPECT_EQ(bird.CurrentAction, 1);
            EXPECT_FLOAT_EQ(bird.Position[2], 100.0f);
            const float before[2] = {bird.Position[0], bird.Position[1]};
            Hero->Object.CurrentAction = 0;
            MoveBoidGroup(bird, 0);
            EXPECT_FLOAT_EQ(bird.Position[0], before[0]) << "a landed bird stays";
            EXPECT_FLOAT_EQ(bird.Position[1], before[1]);
        } else {
            EXPECT_EQ(bird.AIState, 3) << "no standing hero: it takes off again";
        }
    }
}

TEST_F(BoidsTest, LandingRules)
{
    EXPECT_TRUE(Engine::AI::BirdLanding::IsHeroStill(1, false));
    EXPECT_FALSE(Engine::AI::BirdLanding::IsHeroStill(2, false));
    for (int action : {0, 14, 76, 78, 124, 142, 236, 261, 275, 286})
        EXPECT_TRUE(Engine::AI::BirdLanding::IsHeroStill(action, true)) << action;
    for (int action : {15, 77, 126, 287})
        EXPECT_FALSE(Engine::AI::BirdLanding::IsHeroStill(action, true)) << action;
    EXPECT_TRUE(Engine::AI::BirdLanding::CanLandOn(0x01));
    for (int attribute : {0x02, 0x04, 0x08, 0x10})
        EXPECT_FALSE(Engine::AI::BirdLanding::CanLandOn(attribute)) << attribute;
}

TEST_F(BoidsTest, BoidsCloserThanEightySteerApart)
{
    std::vector<OBJECT> pair(2);
    for (OBJECT& o : pair) {
        o.Live = true;
        o.Gravity = 13.0f;
        o.Angle[2] = 90.0f;  // both head toward +x
    }
    pair[0].Position[0] = 1000.0f;
    pair[1].Position[0] = 1000.0f;
    pair[1].Position[1] = 50.0f;  // the other one lies toward +y
    MoveBoid(pair[0], 0, pair, 1.0f);
    // Away from +y is toward -y, heading 0: the bird turns from 90 toward 0.
    EXPECT_FLOAT_EQ(pair[0].Angle[2], 90.0f - 13.0f);

    pair[1].Position[1] = 300.0f;  // farther: it closes in on the other's look-ahead point
    pair[1].Direction[0] = 1000.0f;
    pair[1].Direction[1] = 600.0f;
    pair[0].Angle[2] = 90.0f;
    MoveBoid(pair[0], 0, pair, 1.0f);
    EXPECT_FLOAT_EQ(pair[0].Angle[2], 90.0f + 13.0f);
}

TEST_F(BoidsTest, SteeringHelpers)
{
    float x = 0.0f;
    float y = 0.0f;
    Engine::AI::BoidSteering::AddDirection(3.0f, 4.0f, x, y);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_FLOAT_EQ(y, 0.8f);
    Engine::AI::BoidSteering::AddDirection(0.0f, 0.0f, x, y);
    Engine::AI::BoidSteering::AddDirection(INFINITY, 1.0f, x, y);
    EXPECT_FLOAT_EQ(x, 0.6f);
    EXPECT_FLOAT_EQ(Engine::AI::BoidSteering::TurnTowards(0.0f, 90.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Engine::AI::BoidSteering::TurnTowards(0.0f, 90.0f, 10.0f, -1.0f), 0.0f);
}

TEST_F(BoidsTest, WithTheAllEffectsOptionOffNothingMovesOrSpawns)
{
    MoveBoids();
    ASSERT_GT(LiveBoids(), 0);
    std::vector<OBJECT> before(WO::BoidPlaces().begin(), WO::BoidPlaces().end());
    WO::GetBoidServices().renderAllEffects = [] { return false; };
    for (int frame = 0; frame < 20; ++frame)
        MoveBoids();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(WO::BoidPlaces()[i].Live, before[i].Live) << i;
        EXPECT_FLOAT_EQ(WO::BoidPlaces()[i].Position[0], before[i].Position[0]) << i;
    }
    EXPECT_FALSE(WO::BoidsEnabled());
}

TEST_F(BoidsTest, CullingMarksBoidsInViewAndDeleteFreesAll)
{
    MoveBoids();
    CullBoids();  // no view hull: everything is in view
    for (const OBJECT& o : WO::BoidPlaces())
        if (o.Live) {
            EXPECT_TRUE(o.Visible);
        }
    DeleteBoids();
    EXPECT_EQ(LiveBoids(), 0);
}

TEST_F(BoidsTest, FishSwimInWorldZeroWaterAndLeaveWhenTheyTurnBackTwice)
{
    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{0});
    MoveFishs();
    for (const OBJECT& f : WO::FishPlaces())
        EXPECT_FALSE(f.Live) << "no water, no fish";

    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{5});
    MoveFishs();
    int live = 0;
    for (const OBJECT& f : WO::FishPlaces()) {
        if (!f.Live)
            continue;
        ++live;
        EXPECT_EQ(f.Type, 181);
        EXPECT_LE(f.AlphaTarget, 0.2f + 1e-6f);
    }
    EXPECT_EQ(live, 3) << "three places outside the fish worlds";
    MoveFishs();
    for (const OBJECT& f : WO::FishPlaces())
        if (f.Live) {
            EXPECT_EQ(f.SubType, 0) << "open water";
        }

    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{0});
    MoveFishs();  // turns back once
    for (const OBJECT& f : WO::FishPlaces())
        if (f.Live) {
            EXPECT_EQ(f.SubType, 1);
        }
    MoveFishs();  // and again: gone
    for (const OBJECT& f : WO::FishPlaces())
        EXPECT_FALSE(f.Live);
}

TEST_F(BoidsTest, FishDoNotMoveWithTheAllEffectsOptionOff)
{
    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{5});
    WO::GetBoidServices().renderAllEffects = [] { return false; };
    MoveFishs();
    for (const OBJECT& f : WO::FishPlaces())
        EXPECT_FALSE(f.Live);
    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{0});
}

}  // namespace
