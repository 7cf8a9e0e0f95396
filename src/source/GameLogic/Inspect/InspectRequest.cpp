#include "GameLogic/Inspect/InspectRequest.h"

namespace GameLogic::Inspect {

std::array<std::uint8_t, 6> BuildInspectRequest(std::uint16_t playerIndex)
{
    return {0xC1, 0x06, 0xCF, 0x00, static_cast<std::uint8_t>(playerIndex >> 8),
            static_cast<std::uint8_t>(playerIndex)};
}

}  // namespace GameLogic::Inspect
