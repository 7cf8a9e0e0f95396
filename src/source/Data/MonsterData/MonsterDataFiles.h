#pragma once
// The three monster data files below the data root, loaded into result
// records with every issue found, and the save path that writes edited data
// only after its text read back through the same reader and checks.
//
// An unreadable file is one fatal issue "could not be read" with an empty
// field. Saves write through a temporary file (".tmp" appended) and put it in
// place; a failed write leaves the old file and adds one fatal issue. Main
// thread during start-up; no state of its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterModelDefinition.h"
#include "Data/Monsters/MonsterSoundSet.h"

namespace Data::Monsters {

[[nodiscard]] std::filesystem::path GetMonstersFile();       // Data/Monsters/Monsters.json
[[nodiscard]] std::filesystem::path GetMonsterModelsFile();  // Data/Monsters/Models.json
[[nodiscard]] std::filesystem::path GetMonsterSoundsFile();  // Data/Monsters/Sounds.json

struct MonsterDataLoadResult {
    std::vector<MonsterGroup> groups;
    std::vector<MonsterDefinition> definitions;  // one per monster number, from the groups
    UnknownMonsterLook unknownLook;
    MonsterTalkTexts talkTexts;
    std::vector<Items::ItemDataIssue> issues;
};

struct MonsterModelLoadResult {
    std::vector<MonsterModelDefinition> definitions;
    std::vector<Items::ItemDataIssue> issues;
};

struct MonsterSoundLoadResult {
    std::vector<MonsterSoundSet> soundSets;
    std::vector<Items::ItemDataIssue> issues;
};

/// Sets the file of every issue from `first` on to the path's text.
void NameIssueSource(std::vector<Items::ItemDataIssue>& issues, std::uint64_t first, const std::filesystem::path& path);

/// Reads, expands the groups and checks the names.
[[nodiscard]] MonsterDataLoadResult LoadMonstersFile(const std::filesystem::path& path);
/// Reads and runs the model name and model file checks.
[[nodiscard]] MonsterModelLoadResult LoadMonsterModelsFile(const std::filesystem::path& path);
/// Reads and runs the sound set name checks (the link checks need all three
/// files and run in the data handler).
[[nodiscard]] MonsterSoundLoadResult LoadMonsterSoundsFile(const std::filesystem::path& path);

/// The file text, or none when the caller's list (also what it held before)
/// holds a fatal issue after the read-back.
[[nodiscard]] std::optional<std::string> MakeMonstersFileText(const std::filesystem::path& path,
                                                              std::span<const MonsterGroup> groups,
                                                              const UnknownMonsterLook& look,
                                                              const MonsterTalkTexts& talkTexts,
                                                              std::vector<Items::ItemDataIssue>& issues);
/// The file text, or none when the read-back's own issues hold a fatal one.
[[nodiscard]] std::optional<std::string> MakeMonsterModelsFileText(const std::filesystem::path& path,
                                                                   std::span<const MonsterModelDefinition> definitions,
                                                                   std::vector<Items::ItemDataIssue>& issues);
[[nodiscard]] std::optional<std::string> MakeMonsterSoundsFileText(const std::filesystem::path& path,
                                                                   std::span<const MonsterSoundSet> sets,
                                                                   std::vector<Items::ItemDataIssue>& issues);

/// Make the text, then write it; false when nothing was written.
[[nodiscard]] bool SaveMonstersFile(const std::filesystem::path& path, std::span<const MonsterGroup> groups,
                                    const UnknownMonsterLook& look, const MonsterTalkTexts& talkTexts,
                                    std::vector<Items::ItemDataIssue>& issues);
[[nodiscard]] bool SaveMonsterModelsFile(const std::filesystem::path& path,
                                         std::span<const MonsterModelDefinition> definitions,
                                         std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
