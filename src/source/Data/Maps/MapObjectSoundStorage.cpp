#include "Data/Maps/MapObjectSoundStorage.h"

#include <chrono>
#include <string_view>

#include "Data/Issues/CheckedTextFiles.h"
#include "Data/Maps/MapObjectSoundChecks.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapObjectSoundsJson.h"

namespace Data::Maps {
namespace {

using Items::ItemDataIssue;

constexpr std::string_view MapSoundsLabel = "Map sounds";
constexpr std::string_view MapSoundsName = "map object sounds";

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
    const auto text = ReadDataFileText(path, result.issues);
    if (!text)
        return result;
    ReadMapObjectSoundsJson(*text, file, result.sounds, result.issues);
    RunFileChecks(result.sounds, file, result.issues);
    return result;
}

bool LoadMapObjectSounds(std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    const auto path = GetMapObjectSoundsFile();
    const auto result = LoadMapObjectSoundsFile(path);
    if (!AcceptStartupIssues(MapSoundsLabel, MapSoundsName, path, result.issues, error))
        return false;
    MapObjectSoundDatabase::GetInstance()->Build(result.sounds);
    LogDataFileLoaded(result.sounds.size(), MapSoundsName, path, start);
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
    return KeepReadBackText(std::move(text), fresh, issues);
}

bool SaveMapObjectSounds(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetMapObjectSoundsFile();
    return WriteDataFileText(path, MakeMapObjectSoundsFileText(path, MapObjectSoundDatabase::GetInstance()->sounds, issues),
                             issues);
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
