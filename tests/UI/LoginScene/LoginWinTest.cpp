// The login window through its shipped document: the remembered login and
// the first focus, typing within the limits, the plain-text password, the
// remember-me and save-password boxes with the warning prompt, withdrawing
// saved credentials on an edit, submitting (with the messages for empty
// fields, the reconnect when the game server is gone and the web sign-in's
// ticket), keys and mouse, and what reaches config.ini and the logs.

#include "UI/LoginScene/LoginWin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Core/Input/KeyState.h"
#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/RegisterAccountHandoff.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

class LoginWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        UI::Chat::ClearSystemLines();
    }

    /// Remembers a login in the configuration as an earlier run left it.
    void Remember(const wchar_t* account, const wchar_t* password, bool savePassword)
    {
        Config().SetRememberMe(true);
        Config().SetSavePassword(savePassword);
        Config().EncryptAndSaveCredentials(account, password);
    }

    /// Builds the scene and opens the window as the join answer does.
    void Open(const std::string& theme = "legacy")
    {
        Start(theme);
        UI::LoginScene::ShowLoginWindow();
        Frame();
    }

    static Rml::Element* Field(const char* id) { return g_LoginWin.Document()->GetElementById(id); }
    [[nodiscard]] Rml::Element* Focused() const { return Main()->GetFocusElement(); }
};

TEST_F(LoginWinTest, WithoutRememberMeTheFieldsAreEmptyAndTheAccountHasTheFocus)
{
    Open();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_LoginWin.Document()));
    EXPECT_EQ(g_LoginWin.Model().username, "");
    EXPECT_EQ(g_LoginWin.Model().password, "");
    EXPECT_EQ(Focused(), Field("input_account"));
    EXPECT_EQ(g_LoginWin.Model().account_label, "Account");
    EXPECT_EQ(g_LoginWin.Model().google_login_label, "Sign in with Google");
    EXPECT_TRUE(g_LoginWin.Model().google_login_available);
    EXPECT_TRUE(g_LoginWin.Model().create_account_possible);
}

TEST_F(LoginWinTest, RememberedLoginFillsTheFieldsAndFocusesThePassword)
{
    Remember(L"keeper", L"hunter22", true);
    Open();
    EXPECT_EQ(g_LoginWin.Model().username, "keeper");
    EXPECT_EQ(g_LoginWin.Model().password, "hunter22");
    EXPECT_TRUE(g_LoginWin.Model().remember_me_checked);
    EXPECT_TRUE(g_LoginWin.Model().save_password_checked);
    EXPECT_EQ(Focused(), Field("input_password"));
}

TEST_F(LoginWinTest, RememberedNameWithoutSavedPasswordLeavesThePasswordEmpty)
{
    Remember(L"keeper", L"hunter22", false);
    Open();
    EXPECT_EQ(g_LoginWin.Model().username, "keeper");
    EXPECT_EQ(g_LoginWin.Model().password, "");
    EXPECT_FALSE(g_LoginWin.Model().save_password_checked);
}

TEST_F(LoginWinTest, StoredLoginThatDoesNotUnprotectLeavesTheFieldsEmptyWithOneWarning)
{
    Remember(L"keeper", L"hunter22", true);
    store.available = true;
    // Another machine's values: they no longer unprotect here.
    Config().SetEncryptedPassword(L"garbage-from-elsewhere");
    Open();
    EXPECT_EQ(g_LoginWin.Model().password, "");
    EXPECT_EQ(m_core.Count("info", "saved login could not be read"), 1u) << m_core.Text();
    EXPECT_EQ(m_core.Text().find("garbage-from-elsewhere"), std::string::npos);
}

struct LimitCase {
    const char* name;
    const char* field;
    std::string typed;
    std::string kept;
};

