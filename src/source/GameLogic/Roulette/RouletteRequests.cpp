#include "GameLogic/Roulette/RouletteRequests.h"

namespace GameLogic::Roulette {

std::uint64_t BuildSpinRequest(std::uint8_t kind)
{
    return 0xC1u | (0x05u << 8) | (0xEDu << 16) | (0x01u << 24) | (std::uint64_t{kind} << 32);
}

}  // namespace GameLogic::Roulette
