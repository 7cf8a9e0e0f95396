#pragma once
// The monster model table Data/Monsters/Models.json: one model object per
// monster or NPC model slot (format 1 and 2 read, 2 written), and the two
// checks that need more than the file itself.
//
// Workflow: the monster model loading reads the text with
// ReadMonsterModelsJson, runs ValidateMonsterModelNames and then
// ValidateMonsterModelFiles, and builds the MonsterModelDatabase when no
// issue is fatal. The save path writes with WriteMonsterModelsJson and reads
// the text back the same way before keeping it.
//
// Nothing here throws or logs; every problem is one issue (group and index
// -1) appended to the caller's list. Faults inside an accepted model are
// placed at "model <slot> <path>"; faults of the file as a whole at the bare
// path. Any thread; the key sets and name tables are constant.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterModelDefinition.h"

namespace Data::Monsters {

/// Appends the accepted models in list order and every issue in the order
/// found. A model with a fatal fault is left out; neither list is cleared.
void ReadMonsterModelsJson(std::string_view text, const std::string& file,
                           std::vector<MonsterModelDefinition>& definitions,
                           std::vector<Items::ItemDataIssue>& issues);

/// "model ", the slot text, one blank and the path.
[[nodiscard]] std::string MonsterModelField(std::string_view slot, std::string_view path);

/// The file text in format 2: models in slot order (unknown slots last),
/// optional keys only when set, short values on one line; ends in a line
/// feed. Reports nothing.
[[nodiscard]] std::string WriteMonsterModelsJson(std::span<const MonsterModelDefinition> definitions);

/// A timer that the game's code asks a model for by name.
struct CodeModelTimer {
    std::string_view modelSlot;
    std::string_view timer;
    std::string_view without;  // what stops without it
};

/// The timers the game's code asks for; static storage.
[[nodiscard]] std::span<const CodeModelTimer> GetCodeModelTimers();

/// True when the content store holds a regular file (`folder` false) or a
/// folder (`folder` true) at the data path.
[[nodiscard]] bool IsInClientFolder(const std::string& path, bool folder);

/// Bitmap slot names, part slots and effect types (fatal), and the timers
/// the game's code asks for (error).
void ValidateMonsterModelNames(std::span<const MonsterModelDefinition> definitions, const std::string& file,
                               std::vector<Items::ItemDataIssue>& issues);
/// Model and part files missing from the data folder (warnings).
void ValidateMonsterModelFiles(std::span<const MonsterModelDefinition> definitions, const std::string& file,
                               std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
