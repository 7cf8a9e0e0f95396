#include "Scenes/Cameras/CameraManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scenes/Cameras/CameraWorld.h"
#include "Scenes/Cameras/ICamera.h"
#include "Scenes/Cameras/OrbitalCamera.h"

namespace {

using vaar::test::PlaceHero;

constexpr int kF7 = 118;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF11 = 122;

class CountingLink final : public GmFreeCameraSync::Link {
public:
    [[nodiscard]] bool CanReportPosition() const override { return true; }
    void SendFreeCameraPosition(std::uint8_t, std::uint8_t) override { ++tiles; }
    [[nodiscard]] bool CanAnnounce() const override { return true; }
    void SendHeroChat(std::u16string_view text) override { chat.emplace_back(text); }

    int tiles = 0;
    std::vector<std::u16string> chat;
};

class CameraManagerTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        SceneFlag = 5;
        gMapManager.WorldActive = 0;
        FPS_ANIMATION_FACTOR = 1.0f;
        PlaceHero(12850.0f, 13050.0f);
        GmFreeCameraSync::SetLink(&m_link);
        m_manager.Update();  // initialises with the default camera
    }
    void TearDown() override
    {
        m_manager.Shutdown();
        vaar::test::CameraWorldTest::TearDown();
    }

    // One frame with `key` pressed (down, then up on the next frame).
    void Press(int key)
    {
        Core::Input::SetVirtualKeyHeld(key, true);
        m_manager.MoveMainCamera();
        Core::Input::SetVirtualKeyHeld(key, false);
        m_manager.MoveMainCamera();
    }

    static void MakeGameMaster() { Hero->GmFlags = 0x20; }

    vaar::test::ZoomStub m_zoom{1735};
    CountingLink m_link;
    CameraManager m_manager{m_zoom};
};

TEST_F(CameraManagerTest, StartsWithTheDefaultCameraAndTheWheelLocked)
{
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    ASSERT_NE(m_manager.Active(), nullptr);
    EXPECT_STREQ(m_manager.Active()->GetName(), "Default");
    EXPECT_TRUE(m_manager.WheelZoomLocked());
}

TEST_F(CameraManagerTest, F8OpensTheFreeCameraOnlyForAGameMaster)
{
    Press(kF8);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    EXPECT_TRUE(m_link.chat.empty());

    MakeGameMaster();
    Press(kF8);
    EXPECT_EQ(m_manager.Mode(), CameraMode::GmFree);
    EXPECT_STREQ(m_manager.Active()->GetName(), "GmFree");
    Press(kF8);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    EXPECT_EQ(m_link.chat, (std::vector<std::u16string>{u"/freecam", u"/freecam"}));
}

TEST_F(CameraManagerTest, HoldingF8TogglesOnce)
{
    MakeGameMaster();
    Core::Input::SetVirtualKeyHeld(kF8, true);
    for (int frame = 0; frame < 5; ++frame)
        m_manager.MoveMainCamera();
    EXPECT_EQ(m_manager.Mode(), CameraMode::GmFree);
    EXPECT_EQ(m_link.chat.size(), 1u);
}

TEST_F(CameraManagerTest, TheFreeCameraReportsItsTile)
{
    MakeGameMaster();
    Press(kF8);
    EXPECT_GE(m_link.tiles, 1);
}

TEST_F(CameraManagerTest, F9CyclesBetweenTheDefaultAndTheOrbitalCamera)
{
    Press(kF9);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Orbital);
    EXPECT_EQ(GetOrbitalCameraInstance(), nullptr) << "the C entry asks the process-wide manager";
    Press(kF9);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
}

TEST_F(CameraManagerTest, F9FromTheFreeCameraGoesToTheDefaultCamera)
{
    MakeGameMaster();
    Press(kF8);
    ASSERT_EQ(m_manager.Mode(), CameraMode::GmFree);
    Press(kF9);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
}

TEST_F(CameraManagerTest, OutsideTheWorldOnlyTheDefaultCameraRuns)
{
    SceneFlag = 4;
    Press(kF9);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    MakeGameMaster();
    Press(kF8);
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    EXPECT_FALSE(m_manager.SetCameraMode(static_cast<CameraMode>(7)));
}

TEST_F(CameraManagerTest, LeavingTheWorldReturnsToTheDefaultCameraAndSavesTheOrbit)
{
    Press(kF9);
    ASSERT_EQ(m_manager.Mode(), CameraMode::Orbital);
    const int saves = m_zoom.saves;
    SceneFlag = 4;
    m_manager.MoveMainCamera();
    EXPECT_EQ(m_manager.Mode(), CameraMode::Default);
    EXPECT_STREQ(m_manager.Active()->GetName(), "Default");
    EXPECT_GT(m_zoom.saves, saves);
}

TEST_F(CameraManagerTest, F7HidesTheInterfaceOnlyInTheFreeCamera)
{
    Press(kF7);
    EXPECT_FALSE(m_manager.HideInterfaceInFreeCamera());
    MakeGameMaster();
    Press(kF8);
    Press(kF7);
    EXPECT_TRUE(m_manager.HideInterfaceInFreeCamera());
    Press(kF7);
    EXPECT_FALSE(m_manager.HideInterfaceInFreeCamera());
}

TEST_F(CameraManagerTest, F11ResetsTheActiveView)
{
    m_manager.SetWheelZoomLocked(false);
    Press(kF9);
    MouseWheel = -4;
    m_manager.MoveMainCamera();
    const auto* orbital = dynamic_cast<const Scenes::Cameras::OrbitalCamera*>(m_manager.Active());
    ASSERT_NE(orbital, nullptr);
    ASSERT_FLOAT_EQ(orbital->OrbitDistance(), 2335.0f);
    Press(kF11);
    EXPECT_FLOAT_EQ(orbital->OrbitDistance(), 1735.0f);
}

TEST_F(CameraManagerTest, RepeatedRequestsAreRefused)
{
    EXPECT_FALSE(m_manager.SetCameraMode(CameraMode::Default));
    EXPECT_TRUE(m_manager.SetCameraMode(CameraMode::Orbital));
    EXPECT_FALSE(m_manager.SetCameraMode(CameraMode::Orbital));
}

TEST_F(CameraManagerTest, WithoutCamerasTheCEntriesAnswerAsTheySay)
{
    // The process-wide manager is never initialised by these tests.
    float fov = -1.0f;
    float nearPlane = -1.0f;
    float farPlane = -1.0f;
    float terrainFar = -1.0f;
    GetActiveCameraConfig(&fov, &nearPlane, &farPlane, &terrainFar);
    EXPECT_FLOAT_EQ(fov, -1.0f);
    EXPECT_FLOAT_EQ(terrainFar, -1.0f);
    float yaw = -1.0f;
    float pitch = -1.0f;
    GetOrbitalCameraAngles(&yaw, &pitch);
    EXPECT_FLOAT_EQ(yaw, 0.0f);
    EXPECT_FLOAT_EQ(pitch, 0.0f);
    GetOrbitalCameraAngles(nullptr, nullptr);
    GetActiveCameraConfig(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
