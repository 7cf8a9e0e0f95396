// The credential half of the login window: the remembered account name and
// (on request) password, kept only in the configuration's protected store;
// the remember-me and save-password boxes; withdrawing saved credentials as
// soon as a field is edited; and sending the login with account and
// password or with a web sign-in ticket. The password is never logged.

#include <cwchar>
#include <string>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Data/Config/GameConfig.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/Internal/LoginView.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"

wchar_t m_Username[vaar::ui::window::CLoginWin::kAccountRoom] = {};
wchar_t m_Password[vaar::ui::window::CLoginWin::kPasswordRoom] = {};
int m_RememberMe = 0;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::Utf8Of;
using UI::LoginScene::Internal::WideOf;

constexpr int kGreeted = 2;
constexpr int kLoginSent = 19;
constexpr int kEnterAccountMessage = 100;
constexpr int kEnterPasswordMessage = 101;
constexpr int kSystemLine = 3;
constexpr int kConsoleInfo = 4;

/// Copies at most room - 1 characters of `from` and terminates.
template <std::size_t Room>
void CopyCut(wchar_t (&to)[Room], std::wstring_view from)
{
    const std::size_t length = std::min(from.size(), Room - 1);
    std::wmemcpy(to, from.data(), length);
    to[length] = L'\0';
}

template <std::size_t Room>
void CopyCut(std::array<wchar_t, Room>& to, std::wstring_view from)
{
    const std::size_t length = std::min(from.size(), Room - 1);
    std::wmemcpy(to.data(), from.data(), length);
    to[length] = L'\0';
}

/// Overwrites a wide string's characters before it goes.
void Wipe(std::wstring& text)
{
    std::fill(text.begin(), text.end(), L'\0');
    text.clear();
}

void PostVerifyingLines()
{
    for (const wchar_t* line : {I18N::Game::VerifyingYourAccount, I18N::Game::PleaseWait})
        UI::Chat::PostSystem(line != nullptr ? line : L"", kSystemLine);
}

}  // namespace

void CLoginWin::LoadRememberedLogin()
{
    GameConfig& config = Config();
    m_RememberMe = config.Values().rememberMe ? 1 : 0;
    if (m_RememberMe != 0) {
        config.DecryptCredentials(m_Username, m_Password, kAccountRoom, kPasswordRoom);
    } else {
        m_Username[0] = L'\0';
        m_Password[0] = L'\0';
    }
    RefreshLayout();
    m_X = 0;
    m_Y = 0;
    auto& binder = m_view->themed.binder;
    binder.model.username.clear();
    binder.model.password.clear();
    if (m_RememberMe != 0) {
        binder.model.username = Utf8Of(m_Username);
        binder.model.password = Utf8Of(m_Password);
        m_RememberMeChecked = true;
    }
    if (binder.handle) {
        binder.handle.DirtyVariable("username");
        binder.handle.DirtyVariable("password");
    }
    m_SavePasswordChecked = m_RememberMe != 0 && config.Values().savePassword;
    CopyCut(m_SeenUsername, m_RememberMe != 0 ? std::wstring_view(m_Username) : std::wstring_view());
    CopyCut(m_SeenPassword, m_RememberMe != 0 ? std::wstring_view(m_Password) : std::wstring_view());
}

void CLoginWin::RmlToggleRememberMe()
{
    m_RememberMeChecked = !m_RememberMeChecked;
    if (UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen)
        return;
    ApplyRememberMeChange();
}

void CLoginWin::ApplyRememberMeChange()
{
    m_RememberMe = m_RememberMeChecked ? 1 : 0;
    Config().SetRememberMe(m_RememberMeChecked);
    if (!m_RememberMeChecked) {
        m_SavePasswordChecked = false;
        Config().ClearCredentials();
    }
}

void CLoginWin::RmlToggleSavePassword()
{
    m_SavePasswordChecked = !m_SavePasswordChecked;
    if (UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen)
        return;
    ApplySavePasswordChange();
}

void CLoginWin::ApplySavePasswordChange()
{
    if (m_SavePasswordChecked) {
        // The box is ticked only once the player accepts the warning.
        m_SavePasswordChecked = false;
        if (m_RememberMe == 0) {
            m_RememberMeChecked = true;
            m_RememberMe = 1;
            Config().SetRememberMe(true);
        }
        UI::Login::OpenRememberPasswordPrompt();
        return;
    }
    Config().SetSavePassword(false);
    Config().SetEncryptedPassword(std::wstring());
    (void)Config().Save();
}

