#include "Render/Textures/OzImage.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "TextureBytes.h"

namespace {

using vaar::OzImage;
using vaar::OzPixelFormat;
using vaar::test::Bytes;

/// A marker image the decoders must leave alone on failure.
OzImage Untouched()
{
    OzImage image;
    image.width = 7;
    image.pixels = {1, 2, 3};
    return image;
}

void ExpectUntouched(const OzImage& image)
{
    EXPECT_EQ(image.width, 7);
    EXPECT_EQ(image.pixels, (Bytes{1, 2, 3}));
}

bool Near(int got, int expected)
{
    return std::abs(got - expected) <= 3;
}

struct PowerCase {
    const char* name;
    int size;
    int limit;
    int expected;
};

class NextPowerOfTwoTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(NextPowerOfTwoTest, RoundsUpWithinTheLimit)
{
    const PowerCase& c = GetParam();
    EXPECT_EQ(vaar::OzImageNextPowerOfTwo(c.size, c.limit), c.expected) << c.size << " limit " << c.limit;
}

INSTANTIATE_TEST_SUITE_P(OzImageTest, NextPowerOfTwoTest,
                         ::testing::Values(PowerCase{"Zero", 0, 1024, 1}, PowerCase{"One", 1, 1024, 1},
                                           PowerCase{"Three", 3, 1024, 4}, PowerCase{"Exact", 256, 1024, 256},
                                           PowerCase{"Between", 300, 1024, 512},
                                           PowerCase{"AtLimit", 1024, 1024, 1024},
                                           PowerCase{"AboveLimit", 1025, 1024, 1024},
                                           PowerCase{"LimitNotAPower", 3000, 2000, 2000}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(OzImageTest, SourceExtentIsTheCoveredShare)
{
    OzImage image;
    image.width = 512;
    image.height = 256;
    image.sourceWidth = 300;
    image.sourceHeight = 200;
    const auto [u, v] = vaar::OzImageSourceExtent(image);
    EXPECT_FLOAT_EQ(u, 300.0f / 512.0f);
    EXPECT_FLOAT_EQ(v, 200.0f / 256.0f);
    EXPECT_EQ(vaar::OzImageSourceExtent(OzImage{}), (std::pair<float, float>{0.0f, 0.0f}));
}

TEST(OzImageTest, OzjPicturePadsToPowersOfTwoWithZeroes)
{
    const Bytes file = vaar::test::Ozj(vaar::test::SolidRgb(300, 200, {200, 40, 90}), 300, 200);
    OzImage image;
    ASSERT_TRUE(vaar::DecodeOzj(file, image, OzPixelFormat::Rgb));
    EXPECT_EQ(image.width, 512);
    EXPECT_EQ(image.height, 256);
    EXPECT_EQ(image.sourceWidth, 300);
    EXPECT_EQ(image.sourceHeight, 200);
    EXPECT_EQ(image.components, 3);
    ASSERT_EQ(image.pixels.size(), 512u * 256u * 3u);
    const auto at = [&image](int x, int y, int c) { return image.pixels[(static_cast<std::size_t>(y) * 512 + x) * 3 + c]; };
    EXPECT_TRUE(Near(at(0, 0, 0), 200) && Near(at(0, 0, 1), 40) && Near(at(0, 0, 2), 90));
    EXPECT_TRUE(Near(at(299, 199, 0), 200));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(at(300, 0, c), 0) << "column 300 is padding";
        EXPECT_EQ(at(511, 100, c), 0);
        EXPECT_EQ(at(0, 200, c), 0) << "row 200 is padding";
        EXPECT_EQ(at(100, 255, c), 0);
    }
}

TEST(OzImageTest, RgbaFormatGivesOpaquePictureAndTransparentPadding)
{
    const Bytes file = vaar::test::Ozj(vaar::test::SolidRgb(3, 2, {10, 20, 30}), 3, 2);
    OzImage image;
    ASSERT_TRUE(vaar::DecodeOzj(file, image, OzPixelFormat::Rgba));
    EXPECT_EQ(image.components, 4);
    ASSERT_EQ(image.pixels.size(), 4u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixels[(static_cast<std::size_t>(y) * 4 + x) * 4 + 3], x < 3 ? 255 : 0) << x << "," << y;
}

TEST(OzImageTest, OzjSidesUpTo1024Decode)
{
    OzImage image;
    EXPECT_TRUE(vaar::DecodeOzj(vaar::test::Ozj(vaar::test::SolidRgb(1024, 1024, {1, 2, 3}), 1024, 1024), image,
                                OzPixelFormat::Rgb));
    EXPECT_EQ(image.width, 1024);
}

struct BadOzjCase {
    const char* name;
    Bytes file;
};

class BadOzjTest : public ::testing::TestWithParam<BadOzjCase> {};

TEST_P(BadOzjTest, FailsAndLeavesTheImage)
{
    OzImage image = Untouched();
    EXPECT_FALSE(vaar::DecodeOzj(GetParam().file, image, OzPixelFormat::Rgb));
    ExpectUntouched(image);
}

Bytes Truncated(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    OzImageTest, BadOzjTest,
    ::testing::Values(BadOzjCase{"PrefixOnly", Bytes(24, 0xFF)}, BadOzjCase{"OneByteOfJpeg", Bytes(25, 0xFF)},
                      BadOzjCase{"NotAJpeg", Bytes(200, 0x41)},
                      BadOzjCase{"TooWide", vaar::test::Ozj(vaar::test::SolidRgb(1025, 1, {0, 0, 0}), 1025, 1)},
                      BadOzjCase{"TooHigh", vaar::test::Ozj(vaar::test::SolidRgb(1, 1025, {0, 0, 0}), 1, 1025)},
                      BadOzjCase{"Truncated",
                                 Truncated(vaar::test::Ozj(vaar::test::SolidRgb(64, 64, {9, 9, 9}), 64, 64), 200)}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(OzImageTest, OztTurnsBottomUpBgraIntoTopDownRgba)
{
    const Bytes rgba = {1, 2, 3, 4, 5, 6, 7, 8};  // top row, then bottom row (1 x 2)
    OzImage image;
    ASSERT_TRUE(vaar::DecodeOzt(vaar::test::Ozt(rgba, 1, 2), image));
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.components, 4);
    EXPECT_EQ(image.pixels, rgba);

    // The file stores the bottom row first, blue first.
    const Bytes file = vaar::test::Ozt(rgba, 1, 2);
    EXPECT_EQ(Bytes(file.begin() + 22, file.begin() + 26), (Bytes{7, 6, 5, 8}));
}

TEST(OzImageTest, OztOfOnePixel)
{
    OzImage image;
    ASSERT_TRUE(vaar::DecodeOzt(vaar::test::Ozt({9, 8, 7, 6}, 1, 1), image));
    EXPECT_EQ(image.pixels, (Bytes{9, 8, 7, 6}));
    EXPECT_EQ(image.sourceWidth, 1);
}

TEST(OzImageTest, OztPadsToPowersOfTwo)
{
    OzImage image;
    ASSERT_TRUE(vaar::DecodeOzt(vaar::test::Ozt(vaar::test::SolidRgba(3, 5, {1, 1, 1, 1}), 3, 5), image));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 8);
    EXPECT_EQ(image.pixels[(0 * 4 + 3) * 4 + 3], 0) << "column 3 is padding";
    EXPECT_EQ(image.pixels[(5 * 4 + 0) * 4 + 3], 0) << "row 5 is padding";
    EXPECT_EQ(image.pixels[(4 * 4 + 2) * 4 + 3], 1);
}

class BadOztTest : public ::testing::TestWithParam<BadOzjCase> {};

TEST_P(BadOztTest, FailsAndLeavesTheImage)
{
    OzImage image = Untouched();
    EXPECT_FALSE(vaar::DecodeOzt(GetParam().file, image));
    ExpectUntouched(image);
}

INSTANTIATE_TEST_SUITE_P(
    OzImageTest, BadOztTest,
    ::testing::Values(
        BadOzjCase{"ShorterThanHeader", Bytes(21, 0)},
        BadOzjCase{"Depth24", vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {0, 0, 0, 0}), 2, 2, 1, 24)},
        BadOzjCase{"PixelsOneByteShort",
                   Truncated(vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {0, 0, 0, 0}), 2, 2), 22 + 15)},
        BadOzjCase{"ZeroWide", vaar::test::Ozt({}, 0, 2)},
        BadOzjCase{"TooWide", vaar::test::Ozt(vaar::test::SolidRgba(1025, 1, {0, 0, 0, 0}), 1025, 1)}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
