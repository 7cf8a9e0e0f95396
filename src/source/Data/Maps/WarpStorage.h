#pragma once
// Between Data/Maps/Warps.json and the warp database: reading the file into
// a warp list and issues (reader, then ValidateWarps), the start-up load
// that also checks the item entries against the item database, logs the
// issues and fills the database or gives the stop message, and the write
// side (file text that is read back before it may be written, save and
// revert; neither runs the item database check).
//
// An unreadable file is one fatal issue "could not be read". A fatal issue
// leaves the database as it was; warnings and errors are logged and the
// list used as read. Main thread; no lock, no thread of its own.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/WarpList.h"

namespace Data::Maps {

struct WarpsLoadResult {
    WarpList list;
    std::vector<Items::ItemDataIssue> issues;
};

/// "Data/Maps/Warps.json", relative to the data root.
[[nodiscard]] std::filesystem::path GetWarpsFile();

/// Reads `path` through the content store and runs ValidateWarps, whatever
/// the reader reported. Issues name the path in generic form.
[[nodiscard]] WarpsLoadResult LoadWarpsFile(const std::filesystem::path& path);

/// The start-up load (after the item data): when reading found no fatal
/// issue, also the item database check; logs every issue under "Warps" on
/// the `data` channel; on a fatal one sets `error` to the stop message and
/// returns false; otherwise builds the database, logs the "Loaded ..." line
/// and returns true with `error` untouched.
[[nodiscard]] bool LoadWarps(std::string& error);

/// The file text for `list`, or none when it does not read back without a
/// fatal issue. Every read-back issue is appended to `issues`.
[[nodiscard]] std::optional<std::string> MakeWarpsFileText(const std::filesystem::path& path, const WarpList& list,
                                                           std::vector<Items::ItemDataIssue>& issues);

/// Writes the database's list over the file (through a temporary file).
/// False, with the reasons in `issues`, when nothing was written.
[[nodiscard]] bool SaveWarps(std::vector<Items::ItemDataIssue>& issues);

/// Rebuilds the database from the file; false (database unchanged) on a
/// fatal issue. Logs nothing.
[[nodiscard]] bool RevertWarps(std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Maps
