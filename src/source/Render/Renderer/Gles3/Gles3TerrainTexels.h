#pragma once
// The terrain as a texture for the skinned ground-shadow shader: 256 x 256
// cells of 100 world units, two floats a cell (height, then 1 where the
// cell's attribute has bit 0x40, which makes shadows fall back to a fixed
// height there). The sampler here is the CPU twin of the shader's. Pure.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vaar {

inline constexpr std::size_t kGles3TerrainCells = 256 * 256;

/// Fills `texels` with 131072 floats in cell order; false, leaving it alone,
/// unless both spans hold exactly 65536 entries.
[[nodiscard]] bool BuildGles3TerrainTexels(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                                           std::vector<float>& texels);

/// The terrain height at world (x, y), interpolated between the four corner
/// cells: 0 when disabled or at negative (or not-a-number) coordinates;
/// `fallback` past the last cell, on a flagged cell or when `texels` does
/// not hold 131072 floats.
[[nodiscard]] float SampleGles3TerrainTexels(std::span<const float> texels, float x, float y, float fallback,
                                             bool enabled);

}  // namespace vaar
