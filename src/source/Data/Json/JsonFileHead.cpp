#include "Data/Json/JsonFileHead.h"

#include <nlohmann/json.hpp>

#include "Data/Json/Internal/NestingDepth.h"
#include "Data/Json/JsonReads.h"

namespace Data::Items::Json {
namespace {

using Document = nlohmann::ordered_json;

constexpr const char* NotWhole = "missing or not a whole number";

bool IsWholeNumber(const Document* value)
{
    return value != nullptr && value->is_number_integer();
}

const Document* FindMember(const Document& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

bool ReadFormatVersion(const Document& document, const std::string& file, int highestVersion,
                       std::vector<ItemDataIssue>& issues)
{
    const Document* version = FindMember(document, "formatVersion");
    if (!IsWholeNumber(version)) {
        AddFileIssue(issues, file, -1, "formatVersion", NotWhole);
        return false;
    }
    std::int64_t value = 0;
    if (ReadWholeNumber(*version, value) && value >= 1 && value <= highestVersion)
        return true;
    AddFileIssue(issues, file, -1, "formatVersion",
                 "version " + version->dump() + " is not supported (this client reads up to " +
                     std::to_string(highestVersion) + ")");
    return false;
}

}  // namespace

void AddFileIssue(std::vector<ItemDataIssue>& issues, const std::string& file, int group, std::string field,
                  std::string message)
{
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, group, -1, std::move(field), std::move(message)});
}

bool ReadFileVersion(std::string_view text, const std::string& file, int highestVersion, Document& document,
                     std::vector<ItemDataIssue>& issues)
{
    if (Internal::ExceedsNestingDepth(text, MaxNestingDepth)) {
        AddFileIssue(issues, file, -1, "",
                     "invalid JSON: lists and objects are nested more than " + std::to_string(MaxNestingDepth) +
                         " levels deep");
        return false;
    }
    // The library reports syntax errors and numbers too large for a double
    // only by exception; both stop here as a file issue.
    try {
        document = Document::parse(text, nullptr, true, false);
    } catch (const Document::exception& error) {
        AddFileIssue(issues, file, -1, "", std::string("invalid JSON: ") + error.what());
        return false;
    }
    if (!document.is_object()) {
        AddFileIssue(issues, file, -1, "", "the file must contain a JSON object");
        return false;
    }
    return ReadFormatVersion(document, file, highestVersion, issues);
}

bool ReadFileHeader(std::string_view text, const std::string& file, int highestVersion, Document& document,
                    int& group, std::vector<ItemDataIssue>& issues)
{
    if (!ReadFileVersion(text, file, highestVersion, document, issues))
        return false;
    const Document* member = FindMember(document, "group");
    if (!IsWholeNumber(member)) {
        AddFileIssue(issues, file, -1, "group", NotWhole);
        return false;
    }
    std::int64_t value = 0;
    if (ReadWholeNumber(*member, value) && static_cast<std::uint64_t>(value) <= MaxItemGroup) {
        group = static_cast<int>(value);
        return true;
    }
    AddFileIssue(issues, file, -1, "group", "must be between 0 and " + std::to_string(MaxItemGroup));
    return false;
}

}  // namespace Data::Items::Json
