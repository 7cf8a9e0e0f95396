#pragma once
// The market and jewel windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The jewel bank (interface id 123).
class CJewelBankWindow : public CPlainWindow {
public:
    CJewelBankWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The jewel shop (interface id 184).
class CJewelShopWindow : public CPlainWindow {
public:
    CJewelShopWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The united market place (interface id 77).
class CUnitedMarketPlaceWindow : public CPlainWindow {
public:
    CUnitedMarketPlaceWindow();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
