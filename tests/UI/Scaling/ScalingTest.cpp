#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"

namespace {

using UI::Scaling::FontRole;

class ScalingTest : public ::testing::Test {
protected:
    void SetUp() override { UI::Scaling::ResetScalingForTests(); }
    void TearDown() override { UI::Scaling::ResetScalingForTests(); }
};

TEST_F(ScalingTest, AFullHdWindowDoublesTheTypography)
{
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(1920, 1080), 2.0f);
    const UI::Scaling::Transform pixels = UI::Scaling::WindowPixelTransform(1920, 1080);
    EXPECT_EQ(UI::Scaling::FontPointSize(FontRole::Regular, pixels), 15);
    EXPECT_EQ(UI::Scaling::FontPointSize(FontRole::Big, pixels), 30);
    UI::Scaling::SetUiScalePercentProvider([] { return 150; });
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(1920, 1080), 2.25f);
}

TEST_F(ScalingTest, TheReferenceScreenGivesTheMinimumSizes)
{
    const UI::Scaling::Transform overlay = UI::Scaling::ScreenOverlayTransform(640, 480);
    EXPECT_FLOAT_EQ(overlay.typographyScale, 1.0f);
    EXPECT_EQ(UI::Scaling::FontPointSize(FontRole::Regular, overlay), 11);
    EXPECT_EQ(UI::Scaling::FontPointSize(FontRole::Big, overlay), 22);
    EXPECT_EQ(UI::Scaling::FontPointSize(FontRole::Fixed, overlay), 13);
}

TEST_F(ScalingTest, SmallWindowsShrinkTheRatesButNotTheType)
{
    const UI::Scaling::Transform overlay = UI::Scaling::ScreenOverlayTransform(400, 300);
    EXPECT_FLOAT_EQ(overlay.scaleX, 0.625f);
    EXPECT_FLOAT_EQ(overlay.scaleY, 0.625f);
    EXPECT_FLOAT_EQ(overlay.typographyScale, 1.0f);
    UI::Scaling::SetUiScalePercentProvider([] { return 75; });
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(400, 300), 0.75f);
    EXPECT_FLOAT_EQ(UI::Scaling::LegacyUiTransform(400, 300).typographyScale, 1.0f);
}

TEST_F(ScalingTest, AProfileScaleFollowsTheContentScale)
{
    UI::Scaling::SetWindowContentScale(2.0f);
    UI::Scaling::SetUiProfileScale(1.5f);
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(800, 600), 3.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::TypographyScale(3000, 2000), 3.0f);
    EXPECT_EQ(UI::Scaling::CachedFontPointSize(FontRole::Regular), 32);
}

TEST_F(ScalingTest, StoredScalesAreKeptSane)
{
    UI::Scaling::SetUiProfileScale(0.5f);
    EXPECT_FLOAT_EQ(UI::Scaling::GetUiProfileScale(), 1.0f);
    UI::Scaling::SetUiProfileScale(3.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::GetUiProfileScale(), 2.0f);
    UI::Scaling::SetUiProfileScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(UI::Scaling::GetUiProfileScale(), 1.0f);
    UI::Scaling::SetWindowContentScale(-1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::GetWindowContentScale(), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::ContentScaleFromMetrics(2.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::ContentScaleFromMetrics(1.5f, 1.0f), 1.5f);
    EXPECT_FLOAT_EQ(UI::Scaling::ContentScaleFromMetrics(std::numeric_limits<float>::infinity(), 1.0f), 1.0f);
    EXPECT_EQ(UI::Scaling::CachedFontPointSize(FontRole::Big), 32);
    EXPECT_EQ(UI::Scaling::CachedFontPointSize(FontRole::Fixed), 18);
}

TEST_F(ScalingTest, TextIsScaledToFitItsBoundsButNotBelowTheMinimum)
{
    const UI::Scaling::Transform big = UI::Scaling::WindowPixelTransform(4000, 3000);  // typography 2
    EXPECT_FLOAT_EQ(UI::Scaling::FontScaleForBounds(FontRole::Regular, big, 0, 0, 0, 0), 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::FontScaleForBounds(FontRole::Regular, big, 100, 10, 80, 0), 0.8f);
    EXPECT_FLOAT_EQ(UI::Scaling::FontScaleForBounds(FontRole::Regular, big, 100, 10, 0, 9), 0.9f);
    EXPECT_FLOAT_EQ(UI::Scaling::FontScaleForBounds(FontRole::Regular, big, 100, 10, 10, 0), 11.0f / 16.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::FontScaleForBounds(FontRole::Big, big, 0, 0, 0, 0), 30.0f / 32.0f);
}

TEST_F(ScalingTest, ScopedTransformsNestAndRestore)
{
    const UI::Scaling::Transform outer = UI::Scaling::GetActiveTransform();
    {
        UI::Scaling::ScopedActiveTransform first({2.0f, 2.0f, 10.0f, 20.0f, 1.5f});
        EXPECT_FLOAT_EQ(g_fScreenRate_x, 2.0f);
        EXPECT_FLOAT_EQ(g_fTypographyScale, 1.5f);
        {
            UI::Scaling::ScopedActiveTransform second({3.0f, 3.0f, 0.0f, 0.0f, 1.0f});
            EXPECT_FLOAT_EQ(g_fScreenOffset_x, 0.0f);
        }
        EXPECT_FLOAT_EQ(g_fScreenOffset_y, 20.0f);
    }
    EXPECT_FLOAT_EQ(UI::Scaling::GetActiveTransform().scaleX, outer.scaleX);
    const UI::Scaling::Transform t{2.0f, 4.0f, 10.0f, 20.0f, 1.0f};
    EXPECT_FLOAT_EQ(UI::Scaling::PositionX(t, 5.0f), 20.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::SizeY(t, 5.0f), 20.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::LogicalY(t, 40.0f), 5.0f);
}

}  // namespace
