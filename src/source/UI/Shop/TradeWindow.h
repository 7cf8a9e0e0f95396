#pragma once
// The trade window (window 7) and the vault (window 8) as the trade and
// vault packets reach them.
//
// Least form: the windows do not draw these yet; the facades keep what
// they are handed in `TradeState()` and `VaultState()` and post the lines
// and handle the held item the packets rely on. Showing and hiding the
// windows stays with the caller, which owns the window system. Main
// thread only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/CharacterStats/ItemRecord.h"

namespace UI::Trade {

struct Partner {
    std::wstring name;
    int level = 0;
    std::int32_t guildKey = 0;
};

struct TradeWindowState {
    std::vector<std::wstring> requests;  ///< requesters asked about
    Partner partner;
    bool open = false;
    std::map<int, tagITEM> ownItems;
    std::map<int, tagITEM> partnerItems;
    std::map<int, tagITEM> keptPartnerItems;  ///< copy kept when a trade is cancelled
    std::uint32_t ownGoldAsked = 0;
    std::uint32_t ownGold = 0;
    std::uint32_t partnerGold = 0;
    bool partnerConfirmed = false;
    int confirmCountdown = 0;
    std::vector<int> closeReasons;
};

[[nodiscard]] TradeWindowState& TradeState();
void ClearTradeState();

void RequestReceived(const std::wstring& name);
/// reply 0 cancelled, 1 not now, 2 accepted (the trade opens for
/// `partner`; the caller shows window 7).
void RequestAnswered(int reply, const Partner& partner);
void OwnItemPlaced(int slot, const tagITEM& item);
void PartnerItemAdded(int slot, const tagITEM& item);
void PartnerItemRemoved(int slot);
void OwnGoldAnswered(bool accepted);
void PartnerGoldChanged(std::uint32_t amount);
/// 0 clears the partner's mark, 1 sets it, 2 clears it and sets the
/// countdown to 150, 3 changes nothing; every call clicks.
void PartnerConfirmChanged(int confirm);
/// 0 plain, 1 cancelled (the partner's items are kept), 2 inventory full,
/// 3 request cancelled, 4 reinforced item. The caller hides window 7.
void Closed(int reason);

}  // namespace UI::Trade

namespace UI::Storage {

struct VaultWindowState {
    std::map<int, tagITEM> vault;      ///< slots 0 to 119
    std::map<int, tagITEM> extension;  ///< slots 120 and up
    std::map<int, tagITEM> npcShop;
    std::uint32_t vaultZud = 0;
    bool locked = false;
    bool opened = false;
    std::vector<int> statuses;
    int resentMoves = 0;
};

[[nodiscard]] VaultWindowState& VaultState();
void ClearVaultState();

/// Which window a container list fills: the NPC shop (13) when it is
/// visible, else the vault (8) when it is visible, else none.
enum class ListTarget : std::uint8_t { None = 0, NpcShop = 1, Vault = 2 };

/// The NPC shop's items are replaced; the vault takes slots below 120, its
/// extension the others.
void ContainerListed(const std::vector<std::pair<int, tagITEM>>& items, ListTarget target);
void VaultItemPlaced(int slot, const tagITEM& item);
/// 0 no lock, 1 locked, 2 wrong password, 3 already locked, 4 opened,
/// 5 incorrect password.
void VaultStatusChanged(int status);

}  // namespace UI::Storage
