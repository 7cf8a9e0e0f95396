#include "Scenes/Backdrop/LoadingScreenLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace vaar::scenes {
namespace {

TEST(LoadingScreenCropTest, KeepsTheBarInViewWhereItFits)
{
    const BackdropCrop fourByThree = LoadingScreenCrop(4.0f / 3.0f);
    EXPECT_NEAR(fourByThree.left, 1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(fourByThree.right, 5.0f / 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fourByThree.top, 0.0f);
    EXPECT_FLOAT_EQ(fourByThree.bottom, 1.0f);

    // Narrower than the bar: stays centred, the bar is cut at both ends.
    const BackdropCrop square = LoadingScreenCrop(1.0f);
    EXPECT_FLOAT_EQ(square.left, 0.25f);
    EXPECT_FLOAT_EQ(square.right, 0.75f);

    const BackdropCrop whole = LoadingScreenCrop(2.0f);
    EXPECT_FLOAT_EQ(whole.left, 0.0f);
    EXPECT_FLOAT_EQ(whole.right, 1.0f);
}

TEST(LoadingFillQuadTest, NoFillWithoutProgressOrCrop)
{
    const BackdropCrop full;
    EXPECT_FALSE(LoadingFillQuad(full, 0.0f, 1.0f, 1.0f).has_value());
    EXPECT_FALSE(LoadingFillQuad(full, -0.5f, 1.0f, 1.0f).has_value());
    EXPECT_FALSE(LoadingFillQuad({0.5f, 0.0f, 0.5f, 1.0f}, 0.5f, 1.0f, 1.0f).has_value());
    // A crop that ends left of the bar.
    EXPECT_FALSE(LoadingFillQuad({0.0f, 0.0f, 0.2f, 1.0f}, 0.5f, 1.0f, 1.0f).has_value());
    // A crop above the bar.
    EXPECT_FALSE(LoadingFillQuad({0.0f, 0.0f, 1.0f, 0.5f}, 0.5f, 1.0f, 1.0f).has_value());
}

TEST(LoadingFillQuadTest, HalfwayShowsTheFillHeadOnly)
{
    const auto fill = LoadingFillQuad({}, 0.5f, 1.0f, 0.58984375f);
    ASSERT_TRUE(fill.has_value());
    // Fill length 0.294, shorter than the head: only the picture's right part.
    EXPECT_NEAR(fill->uLeft, 1.0f - 0.294f / 0.374f, 1e-5f);
    EXPECT_NEAR(fill->uLeft, 0.2139f, 1e-4f);
    EXPECT_FLOAT_EQ(fill->uRight, 1.0f);
    EXPECT_NEAR(fill->xLeft, 0.2056f, 1e-6f);
    EXPECT_NEAR(fill->xRight, 0.2056f + 0.294f, 1e-5f);
    EXPECT_NEAR(fill->yTop, 0.6355f, 1e-6f);
    EXPECT_NEAR(fill->yBottom, 0.7458f, 1e-6f);
    EXPECT_FLOAT_EQ(fill->vTop, 0.0f);
    EXPECT_FLOAT_EQ(fill->vBottom, 0.58984375f);
}

TEST(LoadingFillQuadTest, FullAndOverfullDrawTheSame)
{
    const BackdropCrop crop = LoadingScreenCrop(4.0f / 3.0f);
    const auto one = LoadingFillQuad(crop, 1.0f, 1.0f, 1.0f);
    const auto five = LoadingFillQuad(crop, 5.0f, 1.0f, 1.0f);
    ASSERT_TRUE(one && five);
    EXPECT_NEAR(one->xLeft, five->xLeft, 1e-6f);
    EXPECT_NEAR(one->xRight, five->xRight, 1e-6f);
    EXPECT_FLOAT_EQ(one->uLeft, 0.0f);
    EXPECT_FLOAT_EQ(five->uLeft, 0.0f);
    EXPECT_NEAR(one->uRight, five->uRight, 1e-6f);
}

TEST(LoadingFillQuadTest, CutAtTheCropEdges)
{
    // A square window shows 0.25 to 0.75: the full bar is cut on both sides.
    const auto fill = LoadingFillQuad(LoadingScreenCrop(1.0f), 1.0f, 1.0f, 1.0f);
    ASSERT_TRUE(fill.has_value());
    EXPECT_FLOAT_EQ(fill->xLeft, 0.0f);
    EXPECT_FLOAT_EQ(fill->xRight, 1.0f);
    EXPECT_NEAR(fill->uLeft, (0.25f - 0.2056f) / 0.58800006f, 1e-5f);
    EXPECT_NEAR(fill->uRight, (0.75f - 0.2056f) / 0.58800006f, 1e-5f);
    // Cut vertically by a crop whose top lies inside the bar.
    const auto low = LoadingFillQuad({0.0f, 0.7f, 1.0f, 1.0f}, 1.0f, 1.0f, 1.0f);
    ASSERT_TRUE(low.has_value());
    EXPECT_FLOAT_EQ(low->yTop, 0.0f);
    EXPECT_NEAR(low->vTop, (0.7f - 0.6355f) / 0.110300004f, 1e-5f);
}

TEST(LoadingProgressTextPlacementTest, PlacesAndScalesTheText)
{
    const BackdropCrop full;
    const LoadingTextPlacement small = LoadingProgressTextPlacement(full, 1000.0f, 500.0f, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(small.x, 645.0f);
    EXPECT_FLOAT_EQ(small.scale, 4.0f);  // 500 × 0.008
    EXPECT_FLOAT_EQ(small.y, 0.9058f * 500.0f - 20.0f);

    // Wider than the room right of x: shrinks to end at 0.98 of the width.
    const LoadingTextPlacement wide = LoadingProgressTextPlacement(full, 1000.0f, 500.0f, 670.0f, 10.0f);
    EXPECT_NEAR(wide.x + 670.0f * wide.scale, 980.0f, 1e-3f);
    EXPECT_LT(wide.scale, 4.0f);

    EXPECT_FLOAT_EQ(LoadingProgressTextPlacement(full, 0.0f, 500.0f, 10.0f, 10.0f).scale, 0.0f);
    EXPECT_FLOAT_EQ(LoadingProgressTextPlacement(full, 1000.0f, 500.0f, 0.0f, 10.0f).scale, 0.0f);
    // x beyond the right margin: nothing to draw.
    EXPECT_FLOAT_EQ(LoadingProgressTextPlacement({0.6f, 0.0f, 0.64f, 1.0f}, 1000.0f, 500.0f, 10.0f, 10.0f).scale,
                    0.0f);
}

TEST(LoadingFractionTest, FramesAndPhases)
{
    EXPECT_FLOAT_EQ(LoadingFractionOfFrames(7, 0), 1.0f);
    EXPECT_FLOAT_EQ(LoadingFractionOfFrames(12, 10), 1.0f);
    EXPECT_FLOAT_EQ(LoadingFractionOfFrames(3, 4), 0.75f);

    std::array<LoadingPhase, 3> phases{};
    phases[0] = {1.0f, 0, 0, 0, 0, true};
    phases[1] = {3.0f, 4, 1, 1, 2, false};
    phases[2] = {-2.0f, 4, 4, 0, 0, true};  // ignored entirely
    EXPECT_FLOAT_EQ(LoadingPhasesFraction(phases), 0.53125f);
    EXPECT_FLOAT_EQ(LoadingPhasesFraction({}), 1.0f);
    const std::array<LoadingPhase, 1> weightless{{{0.0f, 4, 1, 0, 0, false}}};
    EXPECT_FLOAT_EQ(LoadingPhasesFraction(weightless), 1.0f);
    const std::array<LoadingPhase, 1> noSteps{{{1.0f, 0, 0, 0, 0, false}}};
    EXPECT_FLOAT_EQ(LoadingPhasesFraction(noSteps), 0.0f);
}

TEST(MonotonicFractionTest, NeverGoesBack)
{
    MonotonicFraction fraction;
    EXPECT_FLOAT_EQ(fraction.Advance(0.4f), 0.4f);
    EXPECT_FLOAT_EQ(fraction.Advance(0.3f), 0.4f);
    EXPECT_FLOAT_EQ(fraction.Advance(std::numeric_limits<float>::quiet_NaN()), 0.4f);
    EXPECT_FLOAT_EQ(fraction.Advance(1.2f), 1.0f);
}

}  // namespace
}  // namespace vaar::scenes
