#pragma once
// The chat log and the chat input box, in their plain form. The log starts
// with a number of visible lines; the input box is created with the two
// logs it writes to. Main thread only.

#include "UI/Chat/ChatWindows.h"

namespace vaar::ui::window {

/// The chat log (interface id 43).
class CChatLogWindow : public CPlainWindow {
public:
    CChatLogWindow();
    /// Registers the window with `visibleLines` lines shown; false without a
    /// manager.
    bool Create(CManager* manager, int visibleLines);
    [[nodiscard]] int VisibleLines() const { return m_visibleLines; }

private:
    int m_visibleLines = 0;
};

/// The chat input box (interface id 35).
class CChatInputBox : public CPlainWindow {
public:
    CChatInputBox();
    /// Registers the window and keeps the two logs (either may be null);
    /// false without a manager.
    bool Create(CManager* manager, CChatLogWindow* chatLog, CSystemLogWindow* systemLog);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
    [[nodiscard]] CChatLogWindow* ChatLog() const { return m_chatLog; }
    [[nodiscard]] CSystemLogWindow* SystemLog() const { return m_systemLog; }
    /// Whether the input line has the keyboard focus.
    [[nodiscard]] bool HaveFocus() const { return m_focus; }
    void SetFocus(bool focus) { m_focus = focus; }

private:
    bool m_focus = false;
    CChatLogWindow* m_chatLog = nullptr;
    CSystemLogWindow* m_systemLog = nullptr;
};

}  // namespace vaar::ui::window
