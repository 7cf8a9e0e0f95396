#pragma once
// One entry of the map object sounds: which object types of which maps (and
// stages) make a sound of their own while they are in view, with which file.

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Maps/MapRefs.h"

namespace Data::Maps {

/// When a map object sound plays.
enum class MapObjectSoundPlay : std::int32_t {
    WhileInView = 0,  // while an object that the entry names is in view
};

struct MapObjectSound {
    std::vector<MapRef> maps;           // sorted, no repeats; at least one when read
    std::vector<std::int32_t> objects;  // object types 0-159, ascending, each once
    bool anyObject = false;             // the file left out "objects": any object of the map
    std::string file;                   // relative to the client folder, '/' between folders
    std::int32_t channels = 1;          // 1-4 channels at once
    std::string name;                   // a label for people editing the file
    MapObjectSoundPlay plays = MapObjectSoundPlay::WhileInView;

    friend bool operator==(const MapObjectSound&, const MapObjectSound&) = default;
};

}  // namespace Data::Maps
