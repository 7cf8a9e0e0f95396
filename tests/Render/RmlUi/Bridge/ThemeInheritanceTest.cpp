#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"

namespace {

using UI::RmlBridge::ThemeInheritance;

const std::filesystem::path kThemes = "Data/Interface/RmlUi/themes";

struct LineCase {
    const char* name;
    std::string line;
    std::optional<std::string> section;
    std::optional<std::string> key;
    std::string value;
};

class ParseIniLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseIniLineTest, Parses)
{
    const LineCase& c = GetParam();
    const ThemeInheritance::IniLine got = ThemeInheritance::ParseIniLine(c.line);
    EXPECT_EQ(got.section, c.section) << "line: " << c.line;
    EXPECT_EQ(got.key, c.key) << "line: " << c.line;
    EXPECT_EQ(got.value, c.value) << "line: " << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseIniLineTest,
    ::testing::Values(
        LineCase{"Empty", "", std::nullopt, std::nullopt, ""},
        LineCase{"Blank", " \t\r", std::nullopt, std::nullopt, ""},
        LineCase{"HashComment", "# base = x", std::nullopt, std::nullopt, ""},
        LineCase{"SemicolonComment", "  ; base = x", std::nullopt, std::nullopt, ""},
        LineCase{"Section", "[ Meta ]", "meta", std::nullopt, ""},
        LineCase{"EmptySection", "[]", "", std::nullopt, ""},
        LineCase{"UnclosedSectionIsKeyLine", "[name = x", std::nullopt, "[name", "x"},
        LineCase{"KeyLowerValueKept", "  DisplayName =  Night Sky \r", std::nullopt, "displayname", "Night Sky"},
        LineCase{"FurtherEqualsInValue", "a=b=c", std::nullopt, "a", "b=c"},
        LineCase{"EmptyKey", "=x", std::nullopt, "", "x"},
        LineCase{"EmptyValue", "key=", std::nullopt, "key", ""},
        LineCase{"DoubleQuotesDropped", "key = \"a b\"", std::nullopt, "key", "a b"},
        LineCase{"ApostrophesDropped", "key = 'a'", std::nullopt, "key", "a"},
        LineCase{"MismatchedQuotesKept", "key = \"a'", std::nullopt, "key", "\"a'"},
        LineCase{"WholeLineQuoted", "\"key = v\"", std::nullopt, "key", "v"},
        LineCase{"ByteOrderMark", "\xEF\xBB\xBF[Tokens]", "tokens", std::nullopt, ""},
        LineCase{"NoEquals", "just words", std::nullopt, std::nullopt, ""},
        LineCase{"HashInValueKept", "color = #ff0000 ; red", std::nullopt, "color", "#ff0000 ; red"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

class ThemeInheritanceTest : public bridge_test::BridgeTest {};

TEST_F(ThemeInheritanceTest, FolderWithoutSettingsIsAChainOfOne)
{
    Theme("plain", "base.rcss", "");
    const ThemeInheritance chain(kThemes / "plain");
    EXPECT_EQ(chain.error, "");
    ASSERT_EQ(chain.Directories().size(), 1u);
    EXPECT_FALSE(chain.GetSetting("Meta", "DisplayName"));
}

TEST_F(ThemeInheritanceTest, FollowsBasesNearestFirst)
{
    Theme("night", "theme.ini", "[Theme]\nBase = Classic\n[Meta]\nDisplayName = Night\n");
    Theme("night", "tokens.ini", "[TOKENS]\ncolor-a = #111\n[colors]\ncolor-b = ignored\n");
    Theme("classic", "theme.ini", "[theme]\nbase=core\n[Capabilities]\nPhoneHud = 1\n");
    Theme("classic", "tokens.ini", "[Tokens]\ncolor-a = #222\ncolor-b = #333\n");
    Theme("core", "theme.ini", "[Tokens]\ncolor-c = #444\n");
    const ThemeInheritance chain(kThemes / "night");
    ASSERT_EQ(chain.error, "");
    ASSERT_EQ(chain.Directories().size(), 3u);
    EXPECT_EQ(chain.Directories()[1], kThemes / "classic");

    const auto a = chain.GetSetting("tokens", "COLOR-A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value, "#111");
    EXPECT_EQ(a->directory, kThemes / "night");
    EXPECT_EQ(chain.GetSetting("Tokens", "color-b")->value, "#333");  // [colors] of tokens.ini is ignored
    EXPECT_EQ(chain.GetSetting("Tokens", "color-c")->value, "#444");   // tokens may stand in theme.ini
    EXPECT_EQ(chain.GetSetting("Capabilities", "phonehud")->value, "1");
}

TEST_F(ThemeInheritanceTest, EmptyValueHidesTheBaseValue)
{
    Theme("child", "theme.ini", "[theme]\nbase = parent\n[Capabilities]\nPhoneHud =\n");
    Theme("parent", "theme.ini", "[Capabilities]\nPhoneHud = 1\n");
    const ThemeInheritance chain(kThemes / "child");
    const auto setting = chain.GetSetting("Capabilities", "PhoneHud");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->value, "");
    EXPECT_EQ(setting->directory, kThemes / "child");
}

TEST_F(ThemeInheritanceTest, TokensFileWinsWithinAFolderAndKeysAboveSectionsAreIgnored)
{
    Theme("one", "theme.ini", "orphan = 1\n[Tokens]\nsize = 1px\n[Meta]\nSelectable = 0\n");
    Theme("one", "tokens.ini", "[Tokens]\r\n  Size  =  2px  \r\n");
    const ThemeInheritance::Values values = ThemeInheritance::ReadValues(kThemes / "one");
    EXPECT_EQ(values.at("tokens").at("size"), "2px");
    EXPECT_EQ(values.at("meta").at("selectable"), "0");
    EXPECT_EQ(values.count(""), 0u);
    EXPECT_EQ(ThemeInheritance::ReadSetting(kThemes / "one", "META", "selectable"), "0");
}

TEST_F(ThemeInheritanceTest, SectionMergesAlongTheChainInKeyOrder)
{
    Theme("child", "theme.ini", "[theme]\nbase = parent\n[Fonts]\nb = child-b\na = child-a\n");
    Theme("parent", "theme.ini", "[Fonts]\nc = parent-c\nb = parent-b\n");
    const auto fonts = ThemeInheritance(kThemes / "child").Section("fonts");
    ASSERT_EQ(fonts.size(), 3u);
    auto it = fonts.begin();
    EXPECT_EQ(it->first, "a");
    EXPECT_EQ((++it)->second.value, "child-b");
    EXPECT_EQ((++it)->second.value, "parent-c");
    EXPECT_EQ(it->second.directory, kThemes / "parent");
}

struct ChainErrorCase {
    const char* name;
    std::string base;  // written as the base of theme "start"
    std::string expected;
};

class ThemeChainErrorTest : public bridge_test::BridgeTest, public ::testing::WithParamInterface<ChainErrorCase> {};

TEST_P(ThemeChainErrorTest, ReportsTheProblemAndAnswersNothing)
{
    const ChainErrorCase& c = GetParam();
    Theme("start", "theme.ini", "[theme]\nbase = " + c.base + "\n[Tokens]\nx = 1\n");
    Theme("start", "base.rcss", "");
    Theme("loop", "theme.ini", "[theme]\nbase = start\n");
    const ThemeInheritance chain(kThemes / "start");
    EXPECT_EQ(chain.error, c.expected) << "base: " << c.base;
    EXPECT_FALSE(chain.GetSetting("Tokens", "x"));
    EXPECT_TRUE(chain.Section("Tokens").empty());
    EXPECT_FALSE(chain.ResolveFile("base.rcss", false));
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ThemeChainErrorTest,
    ::testing::Values(ChainErrorCase{"OwnName", "start", "Theme inheritance cycle at: start"},
                      ChainErrorCase{"TwoStepCycle", "loop", "Theme inheritance cycle at: start"},
                      ChainErrorCase{"ParentFolder", "../x", "Invalid base theme: ../x"},
                      ChainErrorCase{"Blank", "My Theme", "Invalid base theme: my theme"},
                      ChainErrorCase{"Missing", "Ocean",
                                     "Invalid or missing theme: Data/Interface/RmlUi/themes/ocean"}),
    [](const ::testing::TestParamInfo<ChainErrorCase>& info) { return std::string(info.param.name); });

TEST_F(ThemeInheritanceTest, EmptyOrQuotedEmptyBaseEndsTheChain)
{
    for (const char* base : {"", "\"\""}) {
        Theme("solo", "theme.ini", std::string("[theme]\nbase = ") + base + "\n");
        const ThemeInheritance chain(kThemes / "solo");
        EXPECT_EQ(chain.error, "") << base;
        EXPECT_EQ(chain.Directories().size(), 1u) << base;
    }
}

TEST_F(ThemeInheritanceTest, InvalidOrMissingRequestedTheme)
{
    EXPECT_EQ(ThemeInheritance(kThemes / "absent").error,
              "Invalid or missing theme: Data/Interface/RmlUi/themes/absent");
    Theme("Dark.Blue", "base.rcss", "");
    EXPECT_EQ(ThemeInheritance(kThemes / "Dark.Blue").error,
              "Invalid or missing theme: Data/Interface/RmlUi/themes/Dark.Blue");
}

TEST_F(ThemeInheritanceTest, ResolveFileTakesTheNearestLevel)
{
    Theme("child", "theme.ini", "[theme]\nbase = parent\n");
    Theme("child", "hud/bar.rml", "child");
    Theme("parent", "hud/bar.rml", "parent");
    Theme("parent", "only-parent.rcss", "");
    Theme("parent", "ui/frame.OZT", "packed");
    const ThemeInheritance chain(kThemes / "child");
    EXPECT_EQ(chain.ResolveFile("hud/bar.rml", false), kThemes / "child" / "hud/bar.rml");
    EXPECT_EQ(chain.ResolveFile("only-parent.rcss", false), kThemes / "parent" / "only-parent.rcss");
    EXPECT_EQ(chain.ResolveFile("./hud/bar.rml", false), kThemes / "child" / "./hud/bar.rml");
    EXPECT_EQ(chain.ResolveFile("ui/frame.TGA", true), kThemes / "parent" / "ui/frame.TGA");
    EXPECT_FALSE(chain.ResolveFile("ui/frame.TGA", false));
    for (const char* refused : {"", "/hud/bar.rml", "hud/../hud/bar.rml", "missing.rml"})
        EXPECT_FALSE(chain.ResolveFile(refused, false)) << refused;
}

TEST(ThemeNameTest, ValidNames)
{
    for (const char* good : {"modern", "dark_blue", "a-1", "0"})
        EXPECT_TRUE(ThemeInheritance::IsValidName(good)) << good;
    for (const char* bad : {"", "Modern", "dark.blue", "my theme", "a/b", "caf\xC3\xA9"})
        EXPECT_FALSE(ThemeInheritance::IsValidName(bad)) << bad;
}

}  // namespace
