#include "Data/Maps/LookProfileJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Content/Content.h"
#include "Data/Files/TextFile.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/RepeatedKeys.h"
#include "Data/Maps/Internal/NumberText.h"
#include "Data/Maps/LookProfileValidation.h"

namespace Data::Maps {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Internal::FormatNumber;
using Items::ItemDataIssue;

constexpr std::int64_t kHighestWorld = 255;
constexpr const char* kFormat1MoodMessage =
    "is a format 2 value; a format 1 file has its light mood in Data/Maps/LightMood.json";

std::string Join(const std::string& parent, std::string_view field)
{
    return parent.empty() ? std::string(field) : parent + "." + std::string(field);
}

// One reading of a file: the working profile and the problems found.
class ProfileReader {
public:
    ProfileReader(int version, const std::string& file, std::vector<ItemDataIssue>& issues)
        : m_version(version), m_file(file), m_issues(issues)
    {
    }

    void Add(std::string field, std::string message)
    {
        Items::Json::AddFileIssue(m_issues, m_file, -1, std::move(field), std::move(message));
    }

    bool ReadValues(const JsonValue& object, const std::string& path, const KeySet& skipped, LookOverrides& values)
    {
        bool good = true;
        for (const auto& [key, value] : object.items()) {
            if (skipped.contains(key))
                continue;
            const std::string field = Join(path, key);
            const auto lookValue = FindLookValue(key);
            if (!lookValue) {
                Add(field, "is not a look value");
                good = false;
                continue;
            }
            if (!value.is_number() || !std::isfinite(value.get<double>())) {
                Add(field, "must be a number");
                good = false;
                continue;
            }
            const double number = value.get<double>();
            const LookValueInfo& info = Info(*lookValue);
            if (number < info.lowest || number > info.highest) {
                Add(field, "is " + FormatNumber(number) + ", must be from " + FormatNumber(info.lowest) + " to " +
                               FormatNumber(info.highest));
                good = false;
                continue;
            }
            values.Set(*lookValue, number);
        }
        return good;
    }

    void ReadEnvironments(const JsonValue& environments)
    {
        if (!environments.is_object()) {
            Add("environments", "must be an object of named environments");
            return;
        }
        for (const auto& [name, value] : environments.items()) {
            const std::string path = Join("environments", name);
            if (!value.is_object()) {
                Add(path, "must be an object of look values");
                continue;
            }
            EnvironmentLookOverrides environment;
            environment.name = name;
            ReadValues(value, path, KeySet{}, environment.values);
            m_profile.environments.push_back(std::move(environment));
        }
    }

    void ReadMaps(const JsonValue& maps)
    {
        if (!maps.is_array()) {
            Add("maps", "must be a list of map entries");
            return;
        }
        for (std::size_t i = 0; i < maps.size(); ++i) {
            MapLookOverrides entry;
            if (ReadMapEntry(maps[i], "maps[" + std::to_string(i) + "]", entry))
                m_profile.maps.push_back(std::move(entry));
        }
    }

    void ReportFormat1MoodValues()
    {
        ReportMoodValues(m_profile.defaults, "default");
        for (const EnvironmentLookOverrides& environment : m_profile.environments)
            ReportMoodValues(environment.values, Join("environments", environment.name));
        for (const MapLookOverrides& entry : m_profile.maps)
            ReportMoodValues(entry.values, LookMapEntryPath(entry));
    }

    LookProfileData& Profile() { return m_profile; }

private:
    bool ReadWorld(const JsonValue* value, const std::string& path, std::vector<std::int32_t>& worlds)
    {
        std::int64_t number = -1;
        if (value == nullptr || !Items::Json::ReadWholeNumber(*value, number) || number < 0 || number > kHighestWorld) {
            Add(path, "missing or not a whole number from 0 to 255");
            return false;
        }
        worlds.push_back(static_cast<std::int32_t>(number));
        return true;
    }

