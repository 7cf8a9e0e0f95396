#pragma once
// The other in-game windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The switch-conquest side panel (interface id 186).
class CSwitchConquestPanel : public CPlainWindow {
public:
    CSwitchConquestPanel();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The coin roulette (interface id 127).
class CVaarCoinRouletteWindow : public CPlainWindow {
public:
    CVaarCoinRouletteWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The stat point window (interface id 182).
class CStatAddWindow : public CPlainWindow {
public:
    CStatAddWindow();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The reset rewards (interface id 189).
class CResetRewardsWindow : public CPlainWindow {
public:
    CResetRewardsWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The vote window (interface id 201).
class CVoteWindow : public CPlainWindow {
public:
    CVoteWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
