// The facade through which the connection flow reaches the login windows:
// the queued notice, what counts as waiting for a server, the input
// diagnostics line and the scene rules for messages.

#include "UI/LoginScene/LoginScene.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "LoginSceneFixture.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Support/LogCapture.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerSelWin.h"

namespace {

class LoginSceneFacadeTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        unsetenv("VAAR_INPUT_DIAGNOSTICS");
        LoginSceneTest::TearDown();
    }
};

TEST_F(LoginSceneFacadeTest, QueuedNoticeShowsOnceTheLastOneWins)
{
    UI::LoginScene::ShowQueuedNotice();  // nothing queued
    EXPECT_FALSE(g_MsgWin.IsVisible());
    UI::LoginScene::QueueNotice(170);
    UI::LoginScene::QueueNotice(171);
    UI::LoginScene::ShowQueuedNotice();
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), 171);
    g_MsgWin.Show(false);
    UI::LoginScene::ShowQueuedNotice();
    EXPECT_FALSE(g_MsgWin.IsVisible());
}

TEST_F(LoginSceneFacadeTest, WaitingMeansNothingOfTheLoginIsShown)
{
    EXPECT_TRUE(UI::LoginScene::IsWaitingForServer());
    UI::LoginScene::ShowMessage(99);
    EXPECT_FALSE(UI::LoginScene::IsWaitingForServer());
    UI::LoginScene::CloseMessage();
    UI::LoginScene::ShowLoginWindow();
    EXPECT_FALSE(UI::LoginScene::IsWaitingForServer());
    UI::LoginScene::HideLoginWindow();
    EXPECT_TRUE(UI::LoginScene::IsWaitingForServer());
}

TEST_F(LoginSceneFacadeTest, ShowLoginWindowFocusesTheAccountWithoutSelecting)
{
    UI::LoginScene::ShowLoginWindow();
    EXPECT_EQ(Main()->GetFocusElement(), g_LoginWin.Document()->GetElementById("input_account"));
}

TEST_F(LoginSceneFacadeTest, DiagnosticsLineRecordsTheStateTheListArrivedIn)
{
    vaar::test::LogCapture input("input");
    setenv("VAAR_INPUT_DIAGNOSTICS", "", 1);
    g_CreditWin.Show(true);
    UI::LoginScene::ServerListReceived();
    EXPECT_EQ(input.CountExact("info", "[InputDiag] server-list groups=0 selector(show=false,active=true) "
                                       "login-main(show=false,active=true) credits=true"),
              1u)
        << input.Text();
    EXPECT_FALSE(g_ServerSelWin.IsVisible());
}

TEST_F(LoginSceneFacadeTest, ServerMessagesReachOnlyTheCharacterScene)
{
    UI::LoginScene::AddServerMessage(L"dropped");
    EXPECT_TRUE(UI::LoginScene::ServerMessages().empty());
    CSceneUICoordinator::Instance().SetSceneStateForTests(4);
    UI::LoginScene::AddServerMessage(L"kept");
    EXPECT_EQ(UI::LoginScene::ServerMessages(), std::vector<std::wstring>{L"kept"});
}

TEST_F(LoginSceneFacadeTest, MessageOnReturnPopsWithTheNextLoginScene)
{
    UI::LoginScene::ShowMessageOnReturn(173);
    EXPECT_FALSE(g_MsgWin.IsVisible());
    CSceneUICoordinator::Instance().CreateLoginScene();
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), 173);
}

}  // namespace
