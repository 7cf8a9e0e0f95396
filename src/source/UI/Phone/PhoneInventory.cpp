#include "UI/Phone/PhoneInventory.h"

namespace vaar::ui::window {

CPhoneGroundItems::CPhoneGroundItems() : CPlainWindow(193, false) {}

void CPhoneGroundItems::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneInventory::CPhoneInventory() : CPlainWindow(156, false) {}

void CPhoneInventory::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneVault::CPhoneVault() : CPhoneItemScreen(159, "vault", "phone_vault") {}

CPhoneDropList::CPhoneDropList() : CPhoneScreenWindow(143, "drop list") {}

void CPhoneDropList::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneInspect::CPhoneInspect() : CPhoneScreenWindow(192, "inspect") {}

void CPhoneInspect::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
