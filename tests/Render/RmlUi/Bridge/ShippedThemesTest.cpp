// The two themes of the sample data, driven through the library: a window
// document that only the legacy theme holds is served by the default
// theme, modern, with modern's tokens and fonts.

#include <cstdlib>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Data/Config/GameConfig.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct ProbeModel {
    std::string caption;
};

class ShippedThemesTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        CopyShippedThemes();
        const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
        const std::filesystem::path fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
        std::filesystem::create_directories(m_root.Path() / "fonts");
        for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            std::filesystem::copy_file(fonts / face, m_root.Path() / "fonts" / face);
        Theme("legacy", "probe.rml",
              "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/>"
              "<link type=\"text/rcss\" href=\"base.rcss\"/></head>"
              "<body class=\"window\" data-model=\"probe\"><span id=\"title\" class=\"window-title\">"
              "{{caption}}</span></body></rml>");
    }
};

TEST_F(ShippedThemesTest, BothThemesAreCompleteAndModernBuildsOnLegacy)
{
    EXPECT_EQ(Bridge::DiscoverAvailableThemes(), (std::vector<std::string>{"legacy", "modern"}));
    for (const char* theme : {"legacy", "modern"}) {
        const Bridge::ThemeInheritance chain(std::string(Bridge::kThemesFolder) + theme);
        EXPECT_EQ(chain.error, "") << theme;
        EXPECT_TRUE(Bridge::ThemeIsSelectable(theme)) << theme;
        for (const char* file : {"base.rcss", "theme.ini", "tokens.ini"})
            EXPECT_EQ(chain.ResolveFile(file, false), chain.Directories().front() / file) << theme << "/" << file;
        EXPECT_FALSE(chain.Section("Fonts").empty()) << theme;
    }
    EXPECT_EQ(Bridge::ThemeInheritance(std::string(Bridge::kThemesFolder) + "modern").Directories().size(), 2u);
    EXPECT_EQ(Bridge::GetThemeDisplayName("modern"), "Modern");
}

TEST_F(ShippedThemesTest, ModernIsTheDefaultAndServesLegacyDocumentsWithItsTokens)
{
    Bridge::ResetActiveThemeForTests();
    GameConfig::GetInstance().SetRmlTheme(L"modern");
    ASSERT_EQ(Bridge::GetActiveThemeName(), "modern");
    StartRuntime();
    Bridge::ThemedView<ProbeModel> view(
        "probe", [](Rml::DataModelConstructor& c, ProbeModel& m) { c.Bind("caption", &m.caption); },
        {{"Data/Interface/RmlUi/probe.rml"}});
    SyncField(view.binder, &ProbeModel::caption, "caption", std::string("Zud"));
    ASSERT_TRUE(view.Ensure());
    Rml::ElementDocument* document = view.Document(0);
    document->Show();
    Main()->Update();
    EXPECT_EQ(document->GetSourceURL(), "Data/Interface/RmlUi/themes/modern/probe.rml");
    EXPECT_EQ(document->GetComputedValues().layout.font_family, "DejaVu Sans");
    const Rml::Colourb modernText{0xe4, 0xed, 0xf5, 0xff};
    EXPECT_EQ(document->GetComputedValues().paint.color, modernText);
    EXPECT_EQ(document->GetElementById("title")->GetInnerRML(), "Zud");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"No stacking depth for 'probe.rml'."});
}

TEST_F(ShippedThemesTest, AMissingConfiguredThemeFallsBackToLegacy)
{
    Bridge::ResetActiveThemeForTests();
    GameConfig::GetInstance().SetRmlTheme(L"ocean");
    EXPECT_EQ(Bridge::GetActiveThemeName(), "legacy");
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"Saved theme 'ocean' is unavailable; using 'legacy'."});
    GameConfig::GetInstance().SetRmlTheme(L"modern");
}

}  // namespace

namespace {

TEST_F(ShippedThemesTest, BothThemesStyleMarqueesNumericFieldsAndTheEntrance)
{
    Theme("legacy", "classes.rml",
          "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/>"
          "<link type=\"text/rcss\" href=\"base.rcss\"/></head>"
          "<body class=\"window\"><div id=\"m\" class=\"marquee\">Jewel of zevida</div>"
          "<input id=\"n\" type=\"text\" class=\"text-field--numeric\"/></body></rml>");
    StartRuntime();
    for (const char* theme : {"legacy", "modern"}) {
        Activate(theme);
        Bridge::ThemedView<ProbeModel> view("classes", [](Rml::DataModelConstructor&, ProbeModel&) {},
                                           {{"Data/Interface/RmlUi/classes.rml"}});
        ASSERT_TRUE(view.Ensure()) << theme;
        Rml::ElementDocument* document = view.Document(0);
        document->Show();
        Main()->Update();
        EXPECT_TRUE(document->IsClassSet("ui-shown")) << theme;
        const Rml::ComputedValues& marquee = document->GetElementById("m")->GetComputedValues();
        EXPECT_EQ(marquee.white_space(), Rml::Style::WhiteSpace::Nowrap) << theme;
        EXPECT_EQ(marquee.layout.overflow_x, Rml::Style::Overflow::Hidden) << theme;
        EXPECT_EQ(document->GetElementById("n")->GetComputedValues().text_align(), Rml::Style::TextAlign::Right)
            << theme;
    }
}

}  // namespace
