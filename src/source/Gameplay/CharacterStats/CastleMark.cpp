#include "Gameplay/CharacterStats/CastleMark.h"

namespace Gameplay::CharacterStats {
namespace {

CastleMarkRequest& Held()
{
    static CastleMarkRequest request;
    return request;
}

}  // namespace

void CreateCastleMark(int bitmap, const std::array<std::uint8_t, 64>& colours, bool flag)
{
    CastleMarkRequest& held = Held();
    held.bitmap = bitmap;
    held.colours = colours;
    held.flag = flag;
    ++held.builds;
}

const CastleMarkRequest& LastCastleMark()
{
    return Held();
}

void ResetCastleMark()
{
    Held() = CastleMarkRequest{};
}

}  // namespace Gameplay::CharacterStats
