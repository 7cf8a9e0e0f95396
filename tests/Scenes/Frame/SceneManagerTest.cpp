#include "Scenes/Frame/SceneManager.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Data/Loading/BasicData.h"
#include "Engine/Object/FrameClock.h"
#include "Engine/Object/WorldFrame.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Frame/ClearColor.h"
#include "Scenes/Frame/FramePacing.h"
#include "Scenes/Frame/SceneHooks.h"
#include "Scenes/Frame/SceneNames.h"
#include "Scenes/Frame/Screenshots.h"
#include "Scenes/Intro/IntroScene.h"
#include "Scenes/SceneServices.h"
#include "Support/LogCapture.h"
#include "World/MapManager/MapManager.h"

namespace {

// Remembers the clear colour and counts the clears.
class ClearRecorder final : public vaar::test::NullRenderer {
public:
    void ClearScreen() override { ++clears; }
    void SetClearColor(float r, float g, float b, float a) override { color = {r, g, b, a}; }

    int clears = 0;
    std::array<float, 4> color{-1.0f, -1.0f, -1.0f, -1.0f};
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        vaar::SetRendererOverride(&m_renderer);
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        Reset();
    }
    static void Reset()
    {
        CameraManager::Instance().Shutdown();
        g_Camera.Reset();
        EndOrvikScene();
        Scenes::ResetIntroForTests();
        Scenes::GetIntroHooks() = Scenes::IntroHooks{};
        // The intro runs only its windows' action here.
        Scenes::GetIntroHooks().openBasicDataSteps = [] { return std::vector<Data::Loading::LoadStep>{}; };
        Scenes::GetSceneFrameHooks() = Scenes::SceneFrameHooks{};
        Scenes::ResetSceneFrameForTests();
        Scenes::ResetFramePacingForTests();
        Scenes::Screenshots::ResetForTests();
        Engine::Object::ResetFrameClockForTests();
        g_PhysicsManager.ResetCountsForTests();
        Render::Lighting::LightMood::SetActive(Render::Lighting::LightMood{});
        gMapManager.WorldActive = -1;
        g_sceneInit.fill(false);
        CurrentProtocolState = 0;
        SceneFlag = 0;
        Destroy = false;
        Core::Input::ResetKeyStateForTests();
        // The character scene loads its backdrop world, which these tests
        // do not ship: its fatal report asks the client to quit.
        Core::Platform::ResetQuitRequestForTests();
        MouseLButtonPush = MouseRButtonPush = MouseMButtonPush = false;
    }

    // The scene update at the frame-timing record's `nowMs`.
    static SceneUpdate UpdateAt(double nowMs)
    {
        g_frameTiming.now = nowMs;
        return UpdateSceneAt(nowMs);
    }

    ClearRecorder m_renderer;
};

struct ResultCase {
    const char* name;
    int scene;
    bool destroy;
    SceneUpdate result;
};