void CLoginWin::ApplyRememberPasswordChoice()
{
    const int state = UI::Login::RememberPasswordChoiceState();
    if (state != UI::Login::kChoiceAccepted && state != UI::Login::kChoiceDeclined)
        return;
    UI::Login::ClearRememberPasswordChoice();
    const bool accepted = state == UI::Login::kChoiceAccepted;
    Config().SetSavePassword(accepted);
    m_SavePasswordChecked = accepted;
}

void CLoginWin::RevokeSavedCredentialsIfEdited()
{
    const LoginRmlModel& model = m_view->themed.binder.model;
    std::wstring account = WideOf(model.username);
    std::wstring password = WideOf(model.password);
    if (account == m_SeenUsername.data() && password == m_SeenPassword.data()) {
        Wipe(password);
        return;
    }
    const GameConfigValues& values = Config().Values();
    if (m_SavePasswordChecked || !values.storedAccount.empty() || !values.storedPassword.empty()) {
        m_SavePasswordChecked = false;
        Config().ClearCredentials();
    }
    CopyCut(m_SeenUsername, account);
    CopyCut(m_SeenPassword, password);
    Wipe(password);
}

void CLoginWin::SubmitLogin()
{
    if (UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen)
        return;
    RequestLogin();
}

void CLoginWin::RequestLogin()
{
    if (UI::LoginScene::Road().ProtocolState() == 0)
        return;
    Show(false);
    const LoginRmlModel& model = m_view->themed.binder.model;
    std::wstring account = WideOf(model.username);
    std::wstring password = WideOf(model.password);
    CopyCut(m_Username, account);
    CopyCut(m_Password, password);
    Wipe(password);
    if (m_RememberMeChecked) {
        Config().SetSavePassword(m_SavePasswordChecked);
        Config().EncryptAndSaveCredentials(m_Username, m_Password);
    } else {
        Config().ClearCredentials();
    }
    if (m_Username[0] == L'\0') {
        CSceneUICoordinator::Instance().PopUpMsgWin(kEnterAccountMessage, nullptr);
        return;
    }
    if (m_Password[0] == L'\0') {
        CSceneUICoordinator::Instance().PopUpMsgWin(kEnterPasswordMessage, nullptr);
        return;
    }
    SubmitCredentials(m_Username, m_Password);
}

void CLoginWin::SubmitCredentials(const wchar_t* account, const wchar_t* password)
{
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    if (road.ProtocolState() != kGreeted || account == nullptr || password == nullptr)
        return;
    Show(false);
    std::wstring accountCopy = account;
    std::wstring passwordCopy = password;
    auto resume = [accountCopy, passwordCopy]() mutable {
        g_LoginWin.SubmitCredentials(accountCopy.c_str(), passwordCopy.c_str());
        Wipe(passwordCopy);
    };
    Wipe(passwordCopy);
    if (!road.EnsureConnected(UI::LoginScene::LoginPeer::GameServer, std::move(resume)))
        return;
    CvaarConsoleDebug::GetInstance().Write(kConsoleInfo, L"Login with the following account: %ls", account);
    g_ErrorReport.Write(L"> Login Request.\r\n");
    g_ErrorReport.Write(L"> Try to Login \"%ls\"\r\n", account);
    road.SetLoginUnderWay(1, std::wstring_view(account).substr(0, kAccountRoom - 1));
    road.SetProtocolState(kLoginSent);
    const std::wstring accountText = account;
    std::wstring passwordText = password;
    road.SendLogin(accountText, passwordText);
    road.CacheCredentials(accountText, passwordText);
    road.ClassicLoginSent(accountText, passwordText);
    Wipe(passwordText);
    PostVerifyingLines();
}

bool CLoginWin::SubmitLoginTicket(const wchar_t* loginName, std::string_view ticket)
{
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    if (road.ProtocolState() != kGreeted || loginName == nullptr || loginName[0] == L'\0')
        return false;
    const bool wasShown = IsVisible();
    Show(false);
    g_ErrorReport.Write(L"> Login Request (ticket).\r\n");
    g_ErrorReport.Write(L"> Try to Login \"%ls\"\r\n", loginName);
    road.SetLoginUnderWay(1, std::wstring_view(loginName).substr(0, kAccountRoom - 1));
    road.SetProtocolState(kLoginSent);
    if (!road.SendLoginWithTicket(ticket)) {
        road.SetProtocolState(kGreeted);
        road.SetLoginUnderWay(0, std::wstring_view());
        if (wasShown)
            Show(true);
        return false;
    }
    road.CacheTicketLogin(loginName);
    road.ClassicLoginTicketSent();
    PostVerifyingLines();
    return true;
}

}  // namespace vaar::ui::window
