#pragma once
// The cash shop packets (D2 with a sub-code at byte 3): balances, the
// shop's opening, purchases, gifts, the storage box and its use, the
// script and banner versions, event packages and period items' expiry
// times; and the answer to a lucky number registration (9D). Results are
// shown as titled notices, on the phone cash shop screen while it shows.
// A frame shorter than its layout is refused with the size-mismatch line.
// Main thread only.

#include <cstdint>
#include <span>
#include <string>

namespace Network::Events {

/// A cash shop result: to the phone cash shop screen when it exists and
/// shows, else a titled OK box.
void ShowIGSNotice(const std::wstring& title, const std::wstring& text, bool success);

void ReceiveIGS_CashPoint(std::span<const std::uint8_t> frame);
void ReceiveIGS_ShopOpenResult(std::span<const std::uint8_t> frame);
void ReceiveIGS_BuyItem(std::span<const std::uint8_t> frame);
void ReceiveIGS_SendItemGift(std::span<const std::uint8_t> frame);
void ReceiveIGS_StorageItemListCount(std::span<const std::uint8_t> frame);
void ReceiveIGS_SendCashGift(std::span<const std::uint8_t> frame);
void ReceiveIGS_PossibleBuy(std::span<const std::uint8_t> frame);
void ReceiveIGS_LeftCountItem(std::span<const std::uint8_t> frame);
void ReceiveIGS_UseStorageItem(std::span<const std::uint8_t> frame);
void ReceiveIGS_UpdateScript(std::span<const std::uint8_t> frame);
void ReceiveIGS_StorageItemList(std::span<const std::uint8_t> frame);
void ReceiveIGS_StorageGiftItemList(std::span<const std::uint8_t> frame);
void ReceivePeriodItemListCount(std::span<const std::uint8_t> frame);
void ReceivePeriodItemList(std::span<const std::uint8_t> frame);
void ReceiveIGS_EventItemlistCnt(std::span<const std::uint8_t> frame);
void ReceiveIGS_EventItemlist(std::span<const std::uint8_t> frame);
void ReceiveIGS_UpdateBanner(std::span<const std::uint8_t> frame);
void ReceiveScratchResult(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
