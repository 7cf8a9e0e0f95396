#include <gtest/gtest.h>

#include "Core/Input/LegacyMouse.h"
#include "UI/Scaling/Floating.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Scaling.h"
#include "UI/Scaling/TextSizes.h"

namespace {

using UI::Scaling::FontRole;

class LayoutRulesTest : public ::testing::Test {
protected:
    void SetUp() override { UI::Scaling::ResetScalingForTests(); }
    void TearDown() override { UI::Scaling::ResetScalingForTests(); }
};

TEST_F(LayoutRulesTest, FullHdPlacesPanelHudAndText)
{
    const UI::Scaling::Transform panel = UI::Scaling::PanelTransform(1920, 1080);
    EXPECT_FLOAT_EQ(panel.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(panel.scaleY, 2.0f);
    EXPECT_FLOAT_EQ(panel.offsetX, 320.0f);
    EXPECT_FLOAT_EQ(panel.offsetY, 60.0f);
    EXPECT_FLOAT_EQ(panel.typographyScale, 2.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::BottomHudTop(1920, 1080), 978.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::PointerScale(1920, 1080), UI::Scaling::BottomHudScale(1920, 1080));
    EXPECT_FLOAT_EQ(UI::Scaling::NativeTextPixelSize(FontRole::Regular, 1920, 1080), 15.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::NativeTextPixelSize(FontRole::Big, 1920, 1080), 30.0f);
    const UI::Scaling::Transform units = UI::Scaling::TypographyUnitsTransform(1920, 1080);
    EXPECT_FLOAT_EQ(units.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(units.offsetX, 0.0f);
}

TEST_F(LayoutRulesTest, TheRightDockSitsOnTheHud)
{
    // With factor 2.25 the dock reaches m = 2.25 at 100 percent.
    const UI::Scaling::Transform dock = UI::Scaling::DockRightTransform(1920, 1080);
    EXPECT_FLOAT_EQ(dock.scaleX, 2.25f);
    EXPECT_FLOAT_EQ(dock.offsetX, 1920.0f - 640.0f * 2.25f);
    EXPECT_FLOAT_EQ(dock.offsetY, 978.0f - 432.0f * 2.25f);
}

TEST_F(LayoutRulesTest, SceneScalesAndOverlayHeight)
{
    EXPECT_FLOAT_EQ(UI::Scaling::SceneBarScale(640, 480), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::SceneBarScale(1200, 900), 1.5f);
    EXPECT_FLOAT_EQ(UI::Scaling::SceneBarScale(4000, 4000), 2.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::SceneWindowScale(1024, 768), 1.0f);
    EXPECT_GT(UI::Scaling::SceneWindowScale(1920, 1080), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::SceneWindowScale(640, 480), 1.0f);
    EXPECT_NEAR(UI::Scaling::ScreenOverlayFullHeight(1000, 777), 480.0f, 1e-3f);
}

TEST_F(LayoutRulesTest, ViewportsAbsorbBadSizes)
{
    const UI::Scaling::Viewport world = UI::Scaling::WorldViewport(0, -5, false);
    EXPECT_EQ(world.width, 1);
    EXPECT_EQ(world.height, 1);
    const UI::Scaling::Viewport reference = UI::Scaling::FullReferenceViewport();
    EXPECT_EQ(reference.width, 640);
    EXPECT_EQ(reference.height, 480);
}

struct FitCase {
    const char* name;
    float size, textWidth, available, minimum, expected;
};

class FitToWidthTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToWidthTest, ShrinksOnlyWhatDoesNotFit)
{
    const FitCase& c = GetParam();
    EXPECT_FLOAT_EQ(UI::Scaling::FitTextPixelSizeToWidth(c.size, c.textWidth, c.available, c.minimum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitToWidthTest,
                         ::testing::Values(FitCase{"fits", 16, 100, 200, 11, 16},
                                           FitCase{"no_text", 16, 0, -5, 11, 16},
                                           FitCase{"halved", 16, 200, 100, 6, 8},
                                           FitCase{"floored", 16, 400, 100, 11, 11},
                                           FitCase{"floor_above_size", 10, 400, 100, 11, 10}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(LayoutRulesTest, BoundsShrinkToTheTighterSide)
{
    const float size = UI::Scaling::NativeTextPixelSize(FontRole::Regular, 1920, 1080);
    EXPECT_FLOAT_EQ(UI::Scaling::NativeTextPixelSizeInBounds(FontRole::Regular, 1920, 1080, 100, 10, 0, 0), size);
    EXPECT_FLOAT_EQ(UI::Scaling::NativeTextPixelSizeInBounds(FontRole::Regular, 1920, 1080, 100, 20, 90, 19),
                    size * 0.9f);
    EXPECT_FLOAT_EQ(UI::Scaling::NativeTextPixelSizeInBounds(FontRole::Regular, 1920, 1080, 1000, 20, 10, 0),
                    UI::Scaling::MinimumTextPixelSize(FontRole::Regular));
    EXPECT_FLOAT_EQ(UI::Scaling::TextGrowthScale(20, 0), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::TextGrowthScale(10, 20), 1.0f);
    EXPECT_FLOAT_EQ(UI::Scaling::TextGrowthScale(30, 20), 1.5f);
}

TEST_F(LayoutRulesTest, ScopesConvertTheMouseAndPutItBack)
{
    MouseX = 7;
    MouseY = 9;
    g_fWindowMouseX = 959.0f;
    g_fWindowMouseY = 100.0f;
    {
        const UI::Scaling::ScopedScreenStretch stretch(1920, 1080);
        EXPECT_EQ(MouseX, 319);  // 959 / 3 = 319.67, floored
        EXPECT_EQ(MouseY, 44);   // 100 / 2.25
        {
            const UI::Scaling::ScopedPointerUnits pointer(1920, 1080, 500.0f, 400.0f, 2.0f, 3.0f);
            EXPECT_EQ(MouseX, 319);
            const UI::Scaling::Transform active = UI::Scaling::GetActiveTransform();
            EXPECT_FLOAT_EQ(UI::Scaling::PositionX(active, 2.0f), 500.0f);
            EXPECT_FLOAT_EQ(UI::Scaling::PositionY(active, 3.0f), 400.0f);
        }
        EXPECT_FLOAT_EQ(UI::Scaling::GetActiveTransform().scaleX, 3.0f);
    }
    EXPECT_EQ(MouseX, 7);
    EXPECT_EQ(MouseY, 9);
    g_fWindowMouseX = -1.0f;
    {
        const UI::Scaling::ScopedWindowPixels pixels(1920, 1080);
        EXPECT_EQ(MouseX, -1);
    }
    EXPECT_EQ(MouseX, 7);
}

TEST_F(LayoutRulesTest, FloatingPanelColumnsAndCap)
{
    const UI::Scaling::Transform two = UI::Scaling::Floating::PanelTransform(1280, 720, 2);
    EXPECT_NEAR(two.scaleX, 720.0f / 432.0f, 1e-5f);
    EXPECT_FLOAT_EQ(two.typographyScale, two.scaleX);
    // The band [640 - 380, 640] is centred.
    const float left = UI::Scaling::PositionX(two, 260.0f);
    const float right = UI::Scaling::PositionX(two, 640.0f);
    EXPECT_NEAR(left, 1280.0f - right, 1e-3f);
    EXPECT_FLOAT_EQ(UI::Scaling::Floating::PanelTransform(1280, 720, 0).scaleX,
                    UI::Scaling::Floating::PanelTransform(1280, 720, 1).scaleX);
    EXPECT_FLOAT_EQ(UI::Scaling::Floating::PanelTransform(1280, 720, 7).scaleX,
                    UI::Scaling::Floating::PanelTransform(1280, 720, 3).scaleX);
    const UI::Scaling::Transform big = UI::Scaling::Floating::PanelTransform(4000, 4000, 1);
    EXPECT_FLOAT_EQ(big.scaleX, 2.25f);
    EXPECT_FLOAT_EQ(big.offsetY, (4000.0f - 972.0f) / 2.0f);
}

TEST_F(LayoutRulesTest, CloseButtonStaysInsideAndExcludesFarEdges)
{
    const UI::Scaling::Floating::Rect tiny = UI::Scaling::Floating::CloseButton(40, 30, 1);
    EXPECT_FLOAT_EQ(tiny.width, 30.0f);
    EXPECT_FLOAT_EQ(tiny.y, 0.0f);
    EXPECT_FLOAT_EQ(tiny.x, 10.0f);
    const UI::Scaling::Floating::Rect rect{10, 20, 30, 40};
    EXPECT_TRUE(UI::Scaling::Floating::Contains(rect, 10, 20));
    EXPECT_FALSE(UI::Scaling::Floating::Contains(rect, 40, 30));
    EXPECT_FALSE(UI::Scaling::Floating::Contains(rect, 20, 60));
}

}  // namespace
