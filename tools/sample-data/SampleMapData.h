#pragma once
// The map data tables of the bundled sample data, written through the
// client's own writers:
//   Data/Maps/ObjectSounds.json  the tall stones (object type 4) of the
//                                sample world hum while in view
//   Data/Sound/aSampleStones.wav that hum, a short generated tone
//   Data/Maps/Warps.json         a few warps with a class discount, tag and
//                                wings conditions and blocked messages
//   Data/Render/Look.json        the look profile: a warm evening
//                                environment that the sample world and its
//                                character scene copy share

#include <filesystem>
#include <optional>
#include <vector>

#include "Data/Maps/LookProfile.h"
#include "Data/Maps/MapObjectSound.h"
#include "Data/Maps/WarpList.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

[[nodiscard]] std::vector<Data::Maps::MapObjectSound> MakeSampleMapObjectSounds();
[[nodiscard]] Data::Maps::WarpList MakeSampleWarps();
[[nodiscard]] Data::Maps::LookProfileData MakeSampleLookProfile();

/// Writes the files above below `dataRoot`, leaving those written at or
/// after `upToDateSince` alone.
[[nodiscard]] WriteSummary WriteSampleMapData(const std::filesystem::path& dataRoot,
                                              std::optional<std::filesystem::file_time_type> upToDateSince =
                                                  std::nullopt);

}  // namespace Tools::SampleData
