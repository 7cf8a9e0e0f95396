#pragma once
// The request for a monster's drop list.

#include <cstdint>

namespace GameLogic::MonsterDrops {

/// C1 05 FB and the monster type, little-endian, packed into one integer
/// with the first byte lowest.
[[nodiscard]] std::uint64_t BuildMonsterDropListRequest(std::uint16_t monsterType);

}  // namespace GameLogic::MonsterDrops
