#include "Data/Issues/CheckedTextFiles.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Files/TextFile.h"
#include "Data/Issues/DataIssueReport.h"

namespace Data {

void AddFatalFileIssue(std::vector<Items::ItemDataIssue>& issues, const std::string& file, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = Items::ItemDataIssueSeverity::Fatal;
    issue.file = file;
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

std::optional<std::string> ReadDataFileText(const std::filesystem::path& path,
                                            std::vector<Items::ItemDataIssue>& issues)
{
    auto text = ReadTextFile(path);
    if (!text)
        AddFatalFileIssue(issues, path.generic_string(), "could not be read");
    return text;
}

bool WriteDataFileText(const std::filesystem::path& path, const std::optional<std::string>& text,
                       std::vector<Items::ItemDataIssue>& issues)
{
    if (!text)
        return false;
    std::string failure;
    if (!WriteTextFile(path, *text, failure)) {
        AddFatalFileIssue(issues, path.generic_string(), std::move(failure));
        return false;
    }
    return true;
}

std::optional<std::string> KeepReadBackText(std::string text, std::span<const Items::ItemDataIssue> readBack,
                                            std::vector<Items::ItemDataIssue>& issues)
{
    issues.insert(issues.end(), readBack.begin(), readBack.end());
    if (Items::HasFatal(readBack))
        return std::nullopt;
    return text;
}

bool AcceptStartupIssues(std::string_view label, std::string_view what, const std::filesystem::path& path,
                         std::span<const Items::ItemDataIssue> issues, std::string& error)
{
    LogDataIssues(label, issues);
    if (!Items::HasFatal(issues))
        return true;
    error = DescribeFatalIssues(what, path, issues);
    return false;
}

void LogDataFileLoaded(std::size_t count, std::string_view what, const std::filesystem::path& path,
                       std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} {} from {} in {:.1f} ms", count, what,
                       path.generic_string(), elapsed.count());
}

}  // namespace Data
