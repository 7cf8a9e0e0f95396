#include "Data/MonsterData/MonsterDataFiles.h"

#include "Data/Issues/CheckedTextFiles.h"
#include "Data/Monsters/Checks/MonsterNameChecks.h"
#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterValueFields.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace Data::Monsters {

std::filesystem::path GetMonstersFile()
{
    return "Data/Monsters/Monsters.json";
}

std::filesystem::path GetMonsterModelsFile()
{
    return "Data/Monsters/Models.json";
}

std::filesystem::path GetMonsterSoundsFile()
{
    return "Data/Monsters/Sounds.json";
}

void NameIssueSource(std::vector<Items::ItemDataIssue>& issues, std::uint64_t first, const std::filesystem::path& path)
{
    const std::string file = path.generic_string();
    for (std::uint64_t i = first; i < issues.size(); ++i) {
        issues[i].file = file;
    }
}

MonsterDataLoadResult LoadMonstersFile(const std::filesystem::path& path)
{
    MonsterDataLoadResult result;
    const std::string file = path.generic_string();
    const auto text = Data::ReadDataFileText(path, result.issues);
    if (!text) {
        return result;
    }
    ReadMonstersJson(*text, file, result.groups, result.unknownLook, result.talkTexts, result.issues);
    result.definitions = CollectNumberEntries(result.groups);
    const auto first = result.issues.size();
    ValidateMonsterNames(result.definitions, result.issues);
    NameIssueSource(result.issues, first, path);
    return result;
}

MonsterModelLoadResult LoadMonsterModelsFile(const std::filesystem::path& path)
{
    MonsterModelLoadResult result;
    const std::string file = path.generic_string();
    const auto text = Data::ReadDataFileText(path, result.issues);
    if (!text) {
        return result;
    }
    ReadMonsterModelsJson(*text, file, result.definitions, result.issues);
    ValidateMonsterModelNames(result.definitions, file, result.issues);
    ValidateMonsterModelFiles(result.definitions, file, result.issues);
    return result;
}

MonsterSoundLoadResult LoadMonsterSoundsFile(const std::filesystem::path& path)
{
    MonsterSoundLoadResult result;
    const std::string file = path.generic_string();
    const auto text = Data::ReadDataFileText(path, result.issues);
    if (!text) {
        return result;
    }
    ReadMonsterSoundsJson(*text, file, result.soundSets, result.issues);
    ValidateMonsterSoundSetNames(result.soundSets, file, result.issues);
    return result;
}

std::optional<std::string> MakeMonstersFileText(const std::filesystem::path& path, std::span<const MonsterGroup> groups,
                                                const UnknownMonsterLook& look, const MonsterTalkTexts& talkTexts,
                                                std::vector<Items::ItemDataIssue>& issues)
{
    std::string text = WriteMonstersJson(groups, look, talkTexts);
    std::vector<MonsterDefinition> definitions;
    ReadMonstersJson(text, path.generic_string(), definitions, issues);
    const auto first = issues.size();
    ValidateMonsterNames(definitions, issues);
    NameIssueSource(issues, first, path);
    // Callers rely on this refusing whenever the list holds a fatal issue,
    // also one they passed in.
    if (Items::HasFatal(issues)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> MakeMonsterModelsFileText(const std::filesystem::path& path,
                                                     std::span<const MonsterModelDefinition> definitions,
                                                     std::vector<Items::ItemDataIssue>& issues)
{
    std::string text = WriteMonsterModelsJson(definitions);
    const std::string file = path.generic_string();
    std::vector<MonsterModelDefinition> readBack;
    std::vector<Items::ItemDataIssue> fresh;
    ReadMonsterModelsJson(text, file, readBack, fresh);
    ValidateMonsterModelNames(readBack, file, fresh);
    ValidateMonsterModelFiles(readBack, file, fresh);
    return Data::KeepReadBackText(std::move(text), fresh, issues);
}

std::optional<std::string> MakeMonsterSoundsFileText(const std::filesystem::path& path,
                                                     std::span<const MonsterSoundSet> sets,
                                                     std::vector<Items::ItemDataIssue>& issues)
{
    std::string text = WriteMonsterSoundsJson(sets);
    const std::string file = path.generic_string();
    std::vector<MonsterSoundSet> readBack;
    std::vector<Items::ItemDataIssue> fresh;
    ReadMonsterSoundsJson(text, file, readBack, fresh);
    ValidateMonsterSoundSetNames(readBack, file, fresh);
    return Data::KeepReadBackText(std::move(text), fresh, issues);
}

bool SaveMonstersFile(const std::filesystem::path& path, std::span<const MonsterGroup> groups,
                      const UnknownMonsterLook& look, const MonsterTalkTexts& talkTexts,
                      std::vector<Items::ItemDataIssue>& issues)
{
    return Data::WriteDataFileText(path, MakeMonstersFileText(path, groups, look, talkTexts, issues), issues);
}

bool SaveMonsterModelsFile(const std::filesystem::path& path, std::span<const MonsterModelDefinition> definitions,
                           std::vector<Items::ItemDataIssue>& issues)
{
    return Data::WriteDataFileText(path, MakeMonsterModelsFileText(path, definitions, issues), issues);
}

}  // namespace Data::Monsters
