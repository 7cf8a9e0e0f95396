#pragma once
// The party and guild windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The guild information window (interface id 6).
class CGuildInfoWindow : public CPlainWindow {
public:
    CGuildInfoWindow();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The guild creation window (interface id 23).
class CGuildMakeWindow : public CPlainWindow {
public:
    CGuildMakeWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void ClosingProcess() { NoteClosing(); }
};

/// The party information window (interface id 3).
class CPartyInfoWindow : public CPlainWindow {
public:
    CPartyInfoWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The party member list (interface id 44).
class CPartyListWindow : public CPlainWindow {
public:
    CPartyListWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The party finder (interface id 197).
class CPartyFinderWindow : public CPlainWindow {
public:
    CPartyFinderWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
