// The message box through its shipped document: every code of its table
// with its lines, buttons and answers (Enter, Escape and the two clicks),
// refused codes, word wrapping and the codes that need special handling.

#include "UI/LoginScene/MsgWin.h"

#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/LoginScene/SysMenuWin.h"

namespace {

using vaar::ui::window::CMsgWin;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

enum class Ok { None, LoginPassword, LoginAccount, Quit, ServerList, Retry, AskInput, Wait };

struct CodeCase {
    const char* name;
    int code;
    const char* line1;
    const char* line2;  // null: one line
    int layout;
    Ok ok;
};

const CodeCase kCodes[] = {
    {"ServerFullNotice", 1, "The server is full", nullptr, 2, Ok::None},
    {"Password", 21, "Password is incorrect", nullptr, 2, Ok::LoginPassword},
    {"AccountInvalid", 22, "Your account is invalid", nullptr, 2, Ok::LoginAccount},
    {"AlreadyConnected", 23, "Your account is already connected", nullptr, 2, Ok::LoginAccount},
    {"Full", 24, "The server is full", nullptr, 2, Ok::LoginAccount},
    {"Blocked", 25, "This account is blocked", nullptr, 2, Ok::LoginAccount},
    {"NewVersion", 26, "New version of game is required", "Please download the new version", 2, Ok::Quit},
    {"ConnectionError", 27, "Connection error", nullptr, 2, Ok::LoginAccount},
    {"ThreeFailures", 28, "Connection closed due to 3 failed attempts.", nullptr, 2, Ok::ServerList},
    {"TermOver", 29, "Your individual subscription term is over.", nullptr, 2, Ok::LoginAccount},
    {"TimeOver", 30, "Your individual subscription time is over.", nullptr, 2, Ok::LoginAccount},
    {"IpTerm", 31, "Subscription term is over on your IP.", nullptr, 2, Ok::LoginAccount},
    {"IpTime", 32, "Subscription time is over on your IP.", nullptr, 2, Ok::LoginAccount},
    {"NoDates", 34, "Point - no more dates", nullptr, 2, Ok::LoginAccount},
    {"NoPoints", 35, "Point - no more points left", nullptr, 2, Ok::LoginAccount},
    {"IpRefused", 36, "Your IP is not allowed to connect", nullptr, 2, Ok::LoginAccount},
    {"NoCharge", 37, "No charge info", nullptr, 2, Ok::LoginAccount},
    {"Adults", 38, "Only players age 18 and over are permitted to connect to", nullptr, 2, Ok::LoginAccount},
    {"GoldTicket", 39, "Please purchase 'gold channel ticket' to enter.", nullptr, 2, Ok::LoginAccount},
    {"SignInExpired", 40, "Your Google sign-in expired.", "Sign in with Google again to play.", 2, Ok::LoginAccount},
    {"NameRefused", 54, "Incorrect character name was entered or same character", nullptr, 2, Ok::None},
    {"NoMoreCharacters", 55, "No more characters can be created.", nullptr, 2, Ok::None},
    {"PleaseWait", 93, "Please wait", nullptr, 0, Ok::None},
    {"DeleteQuestion", 94, "Would you like to delete", nullptr, 3, Ok::AskInput},
    {"DeleteInput", 95, "Please enter the password of your account on the game's", nullptr, 4, Ok::Wait},
    {"Deleted", 96, "Character was deleted successfully.", nullptr, 2, Ok::None},
    {"AccountBlocked", 97, "This account is blocked", nullptr, 2, Ok::None},
    {"ItemBlocked", 98, "The character is item blocked", nullptr, 2, Ok::None},
    {"PickFull", 99, "The server is full", nullptr, 2, Ok::None},
    {"EnterAccount", 100, "Enter your account", nullptr, 2, Ok::LoginAccount},
    {"EnterPassword", 101, "Enter your password", nullptr, 2, Ok::LoginPassword},
    {"ServerNewer", 111, "New version of game is required", "Please download the new version", 2, Ok::LoginAccount},
    {"Disconnected", 112, "You are disconnected from the server.", nullptr, 2, Ok::Quit},
    {"Prohibited", 114, "It contains prohibited words.", nullptr, 2, Ok::None},
    {"TooShort", 121, "Type more than 4 letters", nullptr, 2, Ok::None},
    {"Symbols", 122, "Cannot use symbols.", nullptr, 2, Ok::None},
    {"LevelLimit", 131, "Character level above 300 cannot be deleted.", nullptr, 2, Ok::None},
    {"BlockedCharacter", 132, "This is a blocked character", nullptr, 2, Ok::None},
    {"WrongPassword", 137, "The password you have entered is incorrect.", nullptr, 2, Ok::None},
    {"GuildMember", 146, "You can't delete the character that belongs to the guild", nullptr, 2, Ok::None},
    {"Elsewhere", 170, "Your account was logged in from another place.", nullptr, 2, Ok::None},
    {"OffLevel", 171, "Your character stays online and keeps fighting. Log in", nullptr, 2, Ok::None},
    {"ReconnectFailed", 172, "You are disconnected from the server.", nullptr, 3, Ok::Retry},
    {"MapFiles", 173, "The files of this map could not be downloaded.", nullptr, 2, Ok::None},
};

class MsgWinTest : public login_test::LoginSceneTest {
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
    static Rml::ElementDocument* Box() { return g_MsgWin.Document(); }
};

class MessageCodeTest : public MsgWinTest, public testing::WithParamInterface<CodeCase> {
protected:
    /// What OK did, checked against the case.
    void ExpectOk(const CodeCase& c)
    {
        EXPECT_FALSE(g_MsgWin.IsVisible() && c.ok != Ok::AskInput && c.ok != Ok::Wait);
        EXPECT_EQ(g_LoginWin.IsVisible(), c.ok == Ok::LoginPassword || c.ok == Ok::LoginAccount);
        EXPECT_EQ(Core::Platform::QuitRequested(), c.ok == Ok::Quit);
        EXPECT_EQ(road.returnsToList, c.ok == Ok::ServerList ? 1 : 0);
        EXPECT_EQ(road.retries, c.ok == Ok::Retry ? 1 : 0);
        if (c.ok == Ok::LoginPassword || c.ok == Ok::LoginAccount)
            EXPECT_EQ(road.state, 2);
        if (c.ok == Ok::AskInput)
            EXPECT_EQ(g_MsgWin.PendingMessageCode(), 95);
        if (c.ok == Ok::Wait)
            EXPECT_EQ(g_MsgWin.PendingMessageCode(), 93);
    }
    void ExpectCancelled(int code)
    {
        EXPECT_FALSE(g_MsgWin.IsVisible());
        EXPECT_EQ(g_MsgWin.MessageCode(), -1);
        EXPECT_EQ(Core::Platform::QuitRequested(), code == 172);
        EXPECT_FALSE(g_LoginWin.IsVisible());
    }
};

TEST_P(MessageCodeTest, ShowsItsLinesAndButtons)
{
    const CodeCase& c = GetParam();
    UI::LoginScene::ShowMessage(c.code);
    Frame();
    ASSERT_TRUE(g_MsgWin.IsVisible());
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), c.code);
    EXPECT_TRUE(UI::LoginScene::IsShowingMessage(c.code));
    const auto& model = g_MsgWin.Model();
    // A long text is word-wrapped onto the second line.
    const std::string shown = model.line2_hidden ? model.line1 : model.line1 + " " + model.line2;
    EXPECT_EQ(shown.rfind(c.line1, 0), 0u) << shown;
    EXPECT_EQ(model.line2_hidden, g_MsgWin.LineCount() < 2);
    if (c.line2 != nullptr)
        EXPECT_EQ(model.line2, c.line2);
    EXPECT_EQ(model.no_buttons, c.layout == 0);
    EXPECT_EQ(model.mode_ok_only, c.layout == 2);
    EXPECT_EQ(model.mode_both, c.layout == 3);
    EXPECT_EQ(model.mode_input, c.layout == 4);
    EXPECT_EQ(model.own_captions, c.code == 172);
    EXPECT_EQ(model.ok_label, c.code == 172 ? "Reconnect" : "OK");
    EXPECT_EQ(model.cancel_label, c.code == 172 ? "Exit" : "Cancel");
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Box()));
}

