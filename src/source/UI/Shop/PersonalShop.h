#pragma once
// The own shop window (16) and the browsed shop window (17) as the
// personal shop packets reach them.
//
// Least form: the windows do not draw yet; the facade keeps their items,
// titles, owner and the price kept for undo in `State()`. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Items/PlayerShopPrices.h"

namespace UI::Shop {

/// A shop item as the packets carry it: the slot and the record's bytes.
struct ShopItem {
    int slot = 0;
    std::vector<std::uint8_t> record;
    std::int32_t length = 0;
};

struct PersonalShopState {
    bool browsedOpen = false;
    std::wstring browsedTitle;
    std::vector<ShopItem> browsedItems;
    int browsedCharacterIndex = -1;
    int purchaseIndex = -1;  ///< the slot being bought
    bool ownOpen = false;
    std::wstring ownTitle;
    std::vector<ShopItem> ownItems;
    int priceTargetIndex = -1;  ///< the slot whose price is being set
    std::map<int, GameLogic::Items::PlayerShop::Price> replacedPrices;  ///< kept for undo
};

[[nodiscard]] PersonalShopState& State();
void ResetState();

void OpenBrowsedShop(const std::wstring& title);
void AddBrowsedShopItem(const ShopItem& item);
void ReplaceBrowsedShopItems(std::vector<ShopItem> items);
void RemoveBrowsedShopItem(int slot);
void SetBrowsedShopCharacterIndex(int index);
[[nodiscard]] int BrowsedShopCharacterIndex();
[[nodiscard]] int BrowsedShopItemCount();
[[nodiscard]] int BrowsedShopPurchaseIndex();
void ReplaceOwnShopItems(std::vector<ShopItem> items, const std::wstring& title);
void SetOwnShopOpen(bool open);
void ShowOwnShopTitle(const std::wstring& title);
void ForgetReplacedOwnShopPrice(int slot);
/// Puts the price kept for undo back into the own price map; false when
/// none was kept.
bool RestoreReplacedOwnShopPrice(int slot);
[[nodiscard]] int OwnShopPriceTargetIndex();

}  // namespace UI::Shop
