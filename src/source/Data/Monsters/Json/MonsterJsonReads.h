#pragma once
// Small readers and writers that the monster data files share: the issue
// collector of one entry, typed reads of whole numbers, number lists,
// animation lists, frame ranges, texts, paths and map lists, and the float,
// animation list and frame writers.
//
// Workflow: a reader makes one EntryIssues per entry, passes it to every
// helper that reads a field of the entry, and keeps the entry only while
// `entryOk` is still true. No helper throws; every refusal is one issue.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/MapRefs.h"

namespace Data::Monsters::Json {

/// Collects the issues of one entry of a monster data file.
class EntryIssues {
public:
    /// `fileName` and `issues` are borrowed and must outlive the collector.
    EntryIssues(const std::string& fileName, std::string entryPlace, std::vector<Items::ItemDataIssue>& issues);

    /// Appends an issue placed at the entry place, a blank and `key`.
    void Add(Items::ItemDataIssueSeverity severity, std::string_view key, std::string message);
    /// Add with severity fatal; the entry is no longer ok.
    void Fatal(std::string_view key, std::string message);
    void Warning(std::string_view key, std::string message);
    /// One warning "unknown field, ignored" at prefix + key per key of
    /// `object` that `known` lacks, in file order.
    void WarnAboutUnknownKeys(const nlohmann::ordered_json& object, const std::set<std::string, std::less<>>& known,
                              std::string_view prefix);

    const std::string& fileName;
    std::string entryPlace;
    std::vector<Items::ItemDataIssue>& issueList;
    bool entryOk = true;
};

/// A JSON integer that fits signed 64 bits; floats are refused.
[[nodiscard]] std::optional<std::int64_t> ReadWhole(const nlohmann::ordered_json& value);
/// ReadWhole within [min, max].
[[nodiscard]] std::optional<std::int32_t> ReadWholeIn(const nlohmann::ordered_json& value, std::int64_t min,
                                                      std::int64_t max);
/// A JSON number that a 32-bit float holds (magnitude at most the largest
/// finite float), converted; nothing for any other value.
[[nodiscard]] std::optional<float> ReadFloat(const nlohmann::ordered_json& value);
/// "must be a whole number from <min> to <max>".
[[nodiscard]] std::string RangeText(std::int64_t min, std::int64_t max);

/// Appends a list of whole numbers in [min, max]; stops at the first fault.
bool ReadWholeList(const nlohmann::ordered_json& value, std::string_view key, std::int64_t min, std::int64_t max,
                   std::vector<std::int32_t>& out, EntryIssues& issues, bool allowRepeats);
/// Appends a list of distinct animation names as numbers, then sorts it.
bool ReadAnimationList(const nlohmann::ordered_json& value, std::string_view key, std::vector<std::int32_t>& out,
                       EntryIssues& issues);
/// Two non-negative finite numbers, the first below the second.
bool ReadFrames(const nlohmann::ordered_json& value, std::string_view key, std::pair<float, float>& out,
                EntryIssues& issues);
/// A non-empty JSON string.
bool ReadText(const nlohmann::ordered_json& value, std::string_view key, std::string& out, EntryIssues& issues);
/// ReadText, then the data path rules; a refused path stays in `out`.
bool ReadPath(const nlohmann::ordered_json& value, std::string_view key, std::string& out, EntryIssues& issues);
/// Data::Maps::ReadMapRefs with every problem a fatal issue.
bool ReadMaps(const nlohmann::ordered_json& value, std::string_view key, std::vector<Maps::MapRef>& out,
              EntryIssues& issues);

/// The JSON number that reads back as exactly `value` and prints briefly;
/// a value that is not finite prints as null.
[[nodiscard]] nlohmann::ordered_json WriteFloat(float value);
[[nodiscard]] nlohmann::ordered_json WriteAnimationList(const std::vector<std::int32_t>& actions);
[[nodiscard]] nlohmann::ordered_json WriteFrames(const std::pair<float, float>& frames);

}  // namespace Data::Monsters::Json
