#include "Scenes/Backdrop/BackdropCrop.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace vaar::scenes {
namespace {

constexpr float kTolerance = 1e-5f;

void ExpectCrop(const BackdropCrop& got, const BackdropCrop& want)
{
    EXPECT_NEAR(got.left, want.left, kTolerance);
    EXPECT_NEAR(got.top, want.top, kTolerance);
    EXPECT_NEAR(got.right, want.right, kTolerance);
    EXPECT_NEAR(got.bottom, want.bottom, kTolerance);
}

struct CoverCase {
    const char* name;
    float imageAspect;
    float viewAspect;
    float focusX;
    float focusY;
    BackdropCrop want;
};

std::ostream& operator<<(std::ostream& out, const CoverCase& c)
{
    return out << c.name;
}

class CoverCropTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverCropTest, GivesTheVisibleRegion)
{
    const CoverCase& c = GetParam();
    ExpectCrop(CoverCrop(c.imageAspect, c.viewAspect, c.focusX, c.focusY), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverCropTest,
    ::testing::Values(
        CoverCase{"WiderPictureIn4By3", 2.0f, 4.0f / 3.0f, 0.5f, 0.5f, {1.0f / 6.0f, 0.0f, 5.0f / 6.0f, 1.0f}},
        CoverCase{"WindowWiderThanPicture", 2.0f, 3.0f, 0.5f, 0.5f, {0.0f, 1.0f / 6.0f, 1.0f, 5.0f / 6.0f}},
        CoverCase{"EqualAspectsAnyFocus", 1.5f, 1.5f, 0.1f, 0.9f, {0.0f, 0.0f, 1.0f, 1.0f}},
        CoverCase{"FocusAtLeftEdgeStaysInside", 2.0f, 1.0f, 0.0f, 0.5f, {0.0f, 0.0f, 0.5f, 1.0f}},
        CoverCase{"FocusAtRightEdgeStaysInside", 2.0f, 1.0f, 1.0f, 0.5f, {0.5f, 0.0f, 1.0f, 1.0f}},
        CoverCase{"FocusAtBottomEdgeStaysInside", 1.0f, 2.0f, 0.5f, 1.0f, {0.0f, 0.5f, 1.0f, 1.0f}},
        CoverCase{"ZeroViewAspectIsWholePicture", 2.0f, 0.0f, 0.5f, 0.5f, {0.0f, 0.0f, 1.0f, 1.0f}},
        CoverCase{"NegativeImageAspectIsWholePicture", -1.0f, 1.0f, 0.5f, 0.5f, {0.0f, 0.0f, 1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<CoverCase>& testCase) { return std::string(testCase.param.name); });

struct KeepCase {
    const char* name;
    BackdropCrop crop;
    BackdropCrop keep;
    BackdropCrop want;
};

std::ostream& operator<<(std::ostream& out, const KeepCase& c)
{
    return out << c.name;
}

class KeepInViewTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepInViewTest, MovesTheCrop)
{
    const KeepCase& c = GetParam();
    ExpectCrop(KeepInView(c.crop, c.keep), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepInViewTest,
    ::testing::Values(
        KeepCase{"InsideChangesNothing", {0.2f, 0.0f, 0.8f, 1.0f}, {0.3f, 0.1f, 0.7f, 0.5f}, {0.2f, 0.0f, 0.8f, 1.0f}},
        KeepCase{"WiderKeepLeavesAxis", {0.25f, 0.0f, 0.75f, 1.0f}, {0.2056f, 0.6355f, 0.7936f, 0.7458f},
                 {0.25f, 0.0f, 0.75f, 1.0f}},
        KeepCase{"SlidesBackToShowTheStart", {0.4f, 0.0f, 0.9f, 1.0f}, {0.3f, 0.0f, 0.5f, 1.0f},
                 {0.3f, 0.0f, 0.8f, 1.0f}},
        KeepCase{"SlidesOnToShowTheEnd", {0.1f, 0.0f, 0.5f, 1.0f}, {0.3f, 0.0f, 0.6f, 1.0f}, {0.2f, 0.0f, 0.6f, 1.0f}},
        KeepCase{"SlidesUpToTheLogo", {0.0f, 0.14453125f, 1.0f, 0.85546875f}, {0.36f, 0.0f, 0.64f, 0.24f},
                 {0.0f, 0.0f, 1.0f, 0.7109375f}},
        KeepCase{"NeverLeavesThePicture", {0.5f, 0.0f, 0.9f, 1.0f}, {0.7f, 0.0f, 1.2f, 1.0f}, {0.5f, 0.0f, 0.9f, 1.0f}},
        KeepCase{"ShiftLimitedAtTheEdge", {0.5f, 0.0f, 0.9f, 1.0f}, {0.8f, 0.0f, 1.1f, 1.0f},
                 {0.6f, 0.0f, 1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<KeepCase>& testCase) { return std::string(testCase.param.name); });

TEST(LayoutBackdropTilesTest, TwoTilesAroundTheMiddle)
{
    const std::array<BackdropTileExtent, 2> tiles{{{1024, 1.0f, 1.0f}, {1024, 1.0f, 1.0f}}};
    const auto pieces = LayoutBackdropTiles({0.25f, 0.0f, 0.75f, 1.0f}, tiles);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].tile, 0u);
    EXPECT_FLOAT_EQ(pieces[0].xLeft, 0.0f);
    EXPECT_FLOAT_EQ(pieces[0].xRight, 0.5f);
    EXPECT_FLOAT_EQ(pieces[0].uLeft, 0.5f);
    EXPECT_FLOAT_EQ(pieces[0].uRight, 1.0f);
    EXPECT_EQ(pieces[1].tile, 1u);
    EXPECT_FLOAT_EQ(pieces[1].xLeft, 0.5f);
    EXPECT_FLOAT_EQ(pieces[1].xRight, 1.0f);
    EXPECT_FLOAT_EQ(pieces[1].uLeft, 0.0f);
    EXPECT_FLOAT_EQ(pieces[1].uRight, 0.5f);
}

TEST(LayoutBackdropTilesTest, LoginPictureIn4By3)
{
    // Tiles of 1024 and 796 pixels, the second padded to 1024 in its texture.
    const std::array<BackdropTileExtent, 2> tiles{{{1024, 1.0f, 1.0f}, {796, 0.77734375f, 1.0f}}};
    const BackdropCrop crop =
        KeepInView(CoverCrop(1.77734375f, 4.0f / 3.0f, 0.5f, 0.5f), {0.36f, 0.0f, 0.64f, 0.24f});
    EXPECT_NEAR(crop.right - crop.left, 0.7502f, 1e-4f);
    EXPECT_NEAR(crop.left, 0.1249f, 1e-4f);
    const auto pieces = LayoutBackdropTiles(crop, tiles);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].uLeft, 0.222f, 1e-3f);
    EXPECT_FLOAT_EQ(pieces[0].uRight, 1.0f);
    EXPECT_NEAR(pieces[0].xRight, 0.5835f, 1e-4f);
    EXPECT_FLOAT_EQ(pieces[1].xLeft, pieces[0].xRight);
    EXPECT_FLOAT_EQ(pieces[1].uLeft, 0.0f);
    EXPECT_NEAR(pieces[1].uRight, 0.5553f, 1e-4f);
    EXPECT_FLOAT_EQ(pieces[1].xRight, 1.0f);
}

TEST(LayoutBackdropTilesTest, CropInsideOneTileGivesOnePiece)
{
    const std::array<BackdropTileExtent, 2> tiles{{{1024, 1.0f, 0.5f}, {1024, 1.0f, 0.5f}}};
    const auto pieces = LayoutBackdropTiles({0.6f, 0.2f, 0.9f, 0.6f}, tiles);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].tile, 1u);
    EXPECT_FLOAT_EQ(pieces[0].xLeft, 0.0f);
    EXPECT_FLOAT_EQ(pieces[0].xRight, 1.0f);
    EXPECT_NEAR(pieces[0].uLeft, 0.2f, 1e-5f);
    EXPECT_NEAR(pieces[0].uRight, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(pieces[0].vTop, 0.1f);
    EXPECT_FLOAT_EQ(pieces[0].vBottom, 0.3f);
}

