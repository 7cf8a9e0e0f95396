#include "Network/Events/CashShop.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "Engine/Object/CharacterMachine.h"
#include "GameLogic/CashShop/InGameShopSystem.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "I18N/EventGameTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Network/Events/EventHooks.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "UI/EventEntry/LuckyNumberGift.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Phone/PhoneShop.h"
#include "UI/Shop/CashShopStorage.h"
#include "UI/Windows/OkMessageBox.h"
#include "UI/Windows/WindowGlobals.h"

namespace Network::Events {
namespace {

using namespace Fields;
namespace Text = I18N::Game;

constexpr unsigned kCashShopWindow = 67;
constexpr std::size_t kEntryEnd = 33;
constexpr std::size_t kGiftNameAt = 33;
constexpr std::size_t kMessageAt = 44;
constexpr std::size_t kMessageBytes = 200;
constexpr std::size_t kGiftNameBytes = 64;

CInGameShopSystem& Shop()
{
    return CInGameShopSystem::GetInstance();
}

double DoubleAt(Frame frame, std::size_t at)
{
    std::uint64_t bits = static_cast<std::uint64_t>(Le32(frame, at)) |
                         (static_cast<std::uint64_t>(Le32(frame, at + 4)) << 32);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

/// A stored value as the 32-bit integer the storage box shows; values that
/// do not fit (or are not numbers) are clamped.
std::int32_t ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

UI::Shop::CashShopStorageItem StorageEntry(Frame frame)
{
    UI::Shop::CashShopStorageItem item;
    item.storageSequence = Le32(frame, 4);
    item.storageItemSequence = Le32(frame, 8);
    item.itemCode = Le32(frame, 12);
    item.productSequence = Le32(frame, 16);
    item.priceSequence = Le32(frame, 20);
    item.value = ToInt32(DoubleAt(frame, 24));
    item.kind = frame[32];
    return item;
}

void AskForBalances()
{
    SendRequest("SendCashShopPointInfoRequest",
                [](const PacketFunctions_ClientToServer& requests) { requests.SendCashShopPointInfoRequest(); });
}

void AskForFirstStoragePage()
{
    const std::uint8_t code = UI::Shop::CashShopStorageCode();
    SendRequest("SendCashShopStorageListRequest", [code](const PacketFunctions_ClientToServer& requests) {
        requests.SendCashShopStorageListRequest(1, code);
    });
}

struct ResultRow {
    int result;
    const wchar_t* const* title;
    const wchar_t* const* text;
};

/// The row of `result`, or the unknown-error row.
void ShowResult(std::span<const ResultRow> rows, int result)
{
    for (const ResultRow& row : rows) {
        if (row.result == result) {
            ShowIGSNotice(*row.title, *row.text, result == 0);
            return;
        }
    }
    ShowIGSNotice(Text::Error2, Text::UnknownError, false);
}

void Versions(Frame frame, bool script)
{
    const auto part = [&frame](std::size_t at) { return static_cast<int>(static_cast<std::int16_t>(Le16(frame, at))); };
    if (script)
        Shop().SetScriptVersion(part(4), part(6), part(8));
    else
        Shop().SetBannerVersion(part(4), part(6), part(8));
}

}  // namespace

void ShowIGSNotice(const std::wstring& title, const std::wstring& text, bool success)
{
    if (vaar::ui::window::CPhoneShop* phone = vaar::ui::window::g_pPcShop; phone != nullptr && phone->IsVisible()) {
        phone->Answer(text, success);
        return;
    }
    if (const auto& hook = GetEventHooks().showTitledOkBox) {
        hook(title, text);
        return;
    }
    (void)vaar::ui::window::CreateOkMessageBoxWithTitle(title, text);
}

void ReceiveIGS_CashPoint(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 45, "PMSG_CASHSHOP_CASHPOINT"))
        return;
    Shop().SetTotalCash(DoubleAt(frame, 5));
    Shop().SetCashCreditCard(DoubleAt(frame, 13));
    Shop().SetCashPrepaid(DoubleAt(frame, 21));
    Shop().SetTotalPoint(DoubleAt(frame, 29));
    Shop().SetTotalMileage(DoubleAt(frame, 37));
    if (const auto& note = GetEventHooks().noteShopBalances)
        note(Shop().CashCreditCard(), Shop().TotalMileage());
}

