#pragma once
// The catapult window (interface id 28), in its plain form: it registers
// and records its hooks, and gives the camera its aim. No aim is set yet,
// so the camera follows the hero.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

class CCatapultWindow : public CPlainWindow {
public:
    CCatapultWindow();

    /// The catapult aim the camera reads; not a registered window.
    static CCatapultWindow& Instance();

    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }

    /// The aiming camera's position; the hero's position when no aim is set
    /// (zero without a hero). Main thread.
    void GetCameraPos(float position[3]) const;
};

}  // namespace vaar::ui::window
