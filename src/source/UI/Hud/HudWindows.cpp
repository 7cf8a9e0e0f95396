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

bool CMainFrameWindow::Update()
{
    m_portrait.Sync(nullptr, IsVisible());
    return CPlainWindow::Update();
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

void CMainFrameWindow::SetItemHotKey(int slot, int type, int level)
{
    if (slot >= 0 && slot < static_cast<int>(m_belt.size()))
        m_belt[static_cast<std::size_t>(slot)] = BeltKey{type, level};
}

void CMainFrameWindow::SetSkillHotKey(int key, int skill)
{
    if (key >= 0 && key < static_cast<int>(m_skillKeys.size()))
        m_skillKeys[static_cast<std::size_t>(key)] = skill;
}

CVaarHelperBar::CVaarHelperBar() : CPlainWindow(49, true) {}

bool CVaarHelperBar::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
