#pragma once
// Reading and writing a folder tree inside a JSON data file.
//
// Reading never fails: whatever is bad is left out with one warning, and the
// rest of the tree is kept. Writers print their document with the shared
// data-file layout and then call PutColorFoldersOnLines, so that each root
// folder with all it holds stands on one line.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Colors/ColorFolder.h"
#include "Data/Issues/ItemDataIssue.h"

namespace Data::Colors {

/// Tells whether a name is an entry of the file (reading) or an entry being
/// written (writing).
using EntryTest = std::function<bool(std::string_view name)>;

/// The tree under `keys.foldersKey` of `root`; empty without issues when the
/// member is missing. Problems append warnings naming `file` and the field
/// path (colorFolders[0].colors[2]).
[[nodiscard]] std::vector<ColorFolder> ReadColorFolders(const nlohmann::ordered_json& root, const std::string& file,
                                                        const EntryTest& isEntry,
                                                        std::vector<Items::ItemDataIssue>& issues,
                                                        const FolderKeys& keys);

/// One object per folder: "name", then "folders" when it has sub-folders,
/// then the entry names that pass `keep` when any does.
[[nodiscard]] nlohmann::ordered_json WriteColorFolders(std::span<const ColorFolder> folders, const EntryTest& keep,
                                                       const FolderKeys& keys);

/// The printed file text with each entry of the folder list on one line.
[[nodiscard]] std::string PutColorFoldersOnLines(std::string_view text, const FolderKeys& keys);

}  // namespace Data::Colors
