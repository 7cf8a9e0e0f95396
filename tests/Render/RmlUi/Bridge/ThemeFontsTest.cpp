#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/FontEngineInterface.h"

namespace {

namespace Bridge = UI::RmlBridge;

const std::filesystem::path kThemes = "Data/Interface/RmlUi/themes";

// The runtime fixture loads DejaVu Sans (normal, bold, oblique) and DejaVu
// Serif (normal only); nothing else is available.
class ThemeFontsTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        StartRuntime();
        Theme("base", "theme.ini", "[Tokens]\nfont-title = DejaVu Sans\n");
        Theme("derived", "theme.ini", "[theme]\nbase = base\n");
    }

    std::optional<std::string> Resolve(const std::string& theme, const std::string& token) const
    {
        return Bridge::ResolveThemeFontToken(Bridge::ThemeInheritance(kThemes / theme), token);
    }
};

TEST_F(ThemeFontsTest, SelectedFamilyOverridesBodyAndTitleWhenLoaded)
{
    Theme("derived", "tokens.ini", "[Tokens]\nfont-body = DejaVu Serif\n");
    EXPECT_EQ(Resolve("derived", "font-body"), "DejaVu Serif");
    Bridge::SetSelectedFontFamily("DejaVu Sans");
    EXPECT_EQ(Resolve("derived", "font-body"), "DejaVu Sans");
    EXPECT_EQ(Resolve("derived", "font-title"), "DejaVu Sans");
    Bridge::SetSelectedFontFamily("Not Loaded Face");
    EXPECT_EQ(Resolve("derived", "font-body"), "DejaVu Serif");
}

TEST_F(ThemeFontsTest, NativeFontPrefersDejaVuSans)
{
    Theme("derived", "tokens.ini", "[Tokens]\nfont-native = DejaVu Serif\n");
    Bridge::SetSelectedFontFamily("Noto Sans SC");  // not loaded here: DejaVu Sans is not tried for it
    EXPECT_EQ(Resolve("derived", "font-native"), "DejaVu Serif");
    Bridge::SetSelectedFontFamily("Anything Else");
    EXPECT_EQ(Resolve("derived", "font-native"), "DejaVu Sans");
}

TEST_F(ThemeFontsTest, UnloadedFamilyFallsToTheBaseLevel)
{
    Theme("derived", "tokens.ini", "[Tokens]\nfont-title = Missing Face\n");
    EXPECT_EQ(Resolve("derived", "font-title"), "DejaVu Sans");
}

TEST_F(ThemeFontsTest, StyleQueries)
{
    Theme("derived", "tokens.ini",
          "[Tokens]\nfont-title-style = italic\nfont-serif = DejaVu Serif\nfont-serif-style = italic\n");
    EXPECT_EQ(Resolve("derived", "font-title-style"), "italic");
    EXPECT_TRUE(Bridge::ThemeFontHasItalic(Bridge::ThemeInheritance(kThemes / "derived"), "font-title"));
    // DejaVu Serif has no italic face loaded: taken in normal style.
    EXPECT_EQ(Resolve("derived", "font-serif"), "DejaVu Serif");
    EXPECT_EQ(Resolve("derived", "font-serif-style"), "normal");
    EXPECT_FALSE(Bridge::ThemeFontHasItalic(Bridge::ThemeInheritance(kThemes / "derived"), "font-serif"));
}

TEST_F(ThemeFontsTest, FallbacksStopAfterFourLinks)
{
    Theme("derived", "tokens.ini",
          "[Tokens]\n"
          "font-a = Gone\nfont-a-fallback = font-b\n"
          "font-b = Gone\nfont-b-fallback = font-c\n"
          "font-c = Gone\nfont-c-fallback = font-d\n"
          "font-d = Gone\nfont-d-fallback = font-e\n"
          "font-e = DejaVu Serif\n"
          "font-f = Gone\nfont-f-fallback = font-g\n"
          "font-g = Gone\nfont-g-fallback = font-h\n"
          "font-h = Gone\nfont-h-fallback = font-i\n"
          "font-i = Gone\nfont-i-fallback = font-j\n"
          "font-j = Gone\nfont-j-fallback = font-k\n"
          "font-k = DejaVu Serif\n");
    EXPECT_EQ(Resolve("derived", "font-a"), "DejaVu Serif");  // four links
    // Five links: the search stops; Liberation Sans is not loaded either.
    EXPECT_FALSE(Resolve("derived", "font-f"));
}

TEST_F(ThemeFontsTest, NamesThatAreNoFontTokens)
{
    EXPECT_FALSE(Resolve("derived", "font"));
    EXPECT_FALSE(Resolve("derived", "color-text"));
    EXPECT_FALSE(Resolve("absent", "font-title"));
    // "font-" is a font token like any other: no family, no Liberation Sans.
    EXPECT_FALSE(Resolve("derived", "font-"));
}

TEST_F(ThemeFontsTest, LoadsEachDeclaredFileOnceAndSkipsUnusableEntries)
{
    const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
    const std::string fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
    ::setenv("VAAR_BRIDGE_FONTS", fonts.c_str(), 1);
    ::unsetenv("VAAR_BRIDGE_UNSET");
    File("fonts/Own.ttf", "not a font");
    Theme("derived", "theme.ini",
          "[theme]\nbase = base\n[Fonts]\n"
          "a = %VAAR_BRIDGE_FONTS%/DejaVuSansMono.ttf\n"
          "b = %VAAR_BRIDGE_FONTS%\\DejaVuSansMono.ttf\n"
          "c = %VAAR_BRIDGE_UNSET%/x.ttf\n"
          "d = %unclosed.ttf\n"
          "e = ../../../../../fonts/Own.ttf\n"
          "f = missing.ttf\n");
    Rml::FontEngineInterface* engine = Rml::GetFontEngineInterface();
    ASSERT_NE(engine, nullptr);
    const int before = engine->GetNumFaces();
    Bridge::LoadThemeFonts(Bridge::ThemeInheritance(kThemes / "derived"));
    EXPECT_EQ(engine->GetNumFaces(), before + 1);
    EXPECT_EQ(ThemeLines(), std::vector<std::string>{"Unable to load optional font 'fonts/Own.ttf'."});
    Bridge::LoadThemeFonts(Bridge::ThemeInheritance(kThemes / "derived"));
    EXPECT_EQ(engine->GetNumFaces(), before + 1);
    Bridge::ClearThemeFontCache();
    Bridge::LoadThemeFonts(Bridge::ThemeInheritance(kThemes / "derived"));
    EXPECT_EQ(engine->GetNumFaces(), before + 2);
}

}  // namespace
