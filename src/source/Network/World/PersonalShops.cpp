#include "Network/World/PersonalShops.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <optional>
#include <vector>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ItemRecord.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Shop/OwnShop.h"
#include "UI/Shop/PersonalShop.h"
#include "UI/Windows/WindowDrawing.h"

bool g_bEnablePersonalShop = false;
CHARACTER g_PersonalShopSeller;

namespace Network::World {
namespace {

using namespace Feature;
using GameLogic::Items::PlayerShop::PriceMap;
using GameLogic::Items::PlayerShop::PriceTable;

constexpr unsigned kInventoryWindow = 14;
constexpr unsigned kOwnShopWindow = 16;
constexpr unsigned kBrowsedShopWindow = 17;
constexpr std::size_t kListHeader = 55;
constexpr std::size_t kEntryLeast = 14;
constexpr std::size_t kPurchaseHeader = 8;
constexpr std::size_t kTitleBytes = 36;

int OpenShop()
{
    if (const auto& hook = GetInWorldHooks().openShop)
        return hook();
    return vaar::ui::window::IsPurchaseShop();
}

int SlotOfKey(int key)
{
    const int slot = FindCharacterIndex(key & 0x7FFF);
    return slot >= 0 && slot < kMaxCharactersClient ? slot : -1;
}

bool IsHero(int slot)
{
    return slot >= 0 && &CharactersClient[slot] == Hero;
}

int HeroKey()
{
    return Hero != nullptr ? (Hero->Key & 0x7FFF) : -1;
}

void Fault(const wchar_t* format, int value)
{
    g_ErrorReport.Write(format, value);
}

void AddTitle(int key, const std::wstring& title)
{
    CPersonalShopTitleImp::GetObjPtr()->AddShopTitle(key, title);
}

void RequestInventory()
{
    if (const auto& hook = GetInWorldHooks().sendInventoryRequest) {
        hook();
        return;
    }
    Send("SendInventoryRequest", [](const PacketFunctions_ClientToServer& requests) { requests.SendInventoryRequest(); });
}

enum class Walk : std::uint8_t { Complete, Cut, Corrupt };
using Price = GameLogic::Items::PlayerShop::Price;

/// Walks `count` shop list entries from the header on, handing each to
/// `take` as it is read. Stops at a cut remainder (reported) or, while
/// browsing, at a price below 1 without a third field (the list is
/// corrupt: the inventory and both shop windows close).
Walk WalkEntries(Frame frame, int count, bool browsing, const std::function<void(UI::Shop::ShopItem, Price)>& take)
{
    std::size_t offset = kListHeader;
    for (int i = 0; i < count; ++i) {
        if (frame.size() < offset + kEntryLeast) {
            LogSafeCastSizeMismatch("tagGETPSHOPITEM_DATA", frame.size() - std::min(frame.size(), offset), kEntryLeast);
            return Walk::Cut;
        }
        const auto head = GameLogic::Items::PlayerShop::ParseListEntryHead(frame.subspan(offset));
        const auto record = frame.subspan(offset + GameLogic::Items::PlayerShop::kListEntryHeadBytes);
        // A record cut by the frame's end ends the walk like a short entry.
        const auto wanted = static_cast<std::size_t>(LayOutItemRecord(record).length);
        if (wanted > record.size()) {
            LogSafeCastSizeMismatch("tagGETPSHOPITEM_DATA", frame.size() - offset,
                                    GameLogic::Items::PlayerShop::kListEntryHeadBytes + wanted);
            return Walk::Cut;
        }
        const std::size_t length = wanted;
        if (browsing && head->price < 1 && head->priceThird == 0) {
            CvaarConsoleDebug::GetInstance().Write(
                3, L"[ReceivePersonalShopItemList]Item Count : %d, Item Index : %d, Item Price : %d", count, i,
                head->price);
            Fault(L"@ ReceivePersonalShopItemList - item price less than zero(%d)\n", head->price);
            HideWindow(kInventoryWindow);
            HideWindow(kOwnShopWindow);
            HideWindow(kBrowsedShopWindow);
            return Walk::Corrupt;
        }
        UI::Shop::ShopItem item;
        item.slot = head->slot;
        item.record.assign(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length));
        item.length = static_cast<std::int32_t>(length);
        take(std::move(item), Price{head->price, head->priceType, head->priceThird});
        offset += GameLogic::Items::PlayerShop::kListEntryHeadBytes + length;
    }
    return Walk::Complete;
}

/// The entries of a whole list with their prices stored in `prices`; none
/// when the list is cut (nothing is stored then).
std::optional<std::vector<UI::Shop::ShopItem>> WholeList(Frame frame, int count, PriceMap* prices)
{
    std::vector<std::pair<UI::Shop::ShopItem, Price>> entries;
    const Walk walk = WalkEntries(frame, count, false, [&entries](UI::Shop::ShopItem item, Price price) {
        entries.emplace_back(std::move(item), price);
    });
    if (walk != Walk::Complete)
        return std::nullopt;
    std::vector<UI::Shop::ShopItem> items;
    for (auto& [item, price] : entries) {
        if (prices != nullptr)
            (*prices)[item.slot] = price;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

void ReceiveCreateShopTitleViewport(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kHead = 6;
    constexpr std::size_t kEntry = 38;
    if (!HoldsOrReport(frame, kHead, "ReceiveCreateShopTitleViewport"))
        return;
    const int count = frame[5];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kHead + kEntry * static_cast<std::size_t>(i);
        if (at + kEntry > frame.size())
            break;
        const int key = Fields::Be16(frame, at) & 0x7FFF;
        const int slot = SlotOfKey(key);
        if (slot < 0)
            continue;
        const std::wstring title = Utf8Field(frame, at + 2, kTitleBytes);
        if (IsHero(slot)) {
            UI::Shop::SetOwnShopTitle(title);
            UI::Shop::ShowOwnShopTitle(title);
        }
        AddTitle(key, title);
    }
}

void ReceiveShopTitleChange(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 52, "ReceiveShopTitleChange"))
        return;
    const int key = Fields::Be16(frame, 4) & 0x7FFF;
    const int slot = SlotOfKey(key);
    if (slot < 0)
        return;
    const std::wstring title = Utf8Field(frame, 6, kTitleBytes);
    const std::wstring name = Utf8Field(frame, 42, 10);
    if (std::wcsncmp(CharactersClient[slot].Name, name.c_str(), 10) == 0)
        AddTitle(key, title);
}

