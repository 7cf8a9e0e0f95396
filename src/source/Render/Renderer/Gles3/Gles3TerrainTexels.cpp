#include "Render/Renderer/Gles3/Gles3TerrainTexels.h"

#include <cmath>

namespace vaar {

bool BuildGles3TerrainTexels(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                             std::vector<float>& texels)
{
    if (heights.size() != kGles3TerrainCells || attributes.size() != kGles3TerrainCells)
        return false;
    texels.resize(kGles3TerrainCells * 2);
    for (std::size_t cell = 0; cell < kGles3TerrainCells; ++cell) {
        texels[cell * 2] = heights[cell];
        texels[cell * 2 + 1] = (attributes[cell] & 0x40) != 0 ? 1.0f : 0.0f;
    }
    return true;
}

float SampleGles3TerrainTexels(std::span<const float> texels, float x, float y, float fallback, bool enabled)
{
    if (!enabled || !(x >= 0.0f) || !(y >= 0.0f))
        return 0.0f;
    const float cellX = x / 100.0f;
    const float cellY = y / 100.0f;
    // Past 256 rows every cell index is out of range; checking first keeps
    // the conversions below in range.
    if (texels.size() != kGles3TerrainCells * 2 || cellX >= 65536.0f || cellY >= 256.0f)
        return fallback;
    const auto gx = static_cast<std::int64_t>(cellX);
    const auto gy = static_cast<std::int64_t>(cellY);
    const std::int64_t cell = gy * 256 + gx;
    // The flag is read at the unwrapped index: a column past the last runs
    // into the next row, as in the shader.
    if (cell > 65535 || texels[static_cast<std::size_t>(cell) * 2 + 1] != 0.0f)
        return fallback;
    const auto height = [&texels](std::int64_t column, std::int64_t row) {
        return texels[static_cast<std::size_t>(((row % 256) * 256 + column % 256) * 2)];
    };
    const float h00 = height(gx, gy);
    const float h10 = height(gx, gy + 1);
    const float h01 = height(gx + 1, gy);
    const float h11 = height(gx + 1, gy + 1);
    const float fx = cellX - static_cast<float>(gx);
    const float fy = cellY - static_cast<float>(gy);
    const float a = h00 + (h10 - h00) * fy;
    const float b = h01 + (h11 - h01) * fy;
    return a + (b - a) * fx;
}

}  // namespace vaar
