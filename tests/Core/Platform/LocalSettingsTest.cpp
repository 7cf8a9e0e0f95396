#include "Core/Platform/DesktopPlatform.h"
#include "Core/Platform/LocalSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicsSettingsTest, LoadGivesTheDefaultsAndSaveMakesCurrent)
{
    vaar::graphics::GraphicsSettings changed;
    changed.Shadows = false;
    changed.WorldScale = 75;
    changed.MaxFps = 45;
    vaar::graphics::SaveGraphicsSettings(changed);
    EXPECT_FALSE(vaar::graphics::MutableGraphicsSettings().Shadows);
    EXPECT_EQ(vaar::graphics::MutableGraphicsSettings().MaxFps, 45);

    const vaar::graphics::GraphicsSettings loaded = vaar::graphics::LoadGraphicsSettings();
    EXPECT_TRUE(loaded.Shadows);
    EXPECT_TRUE(loaded.HighPixelDensity);
    EXPECT_TRUE(loaded.LongDrawDistance);
    EXPECT_EQ(loaded.WorldScale, 100);
    EXPECT_EQ(loaded.MaxFps, 0);
    EXPECT_TRUE(vaar::graphics::MutableGraphicsSettings().Shadows);
}

TEST(GraphicsSettingsTest, SwitchTableNamesTheTenFlagsInOrder)
{
    ASSERT_EQ(vaar::graphics::kGraphicsSwitches.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(vaar::graphics::kGraphicsSwitches[static_cast<size_t>(i)].index, i);
    EXPECT_EQ(vaar::graphics::kGraphicsSwitches[5].name, "WingLayers");
    EXPECT_EQ(vaar::graphics::kWorldScaleChoices[2], 50);
    EXPECT_FALSE(vaar::graphics::UsesMobileFrameCeiling());
}

TEST(PhoneSettingsTest, DefaultsAndSetters)
{
    vaar::phone::ResetForTests();
    EXPECT_FALSE(vaar::phone::ReducedMotion());
    EXPECT_FALSE(vaar::phone::LeftHanded());
    EXPECT_TRUE(vaar::phone::StickFixed());
    EXPECT_FALSE(vaar::phone::HudFolded());
    EXPECT_FALSE(vaar::phone::PartyListShown());
    vaar::phone::SetStickFixed(false);
    vaar::phone::SetLeftHanded(true);
    EXPECT_FALSE(vaar::phone::StickFixed());
    EXPECT_TRUE(vaar::phone::LeftHanded());
    vaar::phone::ResetForTests();
}

TEST(DesktopPlatformTest, FixedAnswers)
{
    EXPECT_EQ(Core::Platform::ScreenMiddleFrameRateCap(), 45);
    EXPECT_EQ(Core::Platform::BrowserAudioPeriodFrames(), 0);
    EXPECT_FALSE(Core::Platform::BrowserFullscreenToggleAvailable());
    EXPECT_FALSE(Core::Platform::BrowserIsFullscreen());
    EXPECT_TRUE(Core::Platform::WindowCutoutRects().empty());
    // No game window: no insets.
    EXPECT_EQ(Core::Platform::WindowSafeAreaInsets(), (Core::Platform::Insets{0, 0, 0, 0}));
}

}  // namespace
