#include "Data/Issues/DataIssueReport.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Data {

namespace {

constexpr std::size_t kListedFatalIssues = 10;

}  // namespace

void LogDataIssues(std::string_view label, std::span<const Items::ItemDataIssue> issues)
{
    if (issues.empty())
        return;
    const auto logger = vaar::log::Get("data");
    for (const Items::ItemDataIssue& issue : issues) {
        if (issue.severity == Items::ItemDataIssueSeverity::Warning)
            SPDLOG_LOGGER_WARN(logger, "{} {}", label, issue.ToString());
        else
            SPDLOG_LOGGER_ERROR(logger, "{} {}", label, issue.ToString());
    }
}

std::string DescribeFatalIssues(std::string_view what, const std::filesystem::path& path,
                                std::span<const Items::ItemDataIssue> issues)
{
    std::string text = "The " + std::string(what) + " in " + path.string() + " cannot be used:\n";
    std::size_t fatal = 0;
    for (const Items::ItemDataIssue& issue : issues) {
        if (issue.severity != Items::ItemDataIssueSeverity::Fatal)
            continue;
        if (fatal < kListedFatalIssues)
            text += "\n" + issue.ToString();
        ++fatal;
    }
    if (fatal > kListedFatalIssues)
        text += "\n... and " + std::to_string(fatal - kListedFatalIssues) + " more";
    text += "\n\nAll problems are listed in VaarError.log.";
    return text;
}

}  // namespace Data
