#include "UI/Chat/ChatWindows.h"

namespace vaar::ui::window {

CSystemLogWindow::CSystemLogWindow() : CPlainWindow(109, false) {}

bool CSystemLogWindow::Create(CManager* manager)
{
    return Register(manager);
}

CCommandWindow::CCommandWindow() : CPlainWindow(11, false) {}

bool CCommandWindow::Create(CManager* manager)
{
    return Register(manager);
}

CChatCommandWindow::CChatCommandWindow() : CPlainWindow(110, false) {}

bool CChatCommandWindow::Create(CManager* manager)
{
    return Register(manager);
}

CQuickCommandWindow::CQuickCommandWindow() : CPlainWindow(41, false) {}

bool CQuickCommandWindow::Create(CManager* manager)
{
    return Register(manager);
}

void CQuickCommandWindow::OpenQuickCommand(const wchar_t* name, int index)
{
    hold_opened = false;
    m_targetName = name != nullptr ? name : L"";
    m_targetIndex = index;
    Show(true);
}

void CQuickCommandWindow::CloseQuickCommand()
{
    if (!IsVisible())
        return;
    hold_opened = false;
    Show(false);
}

CMoveCommandWindow::CMoveCommandWindow() : CPlainWindow(2, false) {}

bool CMoveCommandWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
