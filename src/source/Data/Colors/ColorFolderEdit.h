#pragma once
// Edit operations on a folder tree, for an editor; the game itself only
// reads and writes trees. Every operation that returns false (or none)
// leaves the tree as it was. An entry name stays filed in at most one folder
// except where RenameColorInFolders or a merge says otherwise.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Colors/ColorFolder.h"

namespace Data::Colors {

/// Appends an empty folder under `parent` (the root list when empty); the
/// name must be a folder name not taken there and the new folder's level at
/// most 8.
[[nodiscard]] bool AddColorFolder(std::vector<ColorFolder>& folders, FolderPathView parent, std::string_view name);
/// The new name must be a folder name no sibling uses (nor the folder
/// itself).
[[nodiscard]] bool RenameColorFolder(std::vector<ColorFolder>& folders, FolderPathView path, std::string_view name);
/// Takes the folder out: its names go to its parent (a root folder's become
/// root entries) and its sub-folders are merged by name into its list.
[[nodiscard]] bool RemoveColorFolder(std::vector<ColorFolder>& folders, FolderPathView path);
/// Swaps the folder with the sibling `offset` places away.
[[nodiscard]] bool MoveColorFolderBy(std::vector<ColorFolder>& folders, FolderPathView path, std::int32_t offset);
/// Moves the folder to the end of the folder at `target` (the root list
/// when empty); refused into itself, its own subtree, its own list, past 8
/// levels, or beside a folder of the same name.
[[nodiscard]] bool MoveColorFolderInto(std::vector<ColorFolder>& folders, FolderPathView path, FolderPathView target);

/// Renames every filing of `oldName`; nothing checks `newName`.
void RenameColorInFolders(std::vector<ColorFolder>& folders, std::string_view oldName, const std::string& newName);
/// Removes the first filing of the name, depth first.
[[nodiscard]] bool RemoveColorFromFolders(std::vector<ColorFolder>& folders, std::string_view color);
/// Swaps the name with the one `offset` places away in its folder.
[[nodiscard]] bool MoveColorInFolderBy(std::vector<ColorFolder>& folders, std::string_view color, std::int32_t offset);
/// Files the name at the end of the folder at `target`; the empty path
/// unfiles it.
[[nodiscard]] bool MoveColorInto(std::vector<ColorFolder>& folders, std::string_view color, FolderPathView target);
/// The order of `allColors` after the root entry `color` swapped places with
/// the root entry `offset` places away among the root entries; the tree is
/// not changed.
[[nodiscard]] std::optional<std::vector<std::string>> MoveRootColorBy(const std::vector<ColorFolder>& folders,
                                                                      std::span<const std::string> allColors,
                                                                      std::string_view color, std::int32_t offset);

}  // namespace Data::Colors
