// The login overlay and the loading overlay on the shipped documents of
// both themes, in a UI runtime without a render back end.

#include <gtest/gtest.h>

#include <string>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/Loading/LoadingScene.h"
#include "Scenes/Login/LoginSceneOverlay.h"
#include "Scenes/SceneServices.h"

namespace {

Rml::ElementDocument* FindDocument(Rml::Context* context, const std::string& title)
{
    for (int i = 0; i < context->GetNumDocuments(); ++i) {
        Rml::ElementDocument* document = context->GetDocument(i);
        if (document->GetTitle() == title)
            return document;
    }
    return nullptr;
}

class SceneOverlaysTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
        m_scene = SceneFlag;
        SceneFlag = 2;
        WindowWidth = 800;
        WindowHeight = 600;
        CopyShippedThemes();
        Activate(GetParam());
        StartRuntime();
    }
    void TearDown() override
    {
        HideLoadingSceneOverlay();
        SetLoadingOverlayDocument({});
        Scenes::LoginOverlay::Release();
        UI::RmlBridge::SetWindowEntranceQuery({});
        SceneFlag = m_scene;
    }

    int m_scene = 0;
};

TEST_P(SceneOverlaysTest, TheLoginOverlayShowsTheFootTextsAndHidesOutsideTheLoginScene)
{
    ASSERT_TRUE(Scenes::LoginOverlay::Render(false, 0.0f, L"Maker line", L"Rights line", L"Ver 2.5"));
    Rml::ElementDocument* document = FindDocument(Main(), "Login scene");
    ASSERT_NE(document, nullptr);
    Main()->Update();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
    Rml::Element* foot = document->GetElementById("foot");
    ASSERT_NE(foot, nullptr);
    const std::string text = foot->GetInnerRML();
    EXPECT_NE(text.find("Maker line"), std::string::npos) << text;
    EXPECT_NE(text.find("Rights line"), std::string::npos) << text;
    EXPECT_NE(text.find("Ver 2.5"), std::string::npos) << text;
    for (const std::string& line : ThemeLines())
        ADD_FAILURE() << line;

    Scenes::LoginOverlay::HideOutsideLoginScene();  // still the login scene
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
    SceneFlag = 4;
    Scenes::LoginOverlay::HideOutsideLoginScene();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(document));
    SceneFlag = 2;
    ASSERT_TRUE(Scenes::LoginOverlay::Render(false, 0.0f, L"Maker line", L"Rights line", L"Ver 2.5"));
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
}

TEST_P(SceneOverlaysTest, TheLoadingOverlayOpensOnceAndCloses)
{
    Scenes::Loading::InstallLoadingOverlay();
    ShowLoadingSceneOverlay();
    ShowLoadingSceneOverlay();
    ASSERT_TRUE(IsLoadingSceneOverlayOpen());
    Rml::ElementDocument* document = FindDocument(Main(), "Loading");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsVisible());
    int loading = 0;
    for (int i = 0; i < Main()->GetNumDocuments(); ++i)
        loading += Main()->GetDocument(i)->GetTitle() == "Loading" ? 1 : 0;
    EXPECT_EQ(loading, 1);
    HideLoadingSceneOverlay();
    EXPECT_FALSE(IsLoadingSceneOverlayOpen());
}

INSTANTIATE_TEST_SUITE_P(Themes, SceneOverlaysTest, ::testing::Values("legacy", "modern"));

}  // namespace