void ReceiveCreatePersonalShop(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveCreatePersonalShop"))
        return;
    if (frame[4] != 1) {
        Fault(L"@ [Fault] ReceiveCreatePersonalShop (result : %d)\n", frame[4]);
        return;
    }
    UI::Shop::SetOwnShopOpen(true);
    if (HeroKey() >= 0)
        AddTitle(HeroKey(), UI::Shop::OwnShopTitle());
}

void ReceiveDestroyPersonalShop(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 7, "ReceiveDestroyPersonalShop"))
        return;
    if (frame[4] != 1) {
        Fault(L"@ [Fault] ReceiveDestroyPersonalShop (result : %d)\n", frame[4]);
        return;
    }
    const int key = Fields::Be16(frame, 5) & 0x7FFF;
    const int slot = SlotOfKey(key);
    if (slot < 0)
        return;
    if (IsHero(slot))
        UI::Shop::SetOwnShopOpen(false);
    CPersonalShopTitleImp::GetObjPtr()->RemoveShopTitle(key);
}

void ReceiveSetPriceResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 6, "ReceiveSetPriceResult"))
        return;
    if (OpenShop() != 1)
        return;
    const int slot = frame[5];
    if (frame[4] == 1) {
        UI::Shop::ForgetReplacedOwnShopPrice(slot);
        return;
    }
    UI::Inventory::DiscardPickedItem();
    if (!UI::Shop::RestoreReplacedOwnShopPrice(slot) && PriceTable::ms_pSeller != nullptr)
        PriceTable::ms_pSeller->erase(UI::Shop::OwnShopPriceTargetIndex());
    RequestInventory();
    Fault(L"@ [Fault] ReceiveSetPriceResult (result : %d)\n", frame[4]);
}

void ReceivePersonalShopItemList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kListHeader, "tagGETPSHOPITEMLIST_HEADER"))
        return;
    const int result = frame[5];
    if (result == 3)
        Post(I18N::Game::StoreIsNotOpenAtTheMoment, kErrorLine);
    else if (result != 1)
        Fault(L"@ [Fault] ReceivePersonalShopItemList (result : %d)\n", result);
    if (result == 1) {
        g_PersonalShopSeller.Initialize();
        UI::Shop::OpenBrowsedShop(Utf8Field(frame, 18, kTitleBytes));
        if (PriceTable::ms_pBuyer != nullptr)
            PriceTable::ms_pBuyer->clear();
    }
    const int count = frame[54];
    if (count != 0) {
        // Entries are handed on as they are read; a cut keeps those.
        const Walk walk = WalkEntries(frame, count, true, [](UI::Shop::ShopItem item, Price price) {
            if (PriceTable::ms_pBuyer != nullptr)
                (*PriceTable::ms_pBuyer)[item.slot] = price;
            UI::Shop::AddBrowsedShopItem(item);
        });
        if (walk != Walk::Complete)
            return;
    }
    UI::Shop::SetBrowsedShopCharacterIndex(SlotOfKey(Fields::Be16(frame, 6)));
    Trace(L"0x05 [ReceivePersonalShopItemList]");
}

