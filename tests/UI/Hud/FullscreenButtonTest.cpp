// The full-screen button through its shipped document in both themes: it
// never shows where the platform has no browser full-screen toggle; with
// one it shows, hides for the side panels and acts on a click.

#include "UI/Hud/FullscreenButton.h"

#include <gtest/gtest.h>

#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Dialogs/SideTabs.h"
#include "UI/WindowCore/WindowManager.h"

namespace {

using vaar::ui::window::CFullscreenButton;

class FullscreenButtonTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
    }
    void TearDown() override
    {
        button.Release();
        CFullscreenButton::SetPlatform({});
        UI::SideTabs::SetEdgeTaken(false);
        HudDocumentTest::TearDown();
    }

    void Offer()
    {
        CFullscreenButton::Platform platform;
        platform.toggleAvailable = [] { return true; };
        platform.isFullscreen = [this] { return full; };
        platform.toggle = [this] { full = !full; };
        platform.clickSound = [this] { ++sounds; };
        CFullscreenButton::SetPlatform(platform);
    }

    void Click() const
    {
        Rml::Element* face = button.Document()->GetElementById("fullscreen_button");
        ASSERT_NE(face, nullptr);
        face->DispatchEvent("click", {});
    }

    vaar::ui::window::CManager manager;
    CFullscreenButton button;
    bool full = false;
    int sounds = 0;
};

TEST_P(FullscreenButtonTest, NeverShowsWithoutABrowserToggle)
{
    button.Create(&manager);
    button.Update();
    EXPECT_FALSE(button.IsVisible());
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(button.Document()));
    EXPECT_TRUE(button.UpdateMouseEvent());
    EXPECT_TRUE(button.UpdateKeyEvent());
}

TEST_P(FullscreenButtonTest, ShowsTogglesAndFollowsThePlatform)
{
    Offer();
    button.Create(&manager);
    button.Update();
    EXPECT_TRUE(button.IsVisible());
    EXPECT_EQ(button.Model().hint, "Full screen");
    EXPECT_FALSE(button.Model().active);
    Update();
    Click();
    button.Update();
    EXPECT_TRUE(full);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(button.Model().hint, "Exit full screen");
    EXPECT_TRUE(button.Model().active);
}

TEST_P(FullscreenButtonTest, SidePanelHidesItAndDropsAClick)
{
    Offer();
    button.Create(&manager);
    button.Update();
    Update();
    Click();
    UI::SideTabs::SetEdgeTaken(true);
    button.Update();
    EXPECT_FALSE(button.IsVisible());
    UI::SideTabs::SetEdgeTaken(false);
    button.Update();
    EXPECT_TRUE(button.IsVisible());
    EXPECT_FALSE(full);  // the click of the hiding frame was dropped
    EXPECT_EQ(sounds, 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, FullscreenButtonTest, ::testing::Values("legacy", "modern"));

}  // namespace
