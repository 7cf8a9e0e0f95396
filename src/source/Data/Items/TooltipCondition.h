#pragma once
// One condition of a tooltip line's "when" list, kept as the text the data
// gives ("durability", "!timed", "tag:jewel").
//
// Until the tooltip data reads and evaluates conditions, a condition is its
// text: the readers of item and ground label files require a list of
// non-empty texts and the writers put the same texts back. Stateless; any
// thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Data::Items {

struct TooltipCondition {
    std::string text;

    friend bool operator==(const TooltipCondition&, const TooltipCondition&) = default;
};

/// Called with a place and a message phrased to follow it.
using ConditionReport = std::function<void(const std::string& place, const std::string& message)>;

/// Appends the conditions of a list of condition texts. A value that is not
/// a list is reported at `place` ("must be a list of conditions, such as " +
/// `example`); each bad entry at place[i], and left out. Reports only
/// through `report`.
void ReadTooltipConditions(const nlohmann::ordered_json& value, const std::string& place, std::string_view example,
                           std::vector<TooltipCondition>& conditions, const ConditionReport& report);

/// The condition's text as a "when" list holds it.
[[nodiscard]] std::string WriteTooltipCondition(const TooltipCondition& condition);

/// A message when one of the conditions tests classUsable, which holds only
/// on a per-class layout line; empty otherwise.
[[nodiscard]] std::string CheckClassOnlyConditions(const std::vector<TooltipCondition>& conditions);

}  // namespace Data::Items
