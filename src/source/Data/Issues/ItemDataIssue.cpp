#include "Data/Issues/ItemDataIssue.h"

namespace Data::Items {

std::string ItemDataIssue::ToString() const
{
    std::string text = GetSeverityName(severity);
    text += ": ";
    if (!file.empty())
        text += file + ": ";
    if (group != -1 && index == -1)
        text += "group " + std::to_string(group) + " ";
    else if (group != -1)
        text += "item (" + std::to_string(group) + "," + std::to_string(index) + ") ";
    if (!field.empty())
        text += field + ": ";
    text += message;
    return text;
}

const char* GetSeverityName(ItemDataIssueSeverity severity)
{
    switch (severity) {
    case ItemDataIssueSeverity::Error:
        return "error";
    case ItemDataIssueSeverity::Fatal:
        return "fatal";
    default:
        return "warning";
    }
}

bool HasFatal(std::span<const ItemDataIssue> issues)
{
    for (const ItemDataIssue& issue : issues) {
        if (issue.severity == ItemDataIssueSeverity::Fatal)
            return true;
    }
    return false;
}

}  // namespace Data::Items
