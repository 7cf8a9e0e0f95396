#pragma once
// Checks of monster names after the monster file was read: empty English
// names, the one-text separator, names longer than the game shows, locale
// codes that are no codes, and languages the game has no texts for.
//
// Both append issues with an empty file (the loader fills it in), group -1,
// the definition's number and the place "monster N name".

#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"

namespace Data::Monsters {

/// Names are shown with at most this many UTF-16 code units.
inline constexpr std::size_t kMonsterNameLength = 64;

void ValidateMonsterNames(std::span<const MonsterDefinition> definitions, std::vector<Items::ItemDataIssue>& issues);
/// One warning per locale text whose code is not among `locales`.
void ValidateMonsterNameLocales(std::span<const MonsterDefinition> definitions, std::span<const std::string> locales,
                                std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
