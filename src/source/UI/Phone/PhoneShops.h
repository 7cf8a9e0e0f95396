#pragma once
// The phone shop and trading screens, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

/// The phone screen "merchant" (interface id 157).
class CPhoneMerchant : public CPhoneItemScreen {
public:
    CPhoneMerchant();
};

/// The phone screen "mix" (interface id 158).
class CPhoneMix : public CPhoneItemScreen {
public:
    CPhoneMix();
};

/// The phone screen "trade" (interface id 160).
class CPhoneTrade : public CPhoneItemScreen {
public:
    CPhoneTrade();
};

/// The phone screen "purchase shop" (interface id 162).
class CPhonePurchaseShop : public CPhoneItemScreen {
public:
    CPhonePurchaseShop();
};

/// The phone screen "my shop" (interface id 161).
class CPhoneMyShop : public CPhoneItemScreen {
public:
    CPhoneMyShop();
};

/// The phone screen "jewel bank" (interface id 135).
class CPhoneJewelBank : public CPhoneScreenWindow {
public:
    CPhoneJewelBank();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "jewel shop" (interface id 185).
class CPhoneJewelShop : public CPhoneScreenWindow {
public:
    CPhoneJewelShop();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
