#pragma once
// The name that an item reference inside a game text stands for, with a
// problem code that says how it was found or why the reference stays as
// written.
//
// This is the resolver's small form: it answers from the item database and
// the name forms (no such item, no such level, the standard name at a level,
// a missing case form, a '%' in a UI text); the item's name lines are not
// consulted yet, so a level always gives the standard name. Reads only; any
// thread while the item data is not replaced.

#include <cstdint>
#include <string>
#include <string_view>

#include "Text/Translation/ItemReference.h"

namespace Data::Items {

class ItemDatabase;

enum class ItemReferenceProblem : std::uint8_t {
    None = 0,                    // the name as asked
    NoSuchItem = 1,              // no item at that group and number
    NoSuchLevel = 2,             // a level above 15
    StandardName = 3,            // the name with " +level": nothing names the item at that level
    NeedsGameValues = 4,         // the level's name line needs values only the running game has
    NestingTooDeep = 5,          // name lines name their own level
    MissingSharedText = 6,       // the name line's shared text is not in Tooltip.json
    NestedReferenceInvalid = 7,  // the name line names an item or level that no item has
    MissingForm = 8,             // no form for the asked case: the plain name stands
    LineLeavesOutName = 9,       // the level's name line leaves out {name}: the line stands
    PercentInUiText = 10,        // a '%' that a printf-style UI text would read as a conversion
};

struct ResolvedItemName {
    std::string name;  // empty when the reference stays as written
    ItemReferenceProblem problem = ItemReferenceProblem::None;
};

/// True for the problems after which a text shows the reference as written.
[[nodiscard]] bool KeepsReferenceAsWritten(ItemReferenceProblem problem);

/// The referenced item's name in `locale`, in the reference's case when it
/// asks for one, followed by " +level" when it names a level above 0.
[[nodiscard]] ResolvedItemName ResolveReferencedName(const ItemDatabase& database,
                                                     const Data::Translation::ItemReference& reference,
                                                     std::string_view locale);

/// As ResolveReferencedName, for a reference inside a printf-style UI text:
/// a name holding '%' is refused.
[[nodiscard]] ResolvedItemName ResolveUiTextName(const ItemDatabase& database,
                                                 const Data::Translation::ItemReference& reference,
                                                 std::string_view locale);

}  // namespace Data::Items
