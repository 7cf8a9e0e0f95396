#pragma once
// Between Data/Maps/ObjectSounds.json and the map object sound database:
// reading the file into records and issues (reader, then the clash and the
// sound file checks), the start-up load that logs the issues and fills the
// database or gives the stop message, and the write side (file text that is
// read back before it may be written, save and revert).
//
// An unreadable file is one fatal issue "could not be read". A fatal issue
// leaves the database as it was; warnings and errors are logged and the
// records used as read. Main thread; no lock, no thread of its own.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/MapObjectSound.h"

namespace Data::Maps {

struct MapObjectSoundsLoadResult {
    std::vector<MapObjectSound> sounds;
    std::vector<Items::ItemDataIssue> issues;
};

/// "Data/Maps/ObjectSounds.json", relative to the data root.
[[nodiscard]] std::filesystem::path GetMapObjectSoundsFile();

/// Reads `path` through the content store and runs both checks, whatever
/// the reader reported. Issues name the path in generic form.
[[nodiscard]] MapObjectSoundsLoadResult LoadMapObjectSoundsFile(const std::filesystem::path& path);

/// The start-up load: logs every issue under "Map sounds" on the `data`
/// channel; on a fatal one sets `error` to the stop message and returns
/// false; otherwise builds the database, logs the "Loaded ..." line and
/// returns true with `error` untouched.
[[nodiscard]] bool LoadMapObjectSounds(std::string& error);

/// The file text for `sounds`, or none when it does not read back without a
/// fatal issue. Every read-back issue is appended to `issues`.
[[nodiscard]] std::optional<std::string> MakeMapObjectSoundsFileText(const std::filesystem::path& path,
                                                                     std::span<const MapObjectSound> sounds,
                                                                     std::vector<Items::ItemDataIssue>& issues);

/// Writes the database's records over the file (through a temporary file).
/// False, with the reasons in `issues`, when nothing was written.
[[nodiscard]] bool SaveMapObjectSounds(std::vector<Items::ItemDataIssue>& issues);

/// Rebuilds the database from the file; false (database unchanged) on a
/// fatal issue. Logs nothing.
[[nodiscard]] bool RevertMapObjectSounds(std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Maps