TEST(LayoutBackdropTilesTest, NothingToLayGivesNoPieces)
{
    const std::array<BackdropTileExtent, 2> zeroWidth{{{0, 1.0f, 1.0f}, {0, 1.0f, 1.0f}}};
    const std::array<BackdropTileExtent, 1> one{{{512, 1.0f, 1.0f}}};
    EXPECT_TRUE(LayoutBackdropTiles({}, std::span<const BackdropTileExtent>{}).empty());
    EXPECT_TRUE(LayoutBackdropTiles({}, zeroWidth).empty());
    EXPECT_TRUE(LayoutBackdropTiles({0.5f, 0.0f, 0.5f, 1.0f}, one).empty());
    EXPECT_TRUE(LayoutBackdropTiles({0.7f, 0.0f, 0.2f, 1.0f}, one).empty());
}

TEST(UnstretchedLogicalWidthTest, ScalesByTheStretch)
{
    EXPECT_FLOAT_EQ(UnstretchedLogicalWidth(100.0f, 4.0f / 3.0f), 100.0f);
    EXPECT_NEAR(UnstretchedLogicalWidth(100.0f, 16.0f / 9.0f), 75.0f, 1e-4f);
    EXPECT_FLOAT_EQ(UnstretchedLogicalWidth(100.0f, 0.0f), 100.0f);
}

}  // namespace
}  // namespace vaar::scenes
