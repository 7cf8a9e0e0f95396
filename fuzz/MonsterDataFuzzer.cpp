// Feeds arbitrary text to the monster data readers: as a whole monster
// file, as the entry list of a format 1 and of a format 2 file, as one setup
// object, as an equipment object, as an NPC name text, as the model table
// Models.json (whole and as its model list, with its checks), as the sound
// sets Sounds.json (whole and as its set list, with its checks) and as the
// model file table. None may crash or let an exception out. A monster file that reads without a fatal issue
// must write a text that reads back without one and writes again to the
// same bytes; a setup read without one must write back to an equal setup.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Models/ModelFiles.h"
#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterFile/NpcNameText.h"
#include "Data/Monsters/MonsterValueFields.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace {

using namespace Data::Monsters;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadAsFile(std::string_view text)
{
    std::vector<MonsterGroup> groups;
    UnknownMonsterLook look;
    MonsterTalkTexts talkTexts;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(text, "fuzz.json", groups, look, talkTexts, issues);
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == "fuzz.json");
        Check(issue.group == -1);
    }
    if (Data::Items::HasFatal(issues))
        return;
    const std::string written = WriteMonstersJson(groups, look, talkTexts);
    std::vector<MonsterGroup> readBack;
    UnknownMonsterLook lookBack;
    MonsterTalkTexts talkTextsBack;
    std::vector<ItemDataIssue> issuesBack;
    ReadMonstersJson(written, "fuzz.json", readBack, lookBack, talkTextsBack, issuesBack);
    Check(!Data::Items::HasFatal(issuesBack));
    Check(CollectNumberEntries(readBack).size() == CollectNumberEntries(groups).size());
    Check(talkTextsBack == talkTexts);
    Check(WriteMonstersJson(readBack, lookBack, talkTextsBack) == written);
}

void ReadAsSetup(std::string_view text)
{
    const auto value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded())
        return;
    const SetupIssueReport ignore = [](ItemDataIssueSeverity, const std::string&, const std::string&) {};
    MonsterSetup setup;
    if (!ReadMonsterSetup(value, "monster 1 ", setup, ignore))
        return;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteMonsterSetup(object, setup);
    MonsterSetup readBack;
    Check(ReadMonsterSetup(object, "monster 1 ", readBack, ignore));
    Check(readBack == setup);

    MonsterEquipment equipment;
    if (ReadMonsterEquipment(value, "equipment", equipment, ignore)) {
        MonsterEquipment equipmentBack;
        Check(ReadMonsterEquipment(WriteMonsterEquipment(equipment), "equipment", equipmentBack, ignore));
        Check(equipmentBack == equipment);
    }
}

void ReadAsNames(std::string_view text)
{
    NpcNames names;
    std::vector<ItemDataIssue> issues;
    (void)ReadNpcNameText(text, "fuzz.txt", names, issues);
    const std::string written = WriteNpcNameText(names, issues);
    NpcNames readBack;
    (void)ReadNpcNameText(written, "fuzz.txt", readBack, issues);
    for (const auto& [number, name] : readBack)
        Check(names.at(number) == name);
}

// A model table that reads without a fatal issue writes a text that reads
// back without one, to as many models.
void ReadAsModels(std::string_view text)
{
    std::vector<MonsterModelDefinition> definitions;
    std::vector<ItemDataIssue> issues;
    ReadMonsterModelsJson(text, "Models.json", definitions, issues);
    ValidateMonsterModelNames(definitions, "Models.json", issues);
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == "Models.json");
        Check(issue.group == -1 && issue.index == -1);
    }
    if (Data::Items::HasFatal(issues))
        return;
    const std::string written = WriteMonsterModelsJson(definitions);
    std::vector<MonsterModelDefinition> readBack;
    std::vector<ItemDataIssue> issuesBack;
    ReadMonsterModelsJson(written, "Models.json", readBack, issuesBack);
    ValidateMonsterModelNames(readBack, "Models.json", issuesBack);
    Check(!Data::Items::HasFatal(issuesBack));
    Check(readBack.size() == definitions.size());
    Check(WriteMonsterModelsJson(readBack) == written);
}

// Sound sets that read and check without a fatal issue write a text that
// reads back to the same sets in name order.
void ReadAsSounds(std::string_view text)
{
    std::vector<MonsterSoundSet> sets;
    std::vector<ItemDataIssue> issues;
    ReadMonsterSoundsJson(text, "Sounds.json", sets, issues);
    ValidateMonsterSoundSetNames(sets, "Sounds.json", issues);
    ValidateMonsterSoundLinks(std::span<const MonsterDefinition>(), std::span<const MonsterModelDefinition>(), sets,
                              "Monsters.json", "Sounds.json", issues);
    if (Data::Items::HasFatal(issues))
        return;
    const std::string written = WriteMonsterSoundsJson(sets);
    std::vector<MonsterSoundSet> readBack;
    std::vector<ItemDataIssue> issuesBack;
    ReadMonsterSoundsJson(written, "Sounds.json", readBack, issuesBack);
    Check(!Data::Items::HasFatal(issuesBack));
    std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    Check(readBack == sets);
}

void ReadAsModelFileTable(std::string_view text)
{
    std::vector<Data::Models::ModelFileEntry> entries;
    std::vector<ItemDataIssue> issues;
    Data::Models::ReadModelFilesJson(text, "ModelFiles.json", entries, issues);
    for (const auto& entry : entries) {
        Check(Data::Models::FindModelFileSymbol(entry.modelName).has_value());
        Check(!entry.file.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 10) {
    case 0:
        ReadAsFile(text);
        break;
    case 1:
        ReadAsFile(R"({"formatVersion": 1, "monsters": [)" + std::string(text) + "]}");
        break;
    case 2:
        ReadAsFile(R"({"formatVersion": 2, "monsters": [)" + std::string(text) + "]}");
        break;
    case 3:
        ReadAsSetup(text);
        break;
    case 4:
        ReadAsNames(text);
        break;
    case 5:
        ReadAsModels(text);
        break;
    case 6:
        ReadAsModels(R"({"formatVersion": 2, "models": [)" + std::string(text) + "]}");
        break;
    case 7:
        ReadAsSounds(text);
        break;
    case 8:
        ReadAsSounds(R"({"formatVersion": 1, "soundSets": [)" + std::string(text) + "]}");
        break;
    default:
        ReadAsModelFileTable(text);
        break;
    }
    return 0;
}
