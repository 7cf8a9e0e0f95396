// The world scene's phases over the sample world: entry, waiting for the
// join answer, running, a map change in flight, the free camera's hidden
// interface, the render scale and the boids switch. Drawing goes into a
// recording renderer.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Input/KeyState.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "SampleWorldScene.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/WorldScene.h"
#include "Support/LogCapture.h"
#include "Support/RecordingRenderer.h"

namespace vaar::test {
namespace {

constexpr int kF7 = 118;
constexpr int kF8 = 119;

class WorldSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene.Build();
        Engine::Object::ResetCharactersForTests();
        Core::Input::ResetKeyStateForTests();
        g_sceneInit.fill(false);
        *SelectedHero = 1;
        std::wcscpy(CharactersClient[1].Name, L"Vedrin");
        CurrentProtocolState = 51;
        LoadingWorld = 0;
        WindowWidth = 640;
        WindowHeight = 480;
        FrameProfiler::ResetForTests();
        WorldSceneServices& s = GetWorldSceneServices();
        s = {};
        s.sendSelectCharacter = [this](const wchar_t* name) { sent.emplace_back(name); };
        s.moveHero = [this] { ++heroMoves; };
        s.moveBoidsAndFish = [this] { ++boidMoves; };
        s.updateWindows = [this] { ++windowUpdates; };
        s.renderWindows = [this] { ++windowDraws; };
        SetRendererOverride(&renderer);
        CameraManager::Instance().Initialize();
    }

    void TearDown() override
    {
        SetRendererOverride(nullptr);
        GetWorldSceneServices() = {};
        SetDisableBoids(false);
        CameraManager::Instance().SetCameraMode(CameraMode::Default);
        CameraManager::Instance().Shutdown();
        g_sceneInit.fill(false);
        CurrentProtocolState = 0;
        LoadingWorld = 0;
        Core::Input::ResetKeyStateForTests();
        Engine::Object::ResetCharactersForTests();
        FrameProfiler::ResetForTests();
        m_scene.Clear();
    }

    /// Enters the world and lets the join answer arrive.
    void Enter()
    {
        MoveMainScene();
        CurrentProtocolState = 61;
        MoveMainScene();
        ASSERT_TRUE(*EnableMainRender);
    }

    bool Frame()
    {
        MoveMainScene();
        renderer.Clear();
        return RenderMainScene();
    }

