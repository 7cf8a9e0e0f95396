#include "Data/Maps/MapObjectSoundStorage.h"

#include <chrono>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Files/TextFile.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Maps/MapObjectSoundChecks.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapObjectSoundsJson.h"

namespace Data::Maps {
namespace {

using Clock = std::chrono::steady_clock;
using Items::ItemDataIssue;

constexpr std::string_view MapSoundsLabel = "Map sounds";
constexpr std::string_view MapSoundsName = "map object sounds";

void AddFileIssue(std::vector<ItemDataIssue>& issues, const std::string& file, std::string message)
{
    issues.push_back(ItemDataIssue{Items::ItemDataIssueSeverity::Fatal, file, -1, -1, "", std::move(message)});
}

void RunFileChecks(std::span<const MapObjectSound> sounds, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    ValidateMapObjectSounds(sounds, file, issues);
    ValidateMapObjectSoundFiles(sounds, file, issues);
}

}  // namespace

std::filesystem::path GetMapObjectSoundsFile()
{
    return "Data/Maps/ObjectSounds.json";
}

MapObjectSoundsLoadResult LoadMapObjectSoundsFile(const std::filesystem::path& path)
{
    MapObjectSoundsLoadResult result;
    const std::string file = path.generic_string();
    const auto text = ReadTextFile(path);
    if (!text) {
        AddFileIssue(result.issues, file, "could not be read");
        return result;
    }
    ReadMapObjectSoundsJson(*text, file, result.sounds, result.issues);
    RunFileChecks(result.sounds, file, result.issues);
    return result;
}

bool LoadMapObjectSounds(std::string& error)
{
    const auto start = Clock::now();
    const auto path = GetMapObjectSoundsFile();
    const auto result = LoadMapObjectSoundsFile(path);
    LogDataIssues(MapSoundsLabel, result.issues);
    if (Items::HasFatal(result.issues)) {
        error = DescribeFatalIssues(MapSoundsName, path, result.issues);
        return false;
    }
    MapObjectSoundDatabase::GetInstance()->Build(result.sounds);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} map object sounds from {} in {:.1f} ms",
                       result.sounds.size(), path.generic_string(), elapsed.count());
    return true;
}

std::optional<std::string> MakeMapObjectSoundsFileText(const std::filesystem::path& path,
                                                       std::span<const MapObjectSound> sounds,
                                                       std::vector<ItemDataIssue>& issues)
{
    std::string text = WriteMapObjectSoundsJson(sounds);
    const std::string file = path.generic_string();
    std::vector<MapObjectSound> readBack;
    std::vector<ItemDataIssue> fresh;
    ReadMapObjectSoundsJson(text, file, readBack, fresh);
    RunFileChecks(readBack, file, fresh);
    issues.insert(issues.end(), fresh.begin(), fresh.end());
    if (Items::HasFatal(fresh))
        return std::nullopt;
    return text;
}

bool SaveMapObjectSounds(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetMapObjectSoundsFile();
    const auto text = MakeMapObjectSoundsFileText(path, MapObjectSoundDatabase::GetInstance()->sounds, issues);
    if (!text)
        return false;
    std::string failure;
    if (!WriteTextFile(path, *text, failure)) {
        AddFileIssue(issues, path.generic_string(), std::move(failure));
        return false;
    }
    return true;
}

bool RevertMapObjectSounds(std::vector<ItemDataIssue>& issues)
{
    auto result = LoadMapObjectSoundsFile(GetMapObjectSoundsFile());
    issues.insert(issues.end(), result.issues.begin(), result.issues.end());
    if (Items::HasFatal(result.issues))
        return false;
    MapObjectSoundDatabase::GetInstance()->Build(result.sounds);
    return true;
}

}  // namespace Data::Maps
