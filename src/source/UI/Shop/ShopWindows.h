#pragma once
// The trade, vault, personal shop and cash shop windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The vault (interface id 8).
class CStorageInventory : public CPlainWindow {
public:
    CStorageInventory();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    /// False when the window refuses to close (see RefuseClosing).
    bool ProcessClosing() { return NoteRefusableClosing(); }
};

/// The vault extension (interface id 9).
class CStorageInventoryExt : public CPlainWindow {
public:
    CStorageInventoryExt();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void ProcessClosing() const { NoteClosing(); }
};

/// The hero's personal shop (interface id 16).
class CMyShopInventory : public CPlainWindow {
public:
    CMyShopInventory();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void ClosingProcess() { NoteClosing(); }
    void OpenButtonLock() { m_openButtonLocked = true; }
    void OpenButtonUnLock() { m_openButtonLocked = false; }
    [[nodiscard]] bool IsOpenButtonLocked() const { return m_openButtonLocked; }
    /// True while the hero's personal shop is open for business.
    [[nodiscard]] bool IsEnablePersonalShop() const { return m_shopOpen; }
    void SetEnablePersonalShop(bool open) { m_shopOpen = open; }

private:
    bool m_openButtonLocked = false;
    bool m_shopOpen = false;
};

/// Another player's personal shop (interface id 17).
class CPurchaseShopInventory : public CPlainWindow {
public:
    CPurchaseShopInventory();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void ClosingProcess() { NoteClosing(); }
};

/// The trade window (interface id 7).
class CTrade : public CPlainWindow {
public:
    CTrade();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void ProcessClosing() { NoteClosing(); }
    /// The same as pressing the close button.
    void ProcessCloseBtn() { NoteClosing(); }
};

/// The in-game cash shop (interface id 67).
class CInGameShop : public CPlainWindow {
public:
    CInGameShop();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
