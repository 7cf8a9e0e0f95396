#include "UI/Hud/HudWindows.h"

namespace vaar::ui::window {

CSlideWindow::CSlideWindow() : CPlainWindow(48, false) {}

bool CSlideWindow::Create(CManager* manager)
{
    return Register(manager);
}

CMainFrameWindow::CMainFrameWindow() : CPlainWindow(55, true) {}

bool CMainFrameWindow::Create(CManager* manager)
{
    return Register(manager);
}

void CMainFrameWindow::SetBtnState(int button, bool on)
{
    if (button >= 0 && button < static_cast<int>(m_buttons.size()))
        m_buttons[static_cast<std::size_t>(button)] = on;
}

bool CMainFrameWindow::IsBtnOn(int button) const
{
    return button >= 0 && button < static_cast<int>(m_buttons.size()) && m_buttons[static_cast<std::size_t>(button)];
}

CVaarHelperBar::CVaarHelperBar() : CPlainWindow(49, true) {}

bool CVaarHelperBar::Create(CManager* manager)
{
    return Register(manager);
}

CHotKey::CHotKey() : CPlainWindow(79, true) {}

bool CHotKey::Create(CManager* manager)
{
    return Register(manager);
}

CBuffStrip::CBuffStrip() : CPlainWindow(58, true) {}

bool CBuffStrip::Create(CManager* manager)
{
    return Register(manager);
}

CFullscreenButton::CFullscreenButton() : CPlainWindow(176, true) {}

void CFullscreenButton::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

}  // namespace vaar::ui::window