void ReceiveRefreshItemList(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kListHeader, "tagGETPSHOPITEMLIST_HEADER"))
        return;
    if (frame[5] != 1)
        Fault(L"@ [Fault] ReceiveRefreshItemList (result : %d)\n", frame[5]);
    const int key = Fields::Be16(frame, 6) & 0x7FFF;
    const int count = frame[54];
    const std::wstring title = Utf8Field(frame, 18, kTitleBytes);
    if (key == HeroKey()) {
        auto items = WholeList(frame, count, PriceTable::ms_pSeller);
        if (!items)
            return;
        g_bEnablePersonalShop = true;
        UI::Shop::SetOwnShopTitle(title);
        AddTitle(key, title);
        UI::Shop::ReplaceOwnShopItems(std::move(*items), title);
        return;
    }
    if (OpenShop() == 2) {
        if (count == 0) {
            UI::Shop::ReplaceBrowsedShopItems({});
            return;
        }
        if (auto items = WholeList(frame, count, PriceTable::ms_pBuyer))
            UI::Shop::ReplaceBrowsedShopItems(std::move(*items));
        return;
    }
    Fault(L"@ [Notice] ReceiveRefreshItemList (InventoryCtrl Count Items(%d))\n", UI::Shop::BrowsedShopItemCount());
}

void ReceivePurchaseItem(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kPurchaseHeader, "tagPURCHASEITEM_RESULT"))
        return;
    const int result = frame[6];
    switch (result) {
    case 1: {
        const int slot = UI::Shop::BrowsedShopPurchaseIndex();
        PriceMap* buyer = PriceTable::ms_pBuyer;
        const auto found = buyer != nullptr ? buyer->find(slot) : PriceMap::iterator{};
        if (buyer != nullptr && found != buyer->end())
            GameLogic::Items::PlayerShop::NoteCoinsSpent(found->second.amount);
        else
            GameLogic::Items::PlayerShop::ForgetBalances();
        if (WindowVisible(kBrowsedShopWindow)) {
            if (buyer != nullptr)
                buyer->erase(slot);
            UI::Shop::RemoveBrowsedShopItem(slot);
        } else if (buyer != nullptr) {
            buyer->clear();
        }
        const int target = frame[7];
        if (target >= UI::Inventory::kFirstGridSlot && target <= 203) {
            const auto record = frame.subspan(kPurchaseHeader);
            const auto params = DecodeItemRecord(record.first(std::min<std::size_t>(
                record.size(), static_cast<std::size_t>(CalcItemLength(record)))));
            if (params)
                (void)UI::Inventory::InsertItem(target, ItemFromParameters(*params));
        }
        return;
    }
    case 6:
        Post(I18N::Game::FailedToPurchasePleaseTryAgain, kErrorLine);
        HideWindow(kOwnShopWindow);
        HideWindow(kBrowsedShopWindow);
        return;
    case 7: Post(I18N::Game::YouAreShortOfZud, kErrorLine); break;
    case 8: Post(I18N::Game::InventoryIsFull, kErrorLine); break;
    case 10: break;
    default: Fault(L"@ [Fault] ReceivePurchaseItem (result : %d)\n", result); break;
    }
    UI::Inventory::RestorePickedItem();
}

void NotifySoldItem(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 15, "NotifySoldItem"))
        return;
    PriceMap* seller = PriceTable::ms_pSeller;
    const auto found = seller != nullptr ? seller->find(frame[4]) : PriceMap::iterator{};
    if (seller != nullptr && found != seller->end())
        GameLogic::Items::PlayerShop::NoteCoinsEarned(found->second.amount);
    else
        GameLogic::Items::PlayerShop::ForgetBalances();
    const std::wstring buyer = Utf8Field(frame, 5, 10);
    Post(Format(256, I18N::Game::ItemWasSoldToS, buyer.c_str()), kSystemLine);
}

void ReceivePersonalShopPriceTypes(std::span<const std::uint8_t> frame)
{
    if (auto types = GameLogic::Items::PlayerShop::ParseAllowedTypes(frame)) {
        GameLogic::Items::PlayerShop::SetAllowedTypes(std::move(*types));
        return;
    }
    Fault(L"@ [Fault] ReceivePersonalShopPriceTypes (malformed, %d bytes)\n", static_cast<int>(frame.size()));
}

void NotifyClosePersonalShop(std::span<const std::uint8_t> /*frame*/)
{
    if (OpenShop() != 2)
        return;
    HideWindow(kOwnShopWindow);
    HideWindow(kBrowsedShopWindow);
    Post(I18N::Game::TheOtherCharacterHasClosedTheStore, kErrorLine);
}

}  // namespace Network::World
