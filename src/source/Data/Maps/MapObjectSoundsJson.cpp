#include "Data/Maps/MapObjectSoundsJson.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Paths/DataPaths.h"

namespace Data::Maps {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

const KeySet EntryKeys{"maps", "objects", "sound", "plays"};
const KeySet SoundKeys{"file", "channels", "name"};

constexpr std::int64_t kHighestObjectType = 159;
constexpr const char* kWhileInView = "whileInView";

std::string RangeMessage(std::int64_t low, std::int64_t high)
{
    return "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

bool ReadWholeIn(const JsonValue& value, std::int64_t low, std::int64_t high, std::int32_t& out)
{
    std::int64_t number = 0;
    if (!Items::Json::ReadWholeNumber(value, number) || number < low || number > high)
        return false;
    out = static_cast<std::int32_t>(number);
    return true;
}

// The reading of one entry: every failure adds a fatal issue at a field of
// the entry and drops it.
class EntryReader {
public:
    EntryReader(std::size_t position, const std::string& file, std::vector<ItemDataIssue>& issues)
        : m_position(position), m_file(file), m_issues(issues)
    {
    }

    bool Fail(std::string_view field, std::string message)
    {
        Add(ItemDataIssueSeverity::Fatal, MapObjectSoundField(m_position, field), std::move(message));
        return false;
    }

    void Add(ItemDataIssueSeverity severity, std::string field, std::string message)
    {
        m_issues.push_back(ItemDataIssue{severity, m_file, -1, -1, std::move(field), std::move(message)});
    }

    void WarnAboutUnknownKeys(const JsonValue& object, const KeySet& known, std::string_view field)
    {
        Items::Json::WarnAboutUnknownKeys(object, known, MapObjectSoundField(m_position, field) + ".",
                                          [this](const std::string& place, const std::string& message) {
                                              Add(ItemDataIssueSeverity::Warning, place, message);
                                          });
    }

    bool Read(const JsonValue& element, MapObjectSound& record)
    {
        if (!element.is_object() || !element.contains("maps") || !element.contains("sound"))
            return Fail("", "must be an object with maps and sound");
        const bool mapsRead = ReadMapRefs(element["maps"], MapObjectSoundField(m_position, "maps"), record.maps,
                                          [this](const std::string& place, const std::string& message) {
                                              Add(ItemDataIssueSeverity::Fatal, place, message);
                                          });
        if (!mapsRead)
            return false;
        if (record.maps.empty())
            return Fail("maps", "must name one map or more");
        if (!ReadObjects(element, record))
            return false;
        if (!ReadSound(element["sound"], record))
            return false;
        if (const auto plays = element.find("plays"); plays != element.end()) {
            if (!plays->is_string() || plays->get_ref<const std::string&>() != kWhileInView)
                return Fail("plays", "must be whileInView");
        }
        record.plays = MapObjectSoundPlay::WhileInView;
        WarnAboutUnknownKeys(element, EntryKeys, "");
        return true;
    }

private:
    bool ReadObjects(const JsonValue& element, MapObjectSound& record)
    {
        const auto objects = element.find("objects");
        if (objects == element.end()) {
            record.anyObject = true;
            return true;
        }
        record.anyObject = false;
        if (!objects->is_array() || objects->empty())
            return Fail("objects", "must be a list of one object type or more (left out: any object)");
        for (std::size_t k = 0; k < objects->size(); ++k) {
            std::int32_t type = 0;
            if (!ReadWholeIn((*objects)[k], 0, kHighestObjectType, type))
                return Fail("objects[" + std::to_string(k) + "]", RangeMessage(0, kHighestObjectType));
            if (std::find(record.objects.begin(), record.objects.end(), type) != record.objects.end())
                return Fail("objects", "has " + std::to_string(type) + " more than once");
            record.objects.push_back(type);
        }
        std::sort(record.objects.begin(), record.objects.end());
        return true;
    }

    bool ReadSound(const JsonValue& sound, MapObjectSound& record)
    {
        if (!sound.is_object() || !sound.contains("file"))
            return Fail("sound", "must be an object with file");
        const JsonValue& file = sound["file"];
        if (!file.is_string() || file.get_ref<const std::string&>().empty())
            return Fail("sound.file", "must be a file below the client folder");
        record.file = file.get<std::string>();
        if (std::string problem = Paths::FindPathProblem(record.file); !problem.empty())
            return Fail("sound.file", std::move(problem));
        if (const auto channels = sound.find("channels"); channels != sound.end()) {
            if (!ReadWholeIn(*channels, 1, 4, record.channels))
                return Fail("sound.channels", RangeMessage(1, 4));
        }
        if (const auto name = sound.find("name"); name != sound.end()) {
            if (!name->is_string())
                return Fail("sound.name", "must be a text");
            record.name = name->get<std::string>();
        }
        WarnAboutUnknownKeys(sound, SoundKeys, "sound");
        return true;
    }

    std::size_t m_position;
    const std::string& m_file;
    std::vector<ItemDataIssue>& m_issues;
};

JsonValue WriteEntry(const MapObjectSound& record)
{
    JsonValue entry = JsonValue::object();
    entry["maps"] = WriteMapRefs(record.maps);
    if (!record.anyObject) {
        JsonValue objects = JsonValue::array();
        for (const auto type : record.objects)
            objects.push_back(type);
        entry["objects"] = std::move(objects);
    }
    JsonValue sound = JsonValue::object();
    sound["file"] = record.file;
    sound["channels"] = record.channels;
    if (!record.name.empty())
        sound["name"] = record.name;
    entry["sound"] = std::move(sound);
    entry["plays"] = kWhileInView;
    return entry;
}

}  // namespace

void ReadMapObjectSoundsJson(std::string_view text, const std::string& file, std::vector<MapObjectSound>& sounds,
                             std::vector<ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, 1, document, issues))
        return;
    const KeySet topKeys{"formatVersion", "objectSounds"};
    Items::Json::WarnAboutUnknownKeys(document, topKeys, "", [&](const std::string& place, const std::string& message) {
        issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, place, message});
    });
    const auto list = document.find("objectSounds");
    if (list == document.end() || !list->is_array()) {
        Items::Json::AddFileIssue(issues, file, -1, "objectSounds", "missing or not a list of object sounds");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        MapObjectSound record;
        EntryReader reader(i, file, issues);
        if (reader.Read((*list)[i], record))
            sounds.push_back(std::move(record));
    }
}

std::string WriteMapObjectSoundsJson(std::span<const MapObjectSound> sounds)
{
    JsonValue entries = JsonValue::array();
    for (const auto& record : sounds)
        entries.push_back(WriteEntry(record));
    JsonValue document = JsonValue::object();
    document["formatVersion"] = 1;
    document["objectSounds"] = std::move(entries);
    std::string text = Items::Json::PutListEntriesOnOneLine(Items::Json::PrintDocument(document), "objectSounds");
    text += '\n';
    return text;
}

std::string MapObjectSoundField(std::size_t entry, std::string_view field)
{
    std::string place = "objectSounds[" + std::to_string(entry) + "]";
    if (!field.empty()) {
        place += '.';
        place += field;
    }
    return place;
}

}  // namespace Data::Maps
