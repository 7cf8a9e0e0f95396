#pragma once
// The sample data's textures: small original pictures of simple generated
// shapes and colours, written in the game's wrapper formats through the
// client's own writers (a JPEG through WriteJpeg, a plain TGA, each turned
// into its wrapper by Convert_Format).
//
// Written: the effect textures that the start-up data load opens, the tile
// and grass textures of the sample world (folder World41), the number
// sheet, hit mark and blood of the legacy drawing primitives, the title
// screen's pictures, the login backdrop and loading screen pictures
// ("browser/...", below the data root) and the sample models' textures.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SampleFiles.h"

namespace Tools::SampleData {

/// One texture the sample data holds, by its name below the data root.
struct SampleTexture {
    std::string path;  // "Data/Effect/Chrome01.OZJ"
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // an .OZT (RGBA); else an .OZJ (RGB)
};

/// Every texture the writer makes, in the order it writes them.
[[nodiscard]] const std::vector<SampleTexture>& SampleTextures();

/// Writes the textures below `dataRoot` (made when missing), which is the
/// working folder while they are written, as the client's writers take paths
/// below it. A wrapper that exists and was written at or after
/// `upToDateSince` is left as it is.
[[nodiscard]] WriteSummary WriteSampleTextures(
    const std::filesystem::path& dataRoot,
    std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt);

}  // namespace Tools::SampleData
