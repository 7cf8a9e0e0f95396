#pragma once
// The cash shop window's storage box: the storage code it shows (own items
// or gifts), its paging, its entries, and its redraw. Least form: the
// window does not draw them yet; they are kept for it and for tests. Main
// thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Shop {

/// One stored item of the cash shop storage box.
struct CashShopStorageItem {
    std::uint32_t storageSequence = 0;
    std::uint32_t storageItemSequence = 0;
    std::uint32_t itemCode = 0;
    std::uint32_t productSequence = 0;
    std::uint32_t priceSequence = 0;
    std::int32_t value = 0;
    std::uint8_t kind = 0;  ///< 'C'/'c' a cash amount, 'P'/'p' a product
    bool gift = false;
    std::wstring sender;
    std::wstring message;
};

struct CashShopStoragePage {
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
};

/// The storage code the window shows: 'S' (83) own items or 'G' (71) gifts.
[[nodiscard]] std::uint8_t CashShopStorageCode();
void SetCashShopStorageCode(std::uint8_t code);
/// Empties the storage list and sets its paging.
void SetCashShopStoragePage(int first, int second, int third, int fourth);
void AddCashShopStorageItem(const CashShopStorageItem& item);
void RefreshCashShopStorage();
[[nodiscard]] const std::vector<CashShopStorageItem>& CashShopStorageItems();
[[nodiscard]] const CashShopStoragePage& CashShopStoragePaging();
[[nodiscard]] int CashShopStorageRefreshes();
void ResetCashShopStorage();

}  // namespace UI::Shop
