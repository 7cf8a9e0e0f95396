#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Data/Config/GameConfig.h"
#include "Platform/Assets/BrowserAssetIndex.h"

namespace {

namespace Bridge = UI::RmlBridge;

class ThemeCatalogueTest : public bridge_test::BridgeTest {
protected:
    ~ThemeCatalogueTest() override { vaar::assets::PublishBrowserAssetPaths({}); }

    void Legacy() const { Theme("legacy", "base.rcss", "body {}"); }
    void Modern() const
    {
        Theme("modern", "theme.ini", "[Theme]\nbase = legacy\n");
        Theme("modern", "tokens.ini", "[Tokens]\ncolor-text = #fff\n");
    }
};

TEST_F(ThemeCatalogueTest, ExistsNeedsAReadableBaseSheetAlongTheChain)
{
    Legacy();
    Modern();
    Theme("lonely", "theme.ini", "[Meta]\nDisplayName = Lonely\n");
    EXPECT_TRUE(Bridge::ThemeExists("legacy"));
    EXPECT_TRUE(Bridge::ThemeExists("Modern"));  // lower-cased, base.rcss from legacy
    EXPECT_FALSE(Bridge::ThemeExists("lonely"));
    EXPECT_FALSE(Bridge::ThemeExists("absent"));
    EXPECT_FALSE(Bridge::ThemeExists("dark.blue"));
}

TEST_F(ThemeCatalogueTest, DiscoveryListsFoldersAndTheAssetIndex)
{
    Legacy();
    Theme("Dark_Blue", "base.rcss", "");
    Theme("dark.blue", "base.rcss", "");
    Theme("no sheet", "base.rcss", "");
    vaar::assets::PublishBrowserAssetPaths({"Data/Interface/RmlUi/themes/Night/base.rcss",
                                            "Data/Interface/RmlUi/themes/deep/sub/base.rcss",
                                            "Data/Interface/RmlUi/themes/legacy/base.rcss"});
    EXPECT_EQ(Bridge::DiscoverAvailableThemes(), (std::vector<std::string>{"dark_blue", "legacy", "night"}));
}

TEST_F(ThemeCatalogueTest, SelectableAndDisplayName)
{
    struct Case {
        const char* meta;
        bool selectable;
        const char* shown;
    };
    const Case cases[] = {
        {"", true, "Modern"},
        {"Selectable = 0\n", false, "Modern"},
        {"Selectable = yes\n", false, "Modern"},
        {"Selectable = 2\nDisplayName = Fresh\n", true, "Fresh"},
        {"DisplayName =\n", true, "Modern"},
    };
    for (const Case& c : cases) {
        Theme("modern", "theme.ini", std::string("[Meta]\n") + c.meta);
        EXPECT_EQ(Bridge::ThemeIsSelectable("modern"), c.selectable) << c.meta;
        EXPECT_EQ(Bridge::GetThemeDisplayName("modern"), c.shown) << c.meta;
    }
}

TEST_F(ThemeCatalogueTest, StartupFallsBackToLegacyAndReports)
{
    Legacy();
    Modern();
    EXPECT_EQ(Bridge::ResolveStartupThemeName("Modern"), "modern");
    EXPECT_TRUE(ThemeLines().empty());
    EXPECT_EQ(Bridge::ResolveStartupThemeName("Ocean"), "legacy");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"Saved theme 'Ocean' is unavailable; using 'legacy'."});
}

TEST_F(ThemeCatalogueTest, StartupWithNoUsableThemeIsEmpty)
{
    EXPECT_EQ(Bridge::ResolveStartupThemeName("modern"), "");
    EXPECT_EQ(ThemeLines(),
              std::vector<std::string>{"Saved theme 'modern' and fallback 'legacy' are unavailable."});
}

TEST_F(ThemeCatalogueTest, ActiveThemeComesFromTheConfigurationOnFirstUse)
{
    Legacy();
    Modern();
    Bridge::ResetActiveThemeForTests();
    GameConfig::GetInstance().SetRmlTheme(L"MODERN");
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
    std::wstring unpaired = L"modern";
    unpaired.insert(0, 1, static_cast<wchar_t>(0xD800));  // not a code point: no name at all
    GameConfig::GetInstance().SetRmlTheme(unpaired);
    Bridge::ResetActiveThemeForTests();
    EXPECT_EQ(Bridge::GetActiveThemeName(), "legacy");
    GameConfig::GetInstance().SetRmlTheme(L"modern");
}

TEST_F(ThemeCatalogueTest, CapabilitiesFollowTheChainAndTheSwitch)
{
    Theme("legacy", "base.rcss", "");
    Theme("legacy", "theme.ini", "[Capabilities]\nPhoneHud = 1\nPlayerPanel = 1\nNativeTextSize = 1\n");
    Theme("modern", "theme.ini", "[Theme]\nbase = legacy\n[Capabilities]\nPlayerPanel = 0\nNativeTextSize = x\n");
    Activate("modern");
    EXPECT_TRUE(Bridge::ThemeHasCapability("PhoneHud"));
    EXPECT_FALSE(Bridge::ThemeHasCapability("PlayerPanel"));
    EXPECT_FALSE(Bridge::ThemeHasCapability("CharacterStage"));
    EXPECT_FALSE(Bridge::ThemeUsesNativeTextSize());
    Activate("legacy");
    EXPECT_TRUE(Bridge::ThemeHasCapability("PlayerPanel"));
    EXPECT_TRUE(Bridge::ThemeUsesNativeTextSize());
}

TEST_F(ThemeCatalogueTest, TokensOfTheActiveTheme)
{
    Legacy();
    Modern();
    Theme("legacy", "tokens.ini", "[Tokens]\ncolor-text = #000\nsize-text = 13px\n");
    Activate("Modern");
    EXPECT_EQ(Bridge::GetActiveThemeName(), "modern");
    EXPECT_EQ(Bridge::GetActiveThemeToken("color-text"), "#fff");
    EXPECT_EQ(Bridge::GetActiveThemeToken("SIZE-TEXT"), "13px");
    EXPECT_FALSE(Bridge::GetActiveThemeToken("missing"));
}

}  // namespace
