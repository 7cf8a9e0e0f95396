#pragma once
// The item data files beside the sample item groups that the start-up
// item data load needs: the stats file with one table and one profile, the
// tooltip file with its "default" layout, the option texts and one option
// file, and the glow colours and shines of Data/Effects.
//
// The glow colours go through the client's writer; the other files, whose
// writers belong to the tooltip and option code, are written as their
// canonical text.

#include <filesystem>
#include <optional>

#include "SampleTextures.h"

namespace Tools::SampleData {

[[nodiscard]] WriteSummary WriteSampleItemData(const std::filesystem::path& dataRoot,
                                               std::optional<std::filesystem::file_time_type> upToDateSince =
                                                   std::nullopt);

}  // namespace Tools::SampleData
