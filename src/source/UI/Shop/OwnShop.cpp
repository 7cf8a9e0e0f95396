#include "UI/Shop/OwnShop.h"

namespace UI::Shop {
namespace {

std::wstring& Title()
{
    static std::wstring title;
    return title;
}

}  // namespace

void SetOwnShopTitle(const std::wstring& title)
{
    Title() = title;
}

const std::wstring& OwnShopTitle()
{
    return Title();
}

void ResetOwnShopTitle()
{
    Title().clear();
}

}  // namespace UI::Shop
