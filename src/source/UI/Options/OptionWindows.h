#pragma once
// The options window and the player panel, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The options window (interface id 37).
class COptionWindow : public CPlainWindow {
public:
    COptionWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
};

/// The player panel (interface id 188).
class CPlayerPanelWindow : public CPlainWindow {
public:
    CPlayerPanelWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
