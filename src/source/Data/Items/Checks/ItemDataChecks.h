#pragma once
// The load-time checks of the item data: each looks at the definitions (and
// the files they name) and appends what is wrong or doubtful to the issue
// list it is given, in the order found; none changes the data. The item
// data handler runs them in a fixed order and decides from the severities.
//
// Issues about one item carry an empty file, the item's group and number
// and the place of the value in the item's object; issues about a whole
// file carry the file name the caller passes and -1 as group and number.
// Stateless; any thread.

#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"

namespace Data::Items {

class ItemStatProfiles;
struct ItemStatProfile;
struct ItemTooltipFile;
struct GroundLabelFile;

/// Each item on its own: id, duplicates, names, texts and placeholder
/// parity, slot, wing tier, weapon kind, potion priority, classes,
/// excellent and ancient bonus, requirements.
void ValidateItems(std::span<const ItemDefinition> items, std::vector<ItemDataIssue>& issues);
/// Each named item's stat profile against the stats file `statFile`, and
/// the profiles no item names.
void ValidateStatProfiles(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                          const std::string& statFile, std::vector<ItemDataIssue>& issues);
/// Whether the profile carries the item's excellent bonus.
void ValidateExcellentBonusTerms(const ItemDefinition& item, const ItemStatProfile& profile,
                                 std::vector<ItemDataIssue>& issues);

/// Translations of names and texts in languages the game has no texts in.
void ValidateNameLocales(std::span<const ItemDefinition> items, std::span<const char* const> locales,
                         std::vector<ItemDataIssue>& issues);
/// Languages of the name cases the game has no texts in.
void ValidateNameCaseLocales(const ItemNameCases& cases, std::span<const char* const> locales,
                             const std::string& casesFile, std::vector<ItemDataIssue>& issues);
/// The declined forms of item names and name lines against the name cases.
void ValidateNameForms(std::span<const ItemDefinition> items, const ItemTooltipFile& tooltips,
                       const ItemNameCases& cases, const std::string& casesFile, std::vector<ItemDataIssue>& issues);

/// Every placeholder and line value of the items' tooltip lines.
void ValidateDescriptionPlaceholders(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                                     const ItemTooltipFile& tooltips, const std::string& tableFile,
                                     std::vector<ItemDataIssue>& issues);

/// Stat tables nothing uses, and wings whose lines differ from their
/// siblings'. Warnings only.
void ValidateTableUses(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                       const ItemTooltipFile& tooltips, const std::string& statFile,
                       std::vector<ItemDataIssue>& issues);

/// Shared texts the items name, layouts, class lines, level value texts,
/// and shared texts nothing uses.
void ValidateDescriptionTexts(std::span<const ItemDefinition> items, const ItemTooltipFile& tooltips,
                              const std::string& tooltipFile, std::vector<ItemDataIssue>& issues);

/// The styles of the ground label rules and item entries, entries that
/// never apply first, and styles nothing uses.
void ValidateGroundLabels(std::span<const ItemDefinition> items, const GroundLabelFile& labels,
                          const std::string& labelFile, std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
