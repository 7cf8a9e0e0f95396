#pragma once
// The readers of the item data files that stand beside the item group
// files: the stats file (Stats/ItemStats.json), the tooltip file
// (Tooltips/Tooltip.json), the option definition files (Options/*.json),
// the option texts (Tooltips/OptionTexts.json) and the option rules
// (Options/OptionRules.json).
//
// Each checks the file head and reads what the item data load and its
// checks use: table, profile, text, layout and option names with what the
// checks ask of them. The stat formulas, tooltip line looks, option values
// and rule conditions are left to the readers of the tooltip and option
// code. A problem becomes an issue carrying the file name given; no
// exception leaves them. Any thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemOptionDatabase.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"

namespace Data::Items {

/// The format versions read.
inline constexpr int ItemStatsFormatVersion = 1;
inline constexpr int ItemTooltipFormatVersion = 2;
inline constexpr int ItemOptionsFormatVersion = 1;

void ReadItemStatsJson(std::string_view text, const std::string& file, ItemStatFile& stats,
                       std::vector<ItemDataIssue>& issues);
void ReadItemTooltipJson(std::string_view text, const std::string& file, ItemTooltipFile& tooltips,
                         std::vector<ItemDataIssue>& issues);
/// `issueFile` goes into the issues ("Options/Excellent.json"); `fileName`
/// is the bare name each definition remembers.
void ReadItemOptionsJson(std::string_view text, const std::string& issueFile, const std::string& fileName,
                         std::vector<ItemOptionDefinition>& definitions, std::vector<ItemDataIssue>& issues);
void ReadOptionTextsJson(std::string_view text, const std::string& file, ItemOptionTexts& texts,
                         std::vector<ItemDataIssue>& issues);
void ReadOptionRulesJson(std::string_view text, const std::string& file, std::vector<OptionRule>& rules,
                         std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
