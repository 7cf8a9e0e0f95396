#include "UI/Theme/ThemeSelection.h"

#include <gtest/gtest.h>

#include "Data/Config/GameConfig.h"
#include "Platform/Assets/BrowserAssetIndex.h"
#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

namespace Bridge = UI::RmlBridge;
using UI::Theme::Persistence;

struct WindowModel {
    std::string caption;
};

class ThemeSelectionTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        CopyShippedThemes();
        Theme("legacy", "probe.rml",
              "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/></head>"
              "<body class=\"window\" data-model=\"probe\"><p id=\"c\">{{caption}}</p></body></rml>");
        Theme("legacy", "other.rml", "<rml><head></head><body><p>other</p></body></rml>");
        GameConfig::GetInstance().SetRmlTheme(L"modern");
        Bridge::ResetActiveThemeForTests();
        UI::Theme::ResetThemeSelectionForTests();
        ASSERT_EQ(Bridge::GetActiveThemeName(), "modern");
    }

    void TearDown() override
    {
        vaar::assets::PublishBrowserAssetPaths({});
        UI::Theme::ResetThemeSelectionForTests();
        UI::Scaling::ResetScalingForTests();
        GameConfig::GetInstance().SetRmlTheme(L"modern");
    }

    static std::wstring ConfiguredTheme() { return GameConfig::GetInstance().Values().rmlTheme; }
};

TEST_F(ThemeSelectionTest, PersistenceDecidesWhatTheConfigurationKeeps)
{
    struct Case {
        Persistence persistence;
        const char* theme;
        const wchar_t* configured;
    };
    for (const Case& c : {Case{Persistence::Transient, "Legacy", L"modern"}, Case{Persistence::Remember, "legacy", L"legacy"},
                          Case{Persistence::Save, "modern", L"modern"}}) {
        GameConfig::GetInstance().SetRmlTheme(L"modern");
        EXPECT_TRUE(UI::Theme::Select(c.theme, c.persistence)) << c.theme;
        EXPECT_EQ(Bridge::GetActiveThemeName(), Bridge::AsciiLower(c.theme));
        EXPECT_EQ(ConfiguredTheme(), c.configured) << c.theme;
    }
}

TEST_F(ThemeSelectionTest, SaveWritesTheConfigurationFile)
{
    ASSERT_TRUE(UI::Theme::Select("legacy", Persistence::Save));
    GameConfig reread(GameConfigSetup{GameConfig::GetInstance().GetConfigPath().parent_path()});
    reread.Load();
    EXPECT_EQ(reread.Values().rmlTheme, L"legacy");
    ASSERT_TRUE(UI::Theme::Select("modern", Persistence::Save));
}

TEST_F(ThemeSelectionTest, SwitchReloadsViewsKeepingValuesAndVisibility)
{
    StartRuntime();
    Bridge::ThemedView<WindowModel> shown(
        "probe", [](Rml::DataModelConstructor& c, WindowModel& m) { c.Bind("caption", &m.caption); },
        {{"Data/Interface/RmlUi/probe.rml"}});
    Bridge::ThemedView<void> hidden({{"Data/Interface/RmlUi/other.rml"}});
    ASSERT_TRUE(hidden.Ensure());
    ASSERT_TRUE(shown.Ensure());
    shown.Document(0)->Show();
    SyncField(shown.binder, &WindowModel::caption, "caption", std::string("Jewel of zevida"));
    Main()->Update();
    const Rml::Colourb modernText = shown.Document(0)->GetComputedValues().paint.color;

    ASSERT_TRUE(UI::Theme::Select("legacy", Persistence::Transient));
    Main()->Update();
    Rml::ElementDocument* reloaded = shown.Document(0);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetSourceURL(), "Data/Interface/RmlUi/themes/legacy/probe.rml");
    EXPECT_TRUE(reloaded->IsVisible());
    EXPECT_FALSE(hidden.Document(0)->IsVisible());
    EXPECT_EQ(reloaded->GetElementById("c")->GetInnerRML(), "Jewel of zevida");
    EXPECT_NE(reloaded->GetComputedValues().paint.color, modernText);
    // Reloaded in document order: the hidden set's document stood first.
    EXPECT_EQ(Main()->GetDocument(0), hidden.Document(0));
}

TEST_F(ThemeSelectionTest, ThemesOnTheAssetServerAreQueued)
{
    vaar::assets::PublishBrowserAssetPaths({"Data/Interface/RmlUi/themes/night/base.rcss",
                                            "data/interface/rmlui/themes/dawn/theme.ini"});
    EXPECT_TRUE(UI::Theme::Select("Night", Persistence::Save));
    EXPECT_TRUE(UI::Theme::HasPendingSelection());
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
    EXPECT_TRUE(UI::Theme::Select("dawn", Persistence::Save));  // replaces the pending one

    EXPECT_FALSE(UI::Theme::Select("ocean", Persistence::Save));
    EXPECT_TRUE(UI::Theme::HasPendingSelection());

    UI::Theme::ApplyPendingSelection();
    EXPECT_FALSE(UI::Theme::HasPendingSelection());
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"Theme 'dawn' did not arrive; staying on the current one."});

    EXPECT_TRUE(UI::Theme::Select("night", Persistence::Save));
    Theme("night", "theme.ini", "[Theme]\nbase = modern\n");
    UI::Theme::ApplyPendingSelection();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "night");
    EXPECT_EQ(ConfiguredTheme(), L"night");

    EXPECT_TRUE(UI::Theme::Select("dawn", Persistence::Save));
    EXPECT_TRUE(UI::Theme::Select("legacy", Persistence::Transient));  // installed: drops the pending one
    EXPECT_FALSE(UI::Theme::HasPendingSelection());
}

TEST_F(ThemeSelectionTest, PhoneProfileSwitchIsRefusedUntilThePhoneThemeShips)
{
    StartRuntime();
    EXPECT_EQ(UI::Theme::ThemeForProfile(true, "modern"), "phone");
    EXPECT_EQ(UI::Theme::ThemeForProfile(false, "modern"), "modern");
    UI::Scaling::SetUiProfileScale(1.5f);
    UI::Theme::SyncProfileTheme();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
    UI::Theme::SyncProfileTheme();  // no change of profile: nothing

    Theme("phone", "theme.ini", "[Theme]\nbase = modern\n");
    UI::Theme::SyncProfileTheme();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");  // not retried until the profile changes
    UI::Scaling::SetUiProfileScale(1.0f);
    UI::Theme::SyncProfileTheme();
    UI::Scaling::SetUiProfileScale(2.0f);
    UI::Theme::SyncProfileTheme();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "phone");
    EXPECT_EQ(ConfiguredTheme(), L"modern");
    UI::Scaling::SetUiProfileScale(1.0f);
    UI::Theme::SyncProfileTheme();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
}

}  // namespace
