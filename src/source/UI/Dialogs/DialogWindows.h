#pragma once
// The dialogs and the bug report windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include <cstdint>
#include <deque>
#include <optional>

#include "UI/Dialogs/GenericDialogConfig.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The window menu (interface id 36).
class CWindowMenu : public CPlainWindow {
public:
    CWindowMenu();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
};

/// The help window (interface id 38).
class CHelpWindow : public CPlainWindow {
public:
    CHelpWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

/// The generic confirmation dialog (interface id 121): shows one dialog
/// configuration at a time; later ones wait in order behind it.
class CGenericConfirmDialog : public CPlainWindow {
public:
    CGenericConfirmDialog();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);

    using CPlainWindow::Show;
    /// Shows `config` now, or queues it behind the dialog showing; the
    /// ticket names this request (counting up from 1).
    std::uint32_t Show(GenericDialogConfig config);
    /// The configuration on screen; null while none is.
    [[nodiscard]] const GenericDialogConfig* Showing() const { return m_showing ? &*m_showing : nullptr; }
    /// How many configurations wait behind the one on screen.
    [[nodiscard]] std::size_t QueuedCount() const { return m_queue.size(); }
    /// Closes the dialog on screen and shows the next waiting one, if any.
    void CloseShowing();

private:
    std::optional<GenericDialogConfig> m_showing;
    std::deque<GenericDialogConfig> m_queue;
    std::uint32_t m_lastTicket = 0;
};

/// The generic menu dialog (interface id 122).
class CGenericMenuDialog : public CPlainWindow {
public:
    CGenericMenuDialog();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The bug report dialog (interface id 146).
class CBugReportDialog : public CPlainWindow {
public:
    CBugReportDialog();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The bug report button (interface id 151).
class CBugReportButton : public CPlainWindow {
public:
    CBugReportButton();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
