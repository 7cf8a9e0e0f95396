#include "UI/LoginScene/SceneWindows.h"

#include "UI/LoginScene/RegisterAccountHandoff.h"

vaar::ui::window::CCreditWin g_CreditWin;
vaar::ui::window::CRegisterAccountDialog g_RegisterAccountDialog;

namespace vaar::ui::window {

CSceneWindow::CSceneWindow(unsigned id, bool startsShown) : CPlainWindow(id, startsShown)
{
    // A window of another scene that was never created is not on show.
    if (!startsShown)
        CObject::Show(false);
}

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

void CRegisterAccountDialog::Open(const std::wstring& account)
{
    if (IsVisible())
        return;
    m_account = account.substr(0, 10);
    m_armed = true;
    Show(true);
}

void CRegisterAccountDialog::Close(bool created)
{
    if (!m_armed)
        return;
    m_armed = false;
    UI::Login::PostRegisterAccountOutcome({created, created ? m_registered : std::wstring()});
    m_registered.clear();
    Show(false);
}

}  // namespace vaar::ui::window
