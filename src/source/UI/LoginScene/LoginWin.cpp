#include "UI/LoginScene/LoginWin.h"

#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "Data/Config/GameConfig.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Sounds/ClickSounds.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/CharMakeWin.h"
#include "UI/LoginScene/Internal/LoginView.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/RegisterAccountHandoff.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/GoogleAccountsDialog.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/Windows/NewKeyInput.h"

vaar::ui::window::CLoginWin g_LoginWin;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::Utf8Of;
using UI::LoginScene::Internal::WideOf;

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr ESound kClickSound = static_cast<ESound>(25);
constexpr float kDesignWidth = 329.0f;
constexpr float kDesignHeight = 245.0f;
constexpr float kMouseExtra = 45.0f;

GameConfig* g_config = nullptr;

bool IsTextField(const Rml::Element* element)
{
    if (element == nullptr)
        return false;
    const Rml::String& tag = element->GetTagName();
    return tag == "input" || tag == "textarea";
}

}  // namespace

CLoginWin::CLoginWin() : CPlainWindow(119, false, 20.0f), m_view(std::make_unique<View>(*this)) {}

CLoginWin::~CLoginWin()
{
    Unregister();
}

void CLoginWin::SetConfig(GameConfig* config)
{
    g_config = config;
}

GameConfig& CLoginWin::Config()
{
    return g_config != nullptr ? *g_config : GameConfig::GetInstance();
}

void CLoginWin::BindRmlModel(Rml::DataModelConstructor& constructor, LoginRmlModel& model, CLoginWin& window)
{
    constructor.Bind("remember_me_checked", &model.remember_me_checked);
    constructor.Bind("save_password_checked", &model.save_password_checked);
    constructor.Bind("show_password", &model.show_password);
    constructor.Bind("server_name", &model.server_name);
    constructor.Bind("account_label", &model.account_label);
    constructor.Bind("password_label", &model.password_label);
    constructor.Bind("remember_me_label", &model.remember_me_label);
    constructor.Bind("save_password_label", &model.save_password_label);
    constructor.Bind("trust_warning", &model.trust_warning);
    constructor.Bind("ok_label", &model.ok_label);
    constructor.Bind("cancel_label", &model.cancel_label);
    constructor.Bind("create_account_label", &model.create_account_label);
    constructor.Bind("create_account_possible", &model.create_account_possible);
    constructor.Bind("google_login_label", &model.google_login_label);
    constructor.Bind("google_login_available", &model.google_login_available);
    constructor.Bind("username", &model.username);
    constructor.Bind("password", &model.password);
    const auto on = [&constructor](const char* name, std::function<void()> action) {
        constructor.BindEventCallback(name, [action = std::move(action)](Rml::DataModelHandle, Rml::Event&,
                                                                         const Rml::VariantList&) { action(); });
    };
    on("login_ok_click", [&window] { window.SubmitLogin(); });
    on("login_cancel_click", [&window] { window.SubmitCancel(); });
    on("login_create_account_click", [&window] { window.m_CreateAccountClicked = true; });
    on("login_google_click", [] { UI::LoginScene::Road().OpenWebSignIn(); });
    on("login_toggle_remember_me", [&window] { window.RmlToggleRememberMe(); });
    on("login_toggle_show_password", [&window] {
        auto& binder = window.m_view->themed.binder;
        SyncField(binder, &LoginRmlModel::show_password, "show_password", !binder.model.show_password);
        window.m_PasswordRefocusFrames = 2;
    });
    on("login_toggle_save_password", [&window] { window.RmlToggleSavePassword(); });
}

bool CLoginWin::Create(CManager* manager)
{
    Release();
    LoadRememberedLogin();
    m_FocusPending = 1;
    (void)m_view->themed.Ensure();
    return Register(manager);
}

