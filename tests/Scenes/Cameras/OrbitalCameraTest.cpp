#include "Scenes/Cameras/OrbitalCamera.h"

#include <cmath>
#include <cwchar>

#include <gtest/gtest.h>

#include "Scenes/Cameras/CameraWorld.h"

namespace {

using vaar::test::PlaceHero;

class OrbitalCameraTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        SceneFlag = 5;
        gMapManager.WorldActive = 0;
        FPS_ANIMATION_FACTOR = 1.0f;
        PlaceHero(12850.0f, 13050.0f);
    }

    // The view the default camera leaves: behind and above the hero.
    static void DefaultView()
    {
        g_Camera.position[0] = Hero->Object.Position[0] + 919.2f;
        g_Camera.position[1] = Hero->Object.Position[1] - 919.2f;
        g_Camera.position[2] = Hero->Object.Position[2] + 1150.0f;
        g_Camera.angle[0] = -48.5f;
        g_Camera.angle[1] = 0.0f;
        g_Camera.angle[2] = -45.0f;
    }

    static float Elevation()
    {
        const float dx = g_Camera.position[0] - Hero->Object.Position[0];
        const float dy = g_Camera.position[1] - Hero->Object.Position[1];
        return std::atan2(g_Camera.position[2] - Hero->Object.Position[2], std::sqrt(dx * dx + dy * dy));
    }

    static float DistanceToHero()
    {
        float sum = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float d = g_Camera.position[axis] - Hero->Object.Position[axis];
            sum += d * d;
        }
        return std::sqrt(sum);
    }

    bool m_locked = false;
};

struct DistanceCase {
    const char* name;
    int zoom;
    float farPlane;
    float lift;
};

class OrbitalDistanceTest : public OrbitalCameraTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(OrbitalDistanceTest, TheFarPlaneAndTheLiftFollowTheDistance)
{
    const DistanceCase& c = GetParam();
    vaar::test::ZoomStub zoom(c.zoom);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    const float elevation = Elevation();
    camera.OnActivate(g_Camera);
    const float distance = std::clamp(static_cast<float>(c.zoom), 600.0f, 3000.0f);
    EXPECT_FLOAT_EQ(camera.OrbitDistance(), distance);
    EXPECT_NEAR(g_Camera.farPlane, c.farPlane, 1.0f);
    EXPECT_NEAR(camera.GetConfig().terrainFar, 1.4f * c.farPlane, 1.5f);
    EXPECT_NEAR(g_Camera.position[2] - Hero->Object.Position[2], distance * std::sin(elevation) + c.lift, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, OrbitalDistanceTest,
                         ::testing::Values(DistanceCase{"Default", 1735, 3800.0f, 0.0f},
                                           DistanceCase{"Closest", 600, 2557.0f, 120.0f},
                                           DistanceCase{"Farthest", 3000, 4714.0f, 0.0f},
                                           DistanceCase{"AboveTheRangeIsClamped", 9000, 4714.0f, 0.0f},
                                           DistanceCase{"BelowTheRangeIsClamped", 100, 2557.0f, 120.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OrbitalCameraTest, TheFirstFrameAfterActivationKeepsTheActivationView)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    const CameraState activation = g_Camera;
    camera.Update();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FLOAT_EQ(g_Camera.position[axis], activation.position[axis]);
        EXPECT_FLOAT_EQ(g_Camera.angle[axis], activation.angle[axis]);
    }
    camera.Update();
    EXPECT_NEAR(DistanceToHero(), 1735.0f, 0.5f);
    EXPECT_NEAR(g_Camera.angle[0], -48.5f, 0.01f) << "an unturned view keeps the default framing";
    EXPECT_NEAR(g_Camera.angle[2], -45.0f, 0.01f);
}

TEST_F(OrbitalCameraTest, TenWheelStepsTowardTheHeroStopAtTheClosestDistance)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    MouseWheel = 10;
    camera.Update();
    EXPECT_EQ(MouseWheel, 0);
    EXPECT_FLOAT_EQ(camera.OrbitDistance(), 600.0f);
    MouseWheel = -1;
    m_locked = true;
    camera.Update();
    EXPECT_EQ(MouseWheel, 0) << "a locked wheel is still consumed";
    EXPECT_FLOAT_EQ(camera.OrbitDistance(), 600.0f);
}

