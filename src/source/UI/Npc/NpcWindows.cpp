#include "UI/Npc/NpcWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CNPCShop::CNPCShop() : CPlainWindow(13, false) {}

bool CNPCShop::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CGatemanWindow::CGatemanWindow() : CPlainWindow(26, false) {}

bool CGatemanWindow::Create(CManager* manager)
{
    return Register(manager);
}

CNPCDialogue::CNPCDialogue() : CPlainWindow(75, false) {}

bool CNPCDialogue::Create(CManager* manager)
{
    return Register(manager);
}

CVizaroGuardianNPC::CVizaroGuardianNPC() : CPlainWindow(72, false) {}

bool CVizaroGuardianNPC::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CVizaroGuardianTimer::CVizaroGuardianTimer() : CPlainWindow(73, false) {}

bool CVizaroGuardianTimer::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
