#include "Scenes/Intro/IntroScene.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"

#include "Core/Shell/SceneState.h"
#include "Core/Time/Ticks.h"
#include "Data/Loading/BasicData.h"
#include "Support/LogCapture.h"
#include "UI/Windows/WindowSystem.h"

namespace {

double g_nowMs = 0.0;

double TestTicks()
{
    return g_nowMs;
}

class IntroSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        g_nowMs = 5000.0;
        Core::Time::SetTickSourceForTests(&TestTicks);
        SceneFlag = 1;
        Scenes::IntroHooks& hooks = Scenes::GetIntroHooks();
        hooks.loadBitmap = [this](const wchar_t*, int slot, int, int, bool, bool) { m_loaded.push_back(slot); };
        hooks.deleteBitmap = [this](int slot) { m_deleted.push_back(slot); };
        hooks.beginLoadBatch = [this] { ++m_batchesOpened; };
        hooks.endLoadBatch = [this] { ++m_batchesClosed; };
        hooks.uploadsOverStagingCap = [this] { return m_overCap; };
        hooks.openBasicDataSteps = [this] { return m_steps; };
    }
    void TearDown() override
    {
        Core::Time::SetTickSourceForTests(nullptr);
        Reset();
    }
    static void Reset()
    {
        EndOrvikScene();
        Scenes::ResetIntroForTests();
        Scenes::GetIntroHooks() = Scenes::IntroHooks{};
        Core::Platform::ResetQuitRequestForTests();
        SceneFlag = 0;
    }

    // A step that takes `ms` of the clock and records its name.
    void AddStep(const std::string& name, double ms)
    {
        m_steps.push_back({name, [this, name, ms] {
                               g_nowMs += ms;
                               m_ran.push_back(name);
                           }});
    }

    std::vector<Data::Loading::LoadStep> m_steps;
    std::vector<int> m_loaded;
    std::vector<int> m_deleted;
    std::vector<std::string> m_ran;
    int m_batchesOpened = 0;
    int m_batchesClosed = 0;
    bool m_overCap = false;
};

TEST_F(IntroSceneTest, WithoutBasicStepsTheWindowsStepRunsOnTheFirstRunningFrame)
{
    vaar::test::LogCapture scenes("scenes");
    vaar::test::LogCapture render("render");
    vaar::test::LogCapture core("core");
    const int windowLoads = vaar::ui::window::CSystem::GetInstance().MainSceneInterfaceLoads();

    PumpOrvikScene();  // starts the load
    EXPECT_EQ(SceneFlag, 1);
    EXPECT_EQ(m_loaded.size(), 12u) << "six title bitmaps and six backgrounds";
    EXPECT_EQ(m_batchesOpened, 1);

    PumpOrvikScene();  // runs the one step and leaves
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_EQ(vaar::ui::window::CSystem::GetInstance().MainSceneInterfaceLoads(), windowLoads + 1);
    EXPECT_EQ(m_batchesClosed, 1);
    EXPECT_EQ(scenes.CountExact("info", "title -- building the main scene interface"), 1u) << scenes.Text();
    EXPECT_EQ(scenes.CountExact("info", "title -- main scene interface built"), 1u);
    EXPECT_EQ(scenes.Count("info", "title -- loaded; "), 1u);
    EXPECT_EQ(render.Count("info", "Startup data loaded 5000 ms after start; the longest frame of loading spent 0 ms"),
              1u)
        << render.Text();
    EXPECT_EQ(core.Count("info", "> Loading ok."), 1u) << core.Text();
}

TEST_F(IntroSceneTest, StepsRunInSlicesOfAboutThirtyThreeMilliseconds)
{
    for (int step = 0; step < 10; ++step)
        AddStep("step " + std::to_string(step), 10.0);
    PumpOrvikScene();
    PumpOrvikScene();
    EXPECT_EQ(m_ran.size(), 4u) << "the step that passes 33 ms ends the slice";
    PumpOrvikScene();
    EXPECT_EQ(m_ran.size(), 8u);
    PumpOrvikScene();
    EXPECT_EQ(m_ran.size(), 10u);
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_EQ(m_ran.front(), "step 0");
    EXPECT_EQ(m_ran.back(), "step 9");
}

