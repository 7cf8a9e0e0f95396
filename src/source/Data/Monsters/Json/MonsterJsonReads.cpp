#include "Data/Monsters/Json/MonsterJsonReads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonReads.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Paths/DataPaths.h"

namespace Data::Monsters::Json {

EntryIssues::EntryIssues(const std::string& file, std::string place,
                         std::vector<Items::ItemDataIssue>& issues)
    : fileName(file), entryPlace(std::move(place)), issueList(issues)
{
}

void EntryIssues::Add(Items::ItemDataIssueSeverity severity, std::string_view key, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = fileName;
    issue.field = entryPlace + " " + std::string(key);
    issue.message = std::move(message);
    issueList.push_back(std::move(issue));
}

void EntryIssues::Fatal(std::string_view key, std::string message)
{
    Add(Items::ItemDataIssueSeverity::Fatal, key, std::move(message));
    entryOk = false;
}

void EntryIssues::Warning(std::string_view key, std::string message)
{
    Add(Items::ItemDataIssueSeverity::Warning, key, std::move(message));
}

void EntryIssues::WarnAboutUnknownKeys(const nlohmann::ordered_json& object,
                                       const std::set<std::string, std::less<>>& known, std::string_view prefix)
{
    Items::Json::WarnAboutUnknownKeys(object, known, prefix,
                                      [this](const std::string& field, const std::string& message) {
                                          Warning(field, message);
                                      });
}

std::optional<std::int64_t> ReadWhole(const nlohmann::ordered_json& value)
{
    std::int64_t number = 0;
    if (!Items::Json::ReadWholeNumber(value, number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int32_t> ReadWholeIn(const nlohmann::ordered_json& value, std::int64_t min, std::int64_t max)
{
    const auto number = ReadWhole(value);
    if (!number || *number < min || *number > max || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

std::optional<float> ReadFloat(const nlohmann::ordered_json& value)
{
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::string RangeText(std::int64_t min, std::int64_t max)
{
    return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

bool ReadWholeList(const nlohmann::ordered_json& value, std::string_view key, std::int64_t min, std::int64_t max,
                   std::vector<std::int32_t>& out, EntryIssues& issues, bool allowRepeats)
{
    if (!value.is_array()) {
        issues.Fatal(key, "must be a list of whole numbers");
        return false;
    }
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto number = ReadWholeIn(value[i], min, max);
        if (!number) {
            issues.Fatal(std::string(key) + "[" + std::to_string(i) + "]", RangeText(min, max));
            return false;
        }
        if (!allowRepeats && seen.contains(*number)) {
            issues.Fatal(key, "has " + std::to_string(*number) + " more than once");
            return false;
        }
        seen.insert(*number);
        out.push_back(*number);
    }
    return true;
}

bool ReadAnimationList(const nlohmann::ordered_json& value, std::string_view key, std::vector<std::int32_t>& out,
                       EntryIssues& issues)
{
    if (!value.is_array()) {
        issues.Fatal(key, "must be a list of animations");
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        std::optional<std::int32_t> action;
        if (element.is_string()) {
            action = FindMonsterAnimation(element.get_ref<const std::string&>());
        }
        if (!action) {
            issues.Fatal(std::string(key) + "[" + std::to_string(i) + "]", "is not an animation");
            return false;
        }
        if (std::find(out.begin(), out.end(), *action) != out.end()) {
            issues.Fatal(key, "has " + GetMonsterAnimationName(*action) + " more than once");
            return false;
        }
        out.push_back(*action);
    }
    std::sort(out.begin(), out.end());
    return true;
}

bool ReadFrames(const nlohmann::ordered_json& value, std::string_view key, std::pair<float, float>& out,
                EntryIssues& issues)
{
    const auto frame = [](const nlohmann::ordered_json& element) -> std::optional<float> {
        if (!element.is_number()) {
            return std::nullopt;
        }
        const double number = element.get<double>();
        if (!(number >= 0.0) || number > static_cast<double>(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    };
    if (value.is_array() && value.size() == 2) {
        const auto first = frame(value[0]);
        const auto second = frame(value[1]);
        if (first && second && *first < *second) {
            out = {*first, *second};
            return true;
        }
    }
    issues.Fatal(key, "must be two frames, the first below the second: [7, 8]");
    return false;
}

bool ReadText(const nlohmann::ordered_json& value, std::string_view key, std::string& out, EntryIssues& issues)
{
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        issues.Fatal(key, "must be a text");
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadPath(const nlohmann::ordered_json& value, std::string_view key, std::string& out, EntryIssues& issues)
{
    if (!ReadText(value, key, out, issues)) {
        return false;
    }
    std::string problem = Paths::FindPathProblem(out);
    if (!problem.empty()) {
        issues.Fatal(key, std::move(problem));
        return false;
    }
    return true;
}

bool ReadMaps(const nlohmann::ordered_json& value, std::string_view key, std::vector<Maps::MapRef>& out,
              EntryIssues& issues)
{
    return Maps::ReadMapRefs(value, std::string(key), out,
                             [&issues](const std::string& place, const std::string& message) {
                                 issues.Fatal(place, message);
                             });
}

nlohmann::ordered_json WriteFloat(float value)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == std::floor(value) && std::fabs(value) < 16777216.0F) {
        return static_cast<std::int64_t>(value);
    }
    char text[64] = {};
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json WriteAnimationList(const std::vector<std::int32_t>& actions)
{
    auto list = nlohmann::ordered_json::array();
    for (const std::int32_t action : actions) {
        list.push_back(GetMonsterAnimationName(action));
    }
    return list;
}

nlohmann::ordered_json WriteFrames(const std::pair<float, float>& frames)
{
    return nlohmann::ordered_json::array({WriteFloat(frames.first), WriteFloat(frames.second)});
}

}  // namespace Data::Monsters::Json
