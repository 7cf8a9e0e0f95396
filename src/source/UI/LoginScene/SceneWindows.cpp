#include "UI/LoginScene/SceneWindows.h"

vaar::ui::window::CCreditWin g_CreditWin;
vaar::ui::window::CServerMsgWin g_ServerMsgWin;
vaar::ui::window::CServerSelWin g_ServerSelWin;
vaar::ui::window::CMsgWin g_MsgWin;
vaar::ui::window::CSysMenuWin g_SysMenuWin;
vaar::ui::window::CCharSelMainWin g_CharSelMainWin;
vaar::ui::window::CCharMakeWin g_CharMakeWin;
vaar::ui::window::CLoginMainWin g_LoginMainWin;
vaar::ui::window::CLoginWin g_LoginWin;
vaar::ui::window::CCharInfoBalloonMng g_CharInfoBalloonMng;
vaar::ui::window::CRegisterAccountDialog g_RegisterAccountDialog;
vaar::ui::window::CGoogleAccountsDialog g_GoogleAccountsDialog;

namespace vaar::ui::window {

CSceneWindow::CSceneWindow(unsigned id, bool startsShown) : CPlainWindow(id, startsShown) {}

bool CSceneWindow::Create(CManager* manager)
{
    return Register(manager);
}

void CSceneWindow::Release()
{
    if (!IsRegistered())
        return;
    Show(false);
    Unregister();
    NoteReleased();
}

void CSceneWindow::SetPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

void CServerMsgWin::AddMsg(const wchar_t* text)
{
    if (text != nullptr)
        m_lines.emplace_back(text);
}

void CMsgWin::PopUp(int message, const wchar_t* text)
{
    m_message = message;
    m_text = text != nullptr ? text : L"";
    ++m_popUps;
    Show(true);
}

void CLoginMainWin::RefreshLayout(int width)
{
    m_width = width;
}

void CLoginWin::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

}  // namespace vaar::ui::window
