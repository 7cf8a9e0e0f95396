#include "Scenes/Cameras/DefaultCamera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Scenes/Cameras/CameraWorld.h"

namespace {

using vaar::test::PlaceHero;

class DefaultCameraTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        SceneFlag = 5;
        gMapManager.WorldActive = 0;
        FPS_ANIMATION_FACTOR = 1.0f;
        PlaceHero(12850.0f, 13050.0f);
    }

    // Activates the camera and runs the first frame, which jumps to the
    // target distance.
    void Start()
    {
        m_camera.OnActivate(g_Camera);
        m_camera.Update();
    }

    bool m_locked = false;
    Scenes::Cameras::DefaultCamera m_camera{g_Camera, m_locked};
};

TEST_F(DefaultCameraTest, AtZoomStepThreeTheEyeSitsBehindAndAboveTheHero)
{
    Start();
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.targetDistance, 1300.0f);
    EXPECT_NEAR(g_Camera.position[0] - Hero->Object.Position[0], 919.2f, 0.05f);
    EXPECT_NEAR(g_Camera.position[1] - Hero->Object.Position[1], -919.2f, 0.05f);
    EXPECT_NEAR(g_Camera.position[2] - Hero->Object.Position[2], 1150.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -48.5f);
    EXPECT_FLOAT_EQ(g_Camera.angle[2], -45.0f);
    EXPECT_FLOAT_EQ(g_Camera.farPlane, 3000.0f);
    EXPECT_NEAR(g_Camera.fieldOfView, Scenes::Cameras::VerticalFieldOfView(40.0f), 1e-4f);
}

TEST_F(DefaultCameraTest, TheHeroStandsOnTheGroundPlusItsFlightBob)
{
    Hero->Object.Position[2] = 777.0f;
    Hero->HoverBob = 12.0f;
    Start();
    m_camera.Update();
    EXPECT_FLOAT_EQ(Hero->Object.Position[2], 12.0f);
    EXPECT_NEAR(g_Camera.position[2], 1150.0f, 0.01f) << "the bob does not move the camera";
}

struct WheelCase {
    const char* name;
    int steps;
    int level;
};

class DefaultCameraWheelTest : public DefaultCameraTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(DefaultCameraWheelTest, TheZoomLadderStopsAtItsEnds)
{
    const WheelCase& c = GetParam();
    Start();
    MouseWheel = c.steps;
    m_camera.Update();
    EXPECT_EQ(MouseWheel, 0) << "the wheel is consumed";
    EXPECT_EQ(m_camera.ZoomLevel(), c.level) << c.steps << " steps from level 3";
}

INSTANTIATE_TEST_SUITE_P(Wheel, DefaultCameraWheelTest,
                         ::testing::Values(WheelCase{"OneCloser", 1, 2}, WheelCase{"ThreeCloser", 3, 0},
                                           WheelCase{"TenCloserStopsAtZero", 10, 0},
                                           WheelCase{"FiveBackStopsAtSeven", -5, 7}, WheelCase{"TwoBack", -2, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DefaultCameraTest, ALockedWheelIsConsumedWithoutZooming)
{
    Start();
    m_locked = true;
    MouseWheel = 2;
    m_camera.Update();
    EXPECT_EQ(MouseWheel, 0);
    EXPECT_EQ(m_camera.ZoomLevel(), 3);
}

TEST_F(DefaultCameraTest, TheDistanceJumpsOnTheFirstFrameAndEasesAfter)
{
    Hero->Object.Live = false;  // activated before the hero exists: the distance stays
    g_Camera.distance = g_Camera.targetDistance = 400.0f;
    m_camera.OnActivate(g_Camera);
    Hero->Object.Live = true;
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.distance, 1000.0f) << "jumps to the step in force (0)";

    m_camera.Update();  // the camera's own step 3 takes over: 1300
    EXPECT_FLOAT_EQ(g_Camera.targetDistance, 1300.0f);
    EXPECT_NEAR(g_Camera.distance, 1100.0f, 0.01f) << "a third of the way per animation step";
    FPS_ANIMATION_FACTOR = 0.5f;
    m_camera.Update();
    EXPECT_NEAR(g_Camera.distance, 1100.0f + 200.0f / 3.0f * 0.5f, 0.01f);
}

TEST_F(DefaultCameraTest, AResetViewReturnsToStepThree)
{
    Start();
    MouseWheel = -3;
    m_camera.Update();
    ASSERT_EQ(m_camera.ZoomLevel(), 6);
    m_camera.ResetView();
    EXPECT_EQ(m_camera.ZoomLevel(), 3);
}

TEST_F(DefaultCameraTest, ALiftingTilePutsTheCameraBaseAt1201)
{
    TerrainWall[static_cast<std::size_t>(Hero->PositionY * 256 + Hero->PositionX)] = 0x40;
    Start();
    m_camera.Update();
    EXPECT_NEAR(g_Camera.position[2], 1300.0f - 150.0f + 1201.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_fSpecialHeight, 1201.0f);
}

TEST_F(DefaultCameraTest, ACloserTileMovesTheCameraInTowardTheHero)
{
    TerrainWall[static_cast<std::size_t>(Hero->PositionY * 256 + Hero->PositionX)] = 0x80;
    Start();
    for (int frame = 0; frame < 3; ++frame)
        m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.customDistance, 30.0f);
    // Moved in along the view: less x, more y than the plain diagonal.
    EXPECT_LT(g_Camera.position[0] - Hero->Object.Position[0], 919.2f - 10.0f);
}