void CLoginWin::Release()
{
    Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CLoginWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CLoginWin::Show(bool show)
{
    CObject::Show(show);
    m_HiddenUnderCredits = false;
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (show) {
        SyncRmlModel();
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
    } else if (UI::RmlBridge::IsDocumentShown(document)) {
        document->Hide();
    }
}

int CLoginWin::ScaledSize(float design) const
{
    const float ratio = UI::RmlBridge::SceneWindowRatio(WindowWidth, WindowHeight);
    return static_cast<int>(std::lround(ratio * design));
}

void CLoginWin::RefreshLayout()
{
    m_Width = ScaledSize(kDesignWidth);
    m_Height = ScaledSize(kDesignHeight);
}

void CLoginWin::SetPosition(int x, int y)
{
    m_X = x;
    m_Y = y;
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* panel = document != nullptr ? document->GetElementById("panel") : nullptr;
    if (panel == nullptr || panel->HasAttribute("data-placed"))
        return;
    panel->SetProperty("left", std::to_string(x) + "px");
    panel->SetProperty("top", std::to_string(y) + "px");
}

void CLoginWin::OnRmlReloaded()
{
    const int oldWidth = m_Width;
    const int oldHeight = m_Height;
    RefreshLayout();
    SetPosition(m_X + (oldWidth - m_Width) / 2, m_Y + (oldHeight - m_Height) * 2 / 3);
}

void CLoginWin::ApplyCredentialLimits()
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (Rml::Element* account = document->GetElementById("input_account"))
        account->SetAttribute("maxlength", 10);
    for (const char* id : {"input_password", "input_password_plain"})
        if (Rml::Element* password = document->GetElementById(id))
            password->SetAttribute("maxlength", 20);
}

void CLoginWin::Focus(const char* id, bool select)
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* element = document != nullptr ? document->GetElementById(id) : nullptr;
    if (element == nullptr || !element->Focus() || !select)
        return;
    if (auto* input = dynamic_cast<Rml::ElementFormControlInput*>(element))
        input->Select();
}

void CLoginWin::FocusUsername(bool select)
{
    Focus("input_account", select);
}

void CLoginWin::FocusPassword(bool select)
{
    Focus(m_view->themed.binder.model.show_password ? "input_password_plain" : "input_password", select);
}

bool CLoginWin::CreateAccountPossible() const
{
    return UI::LoginScene::Road().ProtocolState() == 2;
}

void CLoginWin::OpenRegisterAccount()
{
    g_RegisterAccountDialog.Open(WideOf(m_view->themed.binder.model.username));
}

void CLoginWin::ApplyRegisterAccountOutcome()
{
    std::optional<UI::Login::RegisterAccountOutcome> outcome = UI::Login::TakeRegisterAccountOutcome();
    if (!outcome)
        return;
    auto& binder = m_view->themed.binder;
    if (outcome->created) {
        binder.model.username = Utf8Of(outcome->loginName);
        binder.model.password.clear();
        if (binder.handle) {
            binder.handle.DirtyVariable("username");
            binder.handle.DirtyVariable("password");
        }
        FocusPassword(false);
        return;
    }
    if (!binder.model.username.empty())
        FocusPassword(false);
    else
        FocusUsername(false);
}

void CLoginWin::SubmitCancel()
{
    if (UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen)
        return;
    CancelLogin();
}

void CLoginWin::CancelLogin()
{
    Show(false);
    UI::LoginScene::Road().ReturnToServerList();
}

void CLoginWin::Render()
{
    if (m_FocusPending != 0) {
        if (m_Username[0] != L'\0')
            FocusPassword(false);
        else
            FocusUsername(false);
        m_FocusPending = 0;
    }
    if (Rml::ElementDocument* document = m_view->themed.Document(0)) {
        // The form follows the credits: hidden under them, back when they close.
        if (g_CreditWin.IsVisible()) {
            if (!m_HiddenUnderCredits) {
                document->Hide();
                m_HiddenUnderCredits = true;
            }
        } else if (m_HiddenUnderCredits) {
            m_HiddenUnderCredits = false;
            // Coming back must not steal the focus from a text field of
            // another document.
            Rml::Context* context = document->GetContext();
            Rml::Element* focused = context != nullptr ? context->GetFocusElement() : nullptr;
            if (focused != nullptr && focused->GetOwnerDocument() != document && focused->IsVisible(true) &&
                IsTextField(focused)) {
                document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);
                if (document->GetComputedValues().z_index().is_auto)
                    document->PullToFront();
            } else {
                document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
            }
        }
    }
    SyncRmlModel();
    if (m_PasswordRefocusFrames > 0 && --m_PasswordRefocusFrames == 0)
        FocusPassword(false);
}