void ReceiveIGS_ShopOpenResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_CASHSHOP_OPEN_RESULT"))
        return;
    Shop().SetIsRequestShopOpenning(false);
    if (frame[4] == 0)
        return;
    AskForBalances();
    AskForFirstStoragePage();
    ShowWindow(kCashShopWindow, true);
}

void ReceiveIGS_BuyItem(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_CASHSHOP_BUY_RESULT"))
        return;
    static const ResultRow kRows[] = {
        {0, &Text::PurchaseCompleted, &Text::YourPurchaseHasBeenMade},
        {1, &Text::PurchaseFailed, &Text::YouDoNotHaveEnoughOCoinOrPoints},
        {2, &Text::PurchaseFailed, &Text::YouDoNotHaveEnoughSpaceInStorage},
        {3, &Text::PurchaseFailed, &Text::ThisItemHasSoldOut},
        {4, &Text::PurchaseFailed, &Text::ThisItemIsNotCurrentlyAvailable},
        {5, &Text::PurchaseFailed, &Text::ThisItemIsNoLongerAvailable},
        {6, &Text::PurchaseFailed, &Text::ThisItemCannotBeBought},
        {7, &Text::PurchaseFailed, &Text::EventItemsCannotBeBought},
        {8, &Text::PurchaseFailed, &Text::YouveExceededTheMaximumNumberOfTimesYouCanPurchaseEventItems},
        {9, &Text::PurchaseFailed, &Text::YouHaveSelectedAnIncorrectOCoinTypePleaseSelectAgain},
        {254, &Text::PurchaseFailed, &Text::DatabaseAccessFailed},
        {255, &Text::PurchaseFailed, &Text::ADatabaseErrorHasOccurred},
    };
    ShowResult(kRows, frame[4]);
    if (frame[4] == 0) {
        AskForBalances();
        AskForFirstStoragePage();
    }
}

void ReceiveIGS_SendItemGift(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_CASHSHOP_GIFT_RESULT"))
        return;
    static const ResultRow kRows[] = {
        {0, &Text::GiftDelivered, &Text::YourGiftHasBeenDelivered},
        {1, &Text::GiftDeliveryFailed, &Text::YouDoNotHaveEnoughCash},
        {2, &Text::GiftDeliveryFailed, &Text::TheRecipientsStorageIsFull},
        {3, &Text::GiftDeliveryFailed, &Text::CannotFindTheRecipient},
        {4, &Text::GiftDeliveryFailed, &Text::ThisItemHasSoldOut},
        {5, &Text::GiftDeliveryFailed, &Text::ThisItemIsNoLongerAvailable},
        {6, &Text::Error2, &Text::ThisItemIsNoLongerAvailable},
        {7, &Text::GiftDeliveryFailed, &Text::ThisItemCannotBeSentAsAGift},
        {8, &Text::GiftDeliveryFailed, &Text::ThisEventItemCannotBeSentAsAGift},
        {9, &Text::GiftDeliveryFailed, &Text::YouveExceededTheNumberOfEventItemGiftsAllowed},
        {10, &Text::GiftDeliveryFailed, &Text::YouHaveSelectedAnIncorrectOCoinTypePleaseSelectAgain},
        {20, &Text::GiftDeliveryFailed, &Text::IDDoesNotExist},
        {254, &Text::GiftDeliveryFailed, &Text::DatabaseAccessFailed},
        {255, &Text::GiftDeliveryFailed, &Text::ADatabaseErrorHasOccurred},
    };
    ShowResult(kRows, frame[4]);
    if (frame[4] == 0)
        AskForBalances();
}

