#include "Engine/Object/WorldObjects/ObjectMovement.h"

#include <gtest/gtest.h>

#include <vector>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

std::vector<int> s_sounds;

class ObjectMovementTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        s_sounds.clear();
        WO::Hooks().playSound = [](int sound, OBJECT*) { s_sounds.push_back(sound); };
        FPS_ANIMATION_FACTOR = 1.0f;
    }
};

TEST_F(ObjectMovementTest, World2DoorSwingsOpenWithItsSoundAndTurnsBackSlowly)
{
    gMapManager.WorldActive = 2;
    OBJECT* door = Create(20, 5000.0f, 5000.0f, 90.0f);
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->HeadAngle[2], 90.0f);
    Hero->Object.Position[0] = 5100.0f;
    Hero->Object.Position[1] = 5000.0f;
    MoveObject(door);
    EXPECT_FLOAT_EQ(door->Angle[2], -20.0f);
    ASSERT_EQ(s_sounds.size(), 1u);
    EXPECT_EQ(s_sounds[0], 17);

    Hero->Object.Position[0] = 9000.0f;
    MoveObject(door);
    EXPECT_FLOAT_EQ(door->Angle[2], 350.0f);  // -20 turned back by 10
    MoveObject(door);
    EXPECT_FLOAT_EQ(door->Angle[2], 0.0f);
    EXPECT_EQ(s_sounds.size(), 1u);
}

TEST_F(ObjectMovementTest, World2SlidingDoorMovesAlongItsHeading)
{
    gMapManager.WorldActive = 2;
    OBJECT* door = Create(86, 5000.0f, 5000.0f, 90.0f);
    Hero->Object.Position[0] = 5000.0f;
    Hero->Object.Position[1] = 5150.0f;
    MoveObject(door);
    EXPECT_FLOAT_EQ(door->Position[1], 5100.0f);  // (200 - 150) x 2
    ASSERT_EQ(s_sounds.size(), 1u);
    EXPECT_EQ(s_sounds[0], 18);
}

TEST_F(ObjectMovementTest, AlphaFadesAndStopsTheObjectBelowOnePercent)
{
    gMapManager.WorldActive = 0;
    OBJECT* o = Create(118, 500.0f, 500.0f);
    o->Alpha = 0.005f;
    o->AlphaTarget = 0.0f;
    WorldTime = 250.0;
    MoveObject(o);
    EXPECT_FLOAT_EQ(o->BlendMeshTexCoordV, 0.0f);  // no per-type step
    o->Alpha = 1.0f;
    o->AlphaTarget = 1.0f;
    MoveObject(o);
    EXPECT_FLOAT_EQ(o->BlendMeshTexCoordV, -0.25f);
}

TEST_F(ObjectMovementTest, ActionObjectsFallHideAndOpenTheTiles)
{
    gMapManager.WorldActive = 0;
    OBJECT* first = Create(44, 500.0f, 500.0f);
    OBJECT* second = Create(44, 600.0f, 500.0f);
    OBJECT* gate = Create(9, 700.0f, 500.0f);
    first->HiddenMesh = -2;
    const std::size_t tile = static_cast<std::size_t>(72 * kTerrainSize + 14);
    TerrainWall[tile] = TW_NOGROUND | TW_NOMOVE;

    SetActionObject(0, 44, 40, 1.0f);
    int frames = 0;
    while (g_iActionTime >= 0 && frames < 100) {
        MoveObjects();  // no hull: every block is visible
        ++frames;
        if (g_iActionTime == 19)
            EXPECT_EQ(first->HiddenMesh, -1);  // shown at time 20
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(first->HiddenMesh, -2);
    EXPECT_EQ(second->HiddenMesh, -2);
    EXPECT_FLOAT_EQ(first->Angle[0], 90.0f);
    EXPECT_FLOAT_EQ(second->Angle[0], 90.0f);
    EXPECT_EQ(gate->HiddenMesh, -1);
    EXPECT_FLOAT_EQ(gate->PKKey, 4.0f);
    EXPECT_EQ(TerrainWall[tile], TW_NOMOVE);
    EXPECT_EQ(g_iActionWorld, -1);
    ASSERT_FALSE(s_sounds.empty());
    EXPECT_EQ(s_sounds[0], 137);
    TerrainWall[tile] = 0;
}

TEST_F(ObjectMovementTest, ActionObjectOfAnotherWorldIsIgnored)
{
    OBJECT* o = Create(44, 500.0f, 500.0f);
    SetActionObject(3, 44, 20, 1.0f);
    ActionObject(o);
    EXPECT_FLOAT_EQ(o->Angle[0], 0.0f);
}

TEST_F(ObjectMovementTest, EarthQuakeFadesWithDistanceToTheHero)
{
    const float at1199[3] = {Hero->Object.Position[0] + 1199.0f, Hero->Object.Position[1], 0.0f};
    EXPECT_TRUE(SetEarthQuakeAt(at1199, 10.0f));
    EXPECT_NEAR(EarthQuake, 10.0f / 1200.0f, 1e-5f);

    EarthQuake = 0.0f;
    const float at1200[3] = {Hero->Object.Position[0], Hero->Object.Position[1] + 1200.0f, 0.0f};
    EXPECT_FALSE(SetEarthQuakeAt(at1200, 10.0f));
    EXPECT_FLOAT_EQ(EarthQuake, 0.0f);

    Hero->Object.Live = false;
    EXPECT_FALSE(SetEarthQuakeAt(at1199, 10.0f));
}

TEST_F(ObjectMovementTest, DederUvoverGatesStayHiddenUntilOpened)
{
    gMapManager.WorldActive = 12;
    OBJECT* gate = Create(9, 500.0f, 500.0f);
    MoveObject(gate);
    EXPECT_EQ(gate->HiddenMesh, -2);
    gate->PKKey = 4.0f;
    gate->HiddenMesh = -1;
    MoveObject(gate);
    EXPECT_EQ(gate->HiddenMesh, -1);
}

std::vector<int> s_effects;

TEST_F(ObjectMovementTest, StunMarkIsMadeAnewOnlyWhileStunnedAndNotShielded)
{
    s_effects.clear();
    WO::Hooks().deleteEffect = [](int type, OBJECT*, int) { s_effects.push_back(-type); };
    WO::Hooks().createEffect = [](int type, const float*, const float*, const float*, int subType, OBJECT*, float) {
        s_effects.push_back(type * 10 + subType);
    };
    const float light[3] = {1, 1, 1};
    OBJECT o;
    RefreshStunSkull(&o, light);
    EXPECT_TRUE(s_effects.empty());
    o.Buff.RegisterBuff(61);
    RefreshStunSkull(&o, light);
    EXPECT_EQ(s_effects, (std::vector<int>{-32226, 322265}));
    o.Buff.RegisterBuff(55);
    RefreshStunSkull(&o, light);
    EXPECT_EQ(s_effects.size(), 2u);
}

bool s_moveHookCalled = false;

TEST_F(ObjectMovementTest, World10NeverReachesTheMapHooks)
{
    s_moveHookCalled = false;
    WO::Hooks().move = [](OBJECT&) { s_moveHookCalled = true; return true; };
    gMapManager.WorldActive = 10;
    OBJECT* o = Create(1, 500.0f, 500.0f);
    MoveObject(o);
    EXPECT_FALSE(s_moveHookCalled);
    gMapManager.WorldActive = 40;
    MoveObject(o);
    EXPECT_TRUE(s_moveHookCalled);
}

}  // namespace
