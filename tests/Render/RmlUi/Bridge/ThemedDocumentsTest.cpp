#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct PanelModel {
    std::string title;
    int count = 0;
};

void BindPanel(Rml::DataModelConstructor& constructor, PanelModel& model)
{
    constructor.Bind("title", &model.title);
    constructor.Bind("count", &model.count);
}

class ThemedDocumentsTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "body { width: 200px; height: 100px; }");
        Theme("modern", "theme.ini", "[Theme]\nbase = legacy\n");
        Theme("legacy", "panel.rml",
              bridge_test::Document("<p id=\"title\">{{title}}</p><p id=\"count\">{{count}}</p>",
                                    "data-model=\"panel\""));
        Activate("modern");
        StartRuntime();
    }

    static std::string Text(Rml::ElementDocument* document, const char* id)
    {
        Rml::Element* element = document->GetElementById(id);
        return element != nullptr ? element->GetInnerRML() : "(none)";
    }
};

TEST_F(ThemedDocumentsTest, LoaderTakesTheNearestThemeFileUnderTheThemedUrl)
{
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/panel.rml");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetSourceURL(), "Data/Interface/RmlUi/themes/modern/panel.rml");
    EXPECT_EQ(Bridge::ThemedDocumentSourceUrl("main_frame.rml", "Modern"),
              "Data/Interface/RmlUi/themes/modern/main_frame.rml");
    EXPECT_EQ(Bridge::DocumentFileName("no_folder.rml"), "no_folder.rml");
}

TEST_F(ThemedDocumentsTest, LoaderFallsBackToTheGivenPathAndReportsFailures)
{
    File("Data/Interface/RmlUi/loose.rml", bridge_test::Document("<p id=\"x\">loose</p>"));
    Rml::ElementDocument* loose = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/loose.rml");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetSourceURL(), "Data/Interface/RmlUi/themes/modern/loose.rml");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"No stacking depth for 'loose.rml'."});

    EXPECT_EQ(Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/absent.rml"), nullptr);
    EXPECT_EQ(ThemeLines().back(), "Failed to open 'Data/Interface/RmlUi/themes/modern/absent.rml' or "
                                   "'Data/Interface/RmlUi/absent.rml'.");
}

TEST_F(ThemedDocumentsTest, LoaderReportsADocumentWithoutAnyElementAndKeepsNothing)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {{"empty", ""}, {"plain-text", "just words, no mark-up"}, {"comment", "<!-- only -->"}};
    for (const Case& c : cases) {
        Theme("legacy", std::string(c.name) + ".rml", c.text);
        const int documents = Main()->GetNumDocuments();
        const std::string path = "Data/Interface/RmlUi/" + std::string(c.name) + ".rml";
        EXPECT_EQ(Bridge::ThemedDocumentLoader::Load(Main(), path.c_str()), nullptr) << c.name;
        EXPECT_EQ(Main()->GetNumDocuments(), documents) << c.name;
        ASSERT_FALSE(ThemeLines().empty()) << c.name;
        EXPECT_EQ(ThemeLines().back(), "Failed to load '" + path +
                                           "' as theme 'modern' (source url 'Data/Interface/RmlUi/themes/modern/" +
                                           c.name + ".rml').")
            << c.name;
    }
    EXPECT_EQ(ThemeLines().size(), std::size(cases));
}

