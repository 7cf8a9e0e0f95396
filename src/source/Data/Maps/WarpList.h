#pragma once
// The warp list: every destination of the move command ("/move <command>"
// and the move window) with the level and zud it asks, the gate it arrives
// at and the conditions that restrict it, and the level discounts per
// character class. Plain values; the warp database holds the game's copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Items/ItemEnums.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::Maps {

/// A class whose warps need level x numerator / denominator (truncated)
/// instead of their level, unless a warp says noClassDiscount.
struct ClassLevelDiscount {
    std::int32_t classIndex = 0;   // 0-7, the position in the item data's class keys
    std::int32_t numerator = 1;    // 0-1000
    std::int32_t denominator = 1;  // 1-1000

    friend bool operator==(const ClassLevelDiscount&, const ClassLevelDiscount&) = default;
};

enum class WarpItemMatchKind : std::uint8_t { Item = 0, Tag = 1, Wings = 2 };

/// One entry of a warp's needsOneOf or notWith list, matched against a worn
/// item: the item group x 512 + number, an item tag (unless the item also
/// carries the except tag), or any item of the wings slot.
struct WarpItemMatch {
    WarpItemMatchKind kind = WarpItemMatchKind::Item;
    std::int32_t group = 0;   // Item: 0-15
    std::int32_t number = 0;  // Item: 0-511
    std::string tag;          // Tag: an item tag name as the item files write it
    std::string exceptTag;    // Tag: a second tag that excludes an item; empty for none
    // Derived by ResolveItemTags; empty when the name is empty or no tag.
    // An unresolved tag entry matches no item. Not part of equality.
    std::optional<Items::ItemTag> resolvedTag;
    std::optional<Items::ItemTag> resolvedExceptTag;

    /// Equal kind, group, number, tag and exceptTag.
    friend bool operator==(const WarpItemMatch& a, const WarpItemMatch& b);
};

struct Warp {
    std::int32_t index = 0;  // 0-65535, unique in a list
    LocalizedString name;    // the English text is never empty when read
    std::string command;     // the word after "/move", compared ignoring case
    std::int32_t level = 0;  // 0-65535, before the class discount
    std::int32_t zud = 0;    // 0-2147483647
    std::int32_t gate = 0;   // 0-65535
    bool noClassDiscount = false;
    std::int32_t minMasterLevel = 0;  // 0: none
    std::int32_t minResets = 0;       // 0: none
    bool pvpServersOnly = false;
    bool dudeOnly = false;
    std::vector<WarpItemMatch> needsOneOf;  // when not empty: one worn item must match one entry
    std::vector<WarpItemMatch> notWith;     // no worn item may match any entry
    std::string blockedMessage;             // a warp message key; empty: the general one

    friend bool operator==(const Warp&, const Warp&) = default;
};

struct WarpList {
    std::vector<ClassLevelDiscount> classLevelDiscount;  // file order
    std::vector<Warp> warps;                             // file order: the first of a shared name wins

    friend bool operator==(const WarpList&, const WarpList&) = default;
};

/// Sets the resolved tags of every item entry of every warp (needsOneOf,
/// then notWith) from their names, exact case; unknown names stay empty.
void ResolveItemTags(WarpList& list);

/// The level `warp` needs of a character of class `classIndex`: the warp's
/// level with the class's discount applied (64-bit product, truncating
/// division), unless the class has none or the warp says noClassDiscount.
[[nodiscard]] std::int64_t NeededLevel(const WarpList& list, const Warp& warp, std::int32_t classIndex);

}  // namespace Data::Maps
