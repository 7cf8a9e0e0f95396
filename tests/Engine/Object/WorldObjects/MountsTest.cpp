#include "Engine/Object/WorldObjects/Mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

constexpr int kPlayerBody = 1198;

class MountsTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        for (OBJECT& m : WO::MountPlaces())
            m.Live = false;
        FPS_ANIMATION_FACTOR = 1.0f;
        for (OBJECT& rider : m_riders) {
            rider.Live = true;
            rider.Kind = 1;
            rider.Type = kPlayerBody;
            rider.Position[0] = 1250.0f;
            rider.Position[1] = 1350.0f;
            rider.Position[2] = 40.0f;
        }
    }
    void TearDown() override
    {
        for (OBJECT& m : WO::MountPlaces())
            m.Live = false;
        TerrainWall.fill(0);
        Engine::Object::ResetCharacterTableServices();
        WorldObjectsTest::TearDown();
    }

    static int LiveMounts()
    {
        return static_cast<int>(std::count_if(WO::MountPlaces().begin(), WO::MountPlaces().end(),
                                              [](const OBJECT& m) { return m.Live; }));
    }

    OBJECT* Ride(int rider, int model)
    {
        CreateMount(model, m_riders[static_cast<std::size_t>(rider)].Position, &m_riders[static_cast<std::size_t>(rider)]);
        for (OBJECT& m : WO::MountPlaces())
            if (m.Live && m.Owner == &m_riders[static_cast<std::size_t>(rider)])
                return &m;
        return nullptr;
    }

    std::array<OBJECT, 11> m_riders;
};

TEST_F(MountsTest, AnEleventhMountIsRefused)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(Ride(i, 234), nullptr) << i;
    EXPECT_EQ(Ride(10, 234), nullptr);
    EXPECT_EQ(LiveMounts(), 10);
    DeleteMount(&m_riders[3]);
    EXPECT_EQ(LiveMounts(), 9);
    EXPECT_NE(Ride(10, 234), nullptr) << "a freed place takes the next mount";
}

TEST_F(MountsTest, OnlyPlayerModelsRideButTheFlyingCompanionFollowsAnyone)
{
    m_riders[0].Type = 300;
    EXPECT_EQ(Ride(0, 234), nullptr);
    EXPECT_NE(Ride(0, 7862), nullptr);
}

TEST_F(MountsTest, NewMountsTakeTheirModelsLook)
{
    struct Case {
        int model;
        float scale;
        int blendMesh;
    };
    for (const Case& c : {Case{227, 1.0f, -1}, Case{234, 0.9f, -1}, Case{386, 0.9f, -1}, Case{7862, 0.7f, 1}}) {
        OBJECT place;
        const float at[3] = {100.0f, 200.0f, 0.0f};
        EXPECT_FALSE(CreateMountSub(c.model, at, &m_riders[0], &place, 5));
        EXPECT_TRUE(place.Live);
        EXPECT_FLOAT_EQ(place.Scale, c.scale) << c.model;
        EXPECT_EQ(place.BlendMesh, c.blendMesh) << c.model;
        EXPECT_FLOAT_EQ(place.Alpha, 0.0f) << "fades in";
        EXPECT_EQ(place.SubType, 5);
        EXPECT_TRUE(CreateMountSub(c.model, at, &m_riders[0], &place, 5)) << "a taken place passes";
    }
}

TEST_F(MountsTest, SafeZoneMountsHideAndComeBack)
{
    OBJECT* horse = Ride(0, 227);
    OBJECT* unicorn = Ride(1, 234);
    ASSERT_NE(horse, nullptr);
    ASSERT_NE(unicorn, nullptr);
    for (int frame = 0; frame < 60; ++frame)
        MoveMounts();
    EXPECT_GT(horse->Alpha, 0.9f);
    EXPECT_FLOAT_EQ(unicorn->Alpha, 1.0f);

    TerrainWall[13 * kTerrainSize + 12] = TW_SAFEZONE;  // the riders' tile
    MoveMounts();
    EXPECT_FLOAT_EQ(horse->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(unicorn->Alpha, 0.0f);
    EXPECT_TRUE(horse->Live) << "kept in its place";
    MoveMount(horse, true);
    EXPECT_GT(horse->Alpha, 0.0f) << "a forced draw shows it";

    horse->Alpha = 0.0f;
    TerrainWall.fill(0);
    MoveMounts();
    EXPECT_NEAR(horse->Alpha, 0.1f, 1e-6f) << "the horse fades in by a tenth of what remains";
    EXPECT_FLOAT_EQ(unicorn->Alpha, 1.0f) << "the others are shown at once";
}

TEST_F(MountsTest, ATeleportingRiderFadesItsMountOut)
{
    OBJECT* unicorn = Ride(0, 234);
    MoveMounts();
    m_riders[0].TeleportState = 1;
    MoveMounts();
    EXPECT_NEAR(unicorn->Alpha, 0.9f, 1e-6f);
}

TEST_F(MountsTest, VozuveActionsFollowTheRider)
{
    OBJECT* vozuve = Ride(0, 386);
    struct Case {
        int rider;
        int action;
        float speed;
    };
    for (const Case& c : {Case{126, 1, 1.0f}, Case{110, 2, 0.6f}, Case{90, 3, 0.4f}, Case{123, 0, 0.4f}}) {
        m_riders[0].CurrentAction = static_cast<std::uint16_t>(c.rider);
        MoveMounts();
        EXPECT_EQ(vozuve->CurrentAction, c.action) << c.rider;
        EXPECT_FLOAT_EQ(vozuve->Velocity, c.speed) << c.rider;
    }
}

TEST_F(MountsTest, MountsOfRidersWhoLeaveAreFreed)
{
    OBJECT* unicorn = Ride(0, 234);
    OBJECT* horse = Ride(1, 227);
    m_riders[0].Kind = 2;
    m_riders[1].Live = false;
    MoveMounts();
    EXPECT_FALSE(unicorn->Live);
    EXPECT_FALSE(horse->Live);
}

TEST_F(MountsTest, AFarCompanionTurnsBackTowardItsOwner)
{
    OBJECT* companion = Ride(0, 7863);
    ASSERT_NE(companion, nullptr);
    companion->Position[0] = m_riders[0].Position[0] + 1000.0f;  // owner lies toward -x: heading 270
    companion->Position[1] = m_riders[0].Position[1];
    companion->Angle[2] = 0.0f;
    MoveMounts();
    EXPECT_NEAR(std::fmod(companion->Angle[2] + 360.0f, 360.0f), 340.0f, 1e-3f);
}

TEST_F(MountsTest, TheCharacterServicesDeleteMountsWithTheirOwner)
{
    WO::InstallMounts();
    Ride(0, 234);
    Engine::Object::GetCharacterTableServices().deleteMount(m_riders[0]);
    EXPECT_EQ(LiveMounts(), 0);
}

}  // namespace