bool CLoginWin::UpdateWhileShown()
{
    const int before = UI::Login::RememberPasswordChoiceState();
    UI::Login::Tick();
    ApplyRememberPasswordChoice();
    if (!IsVisible()) {
        SetActive(false);
        return true;
    }
    const bool covered = g_CreditWin.IsVisible() || g_MsgWin.IsVisible() || g_SysMenuWin.IsVisible() ||
                         g_CharMakeWin.IsVisible() || g_RegisterAccountDialog.IsVisible() ||
                         g_GoogleAccountsDialog.IsVisible() || CSceneUICoordinator::Instance().EscapeHandled() ||
                         before == UI::Login::kChoiceOpen ||
                         UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen;
    SetActive(!covered);
    ApplyRegisterAccountOutcome();
    RevokeSavedCredentialsIfEdited();
    if (m_CreateAccountClicked) {
        m_CreateAccountClicked = false;
        if (CreateAccountPossible() && !g_RegisterAccountDialog.IsVisible()) {
            (void)PlayBuffer(kClickSound, nullptr, 0);
            OpenRegisterAccount();
        }
    }
    return true;
}

bool CLoginWin::UpdateWhileActive()
{
    if (IsPress(kEnter)) {
        PlayKeyClick(".btn-ok");
        SubmitLogin();
    } else if (IsPress(kEscape)) {
        PlayKeyClick(".btn-cancel");
        SubmitCancel();
    }
    return true;
}

void CLoginWin::PlayKeyClick(const char* selector)
{
    if (UI::Login::RememberPasswordChoiceState() == UI::Login::kChoiceOpen)
        return;
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        UI::RmlBridge::PlayClickSoundOf(document->QuerySelector(selector));
}

bool CLoginWin::UpdateMouseEvent()
{
    if (!IsVisible())
        return true;
    const CInput& input = CInput::Instance();
    const int x = input.GetCursorX();
    const int y = input.GetCursorY();
    const int bottom = m_Y + m_Height + ScaledSize(kMouseExtra);
    const bool inside = x >= m_X && x < m_X + m_Width && y >= m_Y && y < bottom;
    return !inside;
}

void CLoginWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &LoginRmlModel::remember_me_checked, "remember_me_checked", m_RememberMeChecked);
    SyncField(binder, &LoginRmlModel::save_password_checked, "save_password_checked", m_SavePasswordChecked);
    SyncField(binder, &LoginRmlModel::server_name, "server_name",
              CServerListManager::GetInstance()->GetSelectServerTitleUtf8(Data::ServerList::ChannelNamePlace::Login));
    SyncField(binder, &LoginRmlModel::account_label, "account_label", Utf8Of(I18N::Game::Account));
    SyncField(binder, &LoginRmlModel::password_label, "password_label", Utf8Of(I18N::Game::Password));
    SyncField(binder, &LoginRmlModel::remember_me_label, "remember_me_label",
              Utf8Of(I18N::Game::LoginRememberUsername));
    SyncField(binder, &LoginRmlModel::save_password_label, "save_password_label",
              Utf8Of(I18N::Game::LoginRememberPassword));
    SyncField(binder, &LoginRmlModel::trust_warning, "trust_warning", Utf8Of(I18N::Game::LoginTrustWarning));
    SyncField(binder, &LoginRmlModel::ok_label, "ok_label", Utf8Of(I18N::Game::OK));
    SyncField(binder, &LoginRmlModel::cancel_label, "cancel_label", Utf8Of(I18N::Game::Cancel));
    SyncField(binder, &LoginRmlModel::create_account_label, "create_account_label",
              Utf8Of(I18N::Game::RegisterAccountOpen));
    const wchar_t* google = I18N::Game::LoginWithGoogle;
    switch (UI::LoginScene::Road().WebSignInPhase()) {
    case 1:
        google = I18N::Game::LoginWithGoogleWaiting;
        break;
    case 2:
        google = I18N::Game::LoginWithGoogleRedeeming;
        break;
    case 3:
        google = I18N::Game::LoginWithGoogleFailed;
        break;
    default:
        break;
    }
    SyncField(binder, &LoginRmlModel::google_login_label, "google_login_label", Utf8Of(google));
    SyncField(binder, &LoginRmlModel::google_login_available, "google_login_available", true);
    SyncField(binder, &LoginRmlModel::create_account_possible, "create_account_possible", CreateAccountPossible());
}

const CLoginWin::LoginRmlModel& CLoginWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CLoginWin::Document() const
{
    return m_view->themed.Document(0);
}

void CLoginWin::Type(bool password, std::string utf8)
{
    auto& binder = m_view->themed.binder;
    if (password)
        SyncField(binder, &LoginRmlModel::password, "password", std::move(utf8));
    else
        SyncField(binder, &LoginRmlModel::username, "username", std::move(utf8));
}

}  // namespace vaar::ui::window
