#include "Engine/Object/WorldObjects/ObjectVisuals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

std::vector<const OBJECT*> s_hooked;

bool RecordHook(OBJECT& object)
{
    s_hooked.push_back(&object);
    return false;
}

class ObjectVisualsTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        WO::ResetObjectEffectsForTests();
        ClearSprites();
        Render::EffectPools::ClearParticles();
        s_hooked.clear();
        WO::Hooks().updateEffects = &RecordHook;
        FPS_ANIMATION_FACTOR = 1.0f;
    }
    void TearDown() override
    {
        ClearSprites();
        Render::EffectPools::ClearParticles();
        s_hooked.clear();
        WorldObjectsTest::TearDown();
    }

    static int LiveSprites() { return Render::EffectPools::LiveSprites(); }
    static int LiveParticles()
    {
        int live = 0;
        for (const PARTICLE& p : Render::EffectPools::Particles())
            live += p.Live ? 1 : 0;
        return live;
    }

    /// A world object of `type` in world `world`, culled into this pass.
    OBJECT* Drawn(int world, int type)
    {
        gMapManager.WorldActive = world;
        OBJECT* o = Create(type, 12800.0f, 12800.0f);
        EXPECT_NE(o, nullptr);
        o->Alpha = 1.0f;
        o->HiddenMesh = -1;
        return o;
    }
};

TEST_F(ObjectVisualsTest, ASecondCallInOneCullingPassSpawnsNothing)
{
    OBJECT* torch = Drawn(0, 56);
    CullWorld();
    ASSERT_EQ(torch->DrawnCullFrame, WO::ObjectCullFrame());
    UpdateObjectEffects();
    EXPECT_EQ(LiveSprites(), 2);
    EXPECT_FLOAT_EQ(Time_Effect, 1.0f);
    UpdateObjectEffects();
    EXPECT_EQ(LiveSprites(), 2);
    EXPECT_FLOAT_EQ(Time_Effect, 1.0f);
    CullWorld();
    UpdateObjectEffects();
    EXPECT_EQ(LiveSprites(), 4) << "the next pass spawns again";
}

TEST_F(ObjectVisualsTest, TheTorchLightsFlicker)
{
    OBJECT* torch = Drawn(0, 56);
    UpdateObjectVisual(torch);
    for (const auto& sprite : Render::EffectPools::QueuedSprites()) {
        if (!sprite.live)
            continue;
        EXPECT_EQ(sprite.type, 32002);
        EXPECT_GE(sprite.scale, 3.5f);
        EXPECT_LT(sprite.scale, 5.0f);
        EXPECT_NEAR(sprite.light[1], sprite.light[0] / 2.0f, 1e-6f);
    }
}

TEST_F(ObjectVisualsTest, HiddenObjectsKeepTheirWorldTableVisualsButNotTheSpecials)
{
    OBJECT* torch = Drawn(0, 56);
    torch->HiddenMesh = -2;
    UpdateObjectVisual(torch);
    EXPECT_EQ(LiveSprites(), 2) << "the table applies to hidden emitters";

    OBJECT* statue = Drawn(55, 90);
    statue->Alpha = 0.5f;
    statue->HiddenMesh = -2;
    UpdateObjectVisual(statue);
    EXPECT_FLOAT_EQ(statue->Alpha, 0.5f) << "the special is skipped";
    statue->HiddenMesh = -1;
    UpdateObjectVisual(statue);
    EXPECT_FLOAT_EQ(statue->Alpha, 1.0f);
}

TEST_F(ObjectVisualsTest, AWorldZeroObjectWithoutARowSpawnsNothingAndReachesNoHook)
{
    OBJECT* plain = Drawn(0, 1);
    UpdateObjectVisual(plain);
    EXPECT_EQ(LiveSprites(), 0);
    EXPECT_EQ(LiveParticles(), 0);
    EXPECT_TRUE(s_hooked.empty());

    OBJECT* elsewhere = Drawn(30, 1);
    UpdateObjectVisual(elsewhere);
    ASSERT_EQ(s_hooked.size(), 1u) << "worlds outside the table go to the map hooks";
    EXPECT_EQ(s_hooked[0], elsewhere);
}

TEST_F(ObjectVisualsTest, CloudsOfWorldTenComeOnceThenTheObjectHides)
{
    OBJECT* cloud = Drawn(10, 1);
    UpdateObjectVisual(cloud);
    EXPECT_EQ(LiveParticles(), 20);
    EXPECT_EQ(cloud->HiddenMesh, -2);
    UpdateObjectVisual(cloud);
    EXPECT_EQ(LiveParticles(), 20);
}

TEST_F(ObjectVisualsTest, TheEffectPhaseWrapsAboveForty)
{
    Time_Effect = 40.5f;
    CullWorld();
    UpdateObjectEffects();
    EXPECT_FLOAT_EQ(Time_Effect, 1.0f);
}

TEST_F(ObjectVisualsTest, GroundItemsBobOnlyInTheFloatingWorlds)
{
    const float at[3] = {100.0f, 200.0f, 50.0f};
    float out[3];
    WorldTime = 0.0;
    gMapManager.WorldActive = 0;
    DrawnItemPosition(7, at, out);
    EXPECT_FLOAT_EQ(out[2], 50.0f);
    gMapManager.WorldActive = 10;
    DrawnItemPosition(0, at, out);
    EXPECT_FLOAT_EQ(out[2], 50.0f);  // phase 0
    DrawnItemPosition(7, at, out);
    EXPECT_NEAR(out[2], 50.0f + 10.0f * std::sin(7.0 * 1237.0 * 0.002), 1e-3);
    EXPECT_FLOAT_EQ(out[0], 100.0f);
    gMapManager.WorldActive = 39;
    DrawnItemPosition(7, at, out);
    EXPECT_FLOAT_EQ(out[2], 50.0f) << "world 39 bobs only during the Rezo scene";
    WO::Hooks().isRezoScene = [] { return true; };
    DrawnItemPosition(7, at, out);
    EXPECT_NE(out[2], 50.0f);
}

}  // namespace