TEST_F(ThemedDocumentsTest, LoaderWithoutActiveThemeLoadsNothingSilently)
{
    Activate("");
    const std::size_t before = ThemeLines().size();
    EXPECT_EQ(Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/panel.rml"), nullptr);
    EXPECT_EQ(ThemeLines().size(), before);
}

TEST(ReplaceAllTest, ReplacesEveryOccurrenceWithoutLooping)
{
    EXPECT_EQ(Bridge::ReplaceAll("a-a-a", "a", "b"), "b-b-b");
    EXPECT_EQ(Bridge::ReplaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(Bridge::ReplaceAll("abc", "", "x"), "abc");
}

TEST_F(ThemedDocumentsTest, ViewBindsItsModelAndSyncFieldMarksOnlyChanges)
{
    Bridge::ThemedView<PanelModel> view("panel", &BindPanel, {{"Data/Interface/RmlUi/panel.rml"}});
    SyncField(view.binder, &PanelModel::title, "title", std::string("Before"));  // unbound: kept for later
    ASSERT_TRUE(view.Ensure());
    Rml::ElementDocument* document = view.Document(0);
    ASSERT_NE(document, nullptr);
    document->Show();
    Main()->Update();
    EXPECT_EQ(Text(document, "title"), "Before");

    SyncField(view.binder, &PanelModel::title, "title", std::string("Before"));
    EXPECT_FALSE(view.binder.handle.IsVariableDirty("title"));
    SyncField(view.binder, &PanelModel::count, "count", 3);
    EXPECT_TRUE(view.binder.handle.IsVariableDirty("count"));
    EXPECT_FALSE(view.binder.handle.IsVariableDirty("title"));
    Main()->Update();
    EXPECT_EQ(Text(document, "count"), "3");
}

TEST_F(ThemedDocumentsTest, ReloadKeepsValuesAndVisibilityReleaseResets)
{
    Bridge::ThemedView<PanelModel> shown("panel", &BindPanel, {{"Data/Interface/RmlUi/panel.rml"}});
    Bridge::ThemedView<PanelModel> hidden("panel_two", &BindPanel, {{"Data/Interface/RmlUi/panel.rml"}},
                                          {.modelAlias = "panel"});
    ASSERT_TRUE(shown.Ensure());
    ASSERT_TRUE(hidden.Ensure());
    shown.Document(0)->Show();
    SyncField(shown.binder, &PanelModel::title, "title", std::string("Kept"));
    SyncField(hidden.binder, &PanelModel::title, "title", std::string("Other"));
    Main()->Update();

    Bridge::ReloadAllThemedDocuments();
    Main()->Update();
    ASSERT_NE(shown.Document(0), nullptr);
    EXPECT_TRUE(shown.Document(0)->IsVisible());
    EXPECT_FALSE(hidden.Document(0)->IsVisible());
    EXPECT_EQ(Text(shown.Document(0), "title"), "Kept");
    EXPECT_EQ(shown.binder.model.title, "Kept");

    shown.Release();
    EXPECT_EQ(shown.binder.model.title, "");
    EXPECT_FALSE(Bridge::ThemeReloadRegistry::IsRegistered(&shown));
    ASSERT_TRUE(shown.Ensure());
    shown.Document(0)->Show();
    Main()->Update();
    EXPECT_EQ(Text(shown.Document(0), "title"), "");
    EXPECT_EQ(hidden.binder.model.title, "Other");
}

TEST_F(ThemedDocumentsTest, SetsWithoutSpecsOrContextNeverLoad)
{
    Bridge::ThemedView<void> empty({});
    EXPECT_FALSE(empty.Ensure());
    EXPECT_TRUE(Bridge::ThemeReloadRegistry::IsRegistered(&empty));
    empty.Reload();  // never loaded: nothing happens
    EXPECT_FALSE(empty.IsLoaded());

    Bridge::SetContextResolver([](std::string_view) -> Rml::Context* { return nullptr; });
    Bridge::ThemedView<void> orphan({{"Data/Interface/RmlUi/panel.rml"}});
    EXPECT_FALSE(orphan.Ensure());
    Bridge::SetContextResolver({});
    EXPECT_TRUE(orphan.Ensure());
}

TEST_F(ThemedDocumentsTest, DiagnosticsGoToTheDebugContext)
{
    Theme("legacy", "diagnostics.rml", bridge_test::Document("<p>overlay</p>"));
    Bridge::ThemedView<void> overlay({{"Some/Folder/diagnostics.rml"}});
    ASSERT_TRUE(overlay.Ensure());
    EXPECT_EQ(overlay.Document(0)->GetContext(), RmlUiRuntime::Instance().DebugContext());
}

TEST_F(ThemedDocumentsTest, EnsureOnALoadedSetCallsNothing)
{
    int loads = 0;
    Bridge::ThemedView<void> view({{"Data/Interface/RmlUi/panel.rml"}}, {.onLoaded = [&loads] { ++loads; }});
    ASSERT_TRUE(view.Ensure());
    ASSERT_TRUE(view.Ensure());
    EXPECT_EQ(loads, 1);
}

TEST_F(ThemedDocumentsTest, ShutDownLibraryIsNeverTouched)
{
    int unloading = 0;
    Bridge::ThemedView<PanelModel> view("panel", &BindPanel, {{"Data/Interface/RmlUi/panel.rml"}},
                                        {.onUnloading = [&unloading] { ++unloading; }});
    ASSERT_TRUE(view.Ensure());
    RmlUiRuntime::Instance().Destroy();
    EXPECT_EQ(view.Document(0), nullptr);
    view.Hide();
    view.Release();
    EXPECT_EQ(unloading, 0);
    EXPECT_FALSE(view.IsLoaded());
}

TEST_F(ThemedDocumentsTest, ReloadOrderFollowsDocumentPositions)
{
    std::vector<std::string> order;
    Rml::ElementDocument* first = Main()->LoadDocumentFromMemory(bridge_test::Document(""), "one.rml");
    Rml::ElementDocument* second = Main()->LoadDocumentFromMemory(bridge_test::Document(""), "two.rml");
    ASSERT_NE(first, nullptr);
    int a = 0, b = 0, c = 0;
    // A's document stands behind B's: B reloads first; C (no document) keeps its slot.
    Bridge::ThemeReloadRegistry::Register(&a, [&order] { order.push_back("A"); }, [second] { return second; });
    Bridge::ThemeReloadRegistry::Register(&c, [&order] { order.push_back("C"); }, {});
    Bridge::ThemeReloadRegistry::Register(&b, [&order] { order.push_back("B"); }, [first] { return first; });
    Bridge::ReloadAllThemedDocuments();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));

    order.clear();
    Bridge::ThemeReloadRegistry::Register(&a, [&order] { order.push_back("A2"); }, {});
    Bridge::ThemeReloadRegistry::Unregister(&b);
    Bridge::ThemeReloadRegistry::Unregister(&b);
    Bridge::ReloadAllThemedDocuments();
    EXPECT_EQ(order, (std::vector<std::string>{"A2", "C"}));
    Bridge::ThemeReloadRegistry::Unregister(&a);
    Bridge::ThemeReloadRegistry::Unregister(&c);
}

}  // namespace
