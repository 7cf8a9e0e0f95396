#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct TableCase {
    const char* name;
    std::string document;
    std::optional<float> depth;
    std::optional<std::int32_t> scene;
    std::optional<float> outside;
};

class PlacementTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(PlacementTableTest, LooksUpByExactFileName)
{
    const TableCase& c = GetParam();
    EXPECT_EQ(Bridge::StackingDepthForDocument(c.document), c.depth) << c.document;
    EXPECT_EQ(Bridge::SceneForDocument(c.document), c.scene) << c.document;
    EXPECT_EQ(Bridge::StackingDepthOutsideMainScene(c.document), c.outside) << c.document;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlacementTableTest,
    ::testing::Values(TableCase{"MainFrame", "main_frame.rml", 10.6f, 0, std::nullopt},
                      TableCase{"OptionWindow", "option_window.rml", 10.67f, 2, 30.5f},
                      TableCase{"Login", "login.rml", 30.0f, 1, std::nullopt},
                      TableCase{"PhoneInvite", "phone_invite.rml", 10.615f, 0, std::nullopt},
                      TableCase{"Diagnostics", "diagnostics.rml", 50.0f, 1, std::nullopt},
                      TableCase{"CaseMatters", "Main_Frame.rml", std::nullopt, std::nullopt, std::nullopt},
                      TableCase{"Unknown", "sketch.rml", std::nullopt, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

class DocumentStackingTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "");
        for (const char* name : {"main_frame.rml", "option_window.rml", "login.rml", "hud_status.rml", "sketch.rml",
                                 "drawing.rml"})
            Theme("legacy", name, bridge_test::Document(""));
        Theme("legacy", "theme.ini", "[Stacking]\nMAIN_FRAME.rml = 12.5\ndrawing.rml = 7\n");
        Activate("legacy");
        StartRuntime();
    }

    Rml::ElementDocument* Load(const char* name)
    {
        return Bridge::ThemedDocumentLoader::Load(Main(), (std::string("Data/Interface/RmlUi/") + name).c_str());
    }

    static std::optional<float> ZIndex(Rml::ElementDocument* document)
    {
        const Rml::Property* z = document->GetLocalProperty("z-index");
        if (z == nullptr)
            return std::nullopt;
        return z->number;
    }
};

TEST_F(DocumentStackingTest, ThemeDepthsOverrideTheTableAndBadOnesAreReported)
{
    Theme("odd", "theme.ini", "[Stacking]\nmain_frame.rml = high\nlogin.rml = 1e40\nhud_status.rml =  3.25\n");
    const Bridge::ThemeInheritance odd("Data/Interface/RmlUi/themes/odd");
    EXPECT_EQ(Bridge::ThemedStackingDepth(odd, "main_frame.rml"), 10.6f);
    EXPECT_EQ(Bridge::ThemedStackingDepth(odd, "login.rml"), 30.0f);
    EXPECT_EQ(Bridge::ThemedStackingDepth(odd, "hud_status.rml"), 3.25f);
    EXPECT_EQ(ThemeLines(), (std::vector<std::string>{"Bad [Stacking] depth 'high' for 'main_frame.rml'.",
                                                      "Bad [Stacking] depth '1e40' for 'login.rml'."}));
}

TEST_F(DocumentStackingTest, LoadedDocumentsGetDepthAndSceneMarks)
{
    Rml::ElementDocument* frame = Load("main_frame.rml");
    Rml::ElementDocument* drawing = Load("drawing.rml");
    Rml::ElementDocument* sketch = Load("sketch.rml");
    Rml::ElementDocument* options = Load("option_window.rml");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ZIndex(frame), 12.5f);
    EXPECT_TRUE(frame->HasAttribute("data-main-scene-document"));
    EXPECT_EQ(ZIndex(drawing), 7.0f);
    EXPECT_FALSE(drawing->HasAttribute("data-main-scene-document"));
    EXPECT_EQ(ZIndex(sketch), std::nullopt);
    EXPECT_FALSE(sketch->HasAttribute("data-main-scene-depth"));
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"No stacking depth for 'sketch.rml'."});
    EXPECT_EQ(options->GetAttribute<float>("data-main-scene-depth", 0.0f), 10.67f);
    EXPECT_EQ(options->GetAttribute<float>("data-other-scene-depth", 0.0f), 30.5f);

    Bridge::ApplySceneStackingDepths(2);
    EXPECT_EQ(ZIndex(options), 30.5f);
    Bridge::ApplySceneStackingDepths(Bridge::kMainScene);
    EXPECT_EQ(ZIndex(options), 10.67f);
}

TEST_F(DocumentStackingTest, WorldDocumentsHideOutsideTheWorldAndReturn)
{
    Rml::ElementDocument* status = Load("hud_status.rml");
    Rml::ElementDocument* frame = Load("main_frame.rml");
    Rml::ElementDocument* login = Load("login.rml");
    frame->SetProperty("display", "block");  // its own display: left alone by the suspension

    Bridge::SuspendMainSceneDocumentsOutsideMainScene(Bridge::kMainScene);
    EXPECT_EQ(status->GetLocalProperty("display"), nullptr);

    Bridge::SuspendMainSceneDocumentsOutsideMainScene(4);
    ASSERT_NE(status->GetLocalProperty("display"), nullptr);
    EXPECT_TRUE(status->GetLocalProperty("display")->IsKeyword("none"));
    EXPECT_TRUE(frame->GetLocalProperty("display")->IsKeyword("block"));
    EXPECT_EQ(login->GetLocalProperty("display"), nullptr);

    Bridge::ResumeMainSceneDocuments();
    EXPECT_EQ(status->GetLocalProperty("display"), nullptr);
    EXPECT_EQ(frame->GetLocalProperty("display"), nullptr);
    status->SetProperty("display", "block");
    Bridge::ResumeMainSceneDocuments();  // nothing suspended since: left as it is
    EXPECT_NE(status->GetLocalProperty("display"), nullptr);
}

}  // namespace
