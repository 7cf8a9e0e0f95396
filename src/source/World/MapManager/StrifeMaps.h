#pragma once
// Which worlds count as strife (player-against-player) maps. That depends
// on the server the player is on, which the server-list code knows; it
// installs its rule here when the player enters a server. Without a rule
// no world is a strife map. Main thread only.

#include <functional>

/// Whether `world` counts as a strife map on the current server.
[[nodiscard]] bool IsStrifeMap(int world);

namespace World::Maps {

/// Replaces the rule; an empty one makes no world a strife map.
void SetStrifeMapRule(std::function<bool(int world)> rule);

}  // namespace World::Maps