TEST_P(MessageCodeTest, EnterAnswersByTheLayout)
{
    const CodeCase& c = GetParam();
    UI::LoginScene::ShowMessage(c.code);
    Frame();
    road.state = 19;
    Press(kEnter);
    if (c.layout == 0) {
        EXPECT_TRUE(g_MsgWin.IsVisible());  // nothing to answer with
        return;
    }
    ExpectOk(c);
}

TEST_P(MessageCodeTest, EscapeAnswersByTheLayout)
{
    const CodeCase& c = GetParam();
    UI::LoginScene::ShowMessage(c.code);
    Frame();
    road.state = 19;
    Press(kEscape);
    if (c.layout == 0) {
        EXPECT_TRUE(g_MsgWin.IsVisible());
        return;
    }
    if (c.layout == 2)
        ExpectOk(c);
    else
        ExpectCancelled(c.code);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());  // the box took the key, not the menu
}

TEST_P(MessageCodeTest, ButtonsOfTheDocumentAnswer)
{
    const CodeCase& c = GetParam();
    UI::LoginScene::ShowMessage(c.code);
    Frame();
    Rml::Element* ok = Box()->QuerySelector(".btn-ok");
    Rml::Element* cancel = Box()->QuerySelector(".btn-cancel");
    if (c.layout == 3 || c.layout == 4) {
        Click(cancel);
        Frame();
        ExpectCancelled(c.code);
        return;
    }
    if (c.layout == 2) {
        Click(ok);
        Frame();
        ExpectOk(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, MessageCodeTest, testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MsgWinTest, CodesOutsideTheTableShowNothing)
{
    for (const int code : {-1, 0, 2, 33, 92, 174, 1000}) {
        g_MsgWin.PopUp(code, nullptr);
        EXPECT_FALSE(g_MsgWin.IsVisible()) << code;
        EXPECT_EQ(g_MsgWin.PendingMessageCode(), -1) << code;
        EXPECT_EQ(g_MsgWin.MessageCode(), -1) << code;
    }
}

TEST_F(MsgWinTest, ServerFullNoticeShowsTheServerList)
{
    g_MsgWin.PopUp(1, nullptr);
    EXPECT_TRUE(g_ServerSelWin.IsVisible());
}

TEST_F(MsgWinTest, LongTextWrapsOntoTheSecondLine)
{
    g_MsgWin.PopUp(91, L"The quick reply travels over many hills and then it rests beside the old well");
    Frame();
    EXPECT_EQ(g_MsgWin.LineCount(), 2);
    EXPECT_FALSE(g_MsgWin.Model().line2_hidden);
    EXPECT_LT(g_MsgWin.Line(0).size(), 52u);
    EXPECT_EQ(g_MsgWin.Line(0), L"The quick reply travels over many hills and then it");
    EXPECT_EQ(g_MsgWin.Line(1), L"rests beside the old well");  // broken at a space, the space dropped
    g_MsgWin.PopUp(91, L"Short");
    Frame();
    EXPECT_EQ(g_MsgWin.LineCount(), 1);
    EXPECT_TRUE(g_MsgWin.Model().line2_hidden);
    EXPECT_EQ(g_MsgWin.Model().line2, "");
}

TEST_F(MsgWinTest, TwoLineMessagesCutEachLineAt51Characters)
{
    g_MsgWin.SetMsg(CMsgWin::MSG_WIN_OK_ONLY, std::wstring(80, L'a'), std::wstring(70, L'b'));
    EXPECT_EQ(g_MsgWin.Line(0), std::wstring(51, L'a'));
    EXPECT_EQ(g_MsgWin.Line(1), std::wstring(51, L'b'));
}

TEST_F(MsgWinTest, InvalidCodePointShowsAnEmptyLine)
{
    const wchar_t text[] = {L'b', L'a', static_cast<wchar_t>(0xD800), L'd', L'\0'};
    g_MsgWin.PopUp(91, text);
    Frame();
    EXPECT_EQ(g_MsgWin.Model().line1, "");
}

TEST_F(MsgWinTest, OkKeepsTheCodeButReportsNone)
{
    UI::LoginScene::ShowMessage(99);
    Press(kEnter);
    EXPECT_EQ(g_MsgWin.MessageCode(), 99);
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), -1);
}

