#pragma once
// The monster file Data/Monsters/Monsters.json: every monster and NPC in
// format 1 (one number per entry) or 2 (entries whose numbers share
// values), the look of monsters the game cannot show, and the named talk
// text sets of altar contract talk steps.
//
// Workflow: the monster data loading reads the file with ReadMonstersJson
// into groups, expands them with CollectNumberEntries, checks the names and
// builds the database when no issue is fatal. The save path writes the
// text with WriteMonstersJson and reads it back before keeping it.
//
// The reader never refuses a file: it fills its outputs as far as the data
// allows and appends one issue per problem (group -1, the monster number in
// `index` or -1, the place in `field`). A fatal problem drops the smallest
// unit that holds it: a number, a variant or a whole entry.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/MonsterTalk.h"

namespace Data::Monsters {

using MonsterTalkTexts = std::map<std::string, MonsterAltarContract, std::less<>>;

/// Appends the groups in file order, changes `look` field by field and
/// replaces `talkTexts`. `file` names the file in issues.
void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      UnknownMonsterLook& look, MonsterTalkTexts& talkTexts,
                      std::vector<Items::ItemDataIssue>& issues);
/// The same; the talk text sets are only used for the talk step check.
void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      UnknownMonsterLook& look, std::vector<Items::ItemDataIssue>& issues);
/// The same with a default look that is dropped afterwards.
void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterGroup>& groups,
                      std::vector<Items::ItemDataIssue>& issues);
/// Appends one definition per number entry, group by group.
void ReadMonstersJson(std::string_view text, const std::string& file, std::vector<MonsterDefinition>& definitions,
                      std::vector<Items::ItemDataIssue>& issues);

/// The whole file text in format 2 with "unknownMonsters", and "talkTexts"
/// when there is a set; ends in one line break.
[[nodiscard]] std::string WriteMonstersJson(std::span<const MonsterGroup> groups, const UnknownMonsterLook& look,
                                            const MonsterTalkTexts& talkTexts);
/// The file text without the look and the talk texts.
[[nodiscard]] std::string WriteMonstersJson(std::span<const MonsterGroup> groups);
/// One group of one number per definition, then as above.
[[nodiscard]] std::string WriteMonstersJson(std::span<const MonsterDefinition> definitions);

}  // namespace Data::Monsters
