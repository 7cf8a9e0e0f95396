#pragma once
// The hunting helper's configuration windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The automatic potion settings (interface id 196).
class CAutoPotionWindow : public CPlainWindow {
public:
    CAutoPotionWindow();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The hunting helper's settings modal (interface id 174).
class CVaarHelperModal : public CPlainWindow {
public:
    CVaarHelperModal();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The hunting helper's configuration (interface id 106).
class CVaarHelperConfigWindow : public CPlainWindow {
public:
    CVaarHelperConfigWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The hunting helper's detail settings (interface id 107).
class CVaarHelperDetailWindow : public CPlainWindow {
public:
    CVaarHelperDetailWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The hunting helper's skill picker (interface id 108).
class CVaarHelperSkillPicker : public CPlainWindow {
public:
    CVaarHelperSkillPicker();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

}  // namespace vaar::ui::window
