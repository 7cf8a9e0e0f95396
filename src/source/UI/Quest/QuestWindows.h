#pragma once
// The quest windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The hero's quest list (interface id 4).
class CMyQuestInfoWindow : public CPlainWindow {
public:
    CMyQuestInfoWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// An NPC's quest window (interface id 5).
class CNPCQuest : public CPlainWindow {
public:
    CNPCQuest();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void ProcessOpening() { NoteOpening(); }
    void ProcessClosing() { NoteClosing(); }
};

/// The quest chain side panel (interface id 125).
class CQuestChainWindow : public CPlainWindow {
public:
    CQuestChainWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The quest progress window (interface id 70).
class CQuestProgress : public CPlainWindow {
public:
    CQuestProgress();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void ProcessOpening() { NoteOpening(); }
    void ProcessClosing() { NoteClosing(); }
};

/// The quest progress of other sources (interface id 71).
class CQuestProgressByEtc : public CPlainWindow {
public:
    CQuestProgressByEtc();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void ProcessOpening() { NoteOpening(); }
    void ProcessClosing() { NoteClosing(); }
};

}  // namespace vaar::ui::window
