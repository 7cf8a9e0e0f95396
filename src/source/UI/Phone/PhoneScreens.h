#pragma once
// The phone screens of the ranking, party, NPC, quest, helper and event windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

/// The phone screen "hunter ranking" (interface id 200).
class CPhoneHunterRanking : public CPhoneScreenWindow {
public:
    CPhoneHunterRanking();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "party" (interface id 138).
class CPhoneParty : public CPhoneScreenWindow {
public:
    CPhoneParty();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "party finder" (interface id 198).
class CPhonePartyFinder : public CPhoneScreenWindow {
public:
    CPhonePartyFinder();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "npc dialog" (interface id 144).
class CPhoneNpcDialog : public CPhoneScreenWindow {
public:
    CPhoneNpcDialog();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "quests" (interface id 140).
class CPhoneQuest : public CPhoneScreenWindow {
public:
    CPhoneQuest();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "vaar helper" (interface id 129).
class CPhoneVaarHelper : public CPhoneScreenWindow {
public:
    CPhoneVaarHelper();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "auto reset" (interface id 179).
class CPhoneAutoReset : public CPhoneScreenWindow {
public:
    CPhoneAutoReset();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "auto potion" (interface id 194).
class CPhoneAutoPotion : public CPhoneScreenWindow {
public:
    CPhoneAutoPotion();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "reset rewards" (interface id 190).
class CPhoneResetRewards : public CPhoneScreenWindow {
public:
    CPhoneResetRewards();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

/// The phone screen "vote" (interface id 202).
class CPhoneVote : public CPhoneScreenWindow {
public:
    CPhoneVote();
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
