#pragma once
// The chat and command windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The system log (interface id 109).
class CSystemLogWindow : public CPlainWindow {
public:
    /// One posted line and its kind (the kind picks its colour).
    struct Line {
        std::wstring text;
        int kind = 0;
    };

    CSystemLogWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    /// Appends a line of `kind`.
    void AddText(std::wstring_view text, int kind) { m_lines.push_back({std::wstring(text), kind}); }
    /// The posted lines, oldest first.
    [[nodiscard]] const std::vector<Line>& Lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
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

    /// Shows the menu for the character `name` in table slot `index`.
    void OpenQuickCommand(const wchar_t* name, int index);
    /// Hides the menu when it is shown.
    void CloseQuickCommand();
    /// The character the menu was last opened for; -1 before any.
    [[nodiscard]] int TargetIndex() const { return m_targetIndex; }
    [[nodiscard]] const std::wstring& TargetName() const { return m_targetName; }

    /// Set when a touch hold opened the menu, so that the release ending
    /// the hold does not close it at once; cleared when the menu opens or
    /// closes.
    bool hold_opened = false;

private:
    int m_targetIndex = -1;
    std::wstring m_targetName;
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
