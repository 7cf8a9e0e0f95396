#include "Network/World/ViewportRemove.h"

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/ItemRecord.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Windows/Windows.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

constexpr int kDiagnostics = 2;
constexpr std::size_t kDeleteHeaderBytes = 4;
constexpr std::size_t kItemEntryMinimum = 9;
constexpr std::size_t kItemEntryHead = 4;
constexpr std::size_t kMoneyBytes = 12;
constexpr std::size_t kDropAnswerBytes = 5;
constexpr std::size_t kEffectBytes = 6;
constexpr unsigned kPurchaseShopWindow = 17;
constexpr int kFlare = 32131;          // BITMAP_FLARE
constexpr int kMagicBurst = 32141;     // BITMAP_MAGIC+1
constexpr int kShieldCrash = 394;      // MODEL_SHIELD_CRASH

void TileCentre(int x, int y, float position[3])
{
    position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
    position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
    position[2] = 0.0f;
}

void RemoveCharacter(int key, std::uint8_t high, std::uint8_t low)
{
    auto& hooks = GetWorldHooks();
    if (hooks.clearCrownSwitch)
        (void)hooks.clearCrownSwitch(high == 0x01 && low == 0x42 ? 0 : 1);
    if (hooks.browsedShopSlot) {
        const int slot = hooks.browsedShopSlot();
        if (slot >= 0 && slot < kMaxCharactersClient && CharactersClient[slot].Key == key)
            UI::Windows::Hide(kPurchaseShopWindow);
    }
    const int slot = FindCharacterIndex(key);
    if (slot != kNoCharacterSlot) {
        OBJECT& o = CharactersClient[slot].Object;
        for (const eBuffState state : o.Buff.States())
            UnRegisterBuff(state, &o);
    }
    DeleteCharacter(key);
    if (hooks.removeShopTitle)
        hooks.removeShopTitle(key);
}

}  // namespace

void ReceiveDeleteCharacterViewport(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kDeleteHeaderBytes) {
        LogSafeCastSizeMismatch("PDELETE_CHARACTER", frame.size(), kDeleteHeaderBytes);
        return;
    }
    const int count = frame[3];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kDeleteHeaderBytes + static_cast<std::size_t>(i) * 2;
        if (at + 2 > frame.size())
            return;
        RemoveCharacter(((frame[at] << 8) | frame[at + 1]) & 0x7FFF, frame[at], frame[at + 1]);
    }
}

void ReceiveCreateItemViewportExtended(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    std::size_t offset = kViewportListHeaderBytes;
    for (int i = 0; i < count; ++i) {
        const std::size_t remaining = frame.size() - offset;
        if (remaining < kItemEntryMinimum) {
            LogSafeCastSizeMismatch("PCREATE_ITEM_EXTENDED", remaining, kItemEntryMinimum);
            return;
        }
        const auto entry = frame.subspan(offset);
        const auto length = static_cast<std::size_t>(CalcItemLength(entry.subspan(kItemEntryHead)));
        offset += kItemEntryHead + length;
        const int raw = (entry[0] << 8) | entry[1];
        const int index = raw & 0x7FFF;
        if (index >= kMaxGroundItems)
            continue;
        // A record cut short by the frame's end makes no item.
        const auto params = DecodeItemRecord(entry.subspan(kItemEntryHead, length));
        if (!params)
            continue;
        float position[3];
        TileCentre(entry[2], entry[3], position);
        CreateItemDrop(index, ItemFromParameters(*params), position, (raw & 0x8000) != 0);
        if (const auto& hook = GetWorldHooks().helperAddItem)
            hook(index, entry[2], entry[3]);
    }
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x20 [ReceiveCreateItemViewport]");
}

void ReceiveCreateMoney(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kMoneyBytes) {
        LogSafeCastSizeMismatch("PCREATE_MONEY", frame.size(), kMoneyBytes);
        return;
    }
    const int index = frame[4] | (frame[5] << 8);
    if (index >= kMaxGroundItems)
        return;
    const std::uint32_t amount = static_cast<std::uint32_t>(frame[8]) | (static_cast<std::uint32_t>(frame[9]) << 8) |
                                 (static_cast<std::uint32_t>(frame[10]) << 16) |
                                 (static_cast<std::uint32_t>(frame[11]) << 24);
    float position[3];
    TileCentre(frame[6], frame[7], position);
    CreateMoneyDrop(index, amount, position, frame[3] != 0);
    if (const auto& hook = GetWorldHooks().helperAddItem)
        hook(index, frame[6], frame[7]);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x20 [ReceiveCreateMoney]");
}

void ReceiveDeleteItemViewport(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = kViewportListHeaderBytes + static_cast<std::size_t>(i) * 2;
        if (at + 2 > frame.size())
            return;
        int index = (frame[at] << 8) | frame[at + 1];
        // An index past the table names place 0, as the server's peers expect.
        if (index >= kMaxGroundItems)
            index = 0;
        Items[index].Object.Live = false;
        if (const auto& hook = GetWorldHooks().helperDeleteItem)
            hook(index);
    }
}

void ReceiveDropItem(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kDropAnswerBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_ITEM", frame.size(), kDropAnswerBytes);
        return;
    }
    const auto& hooks = GetWorldHooks();
    if (frame[3] != 0) {
        if (hooks.removeDroppedItem)
            hooks.removeDroppedItem(frame[4]);
        if (hooks.discardPickedItem)
            hooks.discardPickedItem();
    } else if (hooks.restorePickedItem) {
        hooks.restorePickedItem();
    }
    SendDropItem = -1;
}

void ReceiveDisplayEffectViewport(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kEffectBytes) {
        LogSafeCastSizeMismatch("PDISPLAY_EFFECT", frame.size(), kEffectBytes);
        return;
    }
    const int key = (frame[3] << 8) | frame[4];
    const int slot = FindCharacterIndex(key);
    if (slot == kNoCharacterSlot)
        return;
    CHARACTER& c = CharactersClient[slot];
    OBJECT& o = c.Object;
    if (o.Kind != 1)
        return;
    switch (frame[5]) {
    case 16:
        if (Engine::Object::IsThirdClass(c.Class)) {
            CreateJoint(kFlare, o.Position, &o, 45, 80.0f);
            for (int i = 0; i < 19; ++i)
                CreateJoint(kFlare, o.Position, &o, 46, 80.0f);
        } else {
            for (int i = 0; i < 15; ++i)
                CreateJoint(kFlare, o.Position, &o, 0, 40.0f);
            CreateEffect(kMagicBurst, o.Position, &o);
        }
        (void)PlayBuffer(static_cast<ESound>(152));
        break;
    case 17:
        if (!gMapManager.InVuzavUduroz()) {
            CreateEffect(kShieldCrash, o.Position, &o);
            (void)PlayBuffer(static_cast<ESound>(728));
        }
        break;
    case 3:
        CreateEffect(kMagicBurst, o.Position, &o, 5);
        break;
    default:
        break;
    }
}

}  // namespace Network::World
