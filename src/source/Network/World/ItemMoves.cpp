#include "Network/World/ItemMoves.h"

#include <cwchar>
#include <optional>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/HeroState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ItemRecord.h"
#include "Network/World/TradeVault.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Inventory/MixWindow.h"
#include "UI/Inventory/PickedItem.h"
#include "UI/Shop/TradeWindow.h"
#include "UI/Windows/WindowDrawing.h"
#include "UI/Windows/Windows.h"

std::uint8_t EquipmentItem = 0;
int g_bPacketAfter_EquipmentItem = 0;
std::uint8_t g_byPacketAfter_EquipmentItem[256] = {};
int SendGetItem = -1;
int BuyCost = 0;

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kSystemLine = 3;
constexpr int kErrorLine = 4;
constexpr int kGetItemSound = 29;      // SOUND_GET_ITEM01
constexpr int kRepairSound = 37;       // SOUND_REPAIR
constexpr int kJewelSound = 69;        // SOUND_JEWEL01
constexpr int kSecondJewelSound = 721; // SOUND_JEWEL02
constexpr int kRidazoItemSound = 727;  // SOUND_RIDAZO_ITEM_SOUND
constexpr int kLastOwnSlot = 203;
constexpr std::size_t kInventoryHead = 6;
constexpr std::size_t kItemAnswerBytes = 10;
constexpr std::size_t kItemAnswerRecordAt = 5;

void Log(const wchar_t* format, int a = 0, int b = 0)
{
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, format, a, b);
}

void Play(int sound)
{
    (void)PlayBuffer(static_cast<ESound>(sound), Hero != nullptr ? &Hero->Object : nullptr);
}

void RequestInventory()
{
    if (const auto& hook = GetInWorldHooks().sendInventoryRequest) {
        hook();
        return;
    }
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
        requests->SendInventoryRequest();
}

bool IsOwnSlot(int slot)
{
    return slot >= UI::Inventory::kFirstGridSlot && slot <= kLastOwnSlot;
}

/// The record that starts at `at`, measured to the frame's end; none when
/// it is cut short.
std::optional<tagITEM> RecordAt(std::span<const std::uint8_t> frame, std::size_t at, std::int32_t* length = nullptr)
{
    if (at >= frame.size())
        return std::nullopt;
    const auto rest = frame.subspan(at);
    const std::int32_t measured = CalcItemLength(rest);
    if (length != nullptr)
        *length = measured;
    const auto params = DecodeItemRecord(rest.first(static_cast<std::size_t>(measured)));
    if (!params)
        return std::nullopt;
    return ItemFromParameters(*params);
}

/// Puts an item into any own slot: worn slots into the stat machine.
bool PlaceOwnItem(int slot, const tagITEM& item)
{
    if (slot >= 0 && slot < kEquipmentSlots) {
        if (CharacterMachine == nullptr)
            return false;
        CharacterMachine->Equipment[slot] = item;
        return true;
    }
    return UI::Inventory::InsertItem(slot, item);
}

std::wstring Format(const wchar_t* format, const wchar_t* a, const wchar_t* b)
{
    std::wstring line(256, L'\0');
    const int written = std::swprintf(line.data(), line.size(), format, a, b);
    line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return line;
}

std::wstring NameOf(const tagITEM& item)
{
    const auto& hook = GetInWorldHooks().itemName;
    std::wstring name = hook ? hook(item) : std::wstring();
    if (name.size() > 64)
        name.resize(64);
    return name;
}

void MovePrice(int source, int target)
{
    using GameLogic::Items::PlayerShop::PriceTable;
    if (source <= kLastOwnSlot)
        return;
    const auto& openShop = GetInWorldHooks().openShop;
    const int shop = openShop ? openShop() : vaar::ui::window::IsPurchaseShop();
    GameLogic::Items::PlayerShop::PriceMap* prices =
        shop == 1 ? PriceTable::ms_pSeller : (shop == 2 ? PriceTable::ms_pBuyer : nullptr);
    if (prices == nullptr)
        return;
    const auto found = prices->find(source);
    if (found == prices->end())
        return;
    const auto price = found->second;
    prices->erase(found);
    if (target > kLastOwnSlot)
        (*prices)[target] = price;
}

}  // namespace

