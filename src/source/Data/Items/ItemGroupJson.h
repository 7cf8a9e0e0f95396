#pragma once
// The item group files of Data/Items (Group00_Sword.json and so on): one
// JSON object with "formatVersion" 1, "group" 0-15 and "items", a list of
// item objects.
//
// ReadItemGroupJson never stops at the first problem: each becomes one
// issue naming the file, the group, the item number (in `index`, -1 until
// known), the field path (description[2].values.x) and a message for data
// authors. A fatal issue drops its item (its other keys are still read so
// that every problem is reported); a bad file head drops the file. No
// exception leaves it. WriteItemGroupJson gives the canonical text of one
// group, which reads back to equal definitions and writes again to the same
// bytes. Stateless apart from a constant key set; any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"

namespace Data::Items {

/// The format version this client reads and writes.
inline constexpr int ItemGroupFormatVersion = 1;

/// Appends every item of the file read without a fatal issue to `items`,
/// in file order, and every issue to `issues`.
void ReadItemGroupJson(std::string_view text, const std::string& file, std::vector<ItemDefinition>& items,
                       std::vector<ItemDataIssue>& issues);

/// Reads one item object into `definition` (absent keys keep its values).
/// The definition changes only when the result is true: no fatal issue.
/// `nameRequired` makes a missing "name" fatal.
[[nodiscard]] bool ReadItemJson(const nlohmann::ordered_json& item, const std::string& file, int group,
                                ItemDefinition& definition, std::vector<ItemDataIssue>& issues, bool nameRequired);

/// The 49 keys an item object may hold.
[[nodiscard]] const std::vector<std::string>& GetKnownItemKeys();

/// The file text of `group`: its named items and those listed without a
/// name, sorted by number; defaults left out, two-space indent, short lists
/// on their key's line, one line feed at the end.
[[nodiscard]] std::string WriteItemGroupJson(int group, std::span<const ItemDefinition> items);

/// The object of one item as the file holds it, before the layout pass.
[[nodiscard]] nlohmann::ordered_json WriteItemJson(const ItemDefinition& item);

/// The layout pass of a printed group file: "tags", "options",
/// "groundLabels", "hide", "levels" and "when" lists and "values" and
/// "requirementsByLevel" objects go onto their key's line.
[[nodiscard]] std::string LayOutItemJsonText(std::string_view text);

}  // namespace Data::Items
