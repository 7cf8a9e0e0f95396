#pragma once
// The JSON files of one data folder, as the folder loaders read them.

#include <filesystem>
#include <vector>

namespace Data {

/// The files directly in `folder` (through the content store; sub-folders
/// are never entered or listed) whose extension is exactly ".json" (case
/// counts), as folder / name, sorted by name byte for byte. Empty for a
/// missing or empty folder.
[[nodiscard]] std::vector<std::filesystem::path> FindJsonFiles(const std::filesystem::path& folder);

}  // namespace Data
