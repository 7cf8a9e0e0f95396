#pragma once
// The name that an item reference inside a UI text stands for.

#include <string>
#include <string_view>

#include "Text/Translation/ItemReference.h"

namespace Data::Items {

class ItemDatabase;

/// The referenced item's name in `locale`, in the reference's case when it
/// asks for one, followed by " +level" when it names a level above 0; empty
/// when the item does not exist.
[[nodiscard]] std::string ResolveUiTextName(const ItemDatabase& database,
                                            const Data::Translation::ItemReference& reference,
                                            std::string_view locale);

}  // namespace Data::Items
