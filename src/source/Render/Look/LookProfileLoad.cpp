#include "Render/Look/LookProfileLoad.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Files/TextFile.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Maps/LightMoodJson.h"
#include "Data/Maps/LookMoods.h"
#include "Data/Maps/LookProfileJson.h"
#include "Data/Maps/LookProfileValidation.h"
#include "Render/Look/Internal/LookInUse.h"

namespace Render::Look {
namespace {

using Data::Items::HasFatal;
using Data::Items::ItemDataIssue;

void Append(std::vector<ItemDataIssue>& to, std::vector<ItemDataIssue> from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A format 1 profile takes its light moods from the mood file. A broken or
// missing mood file leaves the built-in mood; moods that make the profile
// invalid are dropped (their issues name the mood file), and the profile is
// used without them.
void UpgradeWithMoodFile(Data::Maps::LookProfileData& profile, const std::filesystem::path& moodFile, std::vector<ItemDataIssue>& issues)
{
    if (Content::Probe(moodFile) == 0)
        return;
    Data::Maps::LightMoodLoadResult moods = Data::Maps::LoadLightMoodFile(moodFile);
    const bool broken = HasFatal(moods.issues);
    Append(issues, std::move(moods.issues));
    if (broken)
        return;
    Data::Maps::LookProfileData upgraded = profile;
    Data::Maps::UpgradeLightMood(upgraded, moods.data);
    if (Data::Maps::ValidateLookProfile(upgraded, moodFile.generic_string(), issues))
        profile = std::move(upgraded);
}

}  // namespace

namespace Internal {

LookInUse& InUse()
{
    static LookInUse state;
    return state;
}

}  // namespace Internal

std::filesystem::path LookProfilePath()
{
    return "Data/Render/Look.json";
}

std::filesystem::path LightMoodPath()
{
    return "Data/Maps/LightMood.json";
}

LoadedLook LoadLook(const std::filesystem::path& lookFile, const std::filesystem::path& moodFile)
{
    LoadedLook look;
    int version = 1;  // a missing look file still takes the legacy moods
    if (Content::Probe(lookFile) == 0) {
        look.issues.push_back(ItemDataIssue{Data::Items::ItemDataIssueSeverity::Warning, lookFile.generic_string(), -1,
                                            -1, "", "not found, the built-in values apply"});
    } else if (const auto text = Data::ReadTextFile(lookFile)) {
        Data::Maps::ReadLookProfileJson(*text, lookFile.generic_string(), look.profile, look.issues, &version);
    } else {
        look.issues.push_back(ItemDataIssue{Data::Items::ItemDataIssueSeverity::Fatal, lookFile.generic_string(), -1,
                                            -1, "", "could not be read"});
    }
    if (HasFatal(look.issues))
        look.profile = {};
    else if (version == 1)
        UpgradeWithMoodFile(look.profile, moodFile, look.issues);
    look.moods = Data::Maps::MoodsOf(look.profile);
    return look;
}

void UseLook(LoadedLook look)
{
    Internal::LookInUse& state = Internal::InUse();
    state.look = std::move(look);
    ++state.revision;
}

void LoadLookProfile()
{
    LoadedLook look = LoadLook(LookProfilePath(), LightMoodPath());
    Data::LogDataIssues("Look", look.issues);
    const std::string lookFile = LookProfilePath().generic_string();
    const std::string moodFile = LightMoodPath().generic_string();
    bool lookUnusable = false;
    bool moodsUnusable = false;
    for (const ItemDataIssue& issue : look.issues) {
        if (issue.severity != Data::Items::ItemDataIssueSeverity::Fatal)
            continue;
        lookUnusable = lookUnusable || issue.file == lookFile;
        moodsUnusable = moodsUnusable || issue.file == moodFile;
    }
    if (lookUnusable)
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "Look: {} is not usable; the built-in look applies", lookFile);
    else if (moodsUnusable)
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "Look: {} is not usable; the built-in light mood applies",
                            moodFile);
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Look: {} map entries, {} environments, {} worlds with their own light mood",
                       look.profile.maps.size(), look.profile.environments.size(), look.moods.maps.size());
    UseLook(std::move(look));
}

const Data::Maps::LookProfileData& ProfileInUse()
{
    return Internal::InUse().look.profile;
}

bool SaveLookProfile(const std::filesystem::path& path, std::string& error)
{
    std::string text;
    try {
        text = Data::Maps::WriteLookProfileJson(ProfileInUse());
    } catch (const std::exception& problem) {
        error = std::string("could not be written: ") + problem.what();
        return false;
    }
    return Data::WriteTextFile(path, text, error);
}

}  // namespace Render::Look
