#pragma once
// The HUD's windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include <array>
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The slide ticker of scrolling notices (interface id 48).
class CSlideWindow : public CPlainWindow {
public:
    CSlideWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The main HUD frame with its menu buttons (interface id 55).
class CMainFrameWindow : public CPlainWindow {
public:
    CMainFrameWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    /// Lights or clears a menu button: 0 in-game shop, 1 character,
    /// 2 inventory, 3 friends, 4 window menu; other indices are ignored.
    void SetBtnState(int button, bool on);
    [[nodiscard]] bool IsBtnOn(int button) const;

private:
    std::array<bool, 5> m_buttons{};
};

/// The hunting helper bar (interface id 49).
class CVaarHelperBar : public CPlainWindow {
public:
    CVaarHelperBar();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The hot keys that open windows (interface id 79).
class CHotKey : public CPlainWindow {
public:
    CHotKey();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The strip of active buffs (interface id 58).
class CBuffStrip : public CPlainWindow {
public:
    CBuffStrip();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The full-screen button (interface id 176).
class CFullscreenButton : public CPlainWindow {
public:
    CFullscreenButton();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
