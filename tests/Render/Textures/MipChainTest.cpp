#include "Render/Textures/MipChain.h"

#include <gtest/gtest.h>

namespace {

using namespace Render::Textures;
using Bytes = std::vector<std::uint8_t>;

/// RGBA texels of the given alphas, colour channels 0.
Bytes Alphas(const std::vector<std::uint8_t>& alphas)
{
    Bytes pixels;
    for (const std::uint8_t a : alphas)
        pixels.insert(pixels.end(), {0, 0, 0, a});
    return pixels;
}

std::vector<std::uint8_t> AlphasOf(const MipLevel& level)
{
    std::vector<std::uint8_t> alphas;
    for (std::size_t i = 3; i < level.pixels.size(); i += 4)
        alphas.push_back(level.pixels[i]);
    return alphas;
}

struct CountCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t levels;
};

class CountMipLevelsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountMipLevelsTest, HalvesTheLargerSide)
{
    EXPECT_EQ(CountMipLevels(GetParam().width, GetParam().height), GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(MipChainTest, CountMipLevelsTest,
                         ::testing::Values(CountCase{"ZeroSide", 0, 5, 0}, CountCase{"OneByOne", 1, 1, 1},
                                           CountCase{"ThreeByOne", 3, 1, 2}, CountCase{"Wide", 256, 64, 9},
                                           CountCase{"TallerThanWide", 512, 1024, 11},
                                           CountCase{"Square1024", 1024, 1024, 11}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(MipChainTest, DownsampleRoundsTheMean)
{
    Bytes pixels = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const MipLevel level = DownsampleBox(pixels, 2, 2);
    EXPECT_EQ(level.width, 1u);
    EXPECT_EQ(level.height, 1u);
    EXPECT_EQ(level.pixels[0], 1) << "(3 + 2) / 4";
}

TEST(MipChainTest, DownsampleOfOddSidesFoldsTheRemainderIntoTheLastTexel)
{
    // 5 x 5 red values 0..24: the last column and row take three sources.
    Bytes five;
    for (int i = 0; i < 25; ++i)
        five.insert(five.end(), {static_cast<std::uint8_t>(i), 0, 0, 255});
    const MipLevel level = DownsampleBox(five, 5, 5);
    ASSERT_EQ(level.width, 2u);
    ASSERT_EQ(level.height, 2u);
    EXPECT_EQ(level.pixels[0], (0 + 1 + 5 + 6 + 2) / 4);
    EXPECT_EQ(level.pixels[4], (2 + 3 + 4 + 7 + 8 + 9 + 3) / 6);
    EXPECT_EQ(level.pixels[12], (12 + 13 + 14 + 17 + 18 + 19 + 22 + 23 + 24 + 4) / 9);

    Bytes three;
    for (int i = 0; i < 9; ++i)
        three.insert(three.end(), {static_cast<std::uint8_t>(i * 10), 0, 0, 0});
    const MipLevel one = DownsampleBox(three, 3, 3);
    ASSERT_EQ(one.pixels.size(), 4u);
    EXPECT_EQ(one.pixels[0], 40);

    const MipLevel column = DownsampleBox(Bytes(4 * 4, 7), 1, 4);
    EXPECT_EQ(column.width, 1u);
    EXPECT_EQ(column.height, 2u);
}

TEST(MipChainTest, DownsampleOfTooFewBytesIsEmpty)
{
    const MipLevel level = DownsampleBox(Bytes(15, 0), 2, 2);
    EXPECT_EQ(level.width, 0u);
    EXPECT_TRUE(level.pixels.empty());
}

TEST(MipChainTest, ChainRunsDownToOneByOne)
{
    const auto chain = BuildMipChain(Bytes(256 * 64 * 4, 9), 256, 64);
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {128, 32}, {64, 16}, {32, 8}, {16, 4}, {8, 2}, {4, 1}, {2, 1}, {1, 1}};
    ASSERT_EQ(chain.size(), expected.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i].width, expected[i].first) << "level " << i + 1;
        EXPECT_EQ(chain[i].height, expected[i].second) << "level " << i + 1;
        EXPECT_EQ(chain[i].pixels.size(), std::size_t{chain[i].width} * chain[i].height * 4);
    }
    EXPECT_TRUE(BuildMipChain(Bytes(4, 1), 1, 1).empty());
    EXPECT_TRUE(BuildMipChain(Bytes(4, 1), 2, 2).empty()) << "too few bytes";
}

TEST(MipChainTest, AlphaTestFromReference)
{
    EXPECT_EQ(AlphaTest::FromReference(0.25f).value, 64);
    EXPECT_EQ(AlphaTest::FromReference(0.0f).value, 1);
    EXPECT_EQ(AlphaTest::FromReference(-0.5f).value, 0);
    EXPECT_EQ(AlphaTest::FromReference(0.999f).value, 255);
    EXPECT_EQ(AlphaTest::FromReference(1.0f).value, 255);
}

TEST(MipChainTest, TheDitherPicksThePivotTexelOfLowestRank)
{
    MipLevel level{2, 2, Alphas({255, 0, 0, 0})};
    PreserveAlphaCoverage(level, 0.5f, AlphaTest{64});
    EXPECT_EQ(AlphasOf(level), (std::vector<std::uint8_t>{255, 0, 0, 64}));
}

TEST(MipChainTest, HalfOfAUniformLevelPassesByDitherRank)
{
    MipLevel level{4, 4, Alphas(std::vector<std::uint8_t>(16, 128))};
    PreserveAlphaCoverage(level, 0.5f, AlphaTest{64});
    // Ranks by position (row-major): texels of rank 0 to 7 pass.
    const std::uint8_t ranks[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const auto alphas = AlphasOf(level);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(alphas[i], ranks[i] < 8 ? 64 : 63) << "texel " << i;
}

TEST(MipChainTest, ALevelAtItsTargetIsLeftAlone)
{
    const Bytes pixels = Alphas({200, 10, 70, 30});
    MipLevel level{2, 2, pixels};
    PreserveAlphaCoverage(level, 0.5f, AlphaTest{64});
    EXPECT_EQ(level.pixels, pixels);
}

TEST(MipChainTest, ATargetOfZeroPutsEveryTexelBelowTheTest)
{
    MipLevel level{2, 2, Alphas({200, 100, 64, 0})};
    PreserveAlphaCoverage(level, 0.0f, AlphaTest{64});
    for (const std::uint8_t a : AlphasOf(level))
        EXPECT_LE(a, 63);
    EXPECT_EQ(AlphasOf(level)[0], 63) << "the highest alpha lands just below the test";
}

TEST(MipChainTest, CoveragePreservingChainKeepsTheBaseCoverage)
{
    // A 64 x 64 base whose alpha ramps left to right: about a quarter of the
    // texels fall below the test. Plain averaging would drift; every level
    // of the kept chain matches the base within one texel.
    const std::uint32_t side = 64;
    Bytes base;
    for (std::uint32_t y = 0; y < side; ++y)
        for (std::uint32_t x = 0; x < side; ++x)
            base.insert(base.end(), {255, 255, 255, static_cast<std::uint8_t>((x * 255) / (side - 1))});
    const AlphaTest test = AlphaTest::FromReference(0.25f);
    const float coverage = AlphaCoverage(base, side, side, test);
    const auto chain = BuildCoveragePreservingMipChain(base, side, side, test);
    ASSERT_EQ(chain.size(), 6u);
    for (const MipLevel& level : chain) {
        const float texels = static_cast<float>(level.width * level.height);
        EXPECT_NEAR(AlphaCoverage(level.pixels, level.width, level.height, test), coverage, 1.0f / texels + 1e-6f)
            << level.width << "x" << level.height;
    }
}

TEST(MipChainTest, HolesAreAlphasOf63OrLess)
{
    EXPECT_FALSE(HasAlphaTestHoles(Alphas({255, 255, 255, 255}), 2, 2, 2));
    EXPECT_TRUE(HasAlphaTestHoles(Alphas({255, 255, 255, 63}), 2, 2, 2));
    EXPECT_FALSE(HasAlphaTestHoles(Alphas({255, 255, 255, 64}), 2, 2, 2));
    EXPECT_FALSE(HasAlphaTestHoles(Alphas({0, 0, 0, 0}), 2, 2, 1)) << "row length below the width";
    // Rows two pixels apart: the second pixel of each row is not looked at.
    EXPECT_FALSE(HasAlphaTestHoles(Alphas({255, 0, 255}), 1, 2, 2));
    EXPECT_FALSE(HasAlphaTestHoles(Alphas({255, 0}), 1, 2, 2)) << "too few bytes";
}

}  // namespace
