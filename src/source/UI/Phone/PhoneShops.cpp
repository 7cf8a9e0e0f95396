#include "UI/Phone/PhoneShops.h"

namespace vaar::ui::window {

CPhoneMerchant::CPhoneMerchant() : CPhoneItemScreen(157, "merchant", "phone_merchant") {}

CPhoneMix::CPhoneMix() : CPhoneItemScreen(158, "mix", "phone_mix") {}

CPhoneTrade::CPhoneTrade() : CPhoneItemScreen(160, "trade", "phone_trade") {}

CPhonePurchaseShop::CPhonePurchaseShop() : CPhoneItemScreen(162, "purchase shop", "phone_purchase_shop") {}

CPhoneMyShop::CPhoneMyShop() : CPhoneItemScreen(161, "my shop", "phone_my_shop") {}

CPhoneJewelBank::CPhoneJewelBank() : CPhoneScreenWindow(135, "jewel bank") {}

void CPhoneJewelBank::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhoneJewelShop::CPhoneJewelShop() : CPhoneScreenWindow(185, "jewel shop") {}

void CPhoneJewelShop::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
