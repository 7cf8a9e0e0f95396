#include "Scenes/Cameras/GmFreeCamera.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Time/Ticks.h"
#include "Scenes/Cameras/CameraWorld.h"

namespace {

double g_nowMs = 0.0;

double TestTicks()
{
    return g_nowMs;
}

class RecordingLink final : public GmFreeCameraSync::Link {
public:
    [[nodiscard]] bool CanReportPosition() const override { return connected; }
    void SendFreeCameraPosition(std::uint8_t x, std::uint8_t y) override { tiles.emplace_back(x, y); }
    [[nodiscard]] bool CanAnnounce() const override { return connected; }
    void SendHeroChat(std::u16string_view text) override { chat.emplace_back(text); }

    bool connected = true;
    std::vector<std::pair<int, int>> tiles;
    std::vector<std::u16string> chat;
};

class GmFreeCameraTest : public vaar::test::CameraWorldTest {
protected:
    void SetUp() override
    {
        vaar::test::CameraWorldTest::SetUp();
        SceneFlag = 5;
        FPS_ANIMATION_FACTOR = 1.0f;
        g_nowMs = 1000.0;
        Core::Time::SetTickSourceForTests(&TestTicks);
        GmFreeCameraSync::SetLink(&m_link);
    }
    void TearDown() override
    {
        Core::Time::SetTickSourceForTests(nullptr);
        vaar::test::CameraWorldTest::TearDown();
    }

    // Activates over a level view from (x, y, 500) and keeps its reports.
    void Activate(float x, float y)
    {
        g_Camera.position[0] = x;
        g_Camera.position[1] = y;
        g_Camera.position[2] = 500.0f;
        g_Camera.angle[0] = -90.0f;
        g_Camera.angle[2] = 0.0f;
        m_camera.OnActivate(g_Camera);
        m_link.chat.clear();
    }

    float StepLength(std::initializer_list<int> keys)
    {
        const float start[3] = {m_camera.Position()[0], m_camera.Position()[1], m_camera.Position()[2]};
        for (int key : keys)
            Core::Input::SetVirtualKeyHeld(key, true);
        m_camera.Update();
        for (int key : keys)
            Core::Input::SetVirtualKeyHeld(key, false);
        float sum = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float d = m_camera.Position()[axis] - start[axis];
            sum += d * d;
        }
        return std::sqrt(sum);
    }

    RecordingLink m_link;
    Scenes::Cameras::GmFreeCamera m_camera{g_Camera};
};

TEST_F(GmFreeCameraTest, SwitchingOnAndOffAnnouncesFreecamTwice)
{
    m_camera.OnActivate(g_Camera);
    EXPECT_TRUE(Core::Input::MouseLook::IsCaptured());
    m_camera.OnDeactivate();
    EXPECT_FALSE(Core::Input::MouseLook::IsCaptured());
    EXPECT_EQ(m_link.chat, (std::vector<std::u16string>{u"/freecam", u"/freecam"}));
}

TEST_F(GmFreeCameraTest, WithoutAConnectionNothingIsSentAndTheCameraStillFlies)
{
    m_link.connected = false;
    Activate(1050.0f, 1050.0f);
    EXPECT_GT(StepLength({38}), 0.0f);
    EXPECT_TRUE(m_link.chat.empty());
    EXPECT_TRUE(m_link.tiles.empty());
}

TEST_F(GmFreeCameraTest, OneTileReportPerHundredMilliseconds)
{
    Activate(1050.0f, 1050.0f);
    m_camera.Update();
    GmFreeCameraSync::ReportPosition(1150.0f, 1050.0f);  // 10 ms later, another tile
    g_nowMs += 50.0;
    GmFreeCameraSync::ReportPosition(1250.0f, 1050.0f);
    g_nowMs += 49.0;
    GmFreeCameraSync::ReportPosition(1350.0f, 1050.0f);
    EXPECT_EQ(m_link.tiles, (std::vector<std::pair<int, int>>{{10, 10}}));
    g_nowMs += 1.0;
    GmFreeCameraSync::ReportPosition(1350.0f, 1050.0f);
    EXPECT_EQ(m_link.tiles, (std::vector<std::pair<int, int>>{{10, 10}, {13, 10}}));
    g_nowMs += 500.0;
    GmFreeCameraSync::ReportPosition(1399.0f, 1099.0f);
    EXPECT_EQ(m_link.tiles.size(), 2u) << "the same tile is not reported again";
}

