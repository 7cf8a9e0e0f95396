#pragma once
// The issue list of one monster file read and the place texts its issues
// carry: "monster N key" for a place of monster N, "monsters[i]" for an
// entry of the list. Private to the monster file reader.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/MapRefs.h"
#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

namespace Data::Monsters::MonsterFile {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;

class IssueList {
public:
    IssueList(const std::string& file, std::vector<Items::ItemDataIssue>& issues) : m_file(file), m_issues(issues) {}

    void Add(Items::ItemDataIssueSeverity severity, std::string place, std::string message, std::int32_t number);
    void Add(std::string place, std::string message, std::int32_t number);  // fatal
    /// A setup reader callback that adds issues for `number`.
    [[nodiscard]] SetupIssueReport ForMonster(std::int32_t number);
    /// A map reader callback that adds fatal issues for `number`.
    [[nodiscard]] Maps::MapRefReport MapReport(std::int32_t number);

private:
    const std::string& m_file;
    std::vector<Items::ItemDataIssue>& m_issues;
};

[[nodiscard]] std::string MonsterField(std::int32_t number, std::string_view key);
[[nodiscard]] std::string EntryField(std::size_t index);
[[nodiscard]] std::string DescribeMapRef(const Maps::MapRef& ref);
/// True for an object holding `key` with the empty text.
[[nodiscard]] bool HasEmptyText(const JsonValue& value, std::string_view key);
void WarnAboutUnknownMonsterKeys(const JsonValue& object, const KeySet& known, std::int32_t number,
                                 IssueList& issues);
/// The object's "soundSet": absent is fine; a non-empty text is stored.
bool ReadSoundSet(const JsonValue& object, const std::string& place, std::int32_t number, std::string& soundSet,
                  IssueList& issues);

// Attacks and variants.
bool ReadAttacks(const JsonValue& object, const std::string& place, std::int32_t number,
                 std::optional<MonsterAttacks>& attacks, IssueList& issues);
[[nodiscard]] std::optional<std::int32_t> ReadAttackAnimation(const JsonValue& value);
bool ReadMapVariants(const JsonValue& object, std::int32_t number, std::vector<MonsterMapVariant>& variants,
                     IssueList& issues);
bool ReadRandomVariants(const JsonValue& object, const MonsterDefinition& definition,
                        std::vector<MonsterRandomVariant>& variants, IssueList& issues);

// Entries.
[[nodiscard]] std::optional<MonsterGroup> ReadOneNumberEntry(const JsonValue& element, const std::string& place,
                                                             IssueList& issues);
[[nodiscard]] std::optional<MonsterGroup> ReadMonster(const JsonValue& element, const std::string& place,
                                                      IssueList& issues);

}  // namespace Data::Monsters::MonsterFile
