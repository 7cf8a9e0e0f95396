#pragma once
// The chat and command windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The system log (interface id 109).
class CSystemLogWindow : public CPlainWindow {
public:
    CSystemLogWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The command window (interface id 11).
class CCommandWindow : public CPlainWindow {
public:
    CCommandWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The server's chat command list (interface id 110).
class CChatCommandWindow : public CPlainWindow {
public:
    CChatCommandWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The quick command menu on another player (interface id 41).
class CQuickCommandWindow : public CPlainWindow {
public:
    CQuickCommandWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The map move window (interface id 2).
class CMoveCommandWindow : public CPlainWindow {
public:
    CMoveCommandWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }

    /// The key the server gave for map-move requests.
    void SetMoveCommandKey(unsigned key) { m_moveCommandKey = key; }
    [[nodiscard]] unsigned MoveCommandKey() const { return m_moveCommandKey; }

private:
    unsigned m_moveCommandKey = 0;
};

}  // namespace vaar::ui::window
