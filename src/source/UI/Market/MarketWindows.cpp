#include "UI/Market/MarketWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CJewelBankWindow::CJewelBankWindow() : CPlainWindow(123, false) {}

bool CJewelBankWindow::Create(CManager* manager)
{
    return Register(manager);
}

CJewelShopWindow::CJewelShopWindow() : CPlainWindow(184, false) {}

bool CJewelShopWindow::Create(CManager* manager)
{
    return Register(manager);
}

CUnitedMarketPlaceWindow::CUnitedMarketPlaceWindow() : CPlainWindow(77, false) {}

bool CUnitedMarketPlaceWindow::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

}  // namespace vaar::ui::window
