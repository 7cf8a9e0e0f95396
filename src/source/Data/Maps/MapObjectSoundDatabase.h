#pragma once
// The map object sounds the game uses, in file order.
//
// Built by the map data storage at start-up and on a revert; the world code
// walks `sounds` when a map is loaded (keeping the entries whose maps name
// the current map and stage) and compares `version` with the one it loaded
// from, so that a rebuild takes effect without a map change. No index of its
// own. Main thread: a Build must not overlap a walk on another thread.

#include <cstdint>
#include <span>
#include <vector>

#include "Data/Maps/MapObjectSound.h"

namespace Data::Maps {

class MapObjectSoundDatabase {
public:
    /// The one instance, created empty (version 0) on first use and destroyed
    /// at exit. Never null.
    [[nodiscard]] static MapObjectSoundDatabase* GetInstance();

    /// Replaces `sounds` by copies of `records` in their order, then raises
    /// `version` by one (also for an empty span or unchanged records).
    void Build(std::span<const MapObjectSound> records);

    std::vector<MapObjectSound> sounds;  // the records of the last build
    std::int32_t version = 0;            // 0 until the first build
};

}  // namespace Data::Maps
