#include "UI/Map/MapWindows.h"

namespace vaar::ui::window {

CMonsterDropListWindow::CMonsterDropListWindow() : CPlainWindow(126, false) {}

bool CMonsterDropListWindow::Create(CManager* manager)
{
    return Register(manager);
}

void CMonsterDropListWindow::ToggleFromHotkey()
{
    m_open = !m_open;
    Show(m_open);
}

CMiniMap::CMiniMap() : CPlainWindow(74, false) {}

bool CMiniMap::Create(CManager* manager)
{
    return Register(manager);
}

CHudMinimap::CHudMinimap() : CPlainWindow(203, true) {}

void CHudMinimap::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

}  // namespace vaar::ui::window
