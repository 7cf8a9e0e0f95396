#pragma once
// Reading game text files and writing files so that a failed or interrupted
// write never leaves a half-written file behind.
//
// A write goes to "<name>.tmp" beside the target, is flushed to disk, and then
// renamed over the target in one step; until that rename the old file is
// untouched. A ".tmp" left by a process that died mid-write is simply
// overwritten by the next write. Relative paths are written under the working
// folder (the data root) and may not climb out of it with "..".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Data {

/// A text file read through the content store, without a leading UTF-8
/// byte-order mark; none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// `path` with ".tmp" appended to its last name.
[[nodiscard]] std::filesystem::path GetTemporaryPath(const std::filesystem::path& path);

/// Writes `text` unchanged into the temporary file of `path`, creating
/// missing folders. On failure `error` is "could not be written", the
/// temporary file is removed, and the result is false.
[[nodiscard]] bool WriteTemporaryFile(const std::filesystem::path& path, std::string_view text, std::string& error);

/// Renames the temporary file of `path` over `path` and refreshes the content
/// store. On failure `error` is "could not be replaced: " and the system's
/// reason, the temporary file is removed, and the result is false.
[[nodiscard]] bool ReplaceWithTemporaryFile(const std::filesystem::path& path, std::string& error);

/// WriteTemporaryFile, then ReplaceWithTemporaryFile. On any failure the file
/// at `path` stays as it was.
[[nodiscard]] bool WriteTextFile(const std::filesystem::path& path, std::string_view text, std::string& error);

/// `path` with each name that does not exist as written replaced by the first
/// entry of its folder that matches ignoring ASCII case; names without a
/// match stay as written, so a file not created yet still gets a usable path.
[[nodiscard]] std::filesystem::path ResolvePathIgnoringCase(const std::filesystem::path& path);

}  // namespace Data
