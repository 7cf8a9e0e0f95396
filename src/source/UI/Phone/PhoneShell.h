#pragma once
// The phone shell's screens, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The phone HUD (interface id 152).
class CPhoneHud : public CPlainWindow {
public:
    CPhoneHud();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone touch controls (interface id 153).
class CPhoneControls : public CPlainWindow {
public:
    CPhoneControls();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone menu (interface id 154).
class CPhoneMenu : public CPlainWindow {
public:
    CPhoneMenu();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone system screen (interface id 133).
class CPhoneSystem : public CPlainWindow {
public:
    CPhoneSystem();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone options (interface id 134).
class CPhoneOptions : public CPlainWindow {
public:
    CPhoneOptions();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "command" (interface id 155).
class CPhoneCommand : public CPhoneScreenWindow {
public:
    CPhoneCommand();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "picker" (interface id 167).
class CPhonePicker : public CPhoneScreenWindow {
public:
    CPhonePicker();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
