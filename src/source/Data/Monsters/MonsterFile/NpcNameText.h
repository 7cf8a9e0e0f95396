#pragma once
// The NPC name text: one line per name, the monster number, a second
// number (written as 1, never used) and the name in double quotes; "//"
// comment lines, blank lines, and a closing line "end".
//
// The reader adds to the caller's map and warns about every line it cannot
// take; the writer leaves out names the format cannot hold, with a warning.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"

namespace Data::Monsters {

using NpcNames = std::map<std::int32_t, std::string>;

/// Adds the names of `text` (numbers 0-1023, at most 64 UTF-16 units, a
/// number given before keeps its name). Returns how many names were stored
/// cut to that length.
std::int32_t ReadNpcNameText(std::string_view text, const std::string& file, NpcNames& names,
                             std::vector<Items::ItemDataIssue>& issues);
/// The text of `names` in ascending number order, each line ending in a
/// carriage return and a line feed, then "end".
[[nodiscard]] std::string WriteNpcNameText(const NpcNames& names, std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
