#pragma once
// The catapult window's camera aim, in least form: no aim is set yet, so the
// camera follows the hero.

namespace vaar::ui::window {

class CCatapultWindow {
public:
    /// The process's catapult window.
    static CCatapultWindow& Instance();

    /// The aiming camera's position; the hero's position when no aim is set
    /// (zero without a hero). Main thread.
    void GetCameraPos(float position[3]) const;
};

}  // namespace vaar::ui::window
