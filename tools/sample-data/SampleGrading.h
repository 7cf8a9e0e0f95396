#pragma once
// The sample world's colour grading table: a gentle warm tint for the world
// of map 40, written as the PNG picture the client reads
// (Data/Grading/World41.png, 1024 x 32 texels holding a 32 x 32 x 32 colour
// cube) through SDL_image's PNG writer.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "SampleTextures.h"

namespace Tools::SampleData {

/// The path of the table below the data root.
inline constexpr const char* kSampleGradingTablePath = "Data/Grading/World41.png";

/// The tinted colour (0..255 each) of the cube entry with red, green and
/// blue indices 0..31.
[[nodiscard]] std::array<std::uint8_t, 3> SampleGrade(int red, int green, int blue);

/// The table's 131,072 bytes, rows from the top, four bytes R, G, B, A a texel.
[[nodiscard]] std::vector<std::uint8_t> SampleGradingTable();

/// Writes the table below `dataRoot` unless it exists and was written at or
/// after `upToDateSince`.
[[nodiscard]] WriteSummary WriteSampleGradingTable(
    const std::filesystem::path& dataRoot,
    std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt);

}  // namespace Tools::SampleData
