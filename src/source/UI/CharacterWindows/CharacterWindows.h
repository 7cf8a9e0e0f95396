#pragma once
// The character windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The pet information window (interface id 12).
class CPetInfoWindow : public CPlainWindow {
public:
    CPetInfoWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The character information window (interface id 18).
class CCharacterInfoWindow : public CPlainWindow {
public:
    CCharacterInfoWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
};

/// The names and status texts over characters (interface id 53).
class CNameWindow : public CPlainWindow {
public:
    CNameWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The automatic reset settings (interface id 181).
class CAutoResetWindow : public CPlainWindow {
public:
    CAutoResetWindow();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
