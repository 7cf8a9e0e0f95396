#pragma once
// The NPC windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// An NPC's shop (interface id 13).
class CNPCShop : public CPlainWindow {
public:
    CNPCShop();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }

    /// Whether a sale to the shop is in progress (its request is out).
    [[nodiscard]] bool IsSellingItem() const { return m_selling; }
    void SetSellingItem(bool selling) { m_selling = selling; }

private:
    bool m_selling = false;
};

/// The castle gate keeper (interface id 26).
class CGatemanWindow : public CPlainWindow {
public:
    CGatemanWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// An NPC's dialogue (interface id 75).
class CNPCDialogue : public CPlainWindow {
public:
    CNPCDialogue();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void ProcessOpening() { NoteOpening(); }
    void ProcessClosing() { NoteClosing(); }
};

/// The guardian NPC window (interface id 72).
class CVizaroGuardianNPC : public CPlainWindow {
public:
    CVizaroGuardianNPC();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The guardian timer (interface id 73).
class CVizaroGuardianTimer : public CPlainWindow {
public:
    CVizaroGuardianTimer();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