    std::size_t Count(const std::string& prefix) const
    {
        std::size_t n = 0;
        for (const std::string& call : renderer.calls)
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    SampleWorldScene m_scene;
    RecordingRenderer renderer;
    std::vector<std::wstring> sent;
    int heroMoves = 0;
    int boidMoves = 0;
    int windowUpdates = 0;
    int windowDraws = 0;
};

TEST_F(WorldSceneTest, EntryFrameSendsOneSelectRequestAndDrawsNothingUntilTheJoinAnswer)
{
    LogCapture log("scenes");
    MoveMainScene();
    EXPECT_EQ(sent, std::vector<std::wstring>{L"Vedrin"});
    EXPECT_EQ(log.CountExact("info", "Character selected: slot 2"), 1u) << log.Text();
    EXPECT_EQ(CurrentProtocolState, 60);
    EXPECT_TRUE(*InitMainScene);
    EXPECT_FLOAT_EQ(g_Camera.angle[2], -45.0f);
    EXPECT_EQ(heroMoves, 0);

    for (int i = 0; i < 3; ++i) {
        renderer.Clear();
        EXPECT_FALSE(Frame());
        EXPECT_TRUE(renderer.calls.empty());
    }
    EXPECT_EQ(heroMoves, 0);
    EXPECT_EQ(sent.size(), 1u);

    CurrentProtocolState = 61;
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(*EnableMainRender);
    EXPECT_EQ(heroMoves, 1);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_GT(Count("SetSceneLighting"), 0u);
    EXPECT_EQ(Count("BeginWorldPass 100"), 1u);
    EXPECT_EQ(Count("EndWorldPass"), 1u);
}

TEST_F(WorldSceneTest, ARunningFrameCountsTheProfilerPasses)
{
    Enter();
    FrameProfiler::g_TimingForLog = true;
    EXPECT_TRUE(Frame());
    FrameProfiler::PublishFrame();
    for (const FrameProfiler::Pass pass : {FrameProfiler::Pass::Terrain, FrameProfiler::Pass::Objects,
                                           FrameProfiler::Pass::UI, FrameProfiler::Pass::UIUpdate}) {
        EXPECT_GT(FrameProfiler::g_completedMilliseconds[static_cast<std::size_t>(pass)], 0.0f)
            << FrameProfiler::kPassNames[static_cast<std::size_t>(pass)];
    }
    FrameProfiler::g_TimingForLog = false;
}

struct LoadingCase {
    const char* name;
    int loadingWorld;
    bool interfaceRuns;
    bool drawn;
};

class WorldSceneLoadingTest : public WorldSceneTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(WorldSceneLoadingTest, AMapChangeNarrowsTheFrame)
{
    const LoadingCase& c = GetParam();
    Enter();
    LoadingWorld = c.loadingWorld;
    windowUpdates = 0;
    const int movesBefore = heroMoves;
    const bool drawn = Frame();
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(WorldSceneInterfaceRanLastFrame(), c.interfaceRuns);
    EXPECT_EQ(windowUpdates, c.interfaceRuns ? 1 : 0);
    EXPECT_EQ(heroMoves, movesBefore + 1) << "the moves run whatever the hold";
    if (c.drawn) {
        EXPECT_EQ(Count("BeginWorldPass"), 1u);
        EXPECT_EQ(Count("ClearScreen"), 0u);
    } else {
        EXPECT_EQ(Count("ClearScreen"), 1u);
        EXPECT_EQ(Count("BeginWorldPass"), 0u);
        EXPECT_EQ(Count("SetSceneLighting"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Holds, WorldSceneLoadingTest,
                         ::testing::Values(LoadingCase{"Free", 0, true, true},
                                           LoadingCase{"At29", 29, true, true},
                                           LoadingCase{"At30", 30, false, true},
                                           LoadingCase{"At31", 31, false, false}),
                         [](const ::testing::TestParamInfo<LoadingCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(WorldSceneTest, TheFreeCamerasHideSwitchDropsThe2DLayer)
{
    Enter();
    EXPECT_TRUE(Frame());
    EXPECT_EQ(windowDraws, 1);
    // A game master opens the free camera (F8) and hides the interface (F7).
    Hero->Object.Live = true;
    Hero->GmFlags = 0x20;
    for (const int key : {kF8, kF7}) {
        Core::Input::SetVirtualKeyHeld(key, true);
        (void)Frame();
        Core::Input::SetVirtualKeyHeld(key, false);
    }
    ASSERT_EQ(CameraManager::Instance().Mode(), CameraMode::GmFree);
    ASSERT_TRUE(CameraManager::Instance().HideInterfaceInFreeCamera());
    windowDraws = 0;
    EXPECT_TRUE(Frame());
    EXPECT_EQ(windowDraws, 0);
    EXPECT_EQ(Count("BeginWorldPass"), 1u) << "the world is still drawn";
}

TEST_F(WorldSceneTest, TheBoidsSwitchKeepsBoidsAndFishStill)
{
    Enter();
    const int before = boidMoves;
    (void)Frame();
    EXPECT_EQ(boidMoves, before + 1);
    SetDisableBoids(true);
    (void)Frame();
    EXPECT_EQ(boidMoves, before + 1);
}

TEST(WorldPassScaleTest, OnlyTheThreeSettingsScaleThePass)
{
    EXPECT_FLOAT_EQ(WorldPassScale(50), 0.5f);
    EXPECT_FLOAT_EQ(WorldPassScale(75), 0.75f);
    EXPECT_FLOAT_EQ(WorldPassScale(100), 1.0f);
    for (const int other : {0, 60, 99, 150, -50})
        EXPECT_FLOAT_EQ(WorldPassScale(other), 1.0f) << other;
}

}  // namespace
}  // namespace vaar::test
