#pragma once
// The look profile in use and its loading: Data/Render/Look.json, and for a
// format 1 profile the light moods of Data/Maps/LightMood.json. A profile
// with any problem is replaced by the empty profile (the built-in look) and
// a broken light mood file by the built-in mood; every issue is logged with
// its file and field, and the client runs on. Saving writes format 2 through
// a temporary file that is renamed over the old one, so a failed save leaves
// the old file as it was.
//
// Main thread.

#include <filesystem>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/LightMood.h"
#include "Data/Maps/LookProfile.h"

namespace Render::Look {

/// "Data/Render/Look.json" below the data root.
[[nodiscard]] std::filesystem::path LookProfilePath();
/// "Data/Maps/LightMood.json" below the data root.
[[nodiscard]] std::filesystem::path LightMoodPath();

struct LoadedLook {
    Data::Maps::LookProfileData profile;  // empty when the file was not usable
    Data::Maps::LightMoodData moods;      // derived from `profile`
    std::vector<Data::Items::ItemDataIssue> issues;
};

/// Reads the look file and, when it is format 1 or missing, the light mood
/// file, through the content store. Pure apart from reading files.
[[nodiscard]] LoadedLook LoadLook(const std::filesystem::path& lookFile, const std::filesystem::path& moodFile);

/// Puts `look` in use and raises the revision.
void UseLook(LoadedLook look);

/// LoadLook of the two standard files, logs the issues under "Look" on the
/// `data` channel and puts the result in use.
void LoadLookProfile();

/// The profile in use.
[[nodiscard]] const Data::Maps::LookProfileData& ProfileInUse();

/// Writes the profile in use to `path`; false with `error` set when nothing
/// was written (the old file is then untouched).
[[nodiscard]] bool SaveLookProfile(const std::filesystem::path& path, std::string& error);

}  // namespace Render::Look
