#pragma once
// The skill and ranking windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The skill list (interface id 56).
class CSkillList : public CPlainWindow {
public:
    CSkillList();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The master skill tree (interface id 59).
class CMasterLevel : public CPlainWindow {
public:
    CMasterLevel();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The faction ranking window (interface id 76).
class CDudeRanking : public CPlainWindow {
public:
    CDudeRanking();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The hunter ranking window (interface id 199).
class CHunterRankingWindow : public CPlainWindow {
public:
    CHunterRankingWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
