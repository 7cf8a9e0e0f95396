#pragma once
// The battle event windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The gate switch (interface id 27).
class CGateSwitchWindow : public CPlainWindow {
public:
    CGateSwitchWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Revuzuz entry (interface id 31).
class CRevuzuz2ndEnterNpc : public CPlainWindow {
public:
    CRevuzuz2ndEnterNpc();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The Revuzuz information (interface id 42).
class CRevuzuzInfoWindow : public CPlainWindow {
public:
    CRevuzuzInfoWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The battle soccer score (interface id 47).
class CBattleSoccerScore : public CPlainWindow {
public:
    CBattleSoccerScore();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The last-man-standing side panel (interface id 187).
class CLastManStandingPanel : public CPlainWindow {
public:
    CLastManStandingPanel();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The Devodu Redore entry (interface id 32).
class CDevoduRedoreEnter : public CPlainWindow {
public:
    CDevoduRedoreEnter();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The Devodu Redore event window (interface id 33).
class CDevoduRedoreSystem : public CPlainWindow {
public:
    CDevoduRedoreSystem();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The Devodu Redore result (interface id 34).
class CDevoduRedoreResult : public CPlainWindow {
public:
    CDevoduRedoreResult();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void ClosingProcess() { NoteClosing(); }
};

/// The Diz Ovez window (interface id 52).
class CDizOvez : public CPlainWindow {
public:
    CDizOvez();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Zivude Zevizo frame (interface id 69).
class CZivudeZevizoFrame : public CPlainWindow {
public:
    CZivudeZevizoFrame();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
