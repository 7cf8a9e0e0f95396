#include "Data/Sounds/SoundEventStorage.h"

#include <string_view>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Issues/CheckedTextFiles.h"

namespace Data::Sounds {
namespace {

using Items::ItemDataIssue;

constexpr std::string_view SoundEventsLabel = "Sound events";
constexpr std::string_view SoundEventsName = "sound events";

}  // namespace

std::filesystem::path GetSoundEventsFile()
{
    return std::filesystem::path(kSoundEventsPath);
}

SoundEventLoadResult LoadSoundEventsFile(const std::filesystem::path& path)
{
    SoundEventLoadResult result;
    if (const auto text = ReadDataFileText(path, result.issues))
        ReadSoundEventsJson(*text, path.generic_string(), result.events, result.issues);
    return result;
}

bool LoadSoundEvents(std::string& error)
{
    const auto path = GetSoundEventsFile();
    const auto result = LoadSoundEventsFile(path);
    if (!AcceptStartupIssues(SoundEventsLabel, SoundEventsName, path, result.issues, error))
        return false;
    SoundEventDatabase::GetInstance().Build(result.events);
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} sound events from {}", result.events.size(),
                       path.generic_string());
    return true;
}

std::optional<std::string> MakeSoundEventsFileText(const std::filesystem::path& path,
                                                   std::span<const SoundEvent> events,
                                                   std::vector<ItemDataIssue>& issues)
{
    std::string text = WriteSoundEventsJson(events);
    std::vector<SoundEvent> readBack;
    std::vector<ItemDataIssue> fresh;
    ReadSoundEventsJson(text, path.generic_string(), readBack, fresh);
    return KeepReadBackText(std::move(text), fresh, issues);
}

bool SaveSoundEvents(std::vector<ItemDataIssue>& issues)
{
    const auto path = GetSoundEventsFile();
    return WriteDataFileText(path, MakeSoundEventsFileText(path, SoundEventDatabase::GetInstance().Events(), issues),
                             issues);
}

bool RevertSoundEvents(std::vector<ItemDataIssue>& issues)
{
    auto result = LoadSoundEventsFile(GetSoundEventsFile());
    issues.insert(issues.end(), result.issues.begin(), result.issues.end());
    if (Items::HasFatal(result.issues))
        return false;
    SoundEventDatabase::GetInstance().Build(result.events);
    return true;
}

}  // namespace Data::Sounds
