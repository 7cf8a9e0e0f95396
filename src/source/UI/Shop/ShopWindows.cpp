#include "UI/Shop/ShopWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CStorageInventory::CStorageInventory() : CPlainWindow(8, false) {}

bool CStorageInventory::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CStorageInventoryExt::CStorageInventoryExt() : CPlainWindow(9, false) {}

bool CStorageInventoryExt::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CMyShopInventory::CMyShopInventory() : CPlainWindow(16, false) {}

bool CMyShopInventory::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CPurchaseShopInventory::CPurchaseShopInventory() : CPlainWindow(17, false) {}

bool CPurchaseShopInventory::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CTrade::CTrade() : CPlainWindow(7, false) {}

bool CTrade::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

CInGameShop::CInGameShop() : CPlainWindow(67, false) {}

bool CInGameShop::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
