#pragma once
// The item data of the bundled sample data: three item group files (swords,
// helms, potions) with names in English and German, name forms, tags,
// description lines and ground labels, the name cases file and the ground
// label file.
//
// The generator writes them through the client's own writers, so the sample
// files are always in the canonical form and never edited by hand.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemNameForms.h"
#include "SampleTextures.h"

namespace Tools::SampleData {

/// The folder of the item group files below the data root.
inline constexpr const char* kSampleItemFolder = "Data/Items";

/// The sample items of every group.
[[nodiscard]] std::vector<Data::Items::ItemDefinition> MakeSampleItems();
/// The groups that have a sample file.
[[nodiscard]] std::vector<int> SampleItemGroups();
[[nodiscard]] Data::Items::ItemNameCases MakeSampleNameCases();
[[nodiscard]] Data::Items::GroundLabelFile MakeSampleGroundLabels();

/// Writes the group files, NameCases.json and GroundLabels.json below
/// `dataRoot`, leaving those written at or after `upToDateSince` alone.
[[nodiscard]] WriteSummary WriteSampleItems(const std::filesystem::path& dataRoot,
                                            std::optional<std::filesystem::file_time_type> upToDateSince =
                                                std::nullopt);

}  // namespace Tools::SampleData
