#include "Data/Loading/SoundData.h"

#include <spdlog/spdlog.h>

#include "Audio/DSPlaySound.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Loading/StopOnDataError.h"
#include "Data/Sounds/SoundEvents.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Data/Sounds/SoundFileValidation.h"
#include "Data/Sounds/SoundFilesJson.h"
#include "Platform/Assets/AssetHooks.h"

namespace Data::Loading {
namespace {

using Items::ItemDataIssue;

/// The file's text, or a fatal issue saying why there is none.
std::optional<std::string> ReadTable(std::string_view path, std::vector<ItemDataIssue>& issues)
{
    std::string why;
    auto text = Content::ReadFile(std::filesystem::path(path), &why);
    if (!text) {
        ItemDataIssue issue;
        issue.severity = Items::ItemDataIssueSeverity::Fatal;
        issue.file = std::string(path);
        issue.message = "cannot be read: " + why;
        issues.push_back(std::move(issue));
    }
    return text;
}

}  // namespace

bool LoadSoundTables(std::string& error)
{
    const std::string filesPath(Sounds::kSoundFilesPath);
    std::vector<Sounds::SoundFile> files;
    std::vector<ItemDataIssue> fileIssues;
    if (const auto text = ReadTable(filesPath, fileIssues)) {
        Sounds::ReadSoundFilesJson(*text, filesPath, files, fileIssues);
        Sounds::ValidateSoundFiles(files, filesPath, fileIssues);
        Sounds::ValidateSoundFilesOnDisk(files, filesPath, fileIssues);
    }
    LogDataIssues("Sound files", fileIssues);

    const std::string eventsPath(Sounds::kSoundEventsPath);
    std::vector<Sounds::SoundEvent> events;
    std::vector<ItemDataIssue> eventIssues;
    if (const auto text = ReadTable(eventsPath, eventIssues)) {
        Sounds::ReadSoundEventsJson(*text, eventsPath, events, eventIssues);
    }
    LogDataIssues("Sound events", eventIssues);

    if (Items::HasFatal(fileIssues)) {
        error = DescribeFatalIssues("the sound file table", filesPath, fileIssues);
        return false;
    }
    if (Items::HasFatal(eventIssues)) {
        error = DescribeFatalIssues("the sound events", eventsPath, eventIssues);
        return false;
    }
    Sounds::SoundFileDatabase::GetInstance().Build(files);
    Sounds::SoundEventDatabase::GetInstance().Build(events);
    return true;
}

namespace {

bool g_soundDataLoaded = false;

}  // namespace

void OpenSoundData()
{
    if (g_soundDataLoaded)
        return;
    std::string error;
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile(Sounds::kSoundFilesPath);
        vaar::assets::RecordAssetCensusFile(Sounds::kSoundEventsPath);
        if (Content::Probe(std::filesystem::path(Sounds::kSoundFilesPath)) == 1 &&
            Content::Probe(std::filesystem::path(Sounds::kSoundEventsPath)) == 1)
            g_soundDataLoaded = LoadSoundTables(error);
        return;
    }
    if (!LoadSoundTables(error)) {
        StopOnDataError("Sound data error", error);
        return;
    }
    g_soundDataLoaded = true;
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "sound data -- {} sound files, {} sound events",
                       Sounds::SoundFileDatabase::GetInstance().Files().size(),
                       Sounds::SoundEventDatabase::GetInstance().Events().size());
}

void LoadEveryTableSound()
{
    for (const Sounds::SoundFile& file : Sounds::SoundFileDatabase::GetInstance().Files())
        LoadGameSound(file.id);
}

void ResetSoundDataForTests()
{
    g_soundDataLoaded = false;
}

}  // namespace Data::Loading
