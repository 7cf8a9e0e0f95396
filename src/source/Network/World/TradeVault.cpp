#include "Network/World/TradeVault.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Audio/DSPlaySound.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ItemMoves.h"
#include "Network/World/ItemRecord.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Inventory/MixWindow.h"
#include "UI/Shop/TradeWindow.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr unsigned kTradeWindow = 7;
constexpr unsigned kVaultWindow = 8;
constexpr unsigned kNpcShopWindow = 13;
constexpr int kMixSound = 87;    // SOUND_MIX01
constexpr int kBreakSound = 68;  // SOUND_BREAK01
constexpr std::size_t kListHead = 6;

void Play(int sound)
{
    (void)PlayBuffer(static_cast<ESound>(sound), Hero != nullptr ? &Hero->Object : nullptr);
}

/// The item record at `at`, measured to its own length; none when cut.
std::optional<tagITEM> ItemAt(Frame frame, std::size_t at, std::size_t* length = nullptr)
{
    if (at >= frame.size())
        return std::nullopt;
    const auto rest = frame.subspan(at);
    const auto measured = static_cast<std::size_t>(CalcItemLength(rest));
    if (length != nullptr)
        *length = measured;
    if (measured > rest.size())
        return std::nullopt;
    const auto params = DecodeItemRecord(rest.first(measured));
    if (!params)
        return std::nullopt;
    return ItemFromParameters(*params);
}

}  // namespace

void ReceiveTrade(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 13, "ReceiveTrade"))
        return;
    UI::Trade::RequestReceived(Utf8Field(frame, 3, 10));
}

void ReceiveTradeResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 20, "ReceiveTradeResult"))
        return;
    UI::Trade::Partner partner;
    partner.name = Utf8Field(frame, 4, 10);
    partner.level = Fields::Be16(frame, 14);
    partner.guildKey = static_cast<std::int32_t>(Fields::Le32(frame, 16));
    switch (frame[3]) {
    case 0: UI::Trade::RequestAnswered(0, partner); break;
    case 1:
        UI::Trade::RequestAnswered(2, partner);
        ShowWindow(kTradeWindow);
        break;
    case 2: UI::Trade::RequestAnswered(1, partner); break;
    default: break;
    }
}

void ReceiveTradeYourInventoryDelete(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveTradeYourInventoryDelete"))
        return;
    UI::Trade::PartnerItemRemoved(frame[3]);
}

void ReceiveTradeYourInventoryExtended(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 9, "PHEADER_DEFAULT_ITEM_EXTENDED"))
        return;
    if (const auto item = ItemAt(frame, 4))
        UI::Trade::PartnerItemAdded(frame[3], *item);
}

void ReceiveTradeMyGold(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveTradeMyGold"))
        return;
    UI::Trade::OwnGoldAnswered(frame[3] != 0);
}

void ReceiveTradeYourGold(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveTradeYourGold"))
        return;
    UI::Trade::PartnerGoldChanged(Fields::Le32(frame, 4));
}

void ReceiveTradeYourResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveTradeYourResult"))
        return;
    const int confirm = frame[3];
    UI::Trade::PartnerConfirmChanged(confirm <= 2 ? confirm : 3);
}

void ReceiveTradeExit(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveTradeExit"))
        return;
    if (EquipmentItem != 0) {
        // One exit waits for the move's answer; a second one is dropped.
        if (g_bPacketAfter_EquipmentItem == 0) {
            std::copy_n(frame.begin(), 4, g_byPacketAfter_EquipmentItem);
            g_bPacketAfter_EquipmentItem = 1;
        }
        return;
    }
    int reason = 0;
    switch (frame[3]) {
    case 0: reason = 1; break;
    case 2: reason = 2; break;
    case 3: reason = 3; break;
    case 4: reason = 4; break;
    default: break;
    }
    UI::Trade::Closed(reason);
    HideWindow(kTradeWindow);
}

void ReceiveTradeInventoryExtended(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kListHead, "PHEADER_DEFAULT_SUBCODE_WORD"))
        return;
    const int kind = frame[4];
    const int count = frame[5];
    const bool mixReturn = kind == 3 || kind == 5;
    if (kind == 5)
        Post(I18N::Game::ResurrectionFailed, kErrorLine);
    if (mixReturn) {
        UI::Mix::SetFinished(1);
        Play(kMixSound);
        Play(kBreakSound);
        UI::Mix::ClearItems();
    }
    std::vector<std::pair<int, tagITEM>> listed;
    std::size_t offset = kListHead;
    for (int i = 0; i < count; ++i) {
        if (frame.size() - offset <= 5) {
            LogSafeCastSizeMismatch("PRECEIVE_INVENTORY_EXTENDED", frame.size() - offset, 6);
            return;
        }
        const int slot = frame[offset];
        std::size_t length = 0;
        const auto item = ItemAt(frame, offset + 1, &length);
        if (!item) {
            LogSafeCastSizeMismatch("PRECEIVE_INVENTORY_EXTENDED", frame.size() - offset, 1 + length);
            return;
        }
        offset += 1 + length;
        if (mixReturn)
            UI::Mix::InsertItem(slot, *item);
        else
            listed.emplace_back(slot, *item);
    }
    if (!mixReturn) {
        auto target = UI::Storage::ListTarget::None;
        if (WindowVisible(kNpcShopWindow))
            target = UI::Storage::ListTarget::NpcShop;
        else if (WindowVisible(kVaultWindow))
            target = UI::Storage::ListTarget::Vault;
        UI::Storage::ContainerListed(listed, target);
    }
    Trace(L"0x31 [ReceiveTradeInventoryExtended]");
}

void ReceiveStorageGold(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 12, "ReceiveStorageGold"))
        return;
    const std::uint32_t vault = Fields::Le32(frame, 4);
    const std::uint32_t hero = Fields::Le32(frame, 8);
    if (frame[3] != 0) {
        UI::Storage::VaultState().vaultZud = vault;
        if (CharacterMachine != nullptr)
            CharacterMachine->Gold = hero;
    }
    Trace(L"0x81 [ReceiveStorageGold(%d %d %d)]", frame[3], static_cast<int>(vault), static_cast<int>(hero));
}

void ReceiveStorageExit(std::span<const std::uint8_t> /*frame*/)
{
    Trace(L"0x82 [ReceiveStorageExit]");
}

void ReceiveStorageStatus(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 4, "ReceiveStorageStatus"))
        return;
    switch (frame[3]) {
    case 0: UI::Storage::VaultStatusChanged(0); break;
    case 1: UI::Storage::VaultStatusChanged(1); break;
    case 10: UI::Storage::VaultStatusChanged(2); break;
    case 11: UI::Storage::VaultStatusChanged(3); break;
    case 12: UI::Storage::VaultStatusChanged(4); break;
    case 13: UI::Storage::VaultStatusChanged(5); break;
    default: break;
    }
}

}  // namespace Network::World
