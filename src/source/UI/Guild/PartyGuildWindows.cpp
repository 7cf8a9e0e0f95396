#include "UI/Guild/PartyGuildWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CGuildInfoWindow::CGuildInfoWindow() : CPlainWindow(6, false) {}

bool CGuildInfoWindow::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CGuildMakeWindow::CGuildMakeWindow() : CPlainWindow(23, false) {}

bool CGuildMakeWindow::Create(CManager* manager)
{
    return Register(manager);
}

CPartyInfoWindow::CPartyInfoWindow() : CPlainWindow(3, false) {}

bool CPartyInfoWindow::Create(CManager* manager)
{
    return Register(manager);
}

CPartyListWindow::CPartyListWindow() : CPlainWindow(44, false) {}

bool CPartyListWindow::Create(CManager* manager)
{
    return Register(manager);
}

CPartyFinderWindow::CPartyFinderWindow() : CPlainWindow(197, false) {}

bool CPartyFinderWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