void ReceiveIGS_UseStorageItem(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_CASHSHOP_USE_RESULT"))
        return;
    static const ResultRow kRows[] = {
        {0, &Text::ItemUsed, &Text::TheItemHasBeenUsed},
        {1, &Text::FailedToUse, &Text::UseStorageDoesNotExist},
        {2, &Text::FailedToUse, &Text::YouCanReceiveThisItemOnlyFromAPCCafe},
        {3, &Text::FailedToUse, &Text::AnActiveColorPlanExistsInTheSelectedPeriod},
        {4, &Text::FailedToUse, &Text::AnActivePersonalFixedPlanExistsInTheSelectedPeriod},
        {21, &Text::FailedToUse, &Text::NotEnoughSpacePleaseCheckFreeSpaceInYourInventory},
        {22, &Text::FailedToUse, &Text::CannotUseTheSelectedItem},
        {254, &Text::FailedToUse, &Text::ADatabaseAccessErrorHasOccurred},
        {255, &Text::FailedToUse, &Text::ThereHasBeenAnError},
    };
    ShowResult(kRows, frame[4]);
    if (frame[4] == 0)
        UI::Shop::RefreshCashShopStorage();
}

void ReceiveIGS_StorageItemListCount(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_CASHSHOP_STORAGE_COUNT"))
        return;
    UI::Shop::SetCashShopStoragePage(Le16(frame, 4), Le16(frame, 6), Le16(frame, 10), Le16(frame, 8));
}

void ReceiveIGS_SendCashGift(std::span<const std::uint8_t> /*frame*/) {}
void ReceiveIGS_PossibleBuy(std::span<const std::uint8_t> /*frame*/) {}
void ReceiveIGS_LeftCountItem(std::span<const std::uint8_t> /*frame*/) {}
void ReceivePeriodItemListCount(std::span<const std::uint8_t> /*frame*/) {}

void ReceiveIGS_UpdateScript(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_CASHSHOP_SCRIPT_VERSION"))
        return;
    Versions(frame, true);
    Shop().ShopOpenUnLock();
}

void ReceiveIGS_UpdateBanner(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_CASHSHOP_BANNER_VERSION"))
        return;
    Versions(frame, false);
}

void ReceiveIGS_StorageItemList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kEntryEnd, "PMSG_CASHSHOP_STORAGE_ITEM"))
        return;
    if (!Shop().IsShopOpen())
        return;
    UI::Shop::AddCashShopStorageItem(StorageEntry(frame));
}

void ReceiveIGS_StorageGiftItemList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kMessageAt, "PMSG_CASHSHOP_STORAGE_GIFT"))
        return;
    if (!Shop().IsShopOpen())
        return;
    UI::Shop::CashShopStorageItem item = StorageEntry(frame);
    item.gift = true;
    item.sender = Name(frame, kGiftNameAt, 10);
    item.message = Name(frame, kMessageAt, kMessageBytes);
    UI::Shop::AddCashShopStorageItem(item);
}

void ReceivePeriodItemList(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_PERIODITEM_LIST"))
        return;
    const int slot = Le16(frame, 6);
    const auto expiry = static_cast<std::int64_t>(static_cast<std::int32_t>(Le32(frame, 8)));
    tagITEM* item = nullptr;
    if (slot < kEquipmentSlots) {
        if (CharacterMachine != nullptr)
            item = &CharacterMachine->Equipment[slot];
    } else {
        item = UI::Inventory::FindMainInventoryItem(slot);
    }
    if (item == nullptr || item->Type == -1)
        return;
    item->ExpireTime = expiry;
}

void ReceiveIGS_EventItemlistCnt(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_CASHSHOP_EVENTITEM_COUNT"))
        return;
    Shop().InitEventPackage(Le16(frame, 4));
}

void ReceiveIGS_EventItemlist(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 40, "PMSG_CASHSHOP_EVENTITEM_LIST"))
        return;
    for (std::size_t i = 0; i < 9; ++i)
        (void)Shop().InsertEventPackage(Le32(frame, 4 + 4 * i));
}

void ReceiveScratchResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 4, "PMSG_ANS_SCRATCH"))
        return;
    static const wchar_t* const* const kTexts[] = {
        &Text::YouHaveSuccessfullyRegistered, &Text::ThisSerialNumberHasAlreadyBeenRegistered,
        &Text::YouHaveExceededTheMaxRegistrationNumber, &Text::WrongSerialNumber, &Text::UnknownError,
        &Text::YouHaveAlreadyRegistered};
    if (frame[3] <= 5)
        OkBox(*kTexts[frame[3]]);
    g_strGiftName = Name(frame, 4, kGiftNameBytes);
}

}  // namespace Network::Events
