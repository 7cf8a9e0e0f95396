#pragma once
// The message-box manager: the process-wide window (interface id 50) that
// shows the legacy message boxes one over the other. Its boxes join it
// later; here it keeps its registration and its (empty) box list. Main
// thread only.

#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

class CMessageBoxMng : public CPlainWindow {
public:
    /// The process's message-box manager, built on first call.
    [[nodiscard]] static CMessageBoxMng& GetInstance();

    /// Keeps `manager`, registers under id 50 and starts an empty box list;
    /// false without a manager.
    bool Create(CManager* manager);
    /// Drops the open boxes and leaves the window manager; nothing when the
    /// manager was never created.
    void Release();
    /// True while no message box is open.
    [[nodiscard]] bool IsEmpty() const { return m_boxes.empty(); }
    [[nodiscard]] bool IsCreated() const { return m_created; }

private:
    CMessageBoxMng();

    std::vector<int> m_boxes;
    bool m_created = false;
};

}  // namespace vaar::ui::window
