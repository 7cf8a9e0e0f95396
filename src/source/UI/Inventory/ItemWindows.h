#pragma once
// The inventory and item windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The hero's inventory (interface id 14).
class CMyInventory : public CPlainWindow {
public:
    CMyInventory();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The inventory extension (interface id 15).
class CInventoryExtension : public CPlainWindow {
public:
    CInventoryExtension();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
};

/// The mix window (interface id 10).
class CMixInventory : public CPlainWindow {
public:
    CMixInventory();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    /// False when the window refuses to close (see RefuseClosing).
    bool ClosingProcess() { return NoteRefusableClosing(); }
};

/// The item explanation window (interface id 39).
class CItemExplanationWindow : public CPlainWindow {
public:
    CItemExplanationWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The set item explanation window (interface id 40).
class CSetItemExplanation : public CPlainWindow {
public:
    CSetItemExplanation();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The item durability readout (interface id 57).
class CItemEnduranceInfo : public CPlainWindow {
public:
    CItemEnduranceInfo();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The lucky item window (interface id 78).
class CLuckyItemWnd : public CPlainWindow {
public:
    CLuckyItemWnd();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    /// False when the window refuses to close (see RefuseClosing).
    bool ClosingProcess() { return NoteRefusableClosing(); }
    /// Leaves the window manager and drops what the window holds; the
    /// window system calls it right before destroying the window.
    void Release();
    /// How often Release ran on this window.
    [[nodiscard]] int Releases() const { return m_releases; }

private:
    int m_releases = 0;
};

/// The view of another player's equipment (interface id 191).
class CInspectWindow : public CPlainWindow {
public:
    CInspectWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
