#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"

namespace {

using UI::RmlBridge::ResolveThemeResource;
using UI::RmlBridge::ThemeDirectoryForResource;
using UI::RmlBridge::ThemePathUtf8;

class ThemeResourcesTest : public bridge_test::BridgeTest {
protected:
    ThemeResourcesTest()
    {
        Theme("modern", "theme.ini", "[Theme]\nBase = Legacy\n");
        Theme("modern", "hud/own.rml", "");
        Theme("legacy", "hud/bar.rml", "");
        Theme("legacy", "img/frame.OZJ", "");
        Theme("classic", "a.rml", "");
        Theme("broken", "theme.ini", "[theme]\nbase = ocean\n");
    }
};

struct ResourceCase {
    const char* name;
    std::string request;
    bool packed;
    std::string expected;
};

class ResolveThemeResourceTest : public ThemeResourcesTest, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(ResolveThemeResourceTest, Resolves)
{
    const ResourceCase& c = GetParam();
    EXPECT_EQ(ResolveThemeResource(c.request, c.packed), c.expected) << "request: " << c.request;
    EXPECT_TRUE(ThemeLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ResolveThemeResourceTest,
    ::testing::Values(
        ResourceCase{"NotThemed", "Data/Interface/RmlUi/tooltip.rml", false, "Data/Interface/RmlUi/tooltip.rml"},
        ResourceCase{"OwnFileBackslashes", "Data\\Interface\\RmlUi\\themes\\Modern\\hud\\own.rml", false,
                     "Data/Interface/RmlUi/themes/Modern/hud/own.rml"},
        ResourceCase{"FromBase", "Data\\Interface\\RmlUi\\themes\\Modern\\hud\\bar.rml", false,
                     "Data/Interface/RmlUi/themes/legacy/hud/bar.rml"},
        ResourceCase{"InNoLevel", "Data\\Interface\\RmlUi\\themes\\Modern\\hud\\none.rml", false,
                     "Data\\Interface\\RmlUi\\themes\\Modern\\hud\\none.rml"},
        ResourceCase{"EndsAtThemeName", "Data/Interface/RmlUi/themes/modern", false,
                     "Data/Interface/RmlUi/themes/modern"},
        ResourceCase{"DoubledSeparator", "Data/Interface/RmlUi/themes//classic/a.rml", false,
                     "Data/Interface/RmlUi/themes/classic/a.rml"},
        ResourceCase{"MarkerAfterLetter", "mydata/interface/rmlui/themes/modern/hud/own.rml", false,
                     "mydata/interface/rmlui/themes/modern/hud/own.rml"},
        ResourceCase{"DotDotIntoOtherTheme", "Data/Interface/RmlUi/themes/modern/../classic/a.rml", false,
                     "Data/Interface/RmlUi/themes/classic/a.rml"},
        ResourceCase{"NotAThemeName", "Data/Interface/RmlUi/themes/My Theme/a.rml", false,
                     "Data/Interface/RmlUi/themes/My Theme/a.rml"},
        ResourceCase{"PackedJpeg", "Data/Interface/RmlUi/themes/modern/img/frame.jpg", true,
                     "Data/Interface/RmlUi/themes/legacy/img/frame.jpg"},
        ResourceCase{"JpegWithoutPacking", "Data/Interface/RmlUi/themes/modern/img/frame.jpg", false,
                     "Data/Interface/RmlUi/themes/modern/img/frame.jpg"}),
    [](const ::testing::TestParamInfo<ResourceCase>& info) { return std::string(info.param.name); });

TEST_F(ThemeResourcesTest, BrokenChainAnswersEmptyAndReportsOncePerRequest)
{
    EXPECT_EQ(ResolveThemeResource("Data/Interface/RmlUi/themes/broken/a.rml", false), "");
    EXPECT_EQ(ResolveThemeResource("Data/Interface/RmlUi/themes/broken/b.rml", false), "");
    const std::vector<std::string> expected(2,
                                            "Invalid or missing theme: Data/Interface/RmlUi/themes/ocean.");
    EXPECT_EQ(ThemeLines(), expected);
}

TEST_F(ThemeResourcesTest, ThemeDirectoryKeepsTheRequestsCase)
{
    EXPECT_EQ(ThemeDirectoryForResource("/home/u/Data/Interface/RmlUi/themes/Modern/a.rml"),
              std::filesystem::path("/home/u/Data/Interface/RmlUi/themes/Modern"));
    EXPECT_FALSE(ThemeDirectoryForResource("Data/Interface/RmlUi/themes/"));
    EXPECT_FALSE(ThemeDirectoryForResource("Data/Interface/RmlUi/themes/a.b/x.rml"));
}

TEST(ThemePathUtf8Test, WritesGenericForm)
{
    EXPECT_EQ(ThemePathUtf8("/"), "/");
    EXPECT_EQ(ThemePathUtf8("a//b"), "a/b");
    EXPECT_EQ(ThemePathUtf8("/a/b/"), "/a/b/");
    EXPECT_EQ(ThemePathUtf8("th\xC3\xA8me/x"), "th\xC3\xA8me/x");
}

}  // namespace
