#pragma once
// Typed reads of the values of one JSON object of a data file, with issues.
//
// Make one ItemModelValueReader per object, read its keys in the order you
// choose, then call WarnAboutUnknownKeys once. Each read stores into the
// caller's field only a present and valid value and reports a bad one as a
// fatal issue at `place` + "." + key through the caller's callback; an
// absent key is left alone silently. Nothing is thrown. FindObject finds a
// sub-object; WriteNumber(s) write numbers back for the block writers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"

namespace Data::Items::ModelJson {

/// Receives (severity, place, message); what it records is the caller's.
using IssueCallback = std::function<void(ItemDataIssueSeverity, const std::string&, const std::string&)>;

class ItemModelValueReader {
public:
    /// `object` and `report` are borrowed and must outlive the reader.
    ItemModelValueReader(const nlohmann::ordered_json& object, std::string place, const IssueCallback& report);

    /// True when the object has a member `key`; does not mark it as asked.
    [[nodiscard]] bool Has(std::string_view key) const;
    /// The member `key` (the first of that name), or null; marks it as asked.
    [[nodiscard]] const nlohmann::ordered_json* Find(std::string_view key);
    /// As Find, for callers that read a form of their own.
    [[nodiscard]] const nlohmann::ordered_json* ReadJson(std::string_view key) { return Find(key); }
    /// Reports `message` as fatal at the place of `key`.
    void Fatal(std::string_view key, const std::string& message);
    /// Warns "unknown field, ignored" for each member nothing asked for.
    void WarnAboutUnknownKeys();

    // Typed reads: true when the value was present, valid and stored.
    bool ReadInteger(std::string_view key, int& out, int min, int max);
    bool ReadIndex(std::string_view key, int& out, int max);
    bool ReadPerLevelIndexes(std::string_view key, std::array<std::int32_t, 16>& out, int max);
    bool ReadBool(std::string_view key, bool& out);
    bool ReadIndexes(std::string_view key, std::vector<std::int32_t>& out, int max);
    bool ReadName(std::string_view key, std::string& out);
    bool ReadNumber(std::string_view key, double& out, bool positive = false);
    bool ReadNumbers(std::string_view key, std::span<double> out, std::size_t minCount);

private:
    [[nodiscard]] std::string PlaceOf(std::string_view key) const;

    const nlohmann::ordered_json& object_;
    std::string place_;
    const IssueCallback& report_;
    std::set<std::string, std::less<>> askedKeys_;
};

/// The member `key` of `parent` when it is an object. A member of another
/// kind is reported as fatal "must be an object" at `key`; null then, and
/// also without a report when `parent` has no such member.
[[nodiscard]] const nlohmann::ordered_json* FindObject(const nlohmann::ordered_json& parent, std::string_view key,
                                                       const IssueCallback& report);

/// A JSON integer when `value` is whole and below 1e9 in size, else a
/// floating-point number (not-a-number and infinities included).
[[nodiscard]] nlohmann::ordered_json WriteNumber(double value);
/// A list of WriteNumber of each value.
[[nodiscard]] nlohmann::ordered_json WriteNumbers(std::span<const double> values);

}  // namespace Data::Items::ModelJson
