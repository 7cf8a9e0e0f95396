// The title panel: its captions, its place for desktop windows, its two
// buttons, the hit test, and a theme reload that keeps its bottom edge.

#include "UI/LoginScene/LoginMainWin.h"

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "LoginSceneFixture.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"

namespace {

class LoginMainWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
        g_LoginMainWin.Show(true);
        Frame();
    }
    void TearDown() override
    {
        WindowWidth = 800;
        WindowHeight = 600;
        LoginSceneTest::TearDown();
    }
    static std::string Property(const char* name)
    {
        const Rml::Property* property =
            g_LoginMainWin.Document()->GetElementById("panel")->GetLocalProperty(name);
        return property != nullptr ? property->ToString() : std::string();
    }
};

struct PlaceCase {
    const char* name;
    int width;
    int height;
    int y;
};

class TitlePlaceTest : public LoginMainWinTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(TitlePlaceTest, StripNearTheBottom)
{
    WindowWidth = GetParam().width;
    WindowHeight = GetParam().height;
    CSceneUICoordinator::Instance().RepositionSceneUI();
    EXPECT_EQ(g_LoginMainWin.X(), 30);
    EXPECT_EQ(g_LoginMainWin.Width(), GetParam().width - 60);
    EXPECT_EQ(g_LoginMainWin.Height(), 30);
    EXPECT_EQ(g_LoginMainWin.Y(), GetParam().y);
    EXPECT_EQ(Property("left"), "30px");
    EXPECT_EQ(Property("top"), std::to_string(GetParam().y) + "px");
    EXPECT_EQ(Property("width"), std::to_string(GetParam().width - 60) + "px");
}

// y = floor(0.945 H) - 30 - 11.
INSTANTIATE_TEST_SUITE_P(Sizes, TitlePlaceTest,
                         testing::Values(PlaceCase{"Hd", 1280, 720, 639}, PlaceCase{"Svga", 800, 600, 526},
                                         PlaceCase{"FullHd", 1920, 1080, 979}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginMainWinTest, NegativePositionKeepsItsSign)
{
    g_LoginMainWin.SetPosition(-4, -12);
    EXPECT_EQ(Property("left"), "-4px");
    EXPECT_EQ(Property("top"), "-12px");
}

TEST_F(LoginMainWinTest, CaptionsAndButtons)
{
    EXPECT_EQ(g_LoginMainWin.Model().menu_label, "Menu");
    EXPECT_EQ(g_LoginMainWin.Model().credits_label, "Credits");
    Click(g_LoginMainWin.Document()->GetElementById("btn_credit"));
    EXPECT_TRUE(g_CreditWin.IsVisible());
    EXPECT_EQ(road.listRequests, 1);
    // The list this brings does not cover the credits.
    UI::LoginScene::ServerListReceived();
    EXPECT_FALSE(UI::LoginScene::IsServerListShown());
}

TEST_F(LoginMainWinTest, TakesTheMouseOverItsStripOnly)
{
    CSceneUICoordinator::Instance().RepositionSceneUI();
    const int x = g_LoginMainWin.X();
    const int y = g_LoginMainWin.Y();
    const int right = x + g_LoginMainWin.Width();
    const int bottom = y + g_LoginMainWin.Height();
    struct Point {
        int x;
        int y;
        bool taken;
    };
    for (const Point& p : {Point{x, y, true}, Point{right - 1, bottom - 1, true}, Point{right, y, false},
                           Point{x, bottom, false}, Point{x - 1, y, false}}) {
        Cursor(p.x, p.y);
        EXPECT_EQ(g_LoginMainWin.UpdateMouseEvent(), !p.taken) << p.x << "," << p.y;
    }
    g_LoginMainWin.Show(false);
    Cursor(x, y);
    EXPECT_TRUE(g_LoginMainWin.UpdateMouseEvent());
}

}  // namespace
