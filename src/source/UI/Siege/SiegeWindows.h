#pragma once
// The castle, siege and duel windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The castle window (interface id 25).
class CCastleWindow : public CPlainWindow {
public:
    CCastleWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The guard window (interface id 24).
class CGuardWindow : public CPlainWindow {
public:
    CGuardWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The duel window (interface id 51).
class CDuelWindow : public CPlainWindow {
public:
    CDuelWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The siege warfare window (interface id 54).
class CSiegeWarfare : public CPlainWindow {
public:
    CSiegeWarfare();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The duel watch window (interface id 64).
class CDuelWatchWindow : public CPlainWindow {
public:
    CDuelWatchWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The duel watch frame (interface id 65).
class CDuelWatchMainFrameWindow : public CPlainWindow {
public:
    CDuelWatchMainFrameWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The duel watch viewer list (interface id 66).
class CDuelWatchUserListWindow : public CPlainWindow {
public:
    CDuelWatchUserListWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
