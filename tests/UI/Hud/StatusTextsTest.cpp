// The HUD status texts driven through the shipped document in both themes:
// hidden with nothing to show, the countdown, the crown switch lines and
// the chat-macro cool-down.

#include "UI/Hud/StatusTexts.h"

#include <memory>

#include <gtest/gtest.h>

#include "GameLogic/EventMatch.h"
#include "Gameplay/Hero/ChatMacroCooldown.h"
#include "Gameplay/Hero/CrownSwitches.h"
#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

using UI::Hud::StatusTexts;

class StatusTextsTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
        ResetMacroCooldown();
        ClearCrownSwitchLines();
    }
    void TearDown() override
    {
        texts.Release();
        matchEvent::g_csMatchInfo.reset();
        ResetMacroCooldown();
        ClearCrownSwitchLines();
        HudDocumentTest::TearDown();
    }

    StatusTexts texts;
};

TEST_P(StatusTextsTest, HiddenWithNothingToShow)
{
    texts.Sync(true, true);
    ASSERT_NE(texts.Document(), nullptr);
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    EXPECT_EQ(texts.Model().countdown, "");
    EXPECT_FLOAT_EQ(texts.Model().world_centre, 320.0f);
}

TEST_P(StatusTextsTest, CountdownShowsAndHidesWhenItEnds)
{
    matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
    matchEvent::g_csMatchInfo->SetCountdownText(L"The duel starts in 5 seconds");
    texts.Sync(true, true);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    EXPECT_EQ(texts.Model().countdown, "The duel starts in 5 seconds");
    matchEvent::g_csMatchInfo->SetCountdownText(L"");
    texts.Sync(true, true);
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(texts.Document()));
}

TEST_P(StatusTextsTest, SwitchLinesOnlyWhenAllowed)
{
    SetCrownSwitchLines(L"Crown switch 1 / Lena / Zud", L"");
    texts.Sync(true, true);
    EXPECT_EQ(texts.Model().switch_first, "Crown switch 1 / Lena / Zud");
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    texts.Sync(true, false);
    EXPECT_EQ(texts.Model().switch_first, "");
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(texts.Document()));
}

TEST_P(StatusTextsTest, MacroCooldownRunsThenClearsOnce)
{
    NoteMacroSent(MacroClockNow());
    texts.Sync(true, true);
    EXPECT_TRUE(texts.Model().macro_visible);
    EXPECT_GT(texts.Model().macro_fraction, 0.9f);
    EXPECT_LE(texts.Model().macro_fraction, 1.0f);
    EXPECT_EQ(texts.Model().macro_label, "Macro Time");
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    ResetMacroCooldown();
    texts.Sync(true, true);
    EXPECT_FALSE(texts.Model().macro_visible);
    EXPECT_FLOAT_EQ(texts.Model().macro_fraction, 0.0f);
    EXPECT_EQ(texts.Model().macro_label, "Macro Time");  // kept while no cool-down runs
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(texts.Document()));
}

TEST_P(StatusTextsTest, HiddenNameWindowOnlyHides)
{
    matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
    matchEvent::g_csMatchInfo->SetCountdownText(L"Go");
    texts.Sync(true, true);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    matchEvent::g_csMatchInfo->SetCountdownText(L"");
    texts.Sync(false, true);
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(texts.Document()));
    EXPECT_EQ(texts.Model().countdown, "Go");  // the model keeps its last values
}

INSTANTIATE_TEST_SUITE_P(Themes, StatusTextsTest, ::testing::Values("legacy", "modern"));

TEST(MacroCooldown, FallsFromOneToZeroOverFourSeconds)
{
    ResetMacroCooldown();
    float fraction = -1.0f;
    EXPECT_FALSE(MacroCooldownFraction(fraction, 100));
    EXPECT_FLOAT_EQ(fraction, -1.0f);
    NoteMacroSent(1000);
    EXPECT_TRUE(MacroCooldownFraction(fraction, 1000));
    EXPECT_FLOAT_EQ(fraction, 1.0f);
    EXPECT_TRUE(MacroCooldownFraction(fraction, 3000));
    EXPECT_FLOAT_EQ(fraction, 0.5f);
    EXPECT_FALSE(MacroCooldownFraction(fraction, 5000));
    ResetMacroCooldown();
}

}  // namespace
