#pragma once
// The phone social and character screens, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"
#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The phone PvP target list (interface id 195).
class CPhonePvpTargets : public CPlainWindow {
public:
    CPhonePvpTargets();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone chat (interface id 131).
class CPhoneChat : public CPlainWindow {
public:
    CPhoneChat();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "friends" (interface id 141).
class CPhoneFriends : public CPhoneScreenWindow {
public:
    CPhoneFriends();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "pet" (interface id 142).
class CPhonePet : public CPhoneScreenWindow {
public:
    CPhonePet();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "character" (interface id 136).
class CPhoneCharacter : public CPhoneScreenWindow {
public:
    CPhoneCharacter();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "guild" (interface id 137).
class CPhoneGuild : public CPhoneScreenWindow {
public:
    CPhoneGuild();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "move" (interface id 130).
class CPhoneMove : public CPhoneScreenWindow {
public:
    CPhoneMove();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "event timers" (interface id 139).
class CPhoneEventTimers : public CPhoneScreenWindow {
public:
    CPhoneEventTimers();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "roulette" (interface id 145).
class CPhoneRoulette : public CPhoneScreenWindow {
public:
    CPhoneRoulette();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "skills" (interface id 128).
class CPhoneSkills : public CPhoneScreenWindow {
public:
    CPhoneSkills();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "add stats" (interface id 183).
class CPhoneStatAdd : public CPhoneScreenWindow {
public:
    CPhoneStatAdd();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
