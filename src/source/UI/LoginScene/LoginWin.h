#pragma once
// The login window (interface id 119): the account-and-password form that
// opens once the chosen game server accepted the connection. It shows the
// server's name, takes the account name (10 characters) and the password
// (20), shows the password in plain text on request, keeps the remember-me
// and save-password boxes, opens the account registration and the web
// sign-in, and submits the login or goes back to the server list.
//
// Document "login.rml", data model "login". The remembered credentials live
// only in the configuration's protected store; the window asks it to fill
// and to store them (LoginCredentials.cpp). Main thread only.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "UI/WindowKit/PlainWindow.h"

class GameConfig;

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CLoginWin : public CPlainWindow {
public:
    static constexpr int kAccountRoom = 11;   // 10 characters and the terminator
    static constexpr int kPasswordRoom = 21;  // 20 characters and the terminator

    struct LoginRmlModel {
        bool remember_me_checked = false;
        bool save_password_checked = false;
        bool show_password = false;
        std::string server_name;
        std::string account_label;
        std::string password_label;
        std::string remember_me_label;
        std::string save_password_label;
        std::string trust_warning;
        std::string ok_label;
        std::string cancel_label;
        std::string create_account_label;
        bool create_account_possible = false;
        std::string google_login_label;
        bool google_login_available = false;
        std::string username;
        std::string password;
    };

    CLoginWin();
    ~CLoginWin() override;

    /// Loads the remembered login, lays out, loads the document and
    /// registers under id 119, hidden.
    bool Create(CManager* manager);
    /// Hides the window and leaves the manager; the document stays loaded.
    void Release();

    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 20.0f; }
    bool UpdateWhileShown() override;
    bool UpdateWhileActive() override;

    void RefreshLayout();
    void SetPosition(int x, int y);
    void FocusUsername(bool select);
    void FocusPassword(bool select);
    /// A login may be sent now (protocol state 2).
    [[nodiscard]] bool CreateAccountPossible() const;
    void OpenRegisterAccount();
    void ApplyRegisterAccountOutcome();
    void SubmitCancel();
    void CancelLogin();

    // The credential half.
    void RmlToggleRememberMe();
    void RmlToggleSavePassword();
    void ApplyRememberPasswordChoice();
    void RevokeSavedCredentialsIfEdited();
    void SubmitLogin();
    void RequestLogin();
    void SubmitCredentials(const wchar_t* account, const wchar_t* password);
    /// The web sign-in's ticket login; false when it was not sent.
    bool SubmitLoginTicket(const wchar_t* loginName, std::string_view ticket);

    [[nodiscard]] int X() const { return m_X; }
    [[nodiscard]] int Y() const { return m_Y; }
    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool RememberMeChecked() const { return m_RememberMeChecked; }
    [[nodiscard]] bool SavePasswordChecked() const { return m_SavePasswordChecked; }
    [[nodiscard]] const LoginRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;
    /// Sets a model text as typing would (tests and the fuzz harness).
    void Type(bool password, std::string utf8);

    /// The configuration the window reads and writes; null: GameConfig::GetInstance().
    static void SetConfig(GameConfig* config);

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, LoginRmlModel& model, CLoginWin& window);
    void SyncRmlModel();
    void ApplyCredentialLimits();
    void OnRmlReloaded();
    void Focus(const char* id, bool select);
    void PlayKeyClick(const char* selector);
    void ApplyRememberMeChange();
    void ApplySavePasswordChange();
    void LoadRememberedLogin();
    [[nodiscard]] int ScaledSize(float design) const;
    [[nodiscard]] static GameConfig& Config();

    std::unique_ptr<View> m_view;
    bool m_RememberMeChecked = false;
    bool m_SavePasswordChecked = false;
    std::array<wchar_t, kAccountRoom> m_SeenUsername{};
    std::array<wchar_t, kPasswordRoom> m_SeenPassword{};
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_FocusPending = 0;
    bool m_CreateAccountClicked = false;
    int m_PasswordRefocusFrames = 0;
    bool m_HiddenUnderCredits = false;
};

}  // namespace vaar::ui::window

/// The remembered account name after Create, then that of the last login request.
extern wchar_t m_Username[vaar::ui::window::CLoginWin::kAccountRoom];
/// The remembered password (only when saved), then that of the last login request.
extern wchar_t m_Password[vaar::ui::window::CLoginWin::kPasswordRoom];
/// The remember-me setting as loaded or as last changed by the player.
extern int m_RememberMe;

extern vaar::ui::window::CLoginWin g_LoginWin;
