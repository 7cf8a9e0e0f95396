#include "GameLogic/Items/ItemRequests.h"

namespace GameLogic::Items {

std::array<std::uint8_t, 6> BuildItemUpgradeChanceRequest(std::uint8_t jewelSlot, std::uint8_t targetSlot)
{
    return {0xC1, 0x06, 0xEA, 0x00, jewelSlot, targetSlot};
}

std::array<std::uint8_t, 6> BuildItemStackSplitRequest(std::uint8_t slot, std::uint8_t amount)
{
    return {0xC1, 0x06, 0xEA, 0x02, slot, amount};
}

}  // namespace GameLogic::Items
