#pragma once
// The tax rate the NPC shop adds to its prices, as the castle's owner set
// it. Main thread only.

namespace UI::Shop {

void SetNpcTaxRate(int rate);
[[nodiscard]] int NpcTaxRate();

}  // namespace UI::Shop
