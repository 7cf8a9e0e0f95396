#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "GradingTables.h"
#include "MinimalRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"
#include "Support/TempFolder.h"

namespace {

namespace pp = Render::PostProcessing;

/// Remembers what the post-processing settings hand to a renderer.
class RecordingRenderer : public vaar::test::MinimalRenderer {
public:
    std::vector<std::size_t> tables;  // the size of each table handed over
    bool acceptTables = true;
    bool acceptPostProcessing = true;
    std::optional<bool> postProcessing;
    std::optional<vaar::PostProcessingLook> look;
    std::optional<vaar::PostProcessingView> view;

    bool SetColorGradingTable(std::span<const std::uint8_t> table) override
    {
        tables.push_back(table.size());
        return table.empty() || acceptTables;
    }
    bool SetPostProcessing(bool on) override
    {
        postProcessing = on;
        return !on || acceptPostProcessing;
    }
    void SetPostProcessingLook(const vaar::PostProcessingLook& value) override { look = value; }
    void SetPostProcessingView(vaar::PostProcessingView value) override { view = value; }
};

class PostProcessingSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pp::ResetPostProcessingSettingsForTests();
        vaar::SetRendererOverride(&m_renderer);
        std::filesystem::create_directories(m_root.Path() / "Data" / "Grading");
        ASSERT_TRUE(vaar::test::WritePng(m_root.Path() / "Data/Grading/World2.png", vaar::test::SwapRedBlueTable(),
                                         1024, 32));
        ASSERT_TRUE(vaar::test::WritePng(m_root.Path() / "Data/Grading/World3.png",
                                         std::vector<std::uint8_t>(1024u * 31u * 4u, 0), 1024, 31));
        m_root.Write("Data/Grading/World4.png", "not a picture");
        Content::Mount(m_root.Path());
    }
    void TearDown() override
    {
        Content::Unmount();
        vaar::SetRendererOverride(nullptr);
        pp::ResetPostProcessingSettingsForTests();
    }

    RecordingRenderer m_renderer;
    vaar::test::TempFolder m_root;
    vaar::test::RenderLogCapture m_log;
};

TEST_F(PostProcessingSettingsTest, AMapWithoutATableIsNotGradedAndLogsOnce)
{
    pp::SelectMapColorGrading(0);
    pp::SelectMapColorGrading(0);
    EXPECT_EQ(m_log.CountExact("info", "Colour grading: map 0 has no table (Data/Grading/World1.png); not graded"), 1u)
        << m_log.Text();
    EXPECT_EQ(m_renderer.tables, std::vector<std::size_t>{0}) << "the previous map's table is cleared";
}

TEST_F(PostProcessingSettingsTest, ATableIsHandedOverOncePerMapChange)
{
    pp::SelectMapColorGrading(1);
    pp::SelectMapColorGrading(1);
    pp::SelectMapColorGrading(0);
    pp::SelectMapColorGrading(1);
    EXPECT_EQ(m_renderer.tables, (std::vector<std::size_t>{131072, 0, 131072}));
    EXPECT_EQ(m_log.CountExact("info", "Colour grading: map 1 graded by Data/Grading/World2.png"), 2u)
        << m_log.Text();
}

TEST_F(PostProcessingSettingsTest, AnInvalidTableIsNamedWithItsReason)
{
    pp::SelectMapColorGrading(2);
    EXPECT_EQ(m_log.CountExact("warning", "Colour grading: Data/Grading/World3.png is invalid (size 1024x31, expected "
                                          "1024x32); map 2 not graded"),
              1u)
        << m_log.Text();
    EXPECT_EQ(m_renderer.tables, std::vector<std::size_t>{0});
}

TEST_F(PostProcessingSettingsTest, AFileThatIsNoPictureIsInvalidToo)
{
    pp::SelectMapColorGrading(3);
    EXPECT_EQ(m_log.Count("warning", "Colour grading: Data/Grading/World4.png is invalid (not a readable PNG: "), 1u)
        << m_log.Text();
    EXPECT_EQ(m_log.Count("warning", "); map 3 not graded"), 1u) << m_log.Text();
    EXPECT_EQ(m_renderer.tables, std::vector<std::size_t>{0});
}

TEST_F(PostProcessingSettingsTest, ARefusedUploadLeavesTheMapUngraded)
{
    m_renderer.acceptTables = false;
    pp::SelectMapColorGrading(1);
    EXPECT_EQ(m_log.CountExact("warning", "Colour grading: Data/Grading/World2.png could not be uploaded; map 1 not "
                                          "graded"),
              1u)
        << m_log.Text();
    EXPECT_EQ(m_renderer.tables, (std::vector<std::size_t>{131072, 0}));
}

TEST_F(PostProcessingSettingsTest, TheLookValuesInForceReachTheRenderer)
{
    pp::SubmitPostProcessingLook();
    ASSERT_TRUE(m_renderer.look.has_value());
    EXPECT_FLOAT_EQ(m_renderer.look->bloomStrength, 0.6f);
    EXPECT_FLOAT_EQ(m_renderer.look->bloomLevelFalloff, 0.5f);
    EXPECT_FLOAT_EQ(m_renderer.look->gradingStrength, 1.0f);
    EXPECT_FLOAT_EQ(m_renderer.look->aoStrength, 0.0f);
    EXPECT_FLOAT_EQ(m_renderer.look->aoRadius, 60.0f);
}

TEST_F(PostProcessingSettingsTest, SwitchingFollowsTheRenderersAnswer)
{
    EXPECT_TRUE(pp::SetPostProcessingEnabled(true));
    EXPECT_TRUE(pp::PostProcessingActive());
    EXPECT_EQ(m_log.CountExact("info", "Post-processing on"), 1u);
    m_renderer.acceptPostProcessing = false;
    EXPECT_FALSE(pp::SetPostProcessingEnabled(true));
    EXPECT_FALSE(pp::PostProcessingActive());
    EXPECT_EQ(m_log.CountExact("warning", "Post-processing requested but unavailable; frames stay unprocessed"), 1u);
    EXPECT_TRUE(pp::SetPostProcessingEnabled(false));
    EXPECT_EQ(m_log.CountExact("info", "Post-processing off"), 1u);
}

struct ViewCase {
    const char* name;
    const wchar_t* word;
    std::optional<vaar::PostProcessingView> view;
    const char* label;
};

class PostProcessingViewTest : public PostProcessingSettingsTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(PostProcessingViewTest, OnlyTheExactWordsNameAView)
{
    const ViewCase& c = GetParam();
    EXPECT_EQ(pp::SetPostProcessingView(c.word), c.view.has_value());
    EXPECT_EQ(m_renderer.view, c.view);
    if (c.view)
        EXPECT_EQ(m_log.CountExact("info", std::string("Post-processing view: ") + c.label), 1u) << m_log.Text();
    else
        EXPECT_EQ(m_log.CountExact("warning", "$post view expects scene, source or bloom"), 1u) << m_log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Words, PostProcessingViewTest,
    ::testing::Values(ViewCase{"Scene", L"scene", vaar::PostProcessingView::Scene, "scene"},
                      ViewCase{"Source", L"source", vaar::PostProcessingView::BloomSource, "bloom source"},
                      ViewCase{"Bloom", L"bloom", vaar::PostProcessingView::Bloom, "bloom"},
                      ViewCase{"CapitalScene", L"Scene", std::nullopt, ""},
                      ViewCase{"Blank", L" bloom", std::nullopt, ""}, ViewCase{"Empty", L"", std::nullopt, ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
