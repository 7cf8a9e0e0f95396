#pragma once
// The hero's own personal shop, so far its title.

#include <string>

namespace UI::Shop {

void SetOwnShopTitle(const std::wstring& title);
[[nodiscard]] const std::wstring& OwnShopTitle();
/// Resets the hero's own shop title to empty. Main thread.
void ResetOwnShopTitle();

}  // namespace UI::Shop
