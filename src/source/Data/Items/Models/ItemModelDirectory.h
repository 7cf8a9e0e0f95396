#pragma once
// The item model folder, Data/Items/Models, and reading it whole: every
// ".json" file in sorted name order, SharedModels.json and PartModels.json
// (any letter case) to their readers and every other file to the group
// model reader; then the shared models are applied and the repeated models
// reported, and issues about one item get the name of its group's file.
//
// The caller logs the issues and stores nothing when one is fatal.

#include <filesystem>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/Models/ItemModelDefinition.h"

namespace Data::Items {

struct ItemModelLoadResult {
    std::vector<ItemModelDefinition> definitions;
    std::vector<SharedItemModel> sharedModels;
    std::vector<PartModel> partModels;
    std::vector<ItemDataIssue> issues;
};

/// "Data/Items/Models", below the data root.
[[nodiscard]] std::string GetItemModelDataDirectory();

/// Reads the folder at `folder`. No JSON file at all is a fatal issue "no
/// item model files found" naming the folder; an unreadable file is fatal
/// "could not be read".
[[nodiscard]] ItemModelLoadResult LoadItemModelDataDirectory(const std::filesystem::path& folder);

}  // namespace Data::Items
