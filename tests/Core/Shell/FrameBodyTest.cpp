#include "Core/Shell/FrameBody.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/WindowState.h"

namespace {

class FrameBodyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::Platform::ResetQuitRequestForTests();
        Destroy = false;
        g_bUseWindowMode = 1;
        Core::FrameSteps& steps = Core::GetFrameSteps();
        steps = Core::FrameSteps{};
        auto record = [this](const char* name) { return [this, name] { m_calls.emplace_back(name); }; };
        steps.framesPaused = [this] { return m_paused; };
        steps.frameDue = [this] { return m_due; };
        steps.waitForNextActivity = [this](bool precise) { m_calls.emplace_back(precise ? "wait precise" : "wait"); };
        steps.pollConnections = record("poll");
        steps.drainIncomingPackets = record("drain");
        steps.pumpMapLoad = record("mapload");
        steps.runReconnect = record("reconnect");
        steps.frameTimers.push_back(record("timers"));
        steps.applyPendingVSync = record("vsync");
        steps.beforeFrame = record("capture");
        steps.prepareScene = record("prepare");
        steps.loadingOverlayDue = [this] { return m_overlayDue; };
        steps.renderLoadingOverlay = record("overlay");
        steps.beginFrame = record("begin");
        steps.renderScene = record("scene");
        steps.endFrame = record("end");
        steps.afterSceneFrame.push_back(record("profiler"));
        steps.afterSceneFrame.push_back(record("benchmark"));
        steps.waitForSwapchain = record("swapchain");
    }
    void TearDown() override
    {
        Core::GetFrameSteps() = Core::FrameSteps{};
        Core::Platform::ResetQuitRequestForTests();
        Destroy = false;
        g_preciseTimer = false;
        g_bUseWindowMode = 1;
        g_bWndActive = false;
    }

    std::vector<std::string> m_calls;
    bool m_overlayDue = false;
    bool m_paused = false;
    bool m_due = true;
};

using Calls = std::vector<std::string>;

TEST_F(FrameBodyTest, RunsTheStepsInTheirFixedOrder)
{
    RunFrameBody();
    EXPECT_EQ(m_calls, (Calls{"poll", "drain", "mapload", "reconnect", "timers", "vsync", "capture", "prepare", "begin",
                              "scene", "end", "profiler", "benchmark"}));
}

TEST_F(FrameBodyTest, DrawsTheLoadingOverlayInsteadOfTheScene)
{
    m_overlayDue = true;
    RunFrameBody();
    EXPECT_EQ(m_calls, (Calls{"poll", "drain", "mapload", "reconnect", "timers", "vsync", "capture", "prepare",
                              "overlay"}));
}

TEST_F(FrameBodyTest, PausedFramesDoNothing)
{
    m_paused = true;
    RunFrameBody();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(FrameBodyTest, AFrameNotDueWaitsAfterThePumps)
{
    m_due = false;
    g_preciseTimer = true;
    RunFrameBody();
    EXPECT_EQ(m_calls, (Calls{"poll", "drain", "mapload", "reconnect", "timers", "wait precise"}));
}

TEST_F(FrameBodyTest, UnfocusedFullScreenWindowSkipsDrawing)
{
    g_bUseWindowMode = 0;
    g_bWndActive = false;
    RunFrameBody();
    EXPECT_EQ(m_calls, (Calls{"poll", "drain", "mapload", "reconnect", "timers"}));

    m_calls.clear();
    Core::GetFrameSteps().drawWhileInactive = [] { return true; };
    RunFrameBody();
    EXPECT_EQ(m_calls.back(), "benchmark");
}

TEST_F(FrameBodyTest, EmptySlotsAreSkipped)
{
    Core::GetFrameSteps() = Core::FrameSteps{};
    RunFrameBody();
    EXPECT_TRUE(Core::IterateClientLoop());
}

TEST_F(FrameBodyTest, LoopTurnWaitsForTheSwapchainAndStopsOnQuit)
{
    EXPECT_TRUE(Core::IterateClientLoop());
    EXPECT_EQ(m_calls.back(), "swapchain");

    m_calls.clear();
    Core::Platform::RequestQuit();
    EXPECT_FALSE(Core::IterateClientLoop());
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(FrameBodyTest, DestroyEndsTheLoop)
{
    Destroy = true;
    RunFrameBody();
    EXPECT_TRUE(m_calls.empty());
    EXPECT_FALSE(Core::IterateClientLoop());
}

}  // namespace