void ReceiveInventoryExtended(std::span<const std::uint8_t> frame)
{
    if (CharacterMachine != nullptr) {
        for (tagITEM& item : CharacterMachine->Equipment)
            item = tagITEM{};
    }
    UI::Inventory::ClearAllItems();
    if (frame.size() < kInventoryHead) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_SUBCODE_WORD", frame.size(), kInventoryHead);
        return;
    }
    if (Hero != nullptr)
        DeleteCharacterCompanions(Hero);
    const int count = frame[5];
    std::size_t offset = kInventoryHead;
    for (int i = 0; i < count; ++i) {
        // An entry needs its slot byte and a whole five-byte record head.
        if (frame.size() - offset <= 5)
            break;
        UI::Inventory::DiscardPickedItem();
        const int slot = frame[offset];
        std::int32_t length = 0;
        const auto item = RecordAt(frame, offset + 1, &length);
        offset += 1 + static_cast<std::size_t>(length);
        if (item && !PlaceOwnItem(slot, *item))
            RequestInventory();
    }
    Log(L"0x10 [ReceiveInventory]");
}

void ReceiveModifyItemExtended(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kItemAnswerBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_SUBCODE_ITEM_EXTENDED", frame.size(), kItemAnswerBytes);
        return;
    }
    const int slot = frame[4];
    const auto item = RecordAt(frame, kItemAnswerRecordAt);
    if (UI::Inventory::HasPickedItem())
        UI::Inventory::DiscardPickedItem();
    if (IsOwnSlot(slot)) {
        UI::Inventory::RemoveItem(slot);
        if (!item || !UI::Inventory::InsertItem(slot, *item))
            RequestInventory();
    }
    // The sound follows the item the frame carries.
    const int type = item ? item->Type : -1;
    const auto& gamble = GetInWorldHooks().gambleActive;
    if (type == 7196 || type == 7279)
        Play(kRidazoItemSound);
    else if (!(gamble && gamble()))
        Play(kJewelSound);
}

void ReceiveDeleteInventory(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 5)
        return;
    const int slot = frame[3];
    if (slot != 255) {
        if (slot < kEquipmentSlots && CharacterMachine != nullptr)
            CharacterMachine->Equipment[slot] = tagITEM{};
        else
            UI::Inventory::RemoveItem(slot);
    }
    if (frame[4] != 0)
        EnableUse = 0;
    Log(L"0x28 [ReceiveDeleteInventory(%d %d)]", frame[3], frame[4]);
}

