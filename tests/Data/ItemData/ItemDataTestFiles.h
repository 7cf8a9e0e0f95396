#pragma once
// A small complete item data root for the item data tests: one item group
// file, the stats, tooltip, ground label, option and option text files, glow colours,
// shines and one item model group file.

#include <string>

#include "Data/Items/ItemDefinition.h"
#include "Support/TempFolder.h"

namespace vaar::test {

/// The item (group 0, number 3) the group file holds.
[[nodiscard]] Data::Items::ItemDefinition ZudBlade();

inline constexpr const char* kStatsText = R"({"formatVersion": 1,
 "tables": [{"name": "zudDamage", "values": 4}],
 "default": {"damage": {"table": "zudDamage", "excellent": {"times": 2}}}})";
inline constexpr const char* kTooltipText = R"({"formatVersion": 2,
 "texts": {"zudInfo": "Cuts well"},
 "layouts": [{"name": "default", "lines": [{"id": "info", "text": "@zudInfo"}]}]})";
inline constexpr const char* kOptionTextsText = R"({"formatVersion": 1, "texts": {"edge": "Edge +{value}"}})";
inline constexpr const char* kOptionsText = R"({"formatVersion": 1, "definitions": [
 {"name": "keen", "type": "excellent", "displayName": "Keen",
  "options": [{"number": 0, "attribute": "damage", "add": {"values": 1}, "text": "edge"}]}]})";
inline constexpr const char* kGlowText = R"({"formatVersion": 1, "colors": {"azure": [0, 0.5, 1], "white": [1, 1, 1], "orange": [1, 0.5, 0]}})";
inline constexpr const char* kShinesText = R"({"formatVersion": 1, "shines": [{"name": "silver", "passes": []}]})";

/// Writes every file of the data root into `root`.
void WriteItemDataFiles(const TempFolder& root);

}  // namespace vaar::test
