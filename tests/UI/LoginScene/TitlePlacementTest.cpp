// The server buttons over the still title: the layout in window pixels for
// several window sizes and scales, the properties handed to the document,
// one placement per change, and the rectangle over which the list takes
// the mouse.

#include <gtest/gtest.h>

#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "LoginSceneFixture.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/Phone/TitleServerLayout.h"

namespace {

struct LayoutCase {
    const char* name;
    float width;
    float height;
    float scale;
    int groups;
    int servers;
    float buttonHeight;  // g in pixels
    int shownServers;
};

const LayoutCase kLayouts[] = {
    {"Desktop800x600", 800, 600, 1.0f, 3, 4, 44.0f, 4},
    {"Wide1920x1080", 1920, 1080, 1.0f, 3, 4, 64.8f, 4},
    {"Tall4kButtonsClamp", 3840, 2160, 1.0f, 2, 2, 80.0f, 2},
    {"PhoneScale1p6", 1280, 720, 1.6f, 2, 3, 70.4f, 3},
    {"TooManyServers", 800, 600, 1.0f, 5, 20, 44.0f, 3},
    {"ZeroScaleCountsAsOne", 800, 600, 0.0f, 1, 1, 44.0f, 1},
};

class TitleLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(TitleLayoutTest, ButtonsCentredUnderTheLogo)
{
    const LayoutCase& c = GetParam();
    const UI::Mobile::TitleServerLayout layout =
        UI::Mobile::TitleServerLayoutInPixels(c.width, c.height, c.scale, c.groups, c.servers);
    ASSERT_EQ(layout.groups.size(), static_cast<std::size_t>(c.groups));
    EXPECT_EQ(layout.servers.size(), static_cast<std::size_t>(c.shownServers));
    EXPECT_EQ(layout.overflow, c.servers - c.shownServers);
    const UI::Mobile::Rect& first = layout.groups.front();
    EXPECT_NEAR(first.height, c.buttonHeight, 0.01f);
    EXPECT_NEAR(first.x + first.width / 2, c.width / 2, 0.01f);
    EXPECT_GE(first.y, layout.logo.y + layout.logo.height + 10.0f * (c.scale > 0 ? c.scale : 1.0f) - 0.01f);
    for (const UI::Mobile::Rect& server : layout.servers) {
        EXPECT_NEAR(server.x + server.width / 2, c.width / 2, 0.01f);
        EXPECT_GT(server.y, layout.groups.back().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleLayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TitleLayoutTest, NoGroupsGiveNoButtons)
{
    const auto layout = UI::Mobile::TitleServerLayoutInPixels(800, 600, 1.0f, 0, 5);
    EXPECT_TRUE(layout.groups.empty());
    EXPECT_TRUE(layout.servers.empty());
    EXPECT_EQ(layout.overflow, 0);
}

class TitlePlacementTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
        ServerList({{1, "Amber", false}, {2, "Birch", false}}, {{20, 0}, {21, 0}, {40, 0}});
        UI::LoginScene::ServerListReceived();
        Frame();
    }
    void TearDown() override
    {
        Cursor(0, 0);
        WindowWidth = 800;
        WindowHeight = 600;
        LoginSceneTest::TearDown();
    }
    std::string Property(const char* name) const
    {
        UpdateDocuments();
        Rml::Element* panel = g_ServerSelWin.Document()->GetElementById("panel");
        const Rml::Property* property = panel != nullptr ? panel->GetProperty(name) : nullptr;
        return property != nullptr ? property->ToString() : std::string();
    }
};

TEST_F(TitlePlacementTest, HandsTheGeometryToThePanel)
{
    const auto layout = UI::Mobile::TitleServerLayoutInPixels(800, 600, 1.0f, 2, 0);
    EXPECT_EQ(Property("--title-button-height"), "44px");
    EXPECT_EQ(Property("--title-top"), std::to_string(static_cast<int>(std::lround(layout.groups[0].y))) + "px");
    EXPECT_EQ(Property("--title-font-size"), "12px");
    EXPECT_EQ(Property("--title-gap"), "6px");
    EXPECT_EQ(Property("--title-server-width"), "260px");
    EXPECT_TRUE(g_ServerSelWin.Document()->IsClassSet("still-title"));
}

TEST_F(TitlePlacementTest, PlacesAgainOnlyWhenAnInputChanges)
{
    const auto before = g_ServerSelWin.TitleHitRect();
    Frame();
    EXPECT_EQ(g_ServerSelWin.TitleHitRect(), before);
    WindowWidth = 1280;
    WindowHeight = 720;
    Frame();
    EXPECT_NE(g_ServerSelWin.TitleHitRect(), before);
    // The servers of a chosen group extend the rectangle downwards.
    const auto groupsOnly = g_ServerSelWin.TitleHitRect();
    g_ServerSelWin.SelectGroup(1);
    UI::LoginScene::ServerListReceived();
    Frame();
    EXPECT_GT(g_ServerSelWin.TitleHitRect().bottom, groupsOnly.bottom);
}

TEST_F(TitlePlacementTest, TakesTheMouseOverItsButtonsOnly)
{
    const auto rect = g_ServerSelWin.TitleHitRect();
    ASSERT_LT(rect.left, rect.right);
    struct Point {
        int x;
        int y;
        bool taken;
    };
    for (const Point& p : {Point{rect.left, rect.top, true}, Point{rect.right - 1, rect.bottom - 1, true},
                           Point{rect.right, rect.top, false}, Point{rect.left, rect.bottom, false},
                           Point{rect.left - 1, rect.top, false}}) {
        Cursor(p.x, p.y);
        EXPECT_EQ(g_ServerSelWin.UpdateMouseEvent(), !p.taken) << p.x << "," << p.y;
    }
    g_ServerSelWin.Show(false);
    Cursor(rect.left, rect.top);
    EXPECT_TRUE(g_ServerSelWin.UpdateMouseEvent());
}

}  // namespace
