#pragma once
// The windows of the login and character scenes, in their plain form: each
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

/// The server message window of the character scene (interface id 112).
class CServerMsgWin : public CSceneWindow {
public:
    CServerMsgWin() : CSceneWindow(112, true) {}
    /// Appends a line; a null text adds nothing.
    void AddMsg(const wchar_t* text);
    [[nodiscard]] const std::vector<std::wstring>& Lines() const { return m_lines; }

private:
    std::vector<std::wstring> m_lines;
};

/// The server list (interface id 113).
class CServerSelWin : public CSceneWindow {
public:
    CServerSelWin() : CSceneWindow(113, true) {}
};

/// The message window (interface id 114), 352 x 113 pixels.
class CMsgWin : public CSceneWindow {
public:
    static constexpr int kWidth = 352;
    static constexpr int kHeight = 113;

    CMsgWin() : CSceneWindow(114, false) {}
    /// Shows the window with that message number and text (null for none).
    void PopUp(int message, const wchar_t* text);
    /// The last message shown; -1 before any.
    [[nodiscard]] int Message() const { return m_message; }
    [[nodiscard]] const std::wstring& Text() const { return m_text; }
    [[nodiscard]] int PopUps() const { return m_popUps; }

private:
    int m_message = -1;
    std::wstring m_text;
    int m_popUps = 0;
};

/// The system menu (interface id 115).
class CSysMenuWin : public CSceneWindow {
public:
    CSysMenuWin() : CSceneWindow(115, false) {}
};

/// The character selection (interface id 116).
class CCharSelMainWin : public CSceneWindow {
public:
    CCharSelMainWin() : CSceneWindow(116, false) {}
    void RefreshLayout() { ++m_layouts; }
    void UpdateDisplay() { ++m_displays; }
    [[nodiscard]] int Layouts() const { return m_layouts; }
    [[nodiscard]] int Displays() const { return m_displays; }

private:
    int m_layouts = 0;
    int m_displays = 0;
};

/// The character creation window (interface id 117), 454 x 406 pixels.
class CCharMakeWin : public CSceneWindow {
public:
    static constexpr int kWidth = 454;
    static constexpr int kHeight = 406;

    CCharMakeWin() : CSceneWindow(117, false) {}
};

/// How the login main window lays itself out for a window size.
struct LoginMainLayout {
    int height = 0;
    float phoneUnitPixels = 0.0f;
    bool usesPhoneLayout = false;
    float dpRatio = 1.0f;
};

/// The login main window (interface id 118).
class CLoginMainWin : public CSceneWindow {
public:
    CLoginMainWin() : CSceneWindow(118, true) {}
    /// Lays the window out for a width (the window's width less 60).
    void RefreshLayout(int width);
    void SetLayout(const LoginMainLayout& layout) { m_layout = layout; }
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_layout.height; }
    [[nodiscard]] bool UsesPhoneLayout() const { return m_layout.usesPhoneLayout; }
    [[nodiscard]] float DpRatio() const { return m_layout.dpRatio; }
    [[nodiscard]] float PhoneUnitPixels() const { return m_layout.phoneUnitPixels; }

private:
    LoginMainLayout m_layout;
    int m_width = 0;
};

/// The login form (interface id 119).
class CLoginWin : public CSceneWindow {
public:
    CLoginWin() : CSceneWindow(119, false) {}
    void RefreshLayout() { ++m_layouts; }
    void SetSize(int width, int height);
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] int Layouts() const { return m_layouts; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_layouts = 0;
};

/// The character information balloons (interface id 120).
class CCharInfoBalloonMng : public CSceneWindow {
public:
    CCharInfoBalloonMng() : CSceneWindow(120, true) {}
    void UpdateDisplay() { ++m_displays; }
    [[nodiscard]] int Displays() const { return m_displays; }

private:
    int m_displays = 0;
};

/// The account registration dialog (interface id 147).
class CRegisterAccountDialog : public CSceneWindow {
public:
    CRegisterAccountDialog() : CSceneWindow(147, false) {}
};

/// The account chooser (interface id 180).
class CGoogleAccountsDialog : public CSceneWindow {
public:
    CGoogleAccountsDialog() : CSceneWindow(180, false) {}
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CCreditWin g_CreditWin;
extern vaar::ui::window::CServerMsgWin g_ServerMsgWin;
extern vaar::ui::window::CServerSelWin g_ServerSelWin;
extern vaar::ui::window::CMsgWin g_MsgWin;
extern vaar::ui::window::CSysMenuWin g_SysMenuWin;
extern vaar::ui::window::CCharSelMainWin g_CharSelMainWin;
extern vaar::ui::window::CCharMakeWin g_CharMakeWin;
extern vaar::ui::window::CLoginMainWin g_LoginMainWin;
extern vaar::ui::window::CLoginWin g_LoginWin;
extern vaar::ui::window::CCharInfoBalloonMng g_CharInfoBalloonMng;
extern vaar::ui::window::CRegisterAccountDialog g_RegisterAccountDialog;
extern vaar::ui::window::CGoogleAccountsDialog g_GoogleAccountsDialog;
