#pragma once
// Data/Items/Tooltips/NameCases.json: per language, the grammatical cases
// in which item names are declined.
//
//   {"formatVersion": 1, "languages": {"pl": ["gen", "acc"]}}
//
// The reader keeps what it can and reports every refusal as an issue
// naming the file and the place (languages.pl); it never throws. The
// writer gives the canonical text, which reads back to the same cases.

#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemNameForms.h"

namespace Data::Items {

/// Where the item data keeps the file, below the data root.
inline constexpr std::string_view ItemNameCasesPath = "Data/Items/Tooltips/NameCases.json";

/// Fills `cases` from the file text; appends issues carrying `file`.
void ReadItemNameCasesJson(std::string_view text, const std::string& file, ItemNameCases& cases,
                           std::vector<ItemDataIssue>& issues);

/// The whole file, two-space indent, one line feed at the end.
[[nodiscard]] std::string WriteItemNameCasesJson(const ItemNameCases& cases);

}  // namespace Data::Items
