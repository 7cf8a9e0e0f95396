#include "Scenes/Frame/FrameDiagnostics.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Frame/FrameStatistics.h"

namespace {

class FrameDiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        CameraManager::Instance().Shutdown();
        g_Camera.Reset();
        Scenes::ResetFrameStatisticsForTests();
        SceneFlag = 0;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(FrameDiagnosticsTest, TheLinesDescribeTheActiveCamera)
{
    SceneFlag = 4;
    CameraManager::Instance().Update();
    CameraManager::Instance().Update();
    const std::vector<std::string> lines = Scenes::DiagnosticsLines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0].rfind("Build: Release NoEditor GCC x64  ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("OS: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("CPU: ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("GPU: ", 0), 0u);
    EXPECT_TRUE(Has(lines, "Camera: Default (F9 switches)"));
    EXPECT_TRUE(Has(lines, "Camera angle: x -84.5, y 0.0, z -75.0"));
    EXPECT_TRUE(Has(lines, "View distance: 4100   Terrain range: 4100"));
    EXPECT_TRUE(Has(lines, "Culling planes: near 10, far = view distance"));
    for (const std::string& line : lines)
        EXPECT_LT(line.size(), 160u);
}

TEST_F(FrameDiagnosticsTest, WithoutACameraOnlyTheModeIsShown)
{
    const std::vector<std::string> lines = Scenes::DiagnosticsLines();
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "Camera: Default (F9 switches)");
}

TEST_F(FrameDiagnosticsTest, TheSummaryCarriesTheStatisticsAndLinesOnlyWithFullDiagnostics)
{
    Scenes::FrameSummary summary = Scenes::BuildFrameSummary();
    EXPECT_FALSE(summary.showDiagnostics);
    EXPECT_TRUE(summary.lines.empty());
    EXPECT_DOUBLE_EQ(summary.averageFrameMs, 0.0);

    SetShowDebugInfo(true);
    Scenes::UpdateFrameStats(100.0);
    for (int frame = 1; frame <= 30; ++frame)
        Scenes::UpdateFrameStats(100.0 + 20.0 * frame);
    summary = Scenes::BuildFrameSummary();
    EXPECT_TRUE(summary.showDiagnostics);
    EXPECT_FALSE(summary.lines.empty());
    EXPECT_DOUBLE_EQ(summary.averageFps, 50.0);
    EXPECT_DOUBLE_EQ(summary.averageFrameMs, 20.0);
    EXPECT_EQ(summary.frameCount, 30);
    EXPECT_EQ(summary.oldestIndex, 0) << "the ring is not full yet";
}

}  // namespace
