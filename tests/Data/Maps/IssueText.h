#pragma once
// Short forms of data issues for the map data tests: "field: message", with
// "warning " in front of warnings, one per line.

#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"

namespace MapDataTest {

inline std::string IssueText(const Data::Items::ItemDataIssue& issue)
{
    const bool warning = issue.severity == Data::Items::ItemDataIssueSeverity::Warning;
    return (warning ? "warning " : "") + issue.field + ": " + issue.message;
}

inline std::vector<std::string> IssueTexts(const std::vector<Data::Items::ItemDataIssue>& issues)
{
    std::vector<std::string> texts;
    for (const auto& issue : issues)
        texts.push_back(IssueText(issue));
    return texts;
}

}  // namespace MapDataTest
