#pragma once
// The phone inventory screens, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The phone ground item list (interface id 193).
class CPhoneGroundItems : public CPlainWindow {
public:
    CPhoneGroundItems();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone inventory (interface id 156).
class CPhoneInventory : public CPlainWindow {
public:
    CPhoneInventory();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "vault" (interface id 159).
class CPhoneVault : public CPhoneItemScreen {
public:
    CPhoneVault();
};

/// The phone screen "drop list" (interface id 143).
class CPhoneDropList : public CPhoneScreenWindow {
public:
    CPhoneDropList();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "inspect" (interface id 192).
class CPhoneInspect : public CPhoneScreenWindow {
public:
    CPhoneInspect();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
