#pragma once
// The monster sound sets Data/Monsters/Sounds.json (format 1): named sets
// of sound files and the events that play them, with the checks of the
// names inside the sets and of the links between monsters, models and sets.
//
// Workflow: the monster sound loading reads the text with
// ReadMonsterSoundsJson, runs ValidateMonsterSoundSetNames, then, when no
// issue so far is fatal, ValidateMonsterSoundLinks over the monster and
// model databases, and builds the MonsterSoundSetDatabase when still no
// issue is fatal. The save path writes with WriteMonsterSoundsJson and
// reads the text back before handing it out.
//
// Nothing here throws or logs; every problem is one issue appended to the
// caller's list. A fault inside a set is placed at "sound set <name> <path>".

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/MonsterModelDefinition.h"
#include "Data/Monsters/MonsterSoundSet.h"

namespace Data::Monsters {

/// Appends the sets read without a fatal issue, in file order, and every
/// issue; neither list is cleared.
void ReadMonsterSoundsJson(std::string_view text, const std::string& file, std::vector<MonsterSoundSet>& sets,
                           std::vector<Items::ItemDataIssue>& issues);

/// "sound set ", the set name, one blank and the field.
[[nodiscard]] std::string MonsterSoundSetField(std::string_view set, std::string_view field);

/// The file text: sets in name order, one line per sound and per event;
/// ends in a line feed. Checks and reports nothing.
[[nodiscard]] std::string WriteMonsterSoundsJson(std::span<const MonsterSoundSet> sets);

/// "monster ", the number, one blank and the name.
[[nodiscard]] std::string MonsterField(int number, const std::string& name);
/// Appends one issue with group -1.
void AddIssue(std::vector<Items::ItemDataIssue>& issues, Items::ItemDataIssueSeverity severity,
              const std::string& file, int number, const std::string& field, const std::string& message);

/// Ids that are no monster SOUND_ id, sounds one set cannot tell apart and
/// event entries that name nothing (fatal); one id bound to different files
/// by different sets (error).
void ValidateMonsterSoundSetNames(std::span<const MonsterSoundSet> sets, const std::string& file,
                                  std::vector<Items::ItemDataIssue>& issues);

/// Monsters naming no set (error), looks whose model the model list lacks,
/// sets no monster plays and events waiting for cues or timers that the
/// players' models lack (warnings).
void ValidateMonsterSoundLinks(std::span<const MonsterDefinition* const> monsters,
                               std::span<const MonsterModelDefinition* const> models,
                               std::span<const MonsterSoundSet> sets, const std::string& monstersFile,
                               const std::string& soundsFile, std::vector<Items::ItemDataIssue>& issues);
/// The same over the records themselves.
void ValidateMonsterSoundLinks(std::span<const MonsterDefinition> monsters,
                               std::span<const MonsterModelDefinition> models, std::span<const MonsterSoundSet> sets,
                               const std::string& monstersFile, const std::string& soundsFile,
                               std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
