#pragma once
// Grading tables for tests: a colour cube as a function of the input
// indices, and PNG files written through SDL_image.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace vaar::test {

/// The graded colour (0..255 each) of the cube entry with red, green and
/// blue indices 0..31.
using GradeFunction = std::function<std::array<std::uint8_t, 3>(int red, int green, int blue)>;

/// The 131,072 bytes of a 1024 x 32 table that grades by `grade`.
[[nodiscard]] std::vector<std::uint8_t> MakeGradingTable(const GradeFunction& grade);
/// A table whose output is the input with red and blue swapped.
[[nodiscard]] std::vector<std::uint8_t> SwapRedBlueTable();

/// Writes RGBA bytes (rows from the top) of width x height as a PNG; false
/// when SDL_image cannot.
bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace vaar::test
