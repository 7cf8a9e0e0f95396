#include "UI/Chat/ChatLogWindows.h"

namespace vaar::ui::window {

CChatLogWindow::CChatLogWindow() : CPlainWindow(43, false) {}

bool CChatLogWindow::Create(CManager* manager, int visibleLines)
{
    if (!Register(manager))
        return false;
    m_visibleLines = visibleLines;
    return true;
}

CChatInputBox::CChatInputBox() : CPlainWindow(35, false) {}

bool CChatInputBox::Create(CManager* manager, CChatLogWindow* chatLog, CSystemLogWindow* systemLog)
{
    if (!Register(manager))
        return false;
    m_chatLog = chatLog;
    m_systemLog = systemLog;
    return true;
}

}  // namespace vaar::ui::window
