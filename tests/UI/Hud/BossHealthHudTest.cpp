// The boss health bar driven through its shipped document in both themes:
// the model per health value, the trail over time, and the overlay
// protocol (a bar not shown between two moves hides on the second).

#include "UI/Hud/BossHealthHud.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Hud/Overlays.h"

namespace {

namespace Boss = UI::BossHealth;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class BossHealthHudTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
    }
    void TearDown() override
    {
        Boss::Release();
        HudDocumentTest::TearDown();
    }

    Clock::time_point t0 = Clock::time_point{} + 100s;
};

struct HealthCase {
    float health;
    float fraction;
    bool hasPercent;
    const char* percent;
    bool low;
};

TEST_P(BossHealthHudTest, FillsTheModelPerHealthValue)
{
    const HealthCase cases[] = {
        {0.37f, 0.37f, true, "37%", false}, {0.249f, 0.249f, true, "25%", true}, {0.25f, 0.25f, true, "25%", false},
        {0.0f, 0.0f, true, "0%", true},      {-1.0f, 1.0f, false, "", false},    {1.5f, 1.0f, true, "150%", false},
    };
    int slot = 0;
    for (const HealthCase& c : cases) {
        Boss::ShowAt(++slot, L"Zevida Warden", c.health, t0);  // a new target each time: trail = fill
        const Boss::BossHealthRmlModel& m = Boss::Model();
        EXPECT_FLOAT_EQ(m.fraction, c.fraction) << c.health;
        EXPECT_FLOAT_EQ(m.trail, c.fraction) << c.health;
        EXPECT_EQ(m.has_percent, c.hasPercent) << c.health;
        EXPECT_EQ(m.percent, c.percent) << c.health;
        EXPECT_EQ(m.low, c.low) << c.health;
        EXPECT_EQ(m.name, "Zevida Warden");
        EXPECT_FLOAT_EQ(m.top_px, 14.0f);  // no font loaded: line height 0
        Boss::Move();
    }
}

TEST_P(BossHealthHudTest, DocumentShowsNamePercentAndLowClass)
{
    Boss::ShowAt(3, L"Zevida Warden", 0.2f, t0);
    Update();
    Rml::ElementDocument* document = Boss::Document();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
    EXPECT_NE(document->GetElementById("boss_health_name")->GetInnerRML().find("Zevida Warden"), std::string::npos);
    EXPECT_NE(document->GetElementById("boss_health_percent")->GetInnerRML().find("20%"), std::string::npos);
    EXPECT_TRUE(document->GetElementById("boss_health_track")->IsClassSet("low"));
}

TEST_P(BossHealthHudTest, TrailFollowsHitsOverTime)
{
    Boss::ShowAt(7, L"Zevida Warden", 0.8f, t0);
    Boss::Move();
    Boss::ShowAt(7, L"Zevida Warden", 0.6f, t0 + 100ms);
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.8f);
    Boss::Move();
    Boss::ShowAt(7, L"Zevida Warden", 0.6f, t0 + 500ms);
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.8f);  // still held
    Boss::Move();
    Boss::ShowAt(7, L"Zevida Warden", 0.6f, t0 + 650ms);
    EXPECT_NEAR(Boss::Model().trail, 0.72f, 1e-4f);
    Boss::Move();
    Boss::ShowAt(7, L"Zevida Warden", 0.6f, t0 + 2s);
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.6f);
    EXPECT_FLOAT_EQ(Boss::Model().fraction, 0.6f);
}

TEST_P(BossHealthHudTest, SwitchingTargetRestartsTheTrail)
{
    Boss::ShowAt(7, L"Zevida Warden", 0.8f, t0);
    Boss::Move();
    Boss::ShowAt(7, L"Zevida Warden", 0.3f, t0 + 100ms);
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.8f);
    Boss::Move();
    Boss::ShowAt(9, L"Lena Vuzav", 0.5f, t0 + 200ms);
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.5f);
    EXPECT_EQ(Boss::Model().name, "Lena Vuzav");
}

TEST_P(BossHealthHudTest, HidesOnTheSecondMoveWithoutShowAndForgetsTheTarget)
{
    Boss::ShowAt(7, L"Zevida Warden", 0.8f, t0);
    Boss::Move();
    ASSERT_NE(Boss::Document(), nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Boss::Document()));
    Boss::Move();  // nothing shown since the previous move
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Boss::Document()));
    Boss::ShowAt(7, L"Zevida Warden", 0.4f, t0 + 100ms);  // same slot, but a new trail
    EXPECT_FLOAT_EQ(Boss::Model().trail, 0.4f);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Boss::Document()));
}

TEST_P(BossHealthHudTest, BadNamesGiveAnEmptyTitle)
{
    Boss::ShowAt(1, nullptr, 0.5f, t0);
    EXPECT_EQ(Boss::Model().name, "");
    const wchar_t surrogate[] = {L'Z', static_cast<wchar_t>(0xD800), 0};
    Boss::ShowAt(1, surrogate, 0.5f, t0);
    EXPECT_EQ(Boss::Model().name, "");
}

INSTANTIATE_TEST_SUITE_P(Themes, BossHealthHudTest, ::testing::Values("legacy", "modern"));

TEST(BossHealthHudWithoutDocument, ShowDoesNothingAndMoveForgets)
{
    Boss::Show(1, L"Zevida Warden", 0.5f);  // no runtime: the document cannot load
    EXPECT_EQ(Boss::Document(), nullptr);
    EXPECT_EQ(Boss::Model().name, "");
    Boss::Move();
    Boss::Move();
}

}  // namespace
