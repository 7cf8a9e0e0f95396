#pragma once
// The legacy interface manager: four legacy interfaces (the hero
// inventory, the vault, the personal shops and the server-division prompt)
// tracked by flags rather than windows, numbered 1 to 31 in its own
// numbering, unrelated to interface ids:
//   7 vault (StorageInventoryEnable), 12 own personal shop and 18 another
//   player's shop (g_bPersonalShopWnd with g_iPShopWndType 1 or 2),
//   14 server-division prompt (g_bServerDivisionEnable), 27 hero inventory
//   (HeroInventoryEnable).
// Every other number is never open. Open sets the flags; Close only plays
// the sounds: the flags are cleared by the code that owns each interface.
//
// One object, g_pUIManager, lives from the creation of the game systems to
// their destruction. Main thread only.

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "GameLogic/Items/PlayerShopPrices.h"

/// The legacy interface flags, globals of the game.
extern bool StorageInventoryEnable;
extern bool g_bPersonalShopWnd;
/// 1 own shop, 2 another player's shop, -1 while no type is set.
extern std::int32_t g_iPShopWndType;
extern bool g_bServerDivisionEnable;
extern bool g_bServerDivisionAccept;
extern bool HeroInventoryEnable;
extern bool InputEnable;
extern bool GuildInputEnable;

/// The three legacy information objects the manager owns, in least form.
class CUIGateKeeper {};
class JewelHarmonyInfo {
public:
    static JewelHarmonyInfo* MakeInfo();
};
class ItemAddOptioninfo {
public:
    static ItemAddOptioninfo* MakeInfo();
};
extern CUIGateKeeper* g_pUIGateKeeper;
extern JewelHarmonyInfo* g_pUIJewelHarmonyinfo;
extern ItemAddOptioninfo* g_pItemAddOptioninfo;


/// What the legacy manager asks of the game; unset functions do nothing
/// and answer false. The shell sets them when it creates the manager.
struct UIManagerServices {
    /// The log-out flag: no interface opens while it is set.
    std::function<bool()> loggingOut;
    /// Sends the inventory request of a re-opened personal shop.
    std::function<void()> sendInventoryRequest;
    /// Plays a sound by number (PlayBuffer when unset).
    std::function<void(int)> playSound;
    /// The pet manager's and the personal shop's reset steps of Init.
    std::function<void()> initPetManager;
    std::function<void()> clearPersonalShop;
};

class CUIManager {
public:
    /// Creates the gatekeeper, the jewel-harmony and the add-option
    /// information, storing each in its global; then Init().
    explicit CUIManager(UIManagerServices services = {});
    /// Deletes the three objects in reverse order and nulls their globals.
    virtual ~CUIManager();
    CUIManager(const CUIManager&) = delete;
    CUIManager& operator=(const CUIManager&) = delete;

    void Init();
    bool PressKey(int /*key*/) { return false; }
    void UpdateInput() {}
    void Render() {}
    /// True while typing goes to a legacy input or another platform window.
    [[nodiscard]] bool IsInputEnable() const;

    /// Number 0 asks whether any of the interfaces is open.
    [[nodiscard]] bool IsOpen(unsigned number) const;
    [[nodiscard]] bool IsCanOpen(unsigned /*number*/) const { return true; }
    bool CloseInterface(std::list<unsigned>& /*numbers*/, unsigned /*number*/) { return true; }
    /// Appends 1 to 31.
    void GetInterfaceAll(std::list<unsigned>& numbers) const;
    void GetInsertInterface(std::list<unsigned>& numbers, unsigned number) const;
    /// Removes every entry equal to `number`.
    void GetDeleteInterface(std::list<unsigned>& numbers, unsigned number) const;

    /// Opens a legacy interface; false (nothing changes, no sound) when it is
    /// open already, while logging out or for a number without state.
    bool Open(unsigned number, unsigned unused = 0);
    /// Plays the closing sounds of an open interface; false when it is not open.
    bool Close(unsigned number, unsigned unused = 0);
    void CloseAll();

private:
    void PlaySound(int sound) const;

    UIManagerServices m_services;
};

extern CUIManager* g_pUIManager;