TEST_F(MsgWinTest, DismissMessageActsAsOkExceptForFourCodes)
{
    EXPECT_FALSE(g_MsgWin.DismissMessage());  // hidden
    for (const int code : {26, 94, 95, 112}) {
        g_MsgWin.PopUp(code, nullptr);
        EXPECT_FALSE(g_MsgWin.DismissMessage()) << code;
        EXPECT_TRUE(g_MsgWin.IsVisible()) << code;
    }
    g_MsgWin.PopUp(100, nullptr);
    EXPECT_TRUE(g_MsgWin.DismissMessage());
    EXPECT_FALSE(g_MsgWin.IsVisible());
    EXPECT_TRUE(g_LoginWin.IsVisible());
}

TEST_F(MsgWinTest, EscapeThatClosesTheSystemMenuReachesNoBox)
{
    g_SysMenuWin.Show(true);
    UI::LoginScene::ShowMessage(99);
    Press(kEscape);
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(g_MsgWin.IsVisible());
}

TEST_F(MsgWinTest, CancelOfTheDeleteInputEmptiesTheTypedValue)
{
    g_MsgWin.PopUp(95, nullptr);
    Frame();
    Rml::Element* input = Box()->GetElementById("msgwin_input");
    Type(input, "secret");
    EXPECT_EQ(g_MsgWin.Model().password_input, "secret");
    Press(kEscape);
    EXPECT_EQ(g_MsgWin.Model().password_input, "");
}

TEST_F(MsgWinTest, MessagesShowOnlyInTheLoginAndCharacterScenes)
{
    for (const int state : {0, 1, 3, 5}) {
        CSceneUICoordinator::Instance().SetSceneStateForTests(state);
        UI::LoginScene::ShowMessage(99);
        EXPECT_FALSE(g_MsgWin.IsVisible()) << state;
    }
    CSceneUICoordinator::Instance().SetSceneStateForTests(4);
    UI::LoginScene::ShowMessage(99);
    EXPECT_TRUE(g_MsgWin.IsVisible());
}

}  // namespace
