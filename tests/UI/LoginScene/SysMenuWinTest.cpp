// The system menu: opened and closed by Escape and by the title's button,
// its four entries, the login and character scene variants, and the error
// report line of Exit Game.

#include "UI/LoginScene/SysMenuWin.h"

#include <gtest/gtest.h>

#include <regex>

#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "LoginSceneFixture.h"
#include "RecordingAudio.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginMainWin.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"

namespace {

constexpr int kEscape = 27;

class SysMenuWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Core::Platform::ResetQuitRequestForTests();
        Start();
    }
    void TearDown() override
    {
        Core::Platform::ResetQuitRequestForTests();
        LoginSceneTest::TearDown();
    }
    static Rml::Element* Entry(const char* id) { return g_SysMenuWin.Document()->GetElementById(id); }
};

TEST_F(SysMenuWinTest, EscapeOpensWithAClickAndClosesSilently)
{
    vaar::test::RecordingAudio audio;
    Press(kEscape);
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_SysMenuWin.Document()));
    EXPECT_EQ(audio.calls, std::vector<std::string>{"PlaySound 25"});
    EXPECT_FALSE(g_SysMenuWin.UpdateMouseEvent());  // takes the mouse anywhere
    Press(kEscape);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    EXPECT_EQ(audio.calls.size(), 1u);
    EXPECT_TRUE(g_SysMenuWin.UpdateMouseEvent());
}

TEST_F(SysMenuWinTest, EscapeLeavesTheMenuAloneUnderAMessageOrOutsideTheScenes)
{
    UI::LoginScene::ShowMessage(99);
    Press(kEscape);  // answers the message instead
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    SceneFlag = 5;
    Press(kEscape);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
}

TEST_F(SysMenuWinTest, LoginSceneHidesSelectServer)
{
    g_SysMenuWin.Show(true);
    UpdateDocuments();
    EXPECT_TRUE(g_SysMenuWin.Model().select_server_hidden);
    EXPECT_EQ(g_SysMenuWin.Model().system_menu_label, "System Menu");
    EXPECT_EQ(g_SysMenuWin.Model().exit_game_label, "Exit Game");
    EXPECT_EQ(g_SysMenuWin.Model().option_label, "Option");
    EXPECT_EQ(g_SysMenuWin.Model().close_label, "Close");
    Click(Entry("sysmenu_server"));
    EXPECT_EQ(road.logOuts, 0);
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
}

TEST_F(SysMenuWinTest, CharacterSceneSelectServerLogsOut)
{
    SceneFlag = 4;
    CSceneUICoordinator::Instance().CreateCharacterScene();
    g_SysMenuWin.Show(true);
    UpdateDocuments();
    EXPECT_FALSE(g_SysMenuWin.Model().select_server_hidden);
    Click(Entry("sysmenu_server"));
    EXPECT_EQ(road.logOuts, 1);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    EXPECT_FALSE(g_CharSelMainWin.IsVisible());
}

TEST_F(SysMenuWinTest, CloseAndOptionHideTheMenu)
{
    for (const char* id : {"sysmenu_close", "sysmenu_option"}) {
        g_SysMenuWin.Show(true);
        Click(Entry(id));
        EXPECT_FALSE(g_SysMenuWin.IsVisible()) << id;
    }
}

TEST_F(SysMenuWinTest, ExitGameQuitsWithItsReportLine)
{
    g_SysMenuWin.Show(true);
    Click(Entry("sysmenu_exit"));
    EXPECT_TRUE(Core::Platform::QuitRequested());
    EXPECT_TRUE(g_SysMenuWin.IsVisible());  // the client ends through its quit path
    const std::regex line(R"(info: > Menu - Exit game\.\d{4}/\d{2}/\d{2} \d{2}:\d{2})");
    int found = 0;
    for (const std::string& logged : m_core.Lines())
        found += std::regex_search(logged, line) ? 1 : 0;
    EXPECT_EQ(found, 1) << m_core.Text();
}

TEST_F(SysMenuWinTest, TitleButtonOpensTheMenu)
{
    g_LoginMainWin.Show(true);
    Click(g_LoginMainWin.Document()->GetElementById("btn_menu"));
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
}

}  // namespace
