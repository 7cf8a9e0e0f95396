#pragma once
// The messages of the translation checks for one resolved item reference.

#include <string>
#include <string_view>

#include "Data/ItemData/ItemReferenceNames.h"
#include "Text/Translation/ItemReference.h"

namespace Data::Items {
class ItemDatabase;
}

namespace Data::Translation {

/// Why the name has no form for the reference's case in `locale`.
[[nodiscard]] std::string MissingFormReason(const Data::Items::ItemDatabase& database, const ItemReference& reference,
                                            std::string_view locale);

/// The whole message for a standard name shown at a level.
[[nodiscard]] std::string DescribeStandardName(const Data::Items::ItemDatabase& database,
                                               const ItemReference& reference, std::string_view locale,
                                               const std::string& shown);

/// The message for the resolution's problem; empty when it has none.
[[nodiscard]] std::string ProblemMessage(const Data::Items::ItemDatabase& database, const ItemReference& reference,
                                         std::string_view locale, const Data::Items::ResolvedItemName& resolved);

}  // namespace Data::Translation