void ReceiveGetItem(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 4) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT", frame.size(), 4);
        return;
    }
    SendGetItem = -1;
    const int result = frame[3];
    if (result == 255) {
        Log(L"0x22 [ReceiveGetItem(%d)]", result);
        return;
    }
    if (result == 254) {
        if (frame.size() < 8) {
            LogSafeCastSizeMismatch("PRECEIVE_INVENTORY_MONEY", frame.size(), 8);
            UI::Chat::PostSystem(I18N::Game::YouHaveReachedYourZudLimit, kErrorLine);
            return;
        }
        const std::uint32_t zud = (static_cast<std::uint32_t>(Be16(frame, 4)) << 16) | Be16(frame, 6);
        if (CharacterMachine != nullptr) {
            const std::uint32_t old = CharacterMachine->Gold;
            CharacterMachine->Gold = zud;
            if (zud > old) {
                std::wstring line(256, L'\0');
                const int written = std::swprintf(line.data(), line.size(), L"%d %ls %ls",
                                                  static_cast<int>(zud - old), I18N::Game::Zud, I18N::Game::Obtained);
                line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
                UI::Chat::PostSystem(line, kSystemLine);
                Play(kGetItemSound);
            }
        }
        Log(L"0x22 [ReceiveGetItem(%d)]", result);
        return;
    }
    const tagITEM* shown = nullptr;
    if (result != 253) {
        if (frame.size() < 9) {
            LogSafeCastSizeMismatch("PRECEIVE_GET_ITEM_EXTENDED", frame.size(), 9);
            return;
        }
        const auto item = RecordAt(frame, 4);
        if (IsOwnSlot(result)) {
            if (item && UI::Inventory::InsertItem(result, *item))
                shown = UI::Inventory::FindPlayerItem(result);
            else
                RequestInventory();
        }
    }
    if (shown == nullptr && ItemKey >= 0 && ItemKey < kMaxGroundItems)
        shown = &Items[ItemKey].Item;
    if (shown != nullptr) {
        const tagITEM item = *shown;
        UI::Chat::PostSystem(Format(L"%ls %ls", NameOf(item).c_str(), I18N::Game::Obtained), kSystemLine);
        const auto& hooks = GetInWorldHooks();
        if (item.AncientOption != 0 || item.ExcellentFlags != 0) {
            const bool ancient = item.AncientOption != 0;
            const std::wstring full = hooks.itemFullName ? hooks.itemFullName(item) : NameOf(item);
            CallHook(hooks.celebrate, ancient ? 4 : 3,
                     std::wstring(ancient ? I18N::Game::MomentAncientDrop : I18N::Game::MomentExcellentDrop), full);
        }
        if (hooks.isJewelItem && hooks.isJewelItem(item.Type))
            Play(kJewelSound);
        else if (item.Type == 7209)
            Play(kSecondJewelSound);
        else
            Play(kGetItemSound);
    }
    Log(L"0x22 [ReceiveGetItem(%d)]", result);
}

void ReceiveEquipmentItemExtended(std::span<const std::uint8_t> frame)
{
    EquipmentItem = 0;
    if (frame.size() < kItemAnswerBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_SUBCODE_ITEM_EXTENDED", frame.size(), kItemAnswerBytes);
        return;
    }
    const int container = frame[3];
    const int target = frame[4];
    const auto item = RecordAt(frame, kItemAnswerRecordAt);
    const auto& hooks = GetInWorldHooks();
    if (container == 255) {
        UI::Inventory::RejectTransfer();
    } else {
        const int source = UI::Inventory::TransferSourceIndex();
        MovePrice(source, target);
        if (item) {
            if (container == 0) {
                bool placed = false;
                if (target < kEquipmentSlots) {
                    if (source >= UI::Inventory::kFirstGridSlot)
                        UI::Inventory::RemoveItem(source);
                    UI::Inventory::RestorePickedItem();
                    placed = PlaceOwnItem(target, *item);
                } else {
                    placed = UI::Inventory::ReceivePlayerTransfer(target, *item);
                }
                if (!placed)
                    RequestInventory();
            } else if (container == 1) {
                if (hooks.tradeOwnItemPlaced)
                    hooks.tradeOwnItemPlaced(target, *item);
                else
                    UI::Trade::OwnItemPlaced(target, *item);
            } else if (container == 2) {
                if (hooks.vaultItemPlaced)
                    hooks.vaultItemPlaced(target, *item);
                else
                    UI::Storage::VaultItemPlaced(target, *item);
            } else if (container == 3 || (container >= 5 && container <= 14)) {
                if (hooks.mixItemPlaced)
                    hooks.mixItemPlaced(container, target, *item);
                else
                    UI::Mix::PlaceMovedItem(target, *item);
            } else if (container == 15 || container == 16) {
                CallHook(hooks.luckyItemResult, true);
            }
        }
        Play(kGetItemSound);
    }
    if (g_bPacketAfter_EquipmentItem != 0) {
        g_bPacketAfter_EquipmentItem = 0;
        const std::span<const std::uint8_t> exit(g_byPacketAfter_EquipmentItem, 4);
        if (hooks.replayTradeExit)
            hooks.replayTradeExit(exit);
        else
            ReceiveTradeExit(exit);
    }
    Log(L"0x24 [ReceiveEquipmentItem(%d %d)]", container, target);
}