class SceneUpdateResultTest : public SceneManagerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(SceneUpdateResultTest, TheUpdateAnswersByScene)
{
    const ResultCase& c = GetParam();
    SceneFlag = c.scene;
    Destroy = c.destroy;
    EXPECT_EQ(UpdateAt(100.0), c.result) << "scene " << c.scene;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneUpdateResultTest,
                         ::testing::Values(ResultCase{"NoScene", 0, false, SceneUpdate::None},
                                           ResultCase{"Intro", 1, false, SceneUpdate::Intro},
                                           ResultCase{"IntroWithQuit", 1, true, SceneUpdate::Intro},
                                           ResultCase{"Login", 2, false, SceneUpdate::Updated},
                                           ResultCase{"Loading", 3, false, SceneUpdate::Loading},
                                           ResultCase{"Character", 4, false, SceneUpdate::Updated},
                                           ResultCase{"World", 5, false, SceneUpdate::Updated},
                                           ResultCase{"LoginWithQuit", 2, true, SceneUpdate::Quit},
                                           ResultCase{"CharacterWithQuit", 4, true, SceneUpdate::Quit},
                                           ResultCase{"WorldWithQuit", 5, true, SceneUpdate::Quit},
                                           ResultCase{"Six", 6, false, SceneUpdate::None},
                                           ResultCase{"Negative", -1, false, SceneUpdate::None}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneManagerTest, TheUpdateRunsTheFrameClockAndTakesTheFrameTime)
{
    SceneFlag = 5;
    UpdateAt(1000.0);
    UpdateAt(1010.0);
    EXPECT_FLOAT_EQ(FPS_ANIMATION_FACTOR, 0.25f);
    EXPECT_DOUBLE_EQ(WorldTime, 1010.0);
    EXPECT_DOUBLE_EQ(g_frameTiming.lastFrameTime, 1010.0);
    EXPECT_FLOAT_EQ(g_Luminosity, std::sin(1010.0f * 0.004f) * 0.15f + 0.6f);
}

struct WaterCase {
    const char* name;
    int startFrame;
    double gapMs;
    int frame;
    bool clockMoves;
};

class WaterTest : public SceneManagerTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterTest, TheWaterStepsEveryFortyMilliseconds)
{
    const WaterCase& c = GetParam();
    SceneFlag = 5;
    WaterTextureNumber = c.startFrame;
    g_frameTiming.waterClock = 1000.0;
    UpdateAt(1000.0 + c.gapMs);
    EXPECT_EQ(WaterTextureNumber, c.frame);
    EXPECT_DOUBLE_EQ(g_frameTiming.waterClock, c.clockMoves ? 1000.0 + c.gapMs : 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, WaterTest,
                         ::testing::Values(WaterCase{"Gap95", 5, 95.0, 7, true}, WaterCase{"Gap30", 5, 30.0, 5, false},
                                           WaterCase{"Gap40", 5, 40.0, 5, false},
                                           WaterCase{"WrapsAfter31", 31, 45.0, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneManagerTest, TheIntroUpdateLeavesWaterAndPhysicsAlone)
{
    SceneFlag = 1;
    g_frameTiming.waterClock = 0.0;
    UpdateAt(500.0);
    EXPECT_EQ(WaterTextureNumber, 0);
    EXPECT_EQ(g_PhysicsManager.MoveCount(), 0);
}

TEST_F(SceneManagerTest, AQuitInTheWorldStillMovesTheWaterButNotPhysicsAndDrawsNothing)
{
    SceneFlag = 5;
    Destroy = true;
    const SceneUpdate update = UpdateAt(100.0);
    EXPECT_EQ(update, SceneUpdate::Quit);
    EXPECT_EQ(WaterTextureNumber, 2);
    EXPECT_EQ(g_PhysicsManager.MoveCount(), 0);
    DrawScene(nullptr, update);
    EXPECT_EQ(m_renderer.clears, 0);

    Destroy = false;
    EXPECT_EQ(UpdateAt(200.0), SceneUpdate::Updated);
    EXPECT_EQ(g_PhysicsManager.MoveCount(), 1);
}

TEST_F(SceneManagerTest, AnUpdateExceptionIsReportedAndTheFrameIsNotDrawn)
{
    vaar::test::LogCapture core("core");
    Scenes::GetSceneFrameHooks().manageBitmaps = [] { throw std::runtime_error("bitmap cache broke"); };
    SceneFlag = 4;
    const SceneUpdate update = UpdateAt(100.0);
    EXPECT_EQ(update, SceneUpdate::Failed);
    EXPECT_EQ(core.Count("info", "Exception in RenderScene: bitmap cache broke"), 1u) << core.Text();
    DrawScene(nullptr, update);
    EXPECT_EQ(m_renderer.clears, 0);
    EXPECT_EQ(g_PhysicsManager.RenderCount(), 0);
}

TEST_F(SceneManagerTest, ALongExceptionMessageIsCut)
{
    vaar::test::LogCapture core("core");
    Scenes::GetSceneFrameHooks().pollMonsterPictures = [] { throw std::runtime_error(std::string(400, 'x')); };
    SceneFlag = 2;
    EXPECT_EQ(UpdateAt(100.0), SceneUpdate::Failed);
    EXPECT_EQ(core.Count("info", "Exception in RenderScene: " + std::string(255, 'x')), 1u);
    EXPECT_EQ(core.Count("info", std::string(256, 'x')), 0u);
}

struct ClearCase {
    const char* name;
    int world;
    std::array<float, 3> color;
};

class ClearColorTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearColorTest, EachWorldHasItsClearColour)
{
    const ClearCase& c = GetParam();
    const std::array<float, 3> color = Scenes::ClearColorOf(c.world, 0.5f);
    for (std::size_t channel = 0; channel < 3; ++channel)
        EXPECT_FLOAT_EQ(color[channel], c.color[channel] * 0.5f) << "world " << c.world << " channel " << channel;
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, ClearColorTest,
    ::testing::Values(ClearCase{"World0", 0, {0.0390625f, 0.078125f, 0.0546875f}},
                      ClearCase{"World2", 2, {0.0f, 0.0f, 0.0390625f}},
                      ClearCase{"World10", 10, {0.01171875f, 0.09765625f, 0.171875f}},
                      ClearCase{"World74", 74, {0.0f, 0.0f, 0.0f}},
                      ClearCase{"Vodaro24", 24, {0.1171875f, 0.15625f, 0.15625f}},
                      ClearCase{"Vodaro36", 36, {0.1171875f, 0.15625f, 0.15625f}},
                      ClearCase{"VuzavUduroz53", 53, {0.0f, 0.0f, 0.0f}},
                      ClearCase{"Temple45", 45, {0.03515625f, 0.03125f, 0.12890625f}},
                      ClearCase{"Temple50", 50, {0.03515625f, 0.03125f, 0.12890625f}},
                      ClearCase{"World51", 51, {0.6953125f, 0.6953125f, 0.6953125f}},
                      ClearCase{"World65", 65, {0.578125f, 0.69921875f, 0.87109375f}},
                      ClearCase{"Other", 7, {0.0f, 0.0f, 0.0f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneManagerTest, TheDrawClearsWithTheWorldsColourScaledByTheLightMood)
{
    Render::Lighting::LightMood mood;
    mood.background = 0.5f;
    Render::Lighting::LightMood::SetActive(mood);
    gMapManager.WorldActive = 51;
    SceneFlag = 5;
    DrawScene(nullptr, UpdateAt(100.0));
    EXPECT_EQ(m_renderer.clears, 1);
    EXPECT_FLOAT_EQ(m_renderer.color[0], 0.6953125f * 0.5f);
    EXPECT_FLOAT_EQ(m_renderer.color[3], 1.0f);
    EXPECT_FLOAT_EQ(FogColor[1], 0.6953125f * 0.5f);
    EXPECT_FLOAT_EQ(FogColor[3], 1.0f);
    EXPECT_EQ(g_PhysicsManager.RenderCount(), 1);
}

TEST_F(SceneManagerTest, PressEdgesAreClearedAtTheEndOfEveryFrame)
{
    for (const SceneUpdate update : {SceneUpdate::Failed, SceneUpdate::None, SceneUpdate::Intro, SceneUpdate::Loading,
                                     SceneUpdate::Updated, SceneUpdate::Quit}) {
        MouseLButtonPush = MouseRButtonPush = MouseMButtonPush = true;
        Core::Input::PressKey(65, false);
        MouseWheel = 3;
        DrawScene(nullptr, update);
        EXPECT_FALSE(MouseLButtonPush || MouseRButtonPush || MouseMButtonPush);
        EXPECT_FALSE(Core::Input::WentDown(65));
        EXPECT_EQ(MouseWheel, 0);
        Core::Input::ReleaseKey(65);
    }
    MouseLButtonPush = true;
    SkipSceneDraw(SceneUpdate::Updated);
    EXPECT_FALSE(MouseLButtonPush);
}

TEST_F(SceneManagerTest, TheLoadingFrameLeadsIntoTheWorld)
{
    SceneFlag = 3;
    DrawScene(nullptr, UpdateAt(100.0));
    EXPECT_EQ(SceneFlag, 5);
    SceneFlag = 3;
    SkipSceneDraw(SceneUpdate::Loading);
    EXPECT_EQ(SceneFlag, 5);
}

TEST_F(SceneManagerTest, PrintScreenRequestsOneScreenshot)
{
    SceneFlag = 5;
    Core::Input::PressKey(44, false);
    UpdateAt(100.0);
    EXPECT_EQ(Scenes::Screenshots::InteractiveRequests(), 1);
    EXPECT_FALSE(GrabEnable);
    UpdateAt(120.0);  // the edge is still set until the frame's end
    DrawScene(nullptr, SceneUpdate::None);
    UpdateAt(140.0);
    EXPECT_EQ(Scenes::Screenshots::InteractiveRequests(), 2);
}

TEST_F(SceneManagerTest, TheSceneEntriesCountEachEntry)
{
    for (const int scene : {1, 1, 2, 2, 4, 5, 5, 4}) {
        SceneFlag = scene;
        UpdateAt(100.0);
    }
    const vaar::scenes::SceneEntries& entries = vaar::scenes::TheSceneEntries();
    EXPECT_EQ(entries.count, 5u);
    EXPECT_EQ(entries.lastScene, 4);
}

TEST_F(SceneManagerTest, ASessionTeardownReturnsToTheLoginScene)
{
    SceneFlag = 5;
    g_sessionTeardown = true;
    g_sceneInit.fill(true);
    UpdateAt(100.0);
    EXPECT_FALSE(g_sessionTeardown);
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_FALSE(*InitMainScene);
}

TEST_F(SceneManagerTest, TheLoginSceneIsBuiltOnceAndTheCharacterSceneAfterTheList)
{
    SceneFlag = 2;
    PrepareSceneBeforeFrame();
    EXPECT_TRUE(*InitLogIn);
    PrepareSceneBeforeFrame();
    EXPECT_TRUE(*InitLogIn);

    SceneFlag = 4;
    CurrentProtocolState = 50;
    PrepareSceneBeforeFrame();
    EXPECT_FALSE(*InitCharacterScene) << "not before the character list arrived";
    CurrentProtocolState = 51;
    PrepareSceneBeforeFrame();
    EXPECT_TRUE(*InitCharacterScene);
}

TEST_F(SceneManagerTest, TheIntroEndsAndTheLoginSceneIsBuiltInTheStepThatFinishesTheLoad)
{
    vaar::test::LogCapture scenes("scenes");
    SceneFlag = 1;
    PrepareSceneBeforeFrame();  // the load starts
    EXPECT_EQ(SceneFlag, 1);
    EXPECT_FALSE(*InitLogIn);
    PrepareSceneBeforeFrame();  // its one step runs
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_TRUE(*InitLogIn);
    EXPECT_EQ(scenes.CountExact("info", "title -- title UI released"), 1u) << scenes.Text();
}

TEST_F(SceneManagerTest, TheActiveCameraWritesTheSharedCameraEachFrame)
{
    // A built character scene with its list: its update runs the camera.
    SceneFlag = 4;
    CurrentProtocolState = 51;
    *InitCharacterScene = true;
    UpdateAt(100.0);
    UpdateAt(140.0);
    EXPECT_FLOAT_EQ(g_Camera.position[0], 9758.93f);
    EXPECT_FLOAT_EQ(g_Camera.angle[0], -84.5f);
    EXPECT_EQ(CameraManager::Instance().Mode(), CameraMode::Default);
}

TEST_F(SceneManagerTest, SceneNamesFollowTheTable)
{
    EXPECT_EQ(Scenes::NamesOf(EGameScene::Intro).key, "orvik");
    EXPECT_EQ(Scenes::NamesOf(EGameScene::CharacterSelect).displayName, "Character select");
    EXPECT_EQ(Scenes::NamesOf(EGameScene::World).displayName, "In game");
    EXPECT_EQ(Scenes::NamesOf(EGameScene::ServerList).key, "server_list");
    EXPECT_EQ(Scenes::NamesOf(static_cast<EGameScene>(9)).key, "unknown");
    EXPECT_EQ(Scenes::NamesOf(static_cast<EGameScene>(9)).displayName, "Unknown");
}

}  // namespace
