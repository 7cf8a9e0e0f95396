#pragma once
// The checks over a whole warp list after reading: classes and warp numbers
// given twice (fatal); names and command words two warps share, names the
// game cuts or that /move cannot take as one word, repeated or
// self-defeating item entries and blocked messages that never show
// (warnings); and item entries naming items the game lacks (error). They
// only append issues to the caller's list and never change the list.

#include <functional>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/WarpList.h"

namespace Data::Maps {

/// Whether an item of `group` and `number` exists.
using WarpItemCheck = std::function<bool(std::int32_t group, std::int32_t number)>;

/// The class discounts, then each warp against the earlier ones and alone.
void ValidateWarps(const WarpList& list, const std::string& file, std::vector<Items::ItemDataIssue>& issues);

/// One error per Item entry (needsOneOf, then notWith) that `itemExists`
/// does not know. Tag and wings entries are not looked at.
void ValidateWarpItems(const WarpList& list, const WarpItemCheck& itemExists, const std::string& file,
                       std::vector<Items::ItemDataIssue>& issues);

/// ValidateWarpItems against the item database; meaningful once the item
/// data is loaded. Main thread.
void ValidateWarpItemsInGame(const WarpList& list, const std::string& file,
                             std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Maps
