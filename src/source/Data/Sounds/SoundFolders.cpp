#include "Data/Sounds/SoundFolders.h"

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_set>

namespace Data::Sounds {
namespace {

using Json = nlohmann::ordered_json;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

const std::set<std::string, std::less<>> kFolderKeys = {"name", "folders", "sounds"};

bool Find(std::span<const SoundFolder> folders, std::string_view key, std::vector<std::string>& path)
{
    for (const SoundFolder& folder : folders) {
        path.push_back(folder.name);
        for (const std::string& sound : folder.sounds) {
            if (sound == key) {
                return true;
            }
        }
        if (Find(folder.folders, key, path)) {
            return true;
        }
        path.pop_back();
    }
    return false;
}

Json WriteList(std::span<const SoundFolder> folders)
{
    Json list = Json::array();
    for (const SoundFolder& folder : folders) {
        Json object = Json::object();
        object["name"] = folder.name;
        if (!folder.folders.empty()) {
            object["folders"] = WriteList(folder.folders);
        }
        if (!folder.sounds.empty()) {
            object["sounds"] = folder.sounds;
        }
        list.push_back(std::move(object));
    }
    return list;
}

class FolderReader {
public:
    FolderReader(const std::string& file, std::vector<ItemDataIssue>& issues)
        : file_(file), issues_(issues)
    {
    }

    void Warn(std::string place, std::string message) { Add(ItemDataIssueSeverity::Warning, std::move(place), std::move(message)); }

    bool Fail(std::string place, std::string message)
    {
        Add(ItemDataIssueSeverity::Fatal, std::move(place), std::move(message));
        return false;
    }

    bool ReadList(const Json& value, const std::string& place, std::vector<SoundFolder>& list)
    {
        if (!value.is_array()) {
            return Fail(place, "must be a list of folders");
        }
        std::set<std::string, std::less<>> taken;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = place + "[" + std::to_string(i) + "]";
            SoundFolder folder;
            if (!ReadFolder(value[i], at, folder)) {
                return false;
            }
            if (!taken.insert(folder.name).second) {
                return Fail(at + ".name", "\"" + folder.name + "\" is the name of another folder there too");
            }
            list.push_back(std::move(folder));
        }
        return true;
    }

    bool ReadFolder(const Json& value, const std::string& place, SoundFolder& folder)
    {
        if (!value.is_object() || !value.contains("name")) {
            return Fail(place, "must be an object with a name");
        }
        const Json& name = value["name"];
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            return Fail(place + ".name", "must be a text that is not empty");
        }
        folder.name = name.get<std::string>();
        if (const auto folders = value.find("folders"); folders != value.end() && !ReadList(*folders, place + ".folders", folder.folders)) {
            return false;
        }
        if (const auto sounds = value.find("sounds"); sounds != value.end()) {
            if (!sounds->is_array()) {
                return Fail(place + ".sounds", "must be a list of sounds");
            }
            for (std::size_t i = 0; i < sounds->size(); ++i) {
                const Json& key = (*sounds)[i];
                const std::string at = place + ".sounds[" + std::to_string(i) + "]";
                if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
                    return Fail(at, "must be a sound's key");
                }
                if (placed_.insert(key.get<std::string>()).second) {
                    folder.sounds.push_back(key.get<std::string>());
                } else {
                    Warn(at, key.get<std::string>() + " is in another folder already: it stays there");
                }
            }
        }
        for (const auto& [member, ignored] : value.items()) {
            if (!kFolderKeys.contains(member)) {
                Warn(place + "." + member, "unknown field, ignored");
            }
        }
        return true;
    }

private:
    void Add(ItemDataIssueSeverity severity, std::string place, std::string message)
    {
        ItemDataIssue issue;
        issue.severity = severity;
        issue.file = file_;
        issue.field = std::move(place);
        issue.message = std::move(message);
        issues_.push_back(std::move(issue));
    }

    const std::string& file_;
    std::vector<ItemDataIssue>& issues_;
    std::unordered_set<std::string> placed_;
};

}  // namespace

std::optional<std::vector<std::string>> FindSoundFolder(std::span<const SoundFolder> folders, std::string_view key)
{
    std::vector<std::string> path;
    if (!Find(folders, key, path)) {
        return std::nullopt;
    }
    return path;
}

void ReadSoundFoldersJson(std::string_view text, const std::string& file, std::vector<SoundFolder>& folders,
                          std::vector<ItemDataIssue>& issues)
{
    Json document;
    if (!Items::Json::ReadFileVersion(text, file, 1, document, issues)) {
        return;
    }
    FolderReader reader(file, issues);
    for (const auto& [member, ignored] : document.items()) {
        if (member != "formatVersion" && member != "folders") {
            reader.Warn(member, "unknown field, ignored");
        }
    }
    const auto list = document.find("folders");
    if (list == document.end()) {
        return;
    }
    std::vector<SoundFolder> read;
    if (reader.ReadList(*list, "folders", read)) {
        folders = std::move(read);
    }
}

std::string WriteSoundFoldersJson(std::span<const SoundFolder> folders)
{
    Json document = Json::object();
    document["formatVersion"] = 1;
    document["folders"] = WriteList(folders);
    return Items::Json::PrintDocument(document) + "\n";
}

}  // namespace Data::Sounds