TEST_F(DefaultCameraTest, AMountRaisesTheCameraSmoothlyAndDismountingLowersIt)
{
    Start();
    m_camera.Update();
    const float ground = g_Camera.position[2];
    Hero->Companion.Type = 13 * 512 + 37 + 1206;  // the 13/37 mount
    FPS_ANIMATION_FACTOR = 1.0f;
    m_camera.Update();
    const float first = m_camera.MountOffset();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 30.0f);
    for (int frame = 0; frame < 60; ++frame)
        m_camera.Update();
    EXPECT_FLOAT_EQ(m_camera.MountOffset(), 30.0f);
    EXPECT_NEAR(g_Camera.position[2], ground + 30.0f, 0.01f);
    Hero->Companion.Type = 0;
    m_camera.Update();
    EXPECT_GT(m_camera.MountOffset(), 0.0f);
    EXPECT_LT(m_camera.MountOffset(), 30.0f);
}

TEST_F(DefaultCameraTest, TheScreenShakeTiltsThePitchUnlessMotionIsReduced)
{
    Start();
    EarthQuake = 2.0f;
    REFERENCE_FRAME_STEP = 1;
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -46.5f);
    EarthQuake = 5.0f;
    REFERENCE_FRAME_STEP = 0;  // not sampled on this frame: the last sample stays
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -46.5f);
    vaar::phone::SetReducedMotion(true);
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -48.5f);
}

TEST_F(DefaultCameraTest, TheCharacterSceneHoldsItsFixedShot)
{
    SceneFlag = 4;
    Start();
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.position[0], 9758.93f);
    EXPECT_FLOAT_EQ(g_Camera.position[1], 18913.11f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -84.5f);
    EXPECT_FLOAT_EQ(g_Camera.angle[2], -75.0f);
    EXPECT_FLOAT_EQ(g_Camera.farPlane, 4100.0f);
}

TEST_F(DefaultCameraTest, TheLoginCameraNeverMovesWithoutATour)
{
    SceneFlag = 2;
    g_Camera.position[0] = 123.0f;
    g_Camera.angle[0] = -33.0f;
    Start();
    for (int frame = 0; frame < 5; ++frame)
        m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.position[0], 123.0f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -33.0f);
    EXPECT_FLOAT_EQ(g_Camera.farPlane, 20000.0f);
}

TEST_F(DefaultCameraTest, WithoutAHeroTheCameraKeepsItsEyeAndStillWritesTheState)
{
    Hero->Object.Live = false;
    g_Camera.position[0] = 50.0f;
    Start();
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.position[0], 50.0f);
    EXPECT_FLOAT_EQ(g_Camera.farPlane, 3000.0f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -48.5f);
}

TEST_F(DefaultCameraTest, TheFrustumCullsWhatIsBehindTheCamera)
{
    Start();
    m_camera.Update();
    EXPECT_FALSE(m_camera.ShouldCullObject(Hero->Object.Position, 50.0f));
    const float behind[3] = {Hero->Object.Position[0] + 5000.0f, Hero->Object.Position[1] - 5000.0f, 0.0f};
    EXPECT_TRUE(m_camera.ShouldCullObject(behind, 50.0f));
    EXPECT_FALSE(m_camera.ShouldCullTerrain(Hero->PositionX, Hero->PositionY));
    EXPECT_TRUE(m_camera.ShouldCullTerrain(Hero->PositionX + 60, Hero->PositionY - 60));
}

}  // namespace
