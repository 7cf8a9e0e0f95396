#include "GameLogic/Items/PlayerShopPrices.h"

namespace GameLogic::Items::PlayerShop {

PriceMap* PriceTable::ms_pSeller = nullptr;
PriceMap* PriceTable::ms_pBuyer = nullptr;

void PriceTable::ReleasePersonalItemTable()
{
    delete ms_pSeller;
    ms_pSeller = nullptr;
    delete ms_pBuyer;
    ms_pBuyer = nullptr;
}

void CreatePersonalItemTable()
{
    PriceTable::ReleasePersonalItemTable();
    PriceTable::ms_pSeller = new PriceMap();
    PriceTable::ms_pBuyer = new PriceMap();
}

void ReleasePersonalItemTable()
{
    PriceTable::ReleasePersonalItemTable();
}

}  // namespace GameLogic::Items::PlayerShop
