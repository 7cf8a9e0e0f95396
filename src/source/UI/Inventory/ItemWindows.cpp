#include "UI/Inventory/ItemWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CMyInventory::CMyInventory() : CPlainWindow(14, false) {}

bool CMyInventory::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CInventoryExtension::CInventoryExtension() : CPlainWindow(15, false) {}

bool CInventoryExtension::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CMixInventory::CMixInventory() : CPlainWindow(10, false) {}

bool CMixInventory::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CItemExplanationWindow::CItemExplanationWindow() : CPlainWindow(39, false) {}

bool CItemExplanationWindow::Create(CManager* manager)
{
    return Register(manager);
}

CSetItemExplanation::CSetItemExplanation() : CPlainWindow(40, false) {}

bool CSetItemExplanation::Create(CManager* manager)
{
    return Register(manager);
}

CItemEnduranceInfo::CItemEnduranceInfo() : CPlainWindow(57, true) {}

bool CItemEnduranceInfo::Create(CManager* manager)
{
    return Register(manager);
}

CLuckyItemWnd::CLuckyItemWnd() : CPlainWindow(78, false) {}

bool CLuckyItemWnd::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

void CLuckyItemWnd::Release()
{
    ++m_releases;
    Unregister();
    NoteReleased();
}

CInspectWindow::CInspectWindow() : CPlainWindow(191, false) {}

bool CInspectWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
