#include "Data/Maps/WarpStorage.h"

#include <chrono>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Files/TextFile.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Maps/WarpDatabase.h"
#include "Data/Maps/WarpValidation.h"
#include "Data/Maps/WarpsJson.h"

namespace Data::Maps {
namespace {

using Clock = std::chrono::steady_clock;
using Items::ItemDataIssue;

constexpr std::string_view WarpsLabel = "Warps";
constexpr std::string_view WarpsName = "warp list";

void AddFileIssue(std::vector<ItemDataIssue>& issues, const std::string& file, std::string message)
{
    issues.push_back(ItemDataIssue{Items::ItemDataIssueSeverity::Fatal, file, -1, -1, "", std::move(message)});
}

}  // namespace

std::filesystem::path GetWarpsFile()
{
    return "Data/Maps/Warps.json";
}

WarpsLoadResult LoadWarpsFile(const std::filesystem::path& path)
{
    WarpsLoadResult result;
    const std::string file = path.generic_string();
    const auto text = ReadTextFile(path);
    if (!text) {
        AddFileIssue(result.issues, file, "could not be read");
        return result;
    }
    ReadWarpsJson(*text, file, result.list, result.issues);
    ValidateWarps(result.list, file, result.issues);
    return result;
}

bool LoadWarps(std::string& error)
{
    const auto start = Clock::now();
    const auto path = GetWarpsFile();
    auto result = LoadWarpsFile(path);
    if (!Items::HasFatal(result.issues))
        ValidateWarpItemsInGame(result.list, path.generic_string(), result.issues);
    LogDataIssues(WarpsLabel, result.issues);
    if (Items::HasFatal(result.issues)) {
        error = DescribeFatalIssues(WarpsName, path, result.issues);
        return false;
    }
    WarpDatabase::GetInstance().Build(result.list);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} warps from {} in {:.1f} ms", result.list.warps.size(),
                       path.generic_string(), elapsed.count());
    return true;
}

std::optional<std::string> MakeWarpsFileText(const std::filesystem::path& path, const WarpList& list,
                                             std::vector<ItemDataIssue>& issues)
{
    std::string text = WriteWarpsJson(list);
    const std::string file = path.generic_string();
    WarpList readBack;
    std::vector<ItemDataIssue> fresh;
    ReadWarpsJson(text, file, readBack, fresh);
    ValidateWarps(readBack, file, fresh);
    issues.insert(issues.end(), fresh.begin(), fresh.end());
    if (Items::HasFatal(fresh))
        return std::nullopt;
    return text;
}

bool SaveWarps(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetWarpsFile();
    const auto text = MakeWarpsFileText(path, WarpDatabase::GetInstance().list, issues);
    if (!text)
        return false;
    std::string failure;
    if (!WriteTextFile(path, *text, failure)) {
        AddFileIssue(issues, path.generic_string(), std::move(failure));
        return false;
    }
    return true;
}

bool RevertWarps(std::vector<ItemDataIssue>& issues)
{
    auto result = LoadWarpsFile(GetWarpsFile());
    issues.insert(issues.end(), result.issues.begin(), result.issues.end());
    if (Items::HasFatal(result.issues))
        return false;
    WarpDatabase::GetInstance().Build(result.list);
    return true;
}

}  // namespace Data::Maps
