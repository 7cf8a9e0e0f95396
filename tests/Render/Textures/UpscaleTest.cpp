#include "Render/Textures/Upscale.h"

#include <gtest/gtest.h>

#include "TextureBytes.h"

namespace {

namespace Upscale = Render::Textures::Upscale;
using vaar::test::Bytes;

struct MarkCase {
    const char* name;
    Bytes file;
    int scale;
};

class MarkedScaleTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkedScaleTest, ReadsOnlyTwoAndFour)
{
    EXPECT_EQ(Upscale::ReadMarkedScale(GetParam().file), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(UpscaleTest, MarkedScaleTest,
                         ::testing::Values(MarkCase{"Two", {'V', 'A', 'X', 2, 0}, 2},
                                           MarkCase{"Four", {'V', 'A', 'X', 4}, 4},
                                           MarkCase{"Three", {'V', 'A', 'X', 3}, 1},
                                           MarkCase{"LowerCase", {'v', 'a', 'x', 2}, 1},
                                           MarkCase{"TooShort", {'V', 'A', 'X'}, 1}, MarkCase{"Empty", {}, 1}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(UpscaleTest, ScaleAboveTheSmallerSideCountsAsOne)
{
    const Bytes four = {'V', 'A', 'X', 4};
    EXPECT_EQ(Upscale::ReadScale(four, 2, 8), 1);
    EXPECT_EQ(Upscale::ReadScale(four, 4, 8), 4);
}

TEST(UpscaleTest, ShrinkAveragesWholeBlocksAndDropsTheRemainder)
{
    // 5 x 5, one component: value = column + 10 x row.
    Bytes pixels;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            pixels.push_back(static_cast<std::uint8_t>(x + 10 * y));
    const Bytes out = Upscale::ShrinkToOriginal(pixels, 5, 5, 1, 2);
    // Block (0,0): 0, 1, 10, 11 -> 22 / 4 = 5 (remainder dropped).
    EXPECT_EQ(out, (Bytes{5, 7, 25, 27}));
}

TEST(UpscaleTest, ShrinkTruncatesTheMean)
{
    const Bytes block = {1, 2, 1, 2};
    EXPECT_EQ(Upscale::ShrinkToOriginal(block, 2, 2, 1, 2), Bytes{1});
}

TEST(UpscaleTest, ShrinkOfBadArgumentsIsZeroOrEmpty)
{
    EXPECT_TRUE(Upscale::ShrinkToOriginal(Bytes(16, 9), 4, 4, 1, 0).empty());
    EXPECT_TRUE(Upscale::ShrinkToOriginal(Bytes(16, 9), 1, 4, 1, 2).empty());
    EXPECT_EQ(Upscale::ShrinkToOriginal(Bytes(3, 9), 4, 4, 1, 2), Bytes(4, 0)) << "too few pixels";
}

}  // namespace
