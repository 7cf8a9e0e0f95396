#include "GameLogic/JewelShop/JewelShopRequests.h"

namespace GameLogic::JewelShop {

std::array<std::uint8_t, 5> BuildBuyRequest(std::uint8_t productIndex)
{
    return {0xC1, 0x05, 0xCC, 0x01, productIndex};
}

}  // namespace GameLogic::JewelShop
