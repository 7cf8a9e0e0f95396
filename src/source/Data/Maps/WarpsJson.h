#pragma once
// The file Data/Maps/Warps.json: its reader, strict per warp and lenient per
// file (a warp with a fatal problem is left out and the next one is read;
// only a broken file frame stops), and its writer, which gives the fixed
// layout (one line per class discount and per warp).
//
// Every problem becomes an issue (warning or fatal) whose field is the
// place in the file (warps[3].needsOneOf[0].tag). The checks that compare
// warps with each other are ValidateWarps. No state: any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/WarpList.h"

namespace Data::Maps {

/// Appends the discounts and warps read from `text` to `list` (callers pass
/// it empty) and every problem to `issues`, each naming `file`; then
/// resolves the item tags of the whole list.
void ReadWarpsJson(std::string_view text, const std::string& file, WarpList& list,
                   std::vector<Items::ItemDataIssue>& issues);

/// The complete file text for `list`, as held.
[[nodiscard]] std::string WriteWarpsJson(const WarpList& list);

/// "warps[<warp>]" and, when `path` is not empty, "." and `path`.
[[nodiscard]] std::string WarpField(std::size_t warp, std::string_view path);

}  // namespace Data::Maps
