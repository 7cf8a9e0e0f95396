#pragma once
// The checks over a whole list of map object sounds, run after reading it:
// two entries that give one object type a sound on the same map and stage
// (fatal), and sound files missing from the client folder (warning; the
// entry stays, silent). Both append to the caller's list; main thread when
// the content store is asked.

#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/MapObjectSound.h"

namespace Data::Maps {

/// One fatal issue per pair of entries that share an object type on an
/// overlapping map reference, at the later entry's "objects".
void ValidateMapObjectSounds(std::span<const MapObjectSound> sounds, const std::string& file,
                             std::vector<Items::ItemDataIssue>& issues);

/// One warning per entry whose sound file the content store does not hold.
void ValidateMapObjectSoundFiles(std::span<const MapObjectSound> sounds, const std::string& file,
                                 std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Maps
