#include "GameLogic/MonsterDrops/MonsterDropRequests.h"

namespace GameLogic::MonsterDrops {

std::uint64_t BuildMonsterDropListRequest(std::uint16_t monsterType)
{
    return 0xC1u | (0x05u << 8) | (0xFBu << 16) | (std::uint64_t{monsterType} << 24);
}

}  // namespace GameLogic::MonsterDrops
