#include "Render/Renderer/ConsoleCommands.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Platform/DebugConsole.h"
#include "MinimalRenderer.h"
#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

/// Records what the graphics preferences apply.
class RecordingOutput final : public Core::GraphicsPreferences::ImageOutput {
public:
    std::vector<std::string> calls;

    bool SupportsAntialiasingSamples() const override { return true; }
    void SetAntialiasingSamples(int samples) override { calls.push_back("samples " + std::to_string(samples)); }
    void SetEdgeSmoothing(bool enabled) override { calls.push_back(enabled ? "smoothing on" : "smoothing off"); }
    void SetRenderScale(int percent) override { calls.push_back("scale " + std::to_string(percent)); }
    void SetSharpness(int amount) override { calls.push_back("sharpness " + std::to_string(amount)); }
    void ApplyAnisotropy(int) override {}
    void SetTextureFiltering(bool, int) override {}
};

class ViewRenderer final : public vaar::test::MinimalRenderer {
public:
    std::optional<vaar::PostProcessingView> view;
    void SetPostProcessingView(vaar::PostProcessingView value) override { view = value; }
};

class ConsoleCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Core::GraphicsPreferences::ResetForTests();
        Render::PostProcessing::ResetPostProcessingSettingsForTests();
        Core::GraphicsPreferences::SetImageOutput(&m_output);
        VaarSetAntialiasingActive(true);
        m_output.calls.clear();
        vaar::SetRendererOverride(&m_renderer);
        Render::Renderer::AddConsoleCommands(CvaarConsoleDebug::GetInstance());
    }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Core::GraphicsPreferences::ResetForTests();
    }

    static int Check(const wchar_t* line) { return CvaarConsoleDebug::GetInstance().CheckCommand(line).status; }

    RecordingOutput m_output;
    ViewRenderer m_renderer;
    vaar::test::RenderLogCapture m_log;
};

struct CommandCase {
    const char* name;
    const wchar_t* line;
    const char* applied;  // what the output received; empty for nothing
    const char* warning;  // the warning logged; empty for none
};

class ConsoleCommandCaseTest : public ConsoleCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ConsoleCommandCaseTest, AnUnderstoodArgumentIsAppliedAndAnyOtherOnlyLogged)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(Check(c.line), CvaarConsoleDebug::Handled);
    const std::vector<std::string> expected =
        std::string(c.applied).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.applied};
    EXPECT_EQ(m_output.calls, expected);
    if (std::string(c.warning).empty())
        EXPECT_EQ(m_log.Count("warning", ""), 0u) << m_log.Text();
    else
        EXPECT_EQ(m_log.CountExact("warning", c.warning), 1u) << m_log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleCommandCaseTest,
    ::testing::Values(CommandCase{"MsaaFour", L"$msaa 4", "samples 4", ""},
                      CommandCase{"MsaaOff", L"$msaa  OFF ", "samples 0", ""},
                      CommandCase{"MsaaThree", L"$msaa 3", "", "$msaa expects off, 2, 4 or 8"},
                      CommandCase{"MsaaAlone", L"$msaa", "", "$msaa expects off, 2, 4 or 8"},
                      CommandCase{"FxaaOn", L"$fxaa On", "smoothing on", ""},
                      CommandCase{"FxaaYes", L"$fxaa yes", "", "$fxaa expects on or off"},
                      CommandCase{"RenderScale", L"$renderscale 75", "scale 75", ""},
                      CommandCase{"RenderScaleLow", L"$renderscale 49", "",
                                  "$renderscale expects a percent from 50 to 100"},
                      CommandCase{"Sharpness", L"$sharpness 0", "sharpness 0", ""},
                      CommandCase{"SharpnessNegative", L"$sharpness -1", "", "$sharpness expects 0 to 100"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConsoleCommandsTest, ThePostViewCommandNamesAView)
{
    EXPECT_EQ(Check(L"$post view bloom"), CvaarConsoleDebug::Handled);
    EXPECT_EQ(m_renderer.view, vaar::PostProcessingView::Bloom);
    EXPECT_EQ(Check(L"$post view Scene"), CvaarConsoleDebug::Handled);
    EXPECT_EQ(m_renderer.view, vaar::PostProcessingView::Bloom) << "a malformed word changes nothing";
    EXPECT_EQ(m_log.CountExact("warning", "$post view expects scene, source or bloom"), 1u) << m_log.Text();
}

TEST_F(ConsoleCommandsTest, OtherLinesAreLeftToOthers)
{
    for (const wchar_t* line : {L"hello", L"$msaa4", L"$fxaaon", L"$post", L"$post on", L"$renderscale75"})
        EXPECT_EQ(Check(line), CvaarConsoleDebug::NotACommand) << std::wstring(line).size();
    EXPECT_TRUE(m_output.calls.empty());
}

TEST_F(ConsoleCommandsTest, UnderTheClassicLookTheValuesAreOnlySaved)
{
    VaarSetAntialiasingActive(false);
    m_output.calls.clear();
    EXPECT_EQ(Check(L"$renderscale 60"), CvaarConsoleDebug::Handled);
    EXPECT_TRUE(m_output.calls.empty());
    EXPECT_EQ(Core::GraphicsPreferences::Store().RenderScale(), 60);
    EXPECT_EQ(m_log.CountExact("info", "Render scale: 60% saved for the Enhanced look; Classic renders without"), 1u)
        << m_log.Text();
}

}  // namespace