TEST_F(IntroSceneTest, ALongStepRunsAloneAndIsTheLongestFrame)
{
    vaar::test::LogCapture render("render");
    AddStep("quick", 1.0);
    AddStep("slow", 100.0);
    AddStep("after", 1.0);
    PumpOrvikScene();
    PumpOrvikScene();
    EXPECT_EQ(m_ran, (std::vector<std::string>{"quick", "slow"}));
    PumpOrvikScene();
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_EQ(render.Count("info", "the longest frame of loading spent 101 ms on it"), 1u) << render.Text();
}

TEST_F(IntroSceneTest, TheUploadStagingLimitEndsASliceEarly)
{
    AddStep("first", 1.0);
    AddStep("second", 1.0);
    PumpOrvikScene();
    m_overCap = true;
    PumpOrvikScene();
    EXPECT_EQ(m_ran.size(), 1u);
}

TEST_F(IntroSceneTest, AStepsExceptionLeavesThePump)
{
    m_steps.push_back({"broken", [] { throw std::runtime_error("no data"); }});
    PumpOrvikScene();
    EXPECT_THROW(PumpOrvikScene(), std::runtime_error);
    EXPECT_EQ(SceneFlag, 1);
}

TEST_F(IntroSceneTest, AnEmptyStepIsAnError)
{
    m_steps.push_back({"empty", nullptr});
    PumpOrvikScene();
    EXPECT_THROW(PumpOrvikScene(), std::bad_function_call);
}

TEST_F(IntroSceneTest, AQuitRequestEndsTheSliceAndTheLoginSceneIsNeverReached)
{
    vaar::test::LogCapture core("core");
    AddStep("first", 1.0);
    m_steps.push_back({"fatal", [this] {
                           m_ran.push_back("fatal");
                           Core::Platform::RequestQuit();
                       }});
    AddStep("same slice", 1.0);
    AddStep("last", 40.0);
    PumpOrvikScene();
    PumpOrvikScene();
    EXPECT_EQ(m_ran, (std::vector<std::string>{"first", "fatal", "same slice", "last"}))
        << "the slice under way runs to its end";
    PumpOrvikScene();
    PumpOrvikScene();
    EXPECT_EQ(SceneFlag, 1);
    EXPECT_EQ(core.Count("info", "> Loading ok."), 0u);
}

TEST_F(IntroSceneTest, WithoutTestStepsTheElevenBasicDataStepsAreTaken)
{
    const auto steps = OpenBasicDataSteps();
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.front().name, "common bitmaps");
    EXPECT_EQ(steps.back().name, "interface sounds");
}

TEST_F(IntroSceneTest, OutsideTheIntroThePumpDoesNothing)
{
    SceneFlag = 2;
    PumpOrvikScene();
    EXPECT_TRUE(m_loaded.empty());
    EXPECT_EQ(m_batchesOpened, 0);
}

TEST_F(IntroSceneTest, EndingTwiceReleasesTheTitleOnce)
{
    vaar::test::LogCapture scenes("scenes");
    PumpOrvikScene();
    EndOrvikScene();
    EndOrvikScene();
    EXPECT_EQ(m_deleted.size(), 12u);
    EXPECT_EQ(m_batchesClosed, 1);
    EXPECT_EQ(scenes.CountExact("info", "title -- title UI released"), 1u);
    EXPECT_EQ(scenes.CountExact("info", "title -- title bitmaps unloaded"), 1u);
}

TEST_F(IntroSceneTest, EndingWhileLoadingAbandonsTheStepsAndALaterStartBeginsAnew)
{
    AddStep("a", 20.0);
    AddStep("b", 20.0);
    AddStep("c", 20.0);
    PumpOrvikScene();
    PumpOrvikScene();  // a and b
    EndOrvikScene();
    EXPECT_EQ(m_ran.size(), 2u);
    PumpOrvikScene();  // a new load
    PumpOrvikScene();
    EXPECT_EQ(m_ran, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_EQ(m_batchesOpened, 2);
}

}  // namespace
