#pragma once
// Colour grading tables: one PNG per map, 1024 x 32 pixels holding a
// 32 x 32 x 32 colour cube as 32 square slices side by side. The texel at
// column x and row y holds the graded colour of the input with red index
// x mod 32, blue index x div 32 (the slice) and green index y; index i
// stands for the channel value i / 31.
//
// In memory a table is 131,072 bytes: the rows from the top, each texel the
// bytes R, G, B, A. Main thread (the decoder uses SDL's surfaces).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Content/ContentTypes.h"

namespace Render::PostProcessing {

inline constexpr int kGradingTableWidth = 1024;
inline constexpr int kGradingTableHeight = 32;
inline constexpr std::size_t kGradingTableBytes = 131072;

enum class GradingTableStatus : std::uint8_t { Loaded = 0, Missing = 1, Invalid = 2 };

struct GradingTableResult {
    GradingTableStatus status = GradingTableStatus::Missing;
    std::vector<std::uint8_t> pixels;  // the table, only when Loaded
    std::string message;               // why, only when Invalid
};

/// Reads the table picture at a content-store path: Missing (no message)
/// unless the path names a regular file; Invalid with the reason when it is
/// no readable PNG, not 1024 x 32, or cannot be converted.
[[nodiscard]] GradingTableResult LoadGradingTable(const std::string& path);

/// Decodes and checks a table picture from a stream, which it closes.
/// Loaded or Invalid, as LoadGradingTable; an empty stream is Invalid.
[[nodiscard]] GradingTableResult DecodeGradingTable(Content::Stream stream);

/// "Data/Grading/World<map number + 1>.png".
[[nodiscard]] std::string GetGradingTablePath(std::int32_t mapNumber);

}  // namespace Render::PostProcessing
