#include "Data/Monsters/MonsterFile/Internal/MonsterFileIssues.h"

namespace Data::Monsters::MonsterFile {

void IssueList::Add(Items::ItemDataIssueSeverity severity, std::string place, std::string message,
                    std::int32_t number)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = m_file;
    issue.index = number;
    issue.field = std::move(place);
    issue.message = std::move(message);
    m_issues.push_back(std::move(issue));
}

void IssueList::Add(std::string place, std::string message, std::int32_t number)
{
    Add(Items::ItemDataIssueSeverity::Fatal, std::move(place), std::move(message), number);
}

SetupIssueReport IssueList::ForMonster(std::int32_t number)
{
    return [this, number](Items::ItemDataIssueSeverity severity, const std::string& place,
                          const std::string& message) { Add(severity, place, message, number); };
}

Maps::MapRefReport IssueList::MapReport(std::int32_t number)
{
    return [this, number](const std::string& place, const std::string& message) { Add(place, message, number); };
}

std::string MonsterField(std::int32_t number, std::string_view key)
{
    return "monster " + std::to_string(number) + " " + std::string(key);
}

std::string EntryField(std::size_t index)
{
    return "monsters[" + std::to_string(index) + "]";
}

std::string DescribeMapRef(const Maps::MapRef& ref)
{
    std::string text = "map " + std::to_string(ref.map);
    if (ref.stage != 0) {
        text += " stage " + std::to_string(ref.stage);
    }
    return text;
}

bool HasEmptyText(const JsonValue& value, std::string_view key)
{
    if (!value.is_object()) {
        return false;
    }
    const auto found = value.find(key);
    return found != value.end() && found->is_string() && found->get_ref<const std::string&>().empty();
}

void WarnAboutUnknownMonsterKeys(const JsonValue& object, const KeySet& known, std::int32_t number,
                                 IssueList& issues)
{
    if (!object.is_object()) {
        return;
    }
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key)) {
            issues.Add(Items::ItemDataIssueSeverity::Warning, MonsterField(number, key), "unknown field, ignored",
                       number);
        }
    }
}

bool ReadSoundSet(const JsonValue& object, const std::string& place, std::int32_t number, std::string& soundSet,
                  IssueList& issues)
{
    const auto found = object.find("soundSet");
    if (found == object.end()) {
        return true;
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        issues.Add(place, "must be the name of a sound set", number);
        return false;
    }
    soundSet = found->get<std::string>();
    return true;
}

}  // namespace Data::Monsters::MonsterFile
