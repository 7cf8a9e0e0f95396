#include "Data/Maps/WarpStorage.h"

#include <chrono>
#include <string_view>

#include "Data/Issues/CheckedTextFiles.h"
#include "Data/Maps/WarpDatabase.h"
#include "Data/Maps/WarpValidation.h"
#include "Data/Maps/WarpsJson.h"

namespace Data::Maps {
namespace {

using Items::ItemDataIssue;

constexpr std::string_view WarpsLabel = "Warps";
constexpr std::string_view WarpsName = "warp list";

}  // namespace

std::filesystem::path GetWarpsFile()
{
    return "Data/Maps/Warps.json";
}

WarpsLoadResult LoadWarpsFile(const std::filesystem::path& path)
{
    WarpsLoadResult result;
    const std::string file = path.generic_string();
    const auto text = ReadDataFileText(path, result.issues);
    if (!text)
        return result;
    ReadWarpsJson(*text, file, result.list, result.issues);
    ValidateWarps(result.list, file, result.issues);
    return result;
}

bool LoadWarps(std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    const auto path = GetWarpsFile();
    auto result = LoadWarpsFile(path);
    if (!Items::HasFatal(result.issues))
        ValidateWarpItemsInGame(result.list, path.generic_string(), result.issues);
    if (!AcceptStartupIssues(WarpsLabel, WarpsName, path, result.issues, error))
        return false;
    WarpDatabase::GetInstance().Build(result.list);
    LogDataFileLoaded(result.list.warps.size(), "warps", path, start);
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
    return KeepReadBackText(std::move(text), fresh, issues);
}

bool SaveWarps(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetWarpsFile();
    return WriteDataFileText(path, MakeWarpsFileText(path, WarpDatabase::GetInstance().list, issues), issues);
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
