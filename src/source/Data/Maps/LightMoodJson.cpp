#include "Data/Maps/LightMoodJson.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Files/TextFile.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Maps/Internal/NumberText.h"

namespace Data::Maps {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Internal::FormatNumber;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

constexpr std::int64_t kHighestWorld = 255;

std::string Under(const std::string& place, std::string_view key)
{
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

bool IsValueKey(std::string_view key)
{
    return FindLightMoodValue(key) != nullptr;
}

// The findings of one reading, each naming the same file.
class MoodReader {
public:
    MoodReader(const std::string& file, std::vector<ItemDataIssue>& issues) : m_file(file), m_issues(issues) {}

    void Fatal(std::string field, std::string message)
    {
        m_issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, m_file, -1, -1, std::move(field),
                                         std::move(message)});
    }

    void WarnAboutUnknownKeys(const JsonValue& object, const KeySet& allowed, bool valueKeysAllowed,
                              const std::string& place)
    {
        for (const auto& [key, value] : object.items()) {
            if (allowed.contains(key) || (valueKeysAllowed && IsValueKey(key)))
                continue;
            m_issues.push_back(
                ItemDataIssue{ItemDataIssueSeverity::Warning, m_file, -1, -1, Under(place, key), "unknown field, ignored"});
        }
    }

    bool ReadValues(const JsonValue& object, const std::string& place, bool required, LightMood& mood,
                    std::array<bool, kLightMoodValueCount>& isSet)
    {
        bool good = true;
        const auto rows = LightMoodValueInfos();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto found = object.find(rows[i].key);
            if (found == object.end()) {
                if (required && rows[i].requiredInDefault) {
                    Fatal(Under(place, rows[i].key), "missing");
                    good = false;
                }
                continue;
            }
            if (!found->is_number() || !std::isfinite(found->get<double>())) {
                Fatal(Under(place, rows[i].key), "must be a number");
                good = false;
                continue;
            }
            mood.*(rows[i].field) = found->get<double>();
            isSet[i] = true;
        }
        return good;
    }

    bool CheckRanges(const LightMood& mood, const std::string& place)
    {
        bool good = true;
        for (const LightMoodValueInfo& row : LightMoodValueInfos()) {
            if (row.field == &LightMood::figures)
                continue;
            const double value = mood.*(row.field);
            if (!(row.min <= value && value <= row.max)) {
                Fatal(Under(place, row.key), "is " + FormatNumber(value) + ", must be from " + FormatNumber(row.min) +
                                                 " to " + FormatNumber(row.max));
                good = false;
            }
        }
        if (!(mood.base <= mood.figures && mood.figures <= 1.0)) {
            Fatal(Under(place, "figures"), "is " + FormatNumber(mood.figures) + ", must be from " +
                                               FormatNumber(mood.base) + " to " + FormatNumber(1.0) +
                                               " (not below base " + FormatNumber(mood.base) + ")");
            good = false;
        }
        return good;
    }

    bool ReadMapEntry(const JsonValue& element, std::size_t index, const LightMood& defaultMood,
                      std::set<std::int64_t>& seenWorlds, std::vector<MapLightMood>& maps)
    {
        std::string place = "maps[" + std::to_string(index) + "]";
        if (!element.is_object()) {
            Fatal(place, "must be an object with a world and its values");
            return false;
        }
        MapLightMood entry;
        entry.mood = defaultMood;
        std::int64_t world = -1;
        const auto worldField = element.find("world");
        if (worldField == element.end() || !Items::Json::ReadWholeNumber(*worldField, world) || world < 0 ||
            world > kHighestWorld) {
            Fatal(place + ".world", "missing or not a whole number from 0 to 255");
            return false;
        }
        place = "maps[world " + std::to_string(world) + "]";
        if (!seenWorlds.insert(world).second) {
            Fatal(place, "is in the list more than once");
            return false;
        }
        WarnAboutUnknownKeys(element, KeySet{"world", "name"}, true, place);
        if (!ReadValues(element, place, false, entry.mood, entry.isSet))
            return false;
        if (!CheckRanges(entry.mood, place))
            return false;
        entry.world = static_cast<std::int32_t>(world);
        maps.push_back(entry);
        return true;
    }

private:
    const std::string& m_file;
    std::vector<ItemDataIssue>& m_issues;
};

}  // namespace

void ReadLightMoodJson(std::string_view text, const std::string& file, LightMoodData& data,
                       std::vector<ItemDataIssue>& issues)
{
    data = LightMoodData{};
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, 1, document, issues))
        return;
    MoodReader reader(file, issues);
    reader.WarnAboutUnknownKeys(document, KeySet{"formatVersion", "default", "maps"}, false, "");

    LightMoodData working;
    const auto defaultField = document.find("default");
    if (defaultField == document.end() || !defaultField->is_object()) {
        reader.Fatal("default", "missing or not an object of base, figures, dynamicGain, background and sun");
        return;
    }
    reader.WarnAboutUnknownKeys(*defaultField, KeySet{}, true, "default");
    std::array<bool, kLightMoodValueCount> given{};
    if (!reader.ReadValues(*defaultField, "default", true, working.defaultMood, given))
        return;
    if (!reader.CheckRanges(working.defaultMood, "default"))
        return;

    if (const auto mapsField = document.find("maps"); mapsField != document.end()) {
        if (!mapsField->is_array()) {
            reader.Fatal("maps", "must be a list of map entries");
            return;
        }
        std::set<std::int64_t> seenWorlds;
        bool allRead = true;
        for (std::size_t i = 0; i < mapsField->size(); ++i)
            allRead = reader.ReadMapEntry((*mapsField)[i], i, working.defaultMood, seenWorlds, working.maps) && allRead;
        if (!allRead)
            return;
    }
    data = std::move(working);
}

LightMoodLoadResult LoadLightMoodFile(const std::filesystem::path& path)
{
    LightMoodLoadResult result;
    const std::string file = path.generic_string();
    const auto text = ReadTextFile(path);
    if (!text) {
        Items::Json::AddFileIssue(result.issues, file, -1, "", "could not be read");
        return result;
    }
    ReadLightMoodJson(*text, file, result.data, result.issues);
    return result;
}

}  // namespace Data::Maps
