#include "UI/Shop/CashShopStorage.h"

namespace UI::Shop {
namespace {

constexpr std::uint8_t kOwnItems = 'S';

struct Storage {
    std::uint8_t code = kOwnItems;
    CashShopStoragePage page;
    std::vector<CashShopStorageItem> items;
    int refreshes = 0;
};

Storage& Held()
{
    static Storage storage;
    return storage;
}

}  // namespace

std::uint8_t CashShopStorageCode()
{
    return Held().code;
}

void SetCashShopStorageCode(std::uint8_t code)
{
    Held().code = code;
}

void SetCashShopStoragePage(int first, int second, int third, int fourth)
{
    Held().items.clear();
    Held().page = {first, second, third, fourth};
}

void AddCashShopStorageItem(const CashShopStorageItem& item)
{
    Held().items.push_back(item);
}

void RefreshCashShopStorage()
{
    ++Held().refreshes;
}

const std::vector<CashShopStorageItem>& CashShopStorageItems()
{
    return Held().items;
}

const CashShopStoragePage& CashShopStoragePaging()
{
    return Held().page;
}

int CashShopStorageRefreshes()
{
    return Held().refreshes;
}

void ResetCashShopStorage()
{
    Held() = Storage{};
}

}  // namespace UI::Shop
