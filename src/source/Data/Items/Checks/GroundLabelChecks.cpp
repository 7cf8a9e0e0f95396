#include <set>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/PlaceholderValues.h"

namespace Data::Items {
namespace {

std::string NotAStyle(const GroundLabelFile& labels, const std::string& style, const std::string& labelFile)
{
    std::vector<std::string> names;
    for (const GroundLabelStyle& known : labels.styles)
        names.push_back(known.name);
    std::string message = "\"" + style + "\" is not a style of " + labelFile;
    if (const std::string near = SuggestPlaceholder(style, names); !near.empty())
        message += "; did you mean \"" + near + "\"?";
    return message;
}

bool AppliesAt(const ItemGroundLabel& entry, int level)
{
    return !entry.hasLevels || (level >= entry.firstLevel && level <= entry.lastLevel);
}

bool IsEverFirst(const std::vector<ItemGroundLabel>& entries, std::size_t index)
{
    for (int level = 0; level < ItemLevelCount; ++level) {
        if (!AppliesAt(entries[index], level))
            continue;
        for (std::size_t first = 0; first < entries.size(); ++first) {
            if (AppliesAt(entries[first], level)) {
                if (first == index)
                    return true;
                break;
            }
        }
    }
    return false;
}

}  // namespace

void ValidateGroundLabels(std::span<const ItemDefinition> items, const GroundLabelFile& labels,
                          const std::string& labelFile, std::vector<ItemDataIssue>& issues)
{
    std::set<std::string, std::less<>> used;
    for (std::size_t i = 0; i < labels.standard.size(); ++i) {
        const std::string& style = labels.standard[i].style;
        used.insert(style);
        if (labels.FindStyle(style) == nullptr) {
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, labelFile, -1, -1,
                                           "standard[" + std::to_string(i) + "].style",
                                           NotAStyle(labels, style, labelFile)});
        }
    }
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        for (std::size_t i = 0; i < item.groundLabels.size(); ++i) {
            const std::string place = "groundLabels[" + std::to_string(i) + "]";
            const std::string& style = item.groundLabels[i].style;
            used.insert(style);
            if (labels.FindStyle(style) == nullptr) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, "", item.group, item.number, place,
                                               NotAStyle(labels, style, labelFile)});
            }
            if (!IsEverFirst(item.groundLabels, i)) {
                issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, "", item.group, item.number, place,
                                               "is never used: the rules before it take every level it holds at"});
            }
        }
    }
    for (const GroundLabelStyle& style : labels.styles) {
        if (!used.contains(style.name)) {
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, labelFile, -1, -1, "styles." + style.name,
                                           "neither a standard rule nor an item uses this style"});
        }
    }
}

}  // namespace Data::Items