TEST_F(GmFreeCameraTest, TilesOffTheMapAreNotReported)
{
    GmFreeCameraSync::ReportPosition(-50.0f, 300.0f);  // truncates to tile 0
    g_nowMs += 200.0;
    GmFreeCameraSync::ReportPosition(25600.0f, 300.0f);
    GmFreeCameraSync::ReportPosition(300.0f, -150.0f);
    EXPECT_EQ(m_link.tiles, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(GmFreeCameraTest, ASwitchReportsTheNextTileAtOnce)
{
    GmFreeCameraSync::ReportPosition(500.0f, 500.0f);
    GmFreeCameraSync::NotifyToggled();
    GmFreeCameraSync::ReportPosition(500.0f, 500.0f);
    EXPECT_EQ(m_link.tiles.size(), 2u);
}

TEST_F(GmFreeCameraTest, DiagonalsFlyAtTheSpeedOfOneKey)
{
    Activate(5000.0f, 5000.0f);
    const float alone = StepLength({38});
    EXPECT_NEAR(alone, 35.0f, 1e-3f);
    EXPECT_NEAR(StepLength({38, 39}), alone, 1e-3f);
    EXPECT_NEAR(StepLength({38, 39, 33}), alone, 1e-3f);
    EXPECT_NEAR(StepLength({38, 16}), 4.0f * alone, 1e-3f) << "Shift flies four times as fast";
    EXPECT_FLOAT_EQ(StepLength({38, 40}), 0.0f) << "opposite keys cancel";
}

TEST_F(GmFreeCameraTest, KeysOfATextFieldDoNotFly)
{
    Activate(5000.0f, 5000.0f);
    CInput::Instance().SetKeyLock(1);
    EXPECT_FLOAT_EQ(StepLength({38}), 0.0f);
}

TEST_F(GmFreeCameraTest, MouseLookStopsAtThePitchLimitsAndWrapsTheYaw)
{
    Activate(5000.0f, 5000.0f);
    Core::Input::MouseLook::AddMotion(0.0f, 1000.0f);
    m_camera.Update();
    EXPECT_FLOAT_EQ(m_camera.Pitch(), -20.0f);
    Core::Input::MouseLook::AddMotion(0.0f, -2000.0f);
    m_camera.Update();
    EXPECT_FLOAT_EQ(m_camera.Pitch(), -160.0f);

    g_Camera.angle[2] = 359.9f;
    m_camera.OnActivate(g_Camera);
    Core::Input::MouseLook::AddMotion(2.0f, 0.0f);  // +0.3 degrees
    m_camera.Update();
    EXPECT_NEAR(m_camera.Yaw(), 0.2f, 1e-3f);
}

TEST_F(GmFreeCameraTest, ActivationTakesTheIncomingViewWithinTheLimits)
{
    g_Camera.position[0] = 10.0f;
    g_Camera.angle[0] = -48.5f;
    g_Camera.angle[2] = -45.0f;
    m_camera.OnActivate(g_Camera);
    EXPECT_FLOAT_EQ(m_camera.Position()[0], 10.0f);
    EXPECT_FLOAT_EQ(m_camera.Yaw(), 315.0f);
    EXPECT_FLOAT_EQ(m_camera.Pitch(), -48.5f);
    g_Camera.angle[0] = 0.0f;
    m_camera.OnActivate(g_Camera);
    EXPECT_FLOAT_EQ(m_camera.Pitch(), -20.0f);
}

TEST_F(GmFreeCameraTest, TheStateTakesTheFreeView)
{
    Activate(5000.0f, 6000.0f);
    m_camera.Update();
    EXPECT_FLOAT_EQ(g_Camera.farPlane, 8000.0f);
    EXPECT_NEAR(g_Camera.fieldOfView, 73.74f, 0.01f);
    EXPECT_FLOAT_EQ(g_Camera.distance, 0.0f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -90.0f);
    EXPECT_STREQ(m_camera.GetName(), "GmFree");
    const float ahead[3] = {5000.0f, 7000.0f, 500.0f};
    const float behind[3] = {5000.0f, 5000.0f, 500.0f};
    EXPECT_FALSE(m_camera.ShouldCullObject(ahead, 1.0f));
    EXPECT_TRUE(m_camera.ShouldCullObject(behind, 1.0f));
}

}  // namespace
