#pragma once
// How the sample items are drawn: one item model group file for each sample
// item group (named like the item group file), SharedModels.json with the
// flask every draught uses, and PartModels.json with the +15 crest, all in
// Data/Items/Models and written through the client's own writers.
//
// Every model file they name is among the sample models (a small box with
// one mesh), and every texture of those models is a sample .tga texture in
// Data/Item, so that the start-up finds each of them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Items/Models/ItemModelDefinition.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

/// One model file the item models name, below the data root, with the
/// texture of its one mesh and the size of its box.
struct SampleItemModelFile {
    std::string path;     // "Data/Item/SampleBlade01.bmd"
    std::string texture;  // "SampleBlade01.tga", found in Data/Item
    float size[3];        // width, depth and height of the box
};

/// Every model file the sample item models name, each once.
[[nodiscard]] const std::vector<SampleItemModelFile>& SampleItemModelFiles();

[[nodiscard]] std::vector<Data::Items::ItemModelDefinition> MakeSampleItemModels();
[[nodiscard]] std::vector<Data::Items::SharedItemModel> MakeSampleSharedModels();
[[nodiscard]] std::vector<Data::Items::PartModel> MakeSamplePartModels();

/// Writes the group model files, SharedModels.json and PartModels.json
/// below `dataRoot`, leaving those written at or after `upToDateSince`
/// alone.
[[nodiscard]] WriteSummary WriteSampleItemModels(const std::filesystem::path& dataRoot,
                                                 std::optional<std::filesystem::file_time_type> upToDateSince =
                                                     std::nullopt);

}  // namespace Tools::SampleData
