#include "UI/Shop/TradeWindow.h"

#include "Audio/DSPlaySound.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/PickedItem.h"

namespace UI::Trade {
namespace {

constexpr int kClickSound = 25;  // SOUND_CLICK01
constexpr int kSystemLine = 3;

}  // namespace

TradeWindowState& TradeState()
{
    static TradeWindowState state;
    return state;
}

void ClearTradeState()
{
    TradeState() = TradeWindowState{};
}

void RequestReceived(const std::wstring& name)
{
    TradeState().requests.push_back(name);
}

void RequestAnswered(int reply, const Partner& partner)
{
    TradeWindowState& state = TradeState();
    if (reply == 0) {
        UI::Chat::PostSystem(I18N::Game::YourTradeHasBeenCanceled, kSystemLine);
    } else if (reply == 1) {
        UI::Chat::PostSystem(I18N::Game::YouCannotTradeRightNow, kSystemLine);
    } else if (reply == 2) {
        if (partner.name != state.partner.name)
            state.keptPartnerItems.clear();
        state.partner = partner;
        state.open = true;
        state.ownItems.clear();
        state.partnerItems.clear();
    }
}

void OwnItemPlaced(int slot, const tagITEM& item)
{
    UI::Inventory::DiscardPickedItem();
    TradeState().ownItems[slot] = item;
}

void PartnerItemAdded(int slot, const tagITEM& item)
{
    TradeState().partnerItems[slot] = item;
}

void PartnerItemRemoved(int slot)
{
    TradeState().partnerItems.erase(slot);
}

void OwnGoldAnswered(bool accepted)
{
    TradeState().ownGold = accepted ? TradeState().ownGoldAsked : 0;
}

void PartnerGoldChanged(std::uint32_t amount)
{
    TradeState().partnerGold = amount;
}

void PartnerConfirmChanged(int confirm)
{
    TradeWindowState& state = TradeState();
    if (confirm == 0) {
        state.partnerConfirmed = false;
    } else if (confirm == 1) {
        state.partnerConfirmed = true;
    } else if (confirm == 2) {
        state.partnerConfirmed = false;
        state.confirmCountdown = 150;
    }
    (void)PlayBuffer(static_cast<ESound>(kClickSound));
}

void Closed(int reason)
{
    TradeWindowState& state = TradeState();
    state.closeReasons.push_back(reason);
    switch (reason) {
    case 1:
        UI::Chat::PostSystem(I18N::Game::YourTradeHasBeenCanceled, kSystemLine);
        state.keptPartnerItems = state.partnerItems;
        break;
    case 2: UI::Chat::PostSystem(I18N::Game::YourTradeHasBeenCanceledBecauseYourInventoryIsFull, kSystemLine); break;
    case 3: UI::Chat::PostSystem(I18N::Game::TradeRequestIsCanceled, kSystemLine); break;
    case 4: UI::Chat::PostSystem(I18N::Game::ReinforcedItemCanTBeTraded, kSystemLine); break;
    default: break;
    }
    UI::Inventory::DiscardPickedItem();
    state.open = false;
}

}  // namespace UI::Trade

namespace UI::Storage {
namespace {

constexpr int kVaultSlots = 120;
constexpr int kSystemLine = 3;

void Place(VaultWindowState& state, int slot, const tagITEM& item)
{
    if (slot < kVaultSlots)
        state.vault[slot] = item;
    else
        state.extension[slot] = item;
}

}  // namespace

VaultWindowState& VaultState()
{
    static VaultWindowState state;
    return state;
}

void ClearVaultState()
{
    VaultState() = VaultWindowState{};
}

void ContainerListed(const std::vector<std::pair<int, tagITEM>>& items, ListTarget target)
{
    VaultWindowState& state = VaultState();
    if (target == ListTarget::NpcShop) {
        state.npcShop.clear();
        for (const auto& [slot, item] : items)
            state.npcShop[slot] = item;
    } else if (target == ListTarget::Vault) {
        for (const auto& [slot, item] : items)
            Place(state, slot, item);
    }
}

void VaultItemPlaced(int slot, const tagITEM& item)
{
    UI::Inventory::DiscardPickedItem();
    Place(VaultState(), slot, item);
}

void VaultStatusChanged(int status)
{
    VaultWindowState& state = VaultState();
    state.statuses.push_back(status);
    switch (status) {
    case 0: state.locked = false; break;
    case 1: state.locked = true; break;
    case 2:
        UI::Chat::PostSystem(I18N::Game::IncorrectPassword, kSystemLine);
        UI::Inventory::RestorePickedItem();
        break;
    case 3: UI::Chat::PostSystem(I18N::Game::InventoryIsAlreadyLocked, kSystemLine); break;
    case 4:
        // The move the lock held back goes again only when the vault was
        // locked and not yet opened.
        if (state.locked && !state.opened)
            ++state.resentMoves;
        state.locked = true;
        state.opened = true;
        break;
    case 5: UI::Chat::PostSystem(I18N::Game::ThePasswordYouHaveEnteredIsIncorrect, kSystemLine); break;
    default: break;
    }
}

}  // namespace UI::Storage
