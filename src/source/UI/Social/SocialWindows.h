#pragma once
// The friend window, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Social/UIWindowMgr.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The friend window (interface id 1).
class CFriendWindow : public CPlainWindow {
public:
    CFriendWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    /// The friend system's own window manager.
    [[nodiscard]] CUIWindowMgr& WindowMgr() { return m_windows; }

private:
    CUIWindowMgr m_windows;
};

}  // namespace vaar::ui::window
