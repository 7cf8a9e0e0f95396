#pragma once
// A tree of named folders into which a data file's authors sort the names of
// the file's entries (glow colours, ground label styles, servers, looks).
//
// The folders hold names only; the entries stay in the file's own table and
// an entry no folder names is a root entry. Root folders are at level 1 and
// a tree has at most 8 levels. A folder is found by an index path: the first
// index into the root list, each further one into the sub-folders reached.
// ColorFolderJson.h reads and writes trees, ColorFolderEdit.h changes them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Colors {

struct ColorFolder {
    std::string name;                 // unique among its siblings
    std::vector<ColorFolder> folders;  // sub-folders, in order
    std::vector<std::string> colors;   // entry names filed here, in order

    friend bool operator==(const ColorFolder&, const ColorFolder&) = default;
};

/// The JSON member names of one file family.
struct FolderKeys {
    std::string_view foldersKey;  // root member holding the tree
    std::string_view entriesKey;  // folder member holding its entry names
    std::string_view entryWord;   // one entry, in messages
};

inline constexpr FolderKeys ColorFolderKeys{"colorFolders", "colors", "color"};
inline constexpr FolderKeys LookFolderKeys{"lookFolders", "looks", "look"};

inline constexpr std::size_t MaxColorFolderLevels = 8;
/// In UTF-16 code units.
inline constexpr std::size_t MaxColorFolderNameLength = 32;

using FolderPath = std::vector<std::uint64_t>;
using FolderPathView = std::span<const std::uint64_t>;

/// Not empty, well-formed UTF-8, no space at either end, no control byte
/// (below 0x20 or 0x7F), at most 32 UTF-16 units.
[[nodiscard]] bool IsColorFolderName(std::string_view name);

/// The folder at `path`; null when the path is empty or an index is out of
/// range. The pointer lives until the tree is changed.
[[nodiscard]] ColorFolder* FindColorFolder(std::vector<ColorFolder>& folders, FolderPathView path);
[[nodiscard]] const ColorFolder* FindColorFolder(const std::vector<ColorFolder>& folders, FolderPathView path);

/// The path taking at each level the first sibling named by the next name;
/// none when one is missing. No names give the empty path.
[[nodiscard]] std::optional<FolderPath> FindColorFolderByNames(const std::vector<ColorFolder>& folders,
                                                               std::span<const std::string> names);

/// The first folder, depth first (a folder's own names before its
/// sub-folders), whose names hold `color`.
[[nodiscard]] std::optional<FolderPath> FindFolderOfColor(const std::vector<ColorFolder>& folders,
                                                          std::string_view color);

/// The names of the folders along `path`, root first; empty when the path
/// is empty or invalid.
[[nodiscard]] std::vector<std::string> GetColorFolderNames(const std::vector<ColorFolder>& folders,
                                                           FolderPathView path);

/// The names of `allColors`, in their order, that no folder holds.
[[nodiscard]] std::vector<std::string> GetRootColors(const std::vector<ColorFolder>& folders,
                                                     std::span<const std::string> allColors);

/// How `other` reads after the folder at `takenOut` was removed from its
/// sibling list.
[[nodiscard]] FolderPath GetPathAfterMove(FolderPathView takenOut, FolderPathView other);

}  // namespace Data::Colors
