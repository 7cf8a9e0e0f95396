#include "GameLogic/Items/ItemRequestGate.h"

#include "Core/Platform/DebugConsole.h"
#include "Text/I18N/GameTexts.h"

namespace GameLogic::Items {
namespace {

constexpr int kMessageWarning = 4;
constexpr int kDebugSent = 1;
constexpr int kPetItemType = 6660;

}  // namespace

bool RequestItemMove(std::uint8_t& moveLock, const std::optional<ItemMoveRequest>& request,
                     const ItemRequestPorts& ports)
{
    if (moveLock != 0 || !request)
        return false;
    moveLock = 1;
    if (ports.sendMove)
        ports.sendMove(*request);
    CvaarConsoleDebug::GetInstance().Write(kDebugSent, L"0x24 [SendRequestEquipmentItem(%d %d %d %d %d %d %d)]",
                                           request->sourceSlot, request->targetSlot, request->sourceStorage,
                                           request->targetStorage, request->itemType & 0x1FFF,
                                           request->itemLevel & 0xFF, request->itemDurability);
    return true;
}

ItemUseOutcome RequestItemUse(std::int32_t& useLock, int itemSlot, int targetSlot, bool flag,
                              const ItemRequestPorts& ports)
{
    if (ports.canUseItems && !ports.canUseItems()) {
        if (ports.systemLog)
            ports.systemLog(I18N::Game::YouCannotUseYourItemsWhileUsingTheVaultOrWhileTrading, kMessageWarning);
        return ItemUseOutcome::NotHere;
    }
    if (useLock > 0)
        return ItemUseOutcome::Waiting;
    useLock = kUseLockStart;
    if (ports.sendUse)
        ports.sendUse(static_cast<std::uint8_t>(itemSlot), static_cast<std::uint8_t>(targetSlot), flag ? 0 : 1);
    CvaarConsoleDebug::GetInstance().Write(kDebugSent, L"0x26 [SendRequestUse(%d)]", itemSlot);
    return ItemUseOutcome::Sent;
}

std::optional<PetInfoRequest> GetPetInfoRequest(int itemType, int pointedSlot, int tooltipKind)
{
    if (itemType == kPetItemType && pointedSlot == 8)
        return PetInfoRequest{1, tooltipKind, 8};
    if (itemType != kPetItemType && pointedSlot == 1)
        return PetInfoRequest{0, tooltipKind, 1};
    return std::nullopt;
}

}  // namespace GameLogic::Items
