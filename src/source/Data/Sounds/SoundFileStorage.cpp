#include "Data/Sounds/SoundFileStorage.h"

#include <chrono>
#include <string_view>

#include "Data/Content/Content.h"
#include "Data/Issues/CheckedTextFiles.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Data/Sounds/SoundFileValidation.h"
#include "Data/Sounds/SoundFilesJson.h"

namespace Data::Sounds {
namespace {

using Items::ItemDataIssue;

constexpr std::string_view SoundFilesLabel = "Sound files";
constexpr std::string_view SoundFilesName = "sound files";

void RunChecks(std::span<const SoundFile> files, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    ValidateSoundFiles(files, file, issues);
    ValidateSoundFilesOnDisk(files, file, issues);
}

}  // namespace

std::filesystem::path GetSoundFilesFile()
{
    return std::filesystem::path(kSoundFilesPath);
}

std::filesystem::path GetSoundFoldersFile()
{
    return std::filesystem::path(kSoundFoldersPath);
}

SoundFileLoadResult LoadSoundFilesFile(const std::filesystem::path& path)
{
    SoundFileLoadResult result;
    const auto text = ReadDataFileText(path, result.issues);
    if (!text)
        return result;
    const std::string file = path.generic_string();
    ReadSoundFilesJson(*text, file, result.files, result.issues);
    RunChecks(result.files, file, result.issues);
    return result;
}

SoundFolderLoadResult LoadSoundFoldersFile(const std::filesystem::path& path)
{
    SoundFolderLoadResult result;
    const int kind = Content::Probe(path);
    if (kind != 1 && kind != 2)
        return result;
    const auto text = ReadDataFileText(path, result.issues);
    if (text)
        ReadSoundFoldersJson(*text, path.generic_string(), result.folders, result.issues);
    return result;
}

bool LoadSoundFiles(std::string& error)
{
    const auto start = std::chrono::steady_clock::now();
    const auto path = GetSoundFilesFile();
    const auto result = LoadSoundFilesFile(path);
    if (!AcceptStartupIssues(SoundFilesLabel, SoundFilesName, path, result.issues, error))
        return false;
    SoundFileDatabase::GetInstance().Build(result.files);
    LogDataFileLoaded(result.files.size(), SoundFilesName, path, start);
    return true;
}

std::optional<std::string> MakeSoundFilesFileText(const std::filesystem::path& path, std::span<const SoundFile> files,
                                                  std::vector<ItemDataIssue>& issues)
{
    std::string text = WriteSoundFilesJson(files);
    const std::string file = path.generic_string();
    std::vector<SoundFile> readBack;
    std::vector<ItemDataIssue> fresh;
    ReadSoundFilesJson(text, file, readBack, fresh);
    RunChecks(readBack, file, fresh);
    return KeepReadBackText(std::move(text), fresh, issues);
}

bool SaveSoundFiles(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetSoundFilesFile();
    return WriteDataFileText(path, MakeSoundFilesFileText(path, SoundFileDatabase::GetInstance().Files(), issues),
                             issues);
}

bool SaveSoundFolders(const std::filesystem::path& path, std::span<const SoundFolder> folders,
                      std::vector<ItemDataIssue>& issues)
{
    return WriteDataFileText(path, WriteSoundFoldersJson(folders), issues);
}

bool RevertSoundFiles(std::vector<ItemDataIssue>& issues)
{
    auto result = LoadSoundFilesFile(GetSoundFilesFile());
    issues.insert(issues.end(), result.issues.begin(), result.issues.end());
    if (Items::HasFatal(result.issues))
        return false;
    SoundFileDatabase::GetInstance().Build(result.files);
    return true;
}

}  // namespace Data::Sounds
