#include "UI/Social/UIWindowMgr.h"

namespace vaar::ui::window {

void CUIWindowMgr::OpenMainWnd(int x, int y)
{
    m_mainOpen = true;
    m_x = x;
    m_y = y;
}

void CUIWindowMgr::HideAllWindow(int /*a*/, int /*b*/)
{
    m_mainOpen = false;
}

}  // namespace vaar::ui::window
