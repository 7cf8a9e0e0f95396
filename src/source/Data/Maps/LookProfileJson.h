#pragma once
// The look profile file (Look.json) in its two formats. Format 1 names the
// one world of a map entry with "world" and keeps its light moods apart in
// Data/Maps/LightMood.json; format 2 lists the worlds with "maps" and holds
// the mood values like any other. The reader is all or nothing: a file with
// any problem yields an empty profile (the built-in values then apply), with
// every problem as a fatal issue. The writer always writes format 2 in a
// fixed layout. Where the file lives is the look code's business. No state
// between calls; any thread, with data of its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/LookProfile.h"

namespace Data::Maps {

inline constexpr int kLookProfileFormatVersion = 2;

struct LookProfileLoadResult {
    LookProfileData data;
    std::vector<Items::ItemDataIssue> issues;
};

/// Empties `profile` and fills it from `text` when the file has no problem
/// and passes validation. Issues name `file` and are appended to `issues`.
/// `formatVersion`, when given, receives the file's version once its head
/// reads (0 before), so a caller can upgrade a format 1 profile.
void ReadLookProfileJson(std::string_view text, const std::string& file, LookProfileData& profile,
                         std::vector<Items::ItemDataIssue>& issues, int* formatVersion = nullptr);

/// The complete format 2 text of `profile`: set values in table order,
/// environments by name, map entries by their smallest world. An environment
/// name that is not UTF-8 cannot be written: the JSON library's
/// nlohmann::json::type_error then leaves this function.
[[nodiscard]] std::string WriteLookProfileJson(const LookProfileData& profile);

/// Reads `path` through the content store. A missing file gives one warning
/// "not found, the built-in values apply"; an unreadable one a fatal "could
/// not be read". Issues name the path in generic form.
[[nodiscard]] LookProfileLoadResult LoadLookProfileFile(const std::filesystem::path& path);

}  // namespace Data::Maps
