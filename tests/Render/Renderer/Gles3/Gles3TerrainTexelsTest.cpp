#include "Render/Renderer/Gles3/Gles3TerrainTexels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace vaar;

constexpr float kFallback = -7.0f;

// Heights that tell the cells apart: column + 1000 x row.
struct Terrain {
    std::vector<float> heights = std::vector<float>(kGles3TerrainCells);
    std::vector<std::uint16_t> attributes = std::vector<std::uint16_t>(kGles3TerrainCells);
    std::vector<float> texels;

    Terrain()
    {
        for (std::size_t cell = 0; cell < kGles3TerrainCells; ++cell)
            heights[cell] = static_cast<float>(cell % 256) + 1000.0f * static_cast<float>(cell / 256);
    }
    void Build() { ASSERT_TRUE(BuildGles3TerrainTexels(heights, attributes, texels)); }
};

TEST(Gles3TerrainTexelsTest, BuildsTwoFloatsACellWithTheFlag)
{
    Terrain terrain;
    terrain.attributes[5] = 0x40;
    terrain.attributes[6] = 0x3F;
    terrain.Build();
    ASSERT_EQ(terrain.texels.size(), 131072u);
    EXPECT_EQ(terrain.texels[10], 5.0f);
    EXPECT_EQ(terrain.texels[11], 1.0f);
    EXPECT_EQ(terrain.texels[13], 0.0f);
    EXPECT_EQ(terrain.texels[2 * 257], 1001.0f);

    std::vector<float> untouched = {1.0f};
    EXPECT_FALSE(BuildGles3TerrainTexels(std::span(terrain.heights).first(65535), terrain.attributes, untouched));
    EXPECT_FALSE(BuildGles3TerrainTexels(terrain.heights, {}, untouched));
    EXPECT_EQ(untouched, std::vector<float>{1.0f});
}

TEST(Gles3TerrainTexelsTest, InterpolatesBetweenTheFourCorners)
{
    Terrain terrain;
    terrain.Build();
    // Cells (1, 2), (1, 3), (2, 2), (2, 3) at fx = fy = 0.5.
    const float h00 = 2001, h10 = 3001, h01 = 2002, h11 = 3002;
    const float a = h00 + (h10 - h00) * 0.5f;
    const float b = h01 + (h11 - h01) * 0.5f;
    EXPECT_FLOAT_EQ(SampleGles3TerrainTexels(terrain.texels, 150, 250, kFallback, true), a + (b - a) * 0.5f);
    EXPECT_FLOAT_EQ(SampleGles3TerrainTexels(terrain.texels, 100, 200, kFallback, true), 2001.0f);
}

TEST(Gles3TerrainTexelsTest, EdgesFlagsAndBadInput)
{
    Terrain terrain;
    terrain.attributes[2 * 256 + 1] = 0x40;
    terrain.Build();
    const std::span<const float> texels = terrain.texels;
    EXPECT_EQ(SampleGles3TerrainTexels(texels, 150, 250, kFallback, false), 0.0f);
    EXPECT_EQ(SampleGles3TerrainTexels(texels, -1, 250, kFallback, true), 0.0f);
    EXPECT_EQ(SampleGles3TerrainTexels(texels, 150, -0.5f, kFallback, true), 0.0f);
    EXPECT_EQ(SampleGles3TerrainTexels(texels, std::nanf(""), 250, kFallback, true), 0.0f);
    EXPECT_EQ(SampleGles3TerrainTexels(texels, 150, 250, kFallback, true), kFallback);  // flagged cell
    EXPECT_EQ(SampleGles3TerrainTexels(texels, 100, 25600, kFallback, true), kFallback);  // past the last row
    EXPECT_EQ(SampleGles3TerrainTexels(texels, std::numeric_limits<float>::infinity(), 0, kFallback, true),
              kFallback);
    // A column past the last runs into the next row's flag: cell (257, 1)
    // is read as the flagged cell (1, 2).
    EXPECT_EQ(SampleGles3TerrainTexels(texels, 25750, 150, kFallback, true), kFallback);
    // The last column wraps to column 0 for its right-hand corners.
    EXPECT_FLOAT_EQ(SampleGles3TerrainTexels(texels, 25550, 0, kFallback, true), 255.0f + (0.0f - 255.0f) * 0.5f);
    EXPECT_EQ(SampleGles3TerrainTexels(std::span(texels).first(100), 150, 250, kFallback, true), kFallback);
}

}  // namespace