void ReceiveDurability(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 6)
        return;
    const int slot = frame[3];
    const std::uint8_t durability = frame[4];
    if (slot < kEquipmentSlots) {
        if (CharacterMachine != nullptr && CharacterMachine->Equipment[slot].Type != -1)
            CharacterMachine->Equipment[slot].Durability = durability;
    } else if (IsOwnSlot(slot)) {
        if (tagITEM* item = UI::Inventory::FindPlayerItem(slot))
            item->Durability = durability;
    }
    if (frame[5] != 0)
        EnableUse = 0;
    Log(L"0x2A [ReceiveDurability(%d %d)]", frame[3], frame[5]);
}

void ReceiveRepair(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 8)
        return;
    const std::uint32_t zud = Le32(frame, 4);
    if (zud != 0 && CharacterMachine != nullptr) {
        CharacterMachine->Gold = zud;
        CharacterMachine->CalculateAll();
        Play(kRepairSound);
    }
    Log(L"0x34 [ReceiveRepair(%d)]", static_cast<int>(zud));
}

void ReceiveBuyExtended(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 4) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_ITEM_EXTENDED_HEAD", frame.size(), 4);
        return;
    }
    const int result = frame[3];
    if (result == 254) {
        UI::Windows::HideAll();
        UI::Chat::PostChat(Hero != nullptr ? std::wstring(Hero->Name) : std::wstring(), I18N::Game::CannotBeTraded,
                           kErrorLine);
    } else if (result != 255) {
        if (IsOwnSlot(result)) {
            const auto item = RecordAt(frame, 4);
            if (!item || !UI::Inventory::InsertItem(result, *item))
                RequestInventory();
        }
        Play(kGetItemSound);
    }
    BuyCost = 0;
    Log(L"0x32 [ReceiveBuy(%d)]", result);
}

void ReceiveSell(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 4)
        return;
    const int result = frame[3];
    const auto refuse = [] {
        UI::Chat::PostChat(Hero != nullptr ? std::wstring(Hero->Name) : std::wstring(), I18N::Game::CannotBeSold,
                           kErrorLine);
    };
    if (result == 0) {
        UI::Inventory::RestorePickedItem();
    } else if (result == 255) {
        UI::Inventory::RestorePickedItem();
        refuse();
    } else if (result == 254) {
        UI::Windows::HideAll();
        refuse();
    } else if (frame.size() >= 8) {
        const int source = UI::Inventory::TransferSourceIndex();
        if (source >= UI::Inventory::kFirstGridSlot)
            UI::Inventory::RemoveItem(source);
        UI::Inventory::DiscardPickedItem();
        if (CharacterMachine != nullptr)
            CharacterMachine->Gold = Le32(frame, 4);
        Play(kGetItemSound);
    }
    CallHook(GetInWorldHooks().npcSaleFinished);
}

void ReceiveHelperItem(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 6)
        return;
    const int kind = frame[3];
    if (kind <= 2 && CharacterAttribute != nullptr) {
        CHARACTER_MACHINE& a = *CharacterAttribute;
        a.HeroStateTimers[kind] = static_cast<float>(static_cast<double>(Le16(frame, 4)) * 25.0);
        static constexpr std::uint8_t kFlags[] = {0x01, 0x02, 0x08};
        a.HeroStateFlags = static_cast<std::uint8_t>(a.HeroStateFlags | kFlags[kind]);
        if (kind == 1) {
            a.CalculateDamage();
            a.CalculateMagicDamage();
        }
    }
    EnableUse = 0;
}

}  // namespace Network::World