class TypingLimitTest : public LoginWinTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(TypingLimitTest, FieldsTakeTheirLimit)
{
    Open();
    Type(Field(GetParam().field), GetParam().typed);
    const bool password = std::string(GetParam().field) != "input_account";
    EXPECT_EQ(password ? g_LoginWin.Model().password : g_LoginWin.Model().username, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingLimitTest,
    testing::Values(LimitCase{"AccountShort", "input_account", "abc", "abc"},
                    LimitCase{"AccountCut", "input_account", "abcdefghijklmno", "abcdefghij"},
                    LimitCase{"AccountWideLetters", "input_account", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                    LimitCase{"PasswordCut", "input_password", std::string(25, 'p'), std::string(20, 'p')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginWinTest, ShowPasswordSwapsTheInputsAndRefocuses)
{
    Open();
    Click(g_LoginWin.Document()->QuerySelector(".login-eye"));
    Click(g_LoginWin.Document()->QuerySelector(".login-eye"));
    Click(g_LoginWin.Document()->QuerySelector(".login-eye"));
    EXPECT_TRUE(g_LoginWin.Model().show_password);
    Frame();
    Frame();
    EXPECT_EQ(Focused(), Field("input_password_plain"));
}

TEST_F(LoginWinTest, SubmitSendsTheLoginAndRemembersOnlyInProtectedForm)
{
    Open();
    // The box keeps what the window last had when nothing is remembered.
    if (!g_LoginWin.RememberMeChecked())
        Click(g_LoginWin.Document()->QuerySelector(".login-check"));
    ASSERT_TRUE(g_LoginWin.RememberMeChecked());
    Type(Field("input_account"), "walker");
    Type(Field("input_password"), "s3cret-pass");
    Frame();
    Press(kEnter);
    ASSERT_EQ(road.logins.size(), 1u);
    EXPECT_EQ(road.logins[0].first, L"walker");
    EXPECT_EQ(road.logins[0].second, L"s3cret-pass");
    EXPECT_EQ(road.state, 19);
    EXPECT_EQ(road.logIn, 1);
    EXPECT_EQ(road.logInId, L"walker");
    EXPECT_EQ(road.cachedAccount, L"walker");
    EXPECT_EQ(road.classicAccount, L"walker");
    EXPECT_FALSE(g_LoginWin.IsVisible());
    ASSERT_EQ(UI::Chat::SystemLines().size(), 2u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Verifying your account");
    const std::string saved = ConfigText();
    EXPECT_EQ(saved.find("walker"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("s3cret"), std::string::npos) << saved;
    EXPECT_NE(saved.find("sealed:"), std::string::npos) << saved << "\n" << m_core.Text();
    EXPECT_EQ(m_core.Text().find("s3cret"), std::string::npos);
    EXPECT_EQ(m_core.Count("info", "> Try to Login \"walker\""), 1u);
}

TEST_F(LoginWinTest, EmptyFieldsBringTheirMessagesAndOkRefocuses)
{
    Open();
    Press(kEnter);
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), 100);
    Press(kEnter);  // OK: back with the account field focused
    EXPECT_TRUE(g_LoginWin.IsVisible());
    EXPECT_EQ(Focused(), Field("input_account"));
    Type(Field("input_account"), "walker");
    Press(kEnter);
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), 101);
    Press(kEnter);
    EXPECT_EQ(Focused(), Field("input_password"));
    EXPECT_TRUE(road.logins.empty());
}

TEST_F(LoginWinTest, EmptyAccountUnderRememberMeStoresNothing)
{
    Remember(L"keeper", L"", false);
    const std::string before = ConfigText();
    Open();
    g_LoginWin.Type(false, "");
    Frame();  // the edit withdraws the stored login first
    Press(kEnter);
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), 100);
    EXPECT_EQ(ConfigText().find("sealed:"), std::string::npos);
    (void)before;
}

TEST_F(LoginWinTest, GameServerGoneDefersTheLoginToTheReconnect)
{
    Open();
    Type(Field("input_account"), "walker");
    Type(Field("input_password"), "pass");
    road.gameServerUp = false;
    Press(kEnter);
    EXPECT_TRUE(road.logins.empty());
    EXPECT_FALSE(g_LoginWin.IsVisible());
    ASSERT_TRUE(road.kept);
    road.gameServerUp = true;
    road.kept();
    ASSERT_EQ(road.logins.size(), 1u);
    EXPECT_EQ(road.logins[0].second, L"pass");
}

