#include "UI/Shop/PersonalShop.h"

#include <algorithm>

namespace UI::Shop {

PersonalShopState& State()
{
    static PersonalShopState state;
    return state;
}

void ResetState()
{
    State() = PersonalShopState{};
}

void OpenBrowsedShop(const std::wstring& title)
{
    State().browsedOpen = true;
    State().browsedTitle = title;
    State().browsedItems.clear();
}

void AddBrowsedShopItem(const ShopItem& item)
{
    State().browsedItems.push_back(item);
}

void ReplaceBrowsedShopItems(std::vector<ShopItem> items)
{
    State().browsedItems = std::move(items);
}

void RemoveBrowsedShopItem(int slot)
{
    auto& items = State().browsedItems;
    items.erase(std::remove_if(items.begin(), items.end(), [slot](const ShopItem& item) { return item.slot == slot; }),
                items.end());
}

void SetBrowsedShopCharacterIndex(int index)
{
    State().browsedCharacterIndex = index;
}

int BrowsedShopCharacterIndex()
{
    return State().browsedCharacterIndex;
}

int BrowsedShopItemCount()
{
    return static_cast<int>(State().browsedItems.size());
}

int BrowsedShopPurchaseIndex()
{
    return State().purchaseIndex;
}

void ReplaceOwnShopItems(std::vector<ShopItem> items, const std::wstring& title)
{
    State().ownItems = std::move(items);
    State().ownTitle = title;
}

void SetOwnShopOpen(bool open)
{
    State().ownOpen = open;
}

void ShowOwnShopTitle(const std::wstring& title)
{
    State().ownTitle = title;
}

void ForgetReplacedOwnShopPrice(int slot)
{
    State().replacedPrices.erase(slot);
}

bool RestoreReplacedOwnShopPrice(int slot)
{
    using GameLogic::Items::PlayerShop::PriceTable;
    auto& kept = State().replacedPrices;
    const auto found = kept.find(slot);
    if (found == kept.end())
        return false;
    if (PriceTable::ms_pSeller != nullptr)
        (*PriceTable::ms_pSeller)[slot] = found->second;
    kept.erase(found);
    return true;
}

int OwnShopPriceTargetIndex()
{
    return State().priceTargetIndex;
}

}  // namespace UI::Shop
