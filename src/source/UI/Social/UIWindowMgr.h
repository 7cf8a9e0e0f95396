#pragma once
// The friend system's own window manager, in its plain form: it remembers
// where its main window was opened and whether its windows show. Main
// thread only.

namespace vaar::ui::window {

class CUIWindowMgr {
public:
    /// Opens the friend system's main window at (x, y).
    void OpenMainWnd(int x, int y);
    /// Hides all of the friend system's windows.
    void HideAllWindow(int a, int b);

    [[nodiscard]] bool IsMainWindowOpen() const { return m_mainOpen; }
    [[nodiscard]] int MainX() const { return m_x; }
    [[nodiscard]] int MainY() const { return m_y; }

private:
    bool m_mainOpen = false;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace vaar::ui::window
