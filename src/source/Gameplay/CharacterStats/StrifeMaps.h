#pragma once
// Which maps of the current server are strife (player-against-player)
// maps, where faction marks are shown. The list comes with the server's
// configuration at assembly; until then no map is a strife map. Main thread.

#include <span>

namespace Gameplay::CharacterStats {

/// Replaces the strife maps by `maps` (world numbers).
void SetStrifeMaps(std::span<const int> maps);
/// Whether `map` is a strife map on the current server.
[[nodiscard]] bool IsStrifeMap(int map);

}  // namespace Gameplay::CharacterStats
