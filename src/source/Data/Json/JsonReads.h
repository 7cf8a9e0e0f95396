#pragma once
// Small typed reads that many data readers share.
//
// None of these adds an issue on its own except through the handler the
// caller passes; outputs are written only on success.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Data::Items::Json {

/// Called with a field path and a message phrased to follow it.
using IssueHandler = std::function<void(const std::string& field, const std::string& message)>;

/// True for a JSON integer that fits in signed 64 bits; `number` is written
/// only then. Floating-point values are refused even when whole.
[[nodiscard]] bool ReadWholeNumber(const nlohmann::ordered_json& value, std::int64_t& number);

/// ReadWholeNumber within [min, max]; otherwise one `issue` call at `field`
/// with "must be a whole number from <min> to <max>".
[[nodiscard]] bool ReadWholeNumberInRange(const nlohmann::ordered_json& value, std::string_view field, int min,
                                          int max, int& number, const IssueHandler& issue);

/// A data name: not empty, every byte a letter or digit of the process's
/// character classes (A-Z, a-z, 0-9 in the usual locales).
[[nodiscard]] bool IsName(std::string_view text);

/// Appends every entry of a list of data names; false (nothing appended)
/// when the value is not such a list.
[[nodiscard]] bool ReadLineIds(const nlohmann::ordered_json& value, std::vector<std::string>& ids);

/// For {"after": <name>, "lines": [...]}: stores the "after" name in
/// `lineId` and returns the "lines" list (borrowed from `value`); null and
/// `lineId` untouched otherwise.
[[nodiscard]] const nlohmann::ordered_json* ReadLineAddition(const nlohmann::ordered_json& value,
                                                             std::string& lineId);

/// The member "name" of `object` when it is a data name; otherwise one
/// `issue(prefix + ".name", "missing or not a name of letters and digits")`
/// and `name` untouched.
[[nodiscard]] bool ReadNameField(const nlohmann::ordered_json& object, std::string_view prefix, std::string& name,
                                 const IssueHandler& issue);

/// For each member of `object` whose key is not in `known`, in member
/// order: `report(prefix + key, "unknown field, ignored")`. Nothing for a
/// value that is not an object.
void WarnAboutUnknownKeys(const nlohmann::ordered_json& object, const std::set<std::string, std::less<>>& known,
                          std::string_view prefix, const IssueHandler& report);

}  // namespace Data::Items::Json