TEST_F(LoginWinTest, NoLoginBeforeAnyServerGreeted)
{
    Open();
    road.state = 0;
    Type(Field("input_account"), "walker");
    Type(Field("input_password"), "pass");
    Press(kEnter);
    EXPECT_TRUE(road.logins.empty());
    EXPECT_TRUE(g_LoginWin.IsVisible());
}

TEST_F(LoginWinTest, SavePasswordAsksFirstAndFollowsTheAnswer)
{
    Open();
    Rml::ElementList boxes;
    g_LoginWin.Document()->QuerySelectorAll(boxes, ".login-check");
    ASSERT_EQ(boxes.size(), 2u);
    Click(boxes[1]);  // save password, remember-me still off
    Frame();
    EXPECT_TRUE(g_LoginWin.RememberMeChecked());
    EXPECT_FALSE(g_LoginWin.SavePasswordChecked());
    EXPECT_EQ(UI::Login::RememberPasswordChoiceState(), UI::Login::kChoiceOpen);
    EXPECT_FALSE(g_LoginWin.IsActive());
    Press(kEnter);  // accepts the prompt, does not submit
    EXPECT_TRUE(road.logins.empty());
    EXPECT_EQ(g_MsgWin.PendingMessageCode(), -1);
    EXPECT_TRUE(g_LoginWin.SavePasswordChecked());
    EXPECT_TRUE(Config().Values().savePassword);

    Click(boxes[1]);  // unticking forgets the stored password at once
    EXPECT_FALSE(g_LoginWin.SavePasswordChecked());
    EXPECT_FALSE(Config().Values().savePassword);
}

TEST_F(LoginWinTest, DecliningTheWarningLeavesSavePasswordOff)
{
    Open();
    Rml::ElementList boxes;
    g_LoginWin.Document()->QuerySelectorAll(boxes, ".login-check");
    Click(boxes[1]);
    Frame();
    Press(kEscape);  // declines the prompt, does not cancel the login
    EXPECT_FALSE(g_LoginWin.SavePasswordChecked());
    EXPECT_FALSE(Config().Values().savePassword);
    EXPECT_TRUE(g_LoginWin.IsVisible());
    EXPECT_EQ(road.returnsToList, 0);
}

TEST_F(LoginWinTest, EditingARememberedFieldWithdrawsTheSavedLogin)
{
    Remember(L"keeper", L"hunter22", true);
    Open();
    Type(Field("input_account"), "x");
    Frame();
    EXPECT_FALSE(g_LoginWin.SavePasswordChecked());
    EXPECT_TRUE(g_LoginWin.RememberMeChecked());
    EXPECT_TRUE(Config().Values().storedAccount.empty());
    EXPECT_TRUE(Config().Values().storedPassword.empty());
}

TEST_F(LoginWinTest, UncheckingRememberMeWipesTheStoredLogin)
{
    Remember(L"keeper", L"hunter22", true);
    Open();
    Click(g_LoginWin.Document()->QuerySelector(".login-check"));
    EXPECT_FALSE(g_LoginWin.RememberMeChecked());
    EXPECT_FALSE(g_LoginWin.SavePasswordChecked());
    EXPECT_TRUE(Config().Values().storedAccount.empty());
}

