#pragma once
// The event entry, timer and event coin windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The Deder Uvover entry (interface id 22).
class CEnterDederUvover : public CPlainWindow {
public:
    CEnterDederUvover();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Raduz Ivovud entry (interface id 21).
class CEnterRaduzIvovud : public CPlainWindow {
public:
    CEnterRaduzIvovud();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Deder Uvover event window (interface id 45).
class CDederUvover : public CPlainWindow {
public:
    CDederUvover();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Vuzav Uduroz timer (interface id 46).
class CVuzavUdurozTime : public CPlainWindow {
public:
    CVuzavUdurozTime();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The event timers (interface id 124).
class CEventTimersWindow : public CPlainWindow {
public:
    CEventTimersWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Dedo Dirazi window (interface id 60).
class CDedoDiraziWindow : public CPlainWindow {
public:
    CDedoDiraziWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Dedo Dirazi exchange (interface id 61).
class CDedoDiraziLena : public CPlainWindow {
public:
    CDedoDiraziLena();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The lucky coin registration (interface id 62).
class CRegistrationLuckyCoin : public CPlainWindow {
public:
    CRegistrationLuckyCoin();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The lucky coin exchange (interface id 63).
class CExchangeLuckyCoin : public CPlainWindow {
public:
    CExchangeLuckyCoin();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The Zivude Zevizo window (interface id 68).
class CZivudeZevizoWindow : public CPlainWindow {
public:
    CZivudeZevizoWindow();
    /// Registers the window; false without a manager or without the
    /// window system's item manager.
    bool Create(CManager* manager);
    void OpeningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