TEST_F(OrbitalCameraTest, DraggingTiltsByHalfADegreePerPixelUpToEightyDegrees)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    // High above the hero: tilting down leaves the eye well above the ground.
    g_Camera.position[0] = Hero->Object.Position[0] + 10.0f;
    g_Camera.position[1] = Hero->Object.Position[1] - 10.0f;
    g_Camera.position[2] = Hero->Object.Position[2] + 3000.0f;
    g_Camera.angle[0] = -48.5f;
    g_Camera.angle[2] = -45.0f;
    camera.OnActivate(g_Camera);
    MouseMButton = true;
    MouseX = 300;
    MouseY = 200;
    camera.Update();  // the drag starts
    MouseY = 300;
    camera.Update();
    EXPECT_FLOAT_EQ(camera.PitchOffset(), -50.0f);
    MouseY = 400;
    MouseX = 340;
    camera.Update();
    EXPECT_FLOAT_EQ(camera.PitchOffset(), -80.0f);
    EXPECT_FLOAT_EQ(camera.TurnYaw(), 20.0f);
    MouseMButton = false;
    camera.Update();
    MouseMButton = true;
    MouseY = 900;  // a new drag starts where the button went down again
    camera.Update();
    EXPECT_FLOAT_EQ(camera.PitchOffset(), -80.0f);
}

TEST_F(OrbitalCameraTest, TheEyeStaysFiftyAboveTheHeroAndTheRefusedTiltIsGivenUp)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    MouseMButton = true;
    MouseY = 100;
    camera.Update();
    MouseY = 200;  // 50 degrees down would take the eye below the hero
    camera.Update();
    EXPECT_NEAR(g_Camera.position[2] - Hero->Object.Position[2], 50.0f, 0.05f);
    EXPECT_GT(camera.PitchOffset(), -50.0f);
    EXPECT_LT(camera.PitchOffset(), -30.0f);
}

TEST_F(OrbitalCameraTest, LeavingWritesTheDistanceIntoTheConfiguration)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    MouseWheel = -3;
    camera.Update();
    camera.OnDeactivate();
    EXPECT_EQ(zoom.zoom, 2185);
    EXPECT_GE(zoom.saves, 1);
}

TEST_F(OrbitalCameraTest, TheViewResetReturnsToTheDefaultDistanceAndTurn)
{
    vaar::test::ZoomStub zoom(2500);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    camera.ResetView();
    EXPECT_FLOAT_EQ(camera.OrbitDistance(), 1735.0f);
    EXPECT_FLOAT_EQ(camera.TurnYaw(), 0.0f);
    EXPECT_NEAR(g_Camera.farPlane, 3800.0f, 0.01f);
}

TEST_F(OrbitalCameraTest, TheStateDescriptionNamesDistanceTurnAndPitch)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    wchar_t text[128] = {};
    ASSERT_TRUE(camera.DescribeState(text, 128));
    EXPECT_STREQ(text, L"Orbit: distance 1735, turned yaw 0.0, pitch 0.0");
    EXPECT_STREQ(camera.GetName(), "Orbital");
}

TEST_F(OrbitalCameraTest, ASceneChangeSavesTheDistanceAndTakesTheStoredOne)
{
    vaar::test::ZoomStub zoom(1735);
    Scenes::Cameras::OrbitalCamera camera(g_Camera, zoom, m_locked);
    DefaultView();
    camera.OnActivate(g_Camera);
    MouseWheel = 2;
    camera.Update();
    ASSERT_FLOAT_EQ(camera.OrbitDistance(), 1435.0f);
    SceneFlag = 4;
    camera.Update();
    EXPECT_EQ(zoom.zoom, 1435);
    EXPECT_FLOAT_EQ(camera.OrbitDistance(), 1435.0f);
    EXPECT_FLOAT_EQ(camera.GetConfig().nearPlane, 10.0f);
}

}  // namespace
