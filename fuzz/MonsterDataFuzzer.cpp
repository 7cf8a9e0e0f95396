// Feeds arbitrary text to the monster data readers: as a whole monster
// file, as the entry list of a format 1 and of a format 2 file, as one setup
// object, as an equipment object and as an NPC name text. None may crash or
// let an exception out. A monster file that reads without a fatal issue
// must write a text that reads back without one and writes again to the
// same bytes; a setup read without one must write back to an equal setup.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterFile/NpcNameText.h"
#include "Data/Monsters/MonsterValueFields.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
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
    default:
        ReadAsNames(text);
        break;
    }
    return 0;
}
