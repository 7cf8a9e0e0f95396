#pragma once
// The windows of the login and character scenes still in their plain form
// (the credits, the server messages, the character windows, the account
// dialogs); the login windows and the character windows have files of their own. Each
// is one global object that registers with the scene coordinator's window
// manager when created and leaves it when released, keeps its position and
// records what the coordinator asks of it. Their documents, drawing and
// input join here later. Main thread only.

#include <string>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// A scene window: registered by Create, hidden and unregistered by Release.
class CSceneWindow : public CPlainWindow {
public:
    /// Registers with `manager`; false without one.
    bool Create(CManager* manager);
    /// Hides the window and leaves its manager; nothing when not created.
    void Release();
    void SetPosition(int x, int y);
    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }

protected:
    CSceneWindow(unsigned id, bool startsShown);

private:
    int m_x = 0;
    int m_y = 0;
};

/// The credits (interface id 111).
class CCreditWin : public CSceneWindow {
public:
    CCreditWin() : CSceneWindow(111, false) {}
};

/// The account registration dialog (interface id 147), in least form: it
/// opens with an account name and, when it closes, leaves its outcome for
/// the login window (UI::Login::PostRegisterAccountOutcome).
class CRegisterAccountDialog : public CSceneWindow {
public:
    CRegisterAccountDialog() : CSceneWindow(147, false) {}
    /// Nothing while shown; otherwise shows with the first 10 characters of `account`.
    void Open(const std::wstring& account);
    /// Posts one outcome per opening (`created` with the registered name), then hides.
    void Close(bool created);
    /// The name the dialog registers when it is closed with an account created.
    void SetRegisteredName(std::wstring name) { m_registered = std::move(name); }
    [[nodiscard]] const std::wstring& Account() const { return m_account; }

private:
    std::wstring m_account;
    std::wstring m_registered;
    bool m_armed = false;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CCreditWin g_CreditWin;
extern vaar::ui::window::CRegisterAccountDialog g_RegisterAccountDialog;
