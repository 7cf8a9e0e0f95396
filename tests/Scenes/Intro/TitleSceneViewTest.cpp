// The title's mark-up view loads the shipped title document of each theme
// without complaints from the UI library, and releases it again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/Intro/TitleSceneUI.h"
#include "Support/LogCapture.h"

namespace {

class TitleSceneViewTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        CopyShippedThemes();
        Activate(GetParam());
        StartRuntime();
        ui.emplace("ui");
    }
    void TearDown() override
    {
        vaar::scenes::TitleSceneView().Release();
        BridgeTest::TearDown();
    }

    std::optional<vaar::test::LogCapture> ui;
};

TEST_P(TitleSceneViewTest, LoadsTheThemesTitleDocument)
{
    auto& view = vaar::scenes::TitleSceneView();
    ASSERT_TRUE(view.Ensure());
    Rml::ElementDocument* document = view.Document(0);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetSourceURL(),
              "Data/Interface/RmlUi/themes/" + std::string(GetParam()) + "/title_scene.rml");
    EXPECT_EQ(ui->Count("warning", "[RmlUi]") + ui->Count("error", "[RmlUi]"), 0u) << ui->Text();
    TitleSceneUI::ReleaseSceneUI();
    EXPECT_EQ(view.Document(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Themes, TitleSceneViewTest, ::testing::Values("legacy", "modern"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
