#pragma once
// The file Data/Maps/LightMood.json: the light moods that go with a look
// profile of format 1. The file is taken whole or not at all: any fatal
// finding leaves the built-in mood with no maps, and every finding up to the
// step that stopped is reported (an unknown key is only a warning). No state
// between calls: any thread, with data of its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/LightMood.h"

namespace Data::Maps {

struct LightMoodLoadResult {
    LightMoodData data;
    std::vector<Items::ItemDataIssue> issues;
};

/// Resets `data` to the built-in mood, then fills it from `text` when the
/// file has no fatal issue. Every finding is appended to `issues`, naming
/// `file`; the caller tells success by the absence of fatal issues.
void ReadLightMoodJson(std::string_view text, const std::string& file, LightMoodData& data,
                       std::vector<Items::ItemDataIssue>& issues);

/// Reads `path` through the content store; a file that cannot be read gives
/// one fatal "could not be read". Issues name the path in generic form.
[[nodiscard]] LightMoodLoadResult LoadLightMoodFile(const std::filesystem::path& path);

}  // namespace Data::Maps
