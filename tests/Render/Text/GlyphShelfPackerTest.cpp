#include "Render/Text/GlyphShelfPacker.h"

#include <vector>

#include <SDL3/SDL_rect.h>
#include <gtest/gtest.h>

namespace {

using Render::Text::GlyphShelfPacker;

struct SizeCase {
    const char* name;
    int width;
    int height;
    int pageSize;
    int expected;
};

class ClassifyGlyphSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ClassifyGlyphSizeTest, SortsGlyphsByWhatAPageCanHold)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(Render::Text::ClassifyGlyphSize(c.width, c.height, c.pageSize), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClassifyGlyphSizeTest,
                         ::testing::Values(SizeCase{"Blank", 0, 12, 256, Render::Text::kGlyphEmpty},
                                           SizeCase{"NegativeHeight", 5, -1, 256, Render::Text::kGlyphEmpty},
                                           SizeCase{"AlmostAPage", 255, 10, 256, Render::Text::kGlyphFits},
                                           SizeCase{"AsWideAsAPage", 256, 10, 256, Render::Text::kGlyphTooLarge},
                                           SizeCase{"AsTallAsAPage", 10, 256, 256, Render::Text::kGlyphTooLarge},
                                           SizeCase{"OnePixelOnTheSmallestPage", 1, 1, 2, Render::Text::kGlyphFits},
                                           SizeCase{"TwoPixelsOnIt", 2, 1, 2, Render::Text::kGlyphTooLarge}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(GlyphShelfPackerTest, GlyphsTakeOnePixelOfPadding)
{
    GlyphShelfPacker packer(256);
    const auto first = packer.Pack(255, 10);
    EXPECT_TRUE(first.placed);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(packer.UsedHeight(), 11);
    EXPECT_FALSE(packer.Pack(256, 10).placed);
    EXPECT_FALSE(packer.Pack(0, 10).placed);
    GlyphShelfPacker smallest(2);
    EXPECT_TRUE(smallest.Pack(1, 1).placed);
    EXPECT_FALSE(smallest.Pack(1, 1).placed);
}

TEST(GlyphShelfPackerTest, TheLowestShelfWithRoomWins)
{
    GlyphShelfPacker packer(64);
    ASSERT_TRUE(packer.Pack(10, 20).placed);  // shelf 0, height 21
    ASSERT_TRUE(packer.Pack(10, 10).placed);  // fits shelf 0 (21 >= 11)
    ASSERT_EQ(packer.ShelfCount(), 1u);
    ASSERT_TRUE(packer.Pack(60, 5).placed);   // no room left on shelf 0: shelf 1 at y 21, height 6
    EXPECT_EQ(packer.ShelfCount(), 2u);
    const auto small = packer.Pack(2, 4);      // shelf 1 (6) is lower than shelf 0 (21)
    EXPECT_EQ(small.y, 21);
    EXPECT_EQ(small.x, 61);
    const auto tall = packer.Pack(5, 30);       // a new shelf at y 27
    EXPECT_EQ(tall.y, 27);
    EXPECT_EQ(packer.UsedHeight(), 58);
    EXPECT_FALSE(packer.Pack(63, 10).placed);  // no shelf has the columns, 6 rows left
    packer.Reset();
    EXPECT_EQ(packer.UsedHeight(), 0);
    EXPECT_TRUE(packer.Pack(5, 10).placed);
}

TEST(GlyphShelfPackerTest, QuadsPointUpAndCoverTheWholeImage)
{
    std::vector<SDL_FPoint> positions(2);
    std::vector<SDL_FPoint> uvs(2);
    std::vector<int> indices;
    Render::Text::AppendGlyphQuad({3, 4, 10, 20}, {32, 64, 16, 8}, 128, positions, uvs, indices);
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_FLOAT_EQ(positions[2].x, 3.0f);
    EXPECT_FLOAT_EQ(positions[2].y, -4.0f);
    EXPECT_FLOAT_EQ(positions[4].x, 13.0f);
    EXPECT_FLOAT_EQ(positions[4].y, -24.0f);
    EXPECT_FLOAT_EQ(uvs[2].x, 0.25f);
    EXPECT_FLOAT_EQ(uvs[2].y, 0.5f);
    EXPECT_FLOAT_EQ(uvs[4].x, 48.0f / 128.0f);
    EXPECT_FLOAT_EQ(uvs[4].y, 72.0f / 128.0f);
    EXPECT_EQ(indices, (std::vector<int>{2, 3, 4, 2, 4, 5}));
}

TEST(GlyphShelfPackerTest, ArgbRowsBecomePackedRgba)
{
    // Two rows of one pixel, 8 bytes apart; memory order B, G, R, A.
    const std::uint8_t source[16] = {1, 2, 3, 4, 99, 99, 99, 99, 5, 6, 7, 8, 99, 99, 99, 99};
    std::vector<std::uint8_t> out;
    Render::Text::ConvertArgb8888ToRgba8(source, 8, 1, 2, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
    Render::Text::ConvertArgb8888ToRgba8(source, 8, 0, 2, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
