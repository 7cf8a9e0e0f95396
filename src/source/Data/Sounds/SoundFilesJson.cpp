#include "Data/Sounds/SoundFilesJson.h"

#include "Audio/Ids/SoundIds.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Paths/DataPaths.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Data::Sounds {
namespace {

using Json = nlohmann::ordered_json;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

constexpr int kHighestVersion = 1;

const std::set<std::string, std::less<>> kEntryKeys = {"id", "name", "file", "channels", "spatial", "type"};

void AddIssue(std::vector<ItemDataIssue>& issues, ItemDataIssueSeverity severity, const std::string& file, std::string field,
              std::string message)
{
    ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

class EntryReader {
public:
    EntryReader(std::size_t position, const std::string& file, std::vector<ItemDataIssue>& issues)
        : position_(position), file_(file), issues_(issues)
    {
    }

    bool Fail(std::string_view field, std::string message)
    {
        AddIssue(issues_, ItemDataIssueSeverity::Fatal, file_, SoundFileField(position_, field), std::move(message));
        return false;
    }

    bool WarnUnknown(const Json& entry)
    {
        for (const auto& [key, value] : entry.items()) {
            if (!kEntryKeys.contains(key)) {
                AddIssue(issues_, ItemDataIssueSeverity::Warning, file_, SoundFileField(position_, key), "unknown field, ignored");
            }
        }
        return true;
    }

    bool Read(const Json& entry, SoundFile& record)
    {
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("file")) {
            return Fail("", "must be an object with id and file");
        }
        const Json& id = entry["id"];
        if (!id.is_string()) {
            return Fail("id", "must be a SOUND_ id");
        }
        record.idName = id.get<std::string>();
        const auto found = Audio::SoundIds::Find(record.idName);
        if (!found) {
            return Fail("id", record.idName + " is no SOUND_ id of the game");
        }
        record.id = *found;
        if (const auto name = entry.find("name"); name != entry.end()) {
            if (!name->is_string()) {
                return Fail("name", "must be a text");
            }
            record.name = name->get<std::string>();
        }
        const Json& path = entry["file"];
        if (!path.is_string() || path.get_ref<const std::string&>().empty()) {
            return Fail("file", "must be a file below the client folder");
        }
        record.file = path.get<std::string>();
        if (std::string problem = Paths::FindPathProblem(record.file); !problem.empty()) {
            return Fail("file", std::move(problem));
        }
        if (const auto channels = entry.find("channels"); channels != entry.end()) {
            std::int64_t number = 0;
            if (!Items::Json::ReadWholeNumber(*channels, number) || number < 1 || number > 4) {
                return Fail("channels", "must be a whole number from 1 to 4");
            }
            record.channels = static_cast<std::int32_t>(number);
        }
        if (const auto spatial = entry.find("spatial"); spatial != entry.end()) {
            if (!spatial->is_boolean()) {
                return Fail("spatial", "must be true or false");
            }
            record.spatial = spatial->get<bool>();
        }
        if (const auto type = entry.find("type"); type != entry.end()) {
            const auto kind = type->is_string() ? FindSoundType(type->get_ref<const std::string&>()) : std::nullopt;
            if (!kind) {
                return Fail("type", "must be one of " + SoundTypeList());
            }
            record.type = kind;
        }
        return WarnUnknown(entry);
    }

private:
    std::size_t position_;
    const std::string& file_;
    std::vector<ItemDataIssue>& issues_;
};

}  // namespace

void ReadSoundFilesJson(std::string_view text, const std::string& file, std::vector<SoundFile>& files,
                        std::vector<ItemDataIssue>& issues)
{
    Json document;
    if (!Items::Json::ReadFileVersion(text, file, kHighestVersion, document, issues)) {
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "formatVersion" && key != "sounds") {
            AddIssue(issues, ItemDataIssueSeverity::Warning, file, key, "unknown field, ignored");
        }
    }
    const auto sounds = document.find("sounds");
    if (sounds == document.end() || !sounds->is_array()) {
        AddIssue(issues, ItemDataIssueSeverity::Fatal, file, "sounds", "missing or not a list of sounds");
        return;
    }
    for (std::size_t i = 0; i < sounds->size(); ++i) {
        SoundFile record;
        EntryReader reader(i, file, issues);
        if (reader.Read((*sounds)[i], record)) {
            files.push_back(std::move(record));
        }
    }
}

std::string WriteSoundFilesJson(std::span<const SoundFile> files)
{
    Json list = Json::array();
    for (const SoundFile& record : files) {
        Json entry = Json::object();
        entry["id"] = record.idName;
        if (!record.name.empty()) {
            entry["name"] = record.name;
        }
        entry["file"] = record.file;
        entry["channels"] = record.channels;
        if (record.spatial) {
            entry["spatial"] = true;
        }
        if (record.type) {
            entry["type"] = std::string(SoundTypeWord(*record.type));
        }
        list.push_back(std::move(entry));
    }
    Json document = Json::object();
    document["formatVersion"] = kHighestVersion;
    document["sounds"] = std::move(list);
    return Items::Json::PutListEntriesOnOneLine(Items::Json::PrintDocument(document), "sounds") + "\n";
}

}  // namespace Data::Sounds