    bool ReadWorlds(const JsonValue& element, const std::string& place, MapLookOverrides& entry)
    {
        if (m_version == 1) {
            const auto world = element.find("world");
            return ReadWorld(world == element.end() ? nullptr : &*world, Join(place, "world"), entry.maps);
        }
        const auto maps = element.find("maps");
        const std::string path = Join(place, "maps");
        if (maps == element.end() || !maps->is_array() || maps->empty()) {
            Add(path, "missing or not a list of map numbers");
            return false;
        }
        bool good = true;
        for (std::size_t n = 0; n < maps->size(); ++n)
            good = ReadWorld(&(*maps)[n], path + "[" + std::to_string(n) + "]", entry.maps) && good;
        return good;
    }

    bool ReadMapEntry(const JsonValue& element, const std::string& place, MapLookOverrides& entry)
    {
        if (!element.is_object()) {
            Add(place, "must be an object with its maps and values");
            return false;
        }
        if (!ReadWorlds(element, place, entry))
            return false;
        const std::string path = LookMapEntryPath(entry);
        bool good = true;
        if (const auto name = element.find("name"); name != element.end()) {
            if (name->is_string()) {
                entry.name = name->get<std::string>();
            } else {
                Add(Join(path, "name"), "must be text");
                good = false;
            }
        }
        if (const auto environment = element.find("environment"); environment != element.end()) {
            entry.environment = FindEnvironment(*environment);
            if (!entry.environment) {
                Add(Join(path, "environment"), "must name one of \"environments\"");
                good = false;
            }
        }
        const KeySet skipped{"name", "environment", m_version == 1 ? "world" : "maps"};
        return ReadValues(element, path, skipped, entry.values) && good;
    }

    std::optional<std::uint64_t> FindEnvironment(const JsonValue& name) const
    {
        if (!name.is_string())
            return std::nullopt;
        const auto& text = name.get_ref<const std::string&>();
        for (std::size_t i = 0; i < m_profile.environments.size(); ++i) {
            if (m_profile.environments[i].name == text)
                return i;
        }
        return std::nullopt;
    }

    void ReportMoodValues(const LookOverrides& values, const std::string& path)
    {
        for (const LookValueInfo& info : LookValueInfos()) {
            if (info.value >= LookValue::MoodBase && values.IsSet(info.value))
                Add(Join(path, info.key), kFormat1MoodMessage);
        }
    }

    int m_version;
    const std::string& m_file;
    std::vector<ItemDataIssue>& m_issues;
    LookProfileData m_profile;
};

std::string Quoted(std::string_view text)
{
    return nlohmann::json(std::string(text)).dump();
}

// Negative zero is written as 0: it reads back as a JSON integer, so "-0"
// would not survive a second round.
std::string NumberText(double number)
{
    if (number == 0)
        number = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::vector<std::string> ValueFields(const LookOverrides& values)
{
    std::vector<std::string> fields;
    for (const LookValueInfo& info : LookValueInfos()) {
        if (const auto& number = values.Get(info.value))
            fields.push_back(Quoted(info.key) + ": " + NumberText(*number));
    }
    return fields;
}

std::string InlineObject(const std::vector<std::string>& fields)
{
    std::string text = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += fields[i];
    }
    return text + "}";
}

std::string MapEntryText(const LookProfileData& profile, const MapLookOverrides& entry)
{
    std::vector<std::int32_t> worlds = entry.maps;
    std::sort(worlds.begin(), worlds.end());
    std::string list = Quoted("maps") + ": [";
    for (std::size_t i = 0; i < worlds.size(); ++i)
        list += (i > 0 ? ", " : "") + std::to_string(worlds[i]);
    std::vector<std::string> fields{list + "]"};
    if (!entry.name.empty())
        fields.push_back(Quoted("name") + ": " + Quoted(entry.name));
    if (entry.environment && *entry.environment < profile.environments.size())
        fields.push_back(Quoted("environment") + ": " + Quoted(profile.environments[*entry.environment].name));
    for (std::string& field : ValueFields(entry.values))
        fields.push_back(std::move(field));
    return InlineObject(fields);
}

void AppendBlock(std::string& text, std::string_view key, char open, char close,
                 const std::vector<std::string>& lines, bool lastMember)
{
    text += "  " + Quoted(key) + ": ";
    if (lines.empty()) {
        text += open;
        text += close;
    } else {
        text += open;
        text += '\n';
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += "    " + lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
        text += "  ";
        text += close;
    }
    text += lastMember ? "\n" : ",\n";
}

std::int32_t SmallestWorld(const MapLookOverrides& entry)
{
    return entry.maps.empty() ? -1 : *std::min_element(entry.maps.begin(), entry.maps.end());
}

}  // namespace

