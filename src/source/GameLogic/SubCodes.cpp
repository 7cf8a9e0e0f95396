#include "GameLogic/JewelShop.h"
#include "GameLogic/JewelUpgrade.h"
#include "GameLogic/Roulette.h"

namespace {

// The head code sits after the length: one byte for odd kinds (C1, C3),
// two for even ones (C2, C4); the sub-code follows it.
int SubCodeAfterHead(const std::uint8_t* frame, int length, std::uint8_t headCode)
{
    if (frame == nullptr || length < 1)
        return -1;
    const int headAt = (frame[0] & 1) != 0 ? 2 : 3;
    if (length <= headAt + 1 || frame[headAt] != headCode)
        return -1;
    return frame[headAt + 1];
}

}  // namespace

namespace GameLogic::JewelShop {

int SubCodeOf(const std::uint8_t* frame, int length)
{
    return SubCodeAfterHead(frame, length, 0xCC);
}

}  // namespace GameLogic::JewelShop

namespace GameLogic::Roulette {

int SubCodeOf(const std::uint8_t* frame, int length)
{
    return SubCodeAfterHead(frame, length, 0xED);
}

}  // namespace GameLogic::Roulette

namespace GameLogic::Items {

int JewelUpgradeSubCode(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 4 || frame[0] != 0xC1 || frame[2] != 0xEA)
        return -1;
    return frame[3];
}

}  // namespace GameLogic::Items
