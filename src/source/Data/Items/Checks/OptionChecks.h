#pragma once
// The checks of the tooltip texts and option files that the item data load
// runs beside the item checks. Each appends to the issue list it is given
// and changes nothing. Stateless; any thread.

#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemOptionDatabase.h"

namespace Data::Items {

struct ItemTooltipFile;

/// Shared texts translated into languages the game has no texts in.
void ValidateTooltipTextLocales(const ItemTooltipFile& tooltips, std::span<const char* const> locales,
                                const std::string& file, std::vector<ItemDataIssue>& issues);
/// Option texts translated into languages the game has no texts in.
void ValidateOptionTextLocales(const ItemOptionTexts& texts, std::span<const char* const> locales,
                               const std::string& file, std::vector<ItemDataIssue>& issues);
/// Option texts the definitions name that the texts file lacks.
void ValidateItemOptions(std::span<const ItemOptionDefinition> definitions, const ItemOptionTexts& texts,
                         const std::string& file, std::vector<ItemDataIssue>& issues);
/// Rule options that name no definition.
void ValidateOptionRules(std::span<const OptionRule> rules, std::span<const ItemOptionDefinition> definitions,
                         const std::string& file, std::vector<ItemDataIssue>& issues);
/// Item option links that name no definition, or two of one type.
void ValidateItemOptionLinks(std::span<const ItemDefinition> items, const ItemOptionDatabase& options,
                             std::vector<ItemDataIssue>& issues);
/// Option definitions no item links to. Left to the option code: nothing yet.
void ValidateOptionDefinitionUse(std::span<const ItemDefinition> items, const ItemOptionDatabase& options,
                                 std::vector<ItemDataIssue>& issues);
/// Ancient bonus names the attack types need. Left to the option code: nothing yet.
void ValidateAncientBonusNames(const ItemOptionDatabase& options, std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