TEST_F(LoginWinTest, RegistrationFillsTheAccountAndCountsAsAnEdit)
{
    Remember(L"keeper", L"hunter22", true);
    Open();
    Click(g_LoginWin.Document()->QuerySelector(".login-link"));  // create account
    Frame();
    ASSERT_TRUE(g_RegisterAccountDialog.IsVisible());
    EXPECT_EQ(g_RegisterAccountDialog.Account(), L"keeper");
    g_RegisterAccountDialog.SetRegisteredName(L"newcomer");
    g_RegisterAccountDialog.Close(true);
    g_RegisterAccountDialog.Close(true);  // a second close posts nothing
    Frame();
    EXPECT_EQ(g_LoginWin.Model().username, "newcomer");
    EXPECT_EQ(g_LoginWin.Model().password, "");
    EXPECT_EQ(Focused(), Field("input_password"));
    EXPECT_TRUE(Config().Values().storedAccount.empty());
    EXPECT_FALSE(UI::Login::TakeRegisterAccountOutcome().has_value());
}

TEST_F(LoginWinTest, CreateAccountIsDroppedWhileNoLoginIsPossible)
{
    Open();
    road.state = 19;
    Click(g_LoginWin.Document()->QuerySelector(".login-link"));
    Frame();
    road.state = 2;
    Frame();
    EXPECT_FALSE(g_RegisterAccountDialog.IsVisible());
}

TEST_F(LoginWinTest, KeysWaitWhileAnotherWindowCoversTheForm)
{
    Open();
    Type(Field("input_account"), "walker");
    Type(Field("input_password"), "pass");
    g_SysMenuWin.Show(true);
    Frame();
    Press(kEnter);
    EXPECT_TRUE(road.logins.empty());
    Press(kEscape);  // closes the menu; the form stays
    EXPECT_FALSE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(g_LoginWin.IsVisible());
    // Escape belongs to the scene's menu, which it opens again.
    Press(kEscape);
    EXPECT_TRUE(g_SysMenuWin.IsVisible());
    EXPECT_TRUE(g_LoginWin.IsVisible());
    EXPECT_EQ(road.returnsToList, 0);
    g_SysMenuWin.Show(false);
    Frame();
    Click(g_LoginWin.Document()->QuerySelector(".btn-cancel"));
    EXPECT_FALSE(g_LoginWin.IsVisible());
    EXPECT_EQ(road.returnsToList, 1);
}

TEST_F(LoginWinTest, MouseAreaReachesBelowThePanel)
{
    Open();
    const float ratio = UI::RmlBridge::SceneWindowRatio(800, 600);
    const int extra = g_LoginWin.Height() + static_cast<int>(std::lround(45.0f * ratio));
    struct Point {
        int dx;
        int dy;
        bool taken;
    };
    for (const Point& p : {Point{0, 0, true}, Point{0, extra - 1, true}, Point{0, extra, false},
                           Point{g_LoginWin.Width(), 0, false}, Point{-1, 0, false}}) {
        Cursor(g_LoginWin.X() + p.dx, g_LoginWin.Y() + p.dy);
        EXPECT_EQ(g_LoginWin.UpdateMouseEvent(), !p.taken) << p.dx << "," << p.dy;
    }
}

TEST_F(LoginWinTest, TicketLoginSendsOrRestores)
{
    Open();
    EXPECT_FALSE(g_LoginWin.SubmitLoginTicket(L"", "ticket"));
    road.ticketAccepted = false;
    EXPECT_FALSE(g_LoginWin.SubmitLoginTicket(L"walker", "ticket"));
    EXPECT_EQ(road.state, 2);
    EXPECT_EQ(road.logIn, 0);
    EXPECT_TRUE(g_LoginWin.IsVisible());
    road.ticketAccepted = true;
    EXPECT_TRUE(g_LoginWin.SubmitLoginTicket(L"walker", "ticket"));
    EXPECT_EQ(road.state, 19);
    EXPECT_EQ(road.cachedTicketAccount, L"walker");
    EXPECT_EQ(road.ticketNotes, 1);
    road.state = 19;
    EXPECT_FALSE(g_LoginWin.SubmitLoginTicket(L"walker", "ticket"));
}

TEST_F(LoginWinTest, CreditsHideTheFormUntilTheyClose)
{
    Open();
    g_CreditWin.Show(true);
    Frame();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_LoginWin.Document()));
    g_CreditWin.Show(false);
    Frame();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_LoginWin.Document()));
}

}  // namespace