void ReadLookProfileJson(std::string_view text, const std::string& file, LookProfileData& profile,
                         std::vector<ItemDataIssue>& issues, int* formatVersion)
{
    profile = LookProfileData{};
    if (formatVersion != nullptr)
        *formatVersion = 0;
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, kLookProfileFormatVersion, document, issues))
        return;
    const int version = document["formatVersion"].get<int>();
    if (formatVersion != nullptr)
        *formatVersion = version;

    const std::size_t issuesBefore = issues.size();
    ProfileReader reader(version, file, issues);
    const KeySet topKeys{"formatVersion", "default", "maps", "environments"};
    for (const auto& [key, value] : document.items()) {
        if (!topKeys.contains(key))
            reader.Add(key, "unknown field");
    }
    if (const auto wide = document.find("default"); wide != document.end()) {
        if (wide->is_object())
            reader.ReadValues(*wide, "default", KeySet{}, reader.Profile().defaults);
        else
            reader.Add("default", "must be an object of look values");
    }
    if (const auto environments = document.find("environments"); environments != document.end()) {
        reader.ReadEnvironments(*environments);
        // The JSON library keeps only the last of two members with one name,
        // which would drop an environment without a word.
        if (environments->is_object()) {
            for (const std::string& repeated : Items::Json::FindRepeatedKeys(text, "environments"))
                reader.Add(Join("environments", repeated), "is the name of another environment too");
        }
    }
    if (const auto maps = document.find("maps"); maps != document.end())
        reader.ReadMaps(*maps);
    if (version == 1)
        reader.ReportFormat1MoodValues();

    if (issues.size() != issuesBefore)
        return;
    if (ValidateLookProfile(reader.Profile(), file, issues))
        profile = std::move(reader.Profile());
}

std::string WriteLookProfileJson(const LookProfileData& profile)
{
    std::string text = "{\n";
    text += "  " + Quoted("formatVersion") + ": " + std::to_string(kLookProfileFormatVersion) + ",\n";

    std::vector<std::string> lines = ValueFields(profile.defaults);
    AppendBlock(text, "default", '{', '}', lines, false);

    std::vector<const EnvironmentLookOverrides*> environments;
    for (const auto& environment : profile.environments)
        environments.push_back(&environment);
    std::stable_sort(environments.begin(), environments.end(),
                     [](const auto* a, const auto* b) { return a->name < b->name; });
    lines.clear();
    for (const auto* environment : environments)
        lines.push_back(Quoted(environment->name) + ": " + InlineObject(ValueFields(environment->values)));
    AppendBlock(text, "environments", '{', '}', lines, false);

    std::vector<const MapLookOverrides*> entries;
    for (const auto& entry : profile.maps)
        entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto* a, const auto* b) { return SmallestWorld(*a) < SmallestWorld(*b); });
    lines.clear();
    for (const auto* entry : entries)
        lines.push_back(MapEntryText(profile, *entry));
    AppendBlock(text, "maps", '[', ']', lines, true);

    text += "}\n";
    return text;
}

LookProfileLoadResult LoadLookProfileFile(const std::filesystem::path& path)
{
    LookProfileLoadResult result;
    const std::string file = path.generic_string();
    if (Content::Probe(path) == 0) {
        result.issues.push_back(ItemDataIssue{Items::ItemDataIssueSeverity::Warning, file, -1, -1, "",
                                              "not found, the built-in values apply"});
        return result;
    }
    const auto text = ReadTextFile(path);
    if (!text) {
        Items::Json::AddFileIssue(result.issues, file, -1, "", "could not be read");
        return result;
    }
    ReadLookProfileJson(*text, file, result.data, result.issues);
    return result;
}

}  // namespace Data::Maps
