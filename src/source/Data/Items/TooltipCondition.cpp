#include "Data/Items/TooltipCondition.h"

#include <nlohmann/json.hpp>

#include "Data/Items/ItemEnums.h"

namespace Data::Items {

void ReadTooltipConditions(const nlohmann::ordered_json& value, const std::string& place, std::string_view example,
                           std::vector<TooltipCondition>& conditions, const ConditionReport& report)
{
    if (!value.is_array()) {
        report(place, "must be a list of conditions, such as " + std::string(example));
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string entryPlace = place + "[" + std::to_string(i) + "]";
        const auto& entry = value[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            report(entryPlace, "must be a condition, a text such as " + std::string(example));
            continue;
        }
        const std::string& text = entry.get_ref<const std::string&>();
        std::string_view tested = text;
        if (tested.starts_with('!'))
            tested.remove_prefix(1);
        if (tested.starts_with("tag:")) {
            if (const RemovedTooltipTag* removed = FindRemovedTooltipTag(tested.substr(4))) {
                report(entryPlace, "names a removed tooltip tag; write " + DescribeRemovedTooltipTag(*removed) +
                                       " instead");
                continue;
            }
        }
        conditions.push_back(TooltipCondition{text});
    }
}

std::string WriteTooltipCondition(const TooltipCondition& condition)
{
    return condition.text;
}

std::string CheckClassOnlyConditions(const std::vector<TooltipCondition>& conditions)
{
    for (const TooltipCondition& condition : conditions) {
        std::string_view tested = condition.text;
        if (tested.starts_with('!'))
            tested.remove_prefix(1);
        if (tested == "classUsable")
            return "names classUsable, which holds only on a layout line with \"forEachClass\": it never holds here";
    }
    return {};
}

}  // namespace Data::Items
