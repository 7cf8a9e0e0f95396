// The boss damage board driven through its shipped document in both
// themes: rows, the own-place line per locale, the freshness of the
// ranking, the overlay protocol and the phone hold toggle.

#include "UI/Hud/BossDamageHud.h"

#include <string>

#include <gtest/gtest.h>

#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Network/Packets/BossDamageRanking.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/Locales.h"
#include "UI/Dialogs/SideTabs.h"

namespace {

namespace Board = UI::BossDamage;
namespace Net = Network::BossDamageRanking;

constexpr int kBoss = 0x0123;
constexpr std::uint64_t kArrived = 50000;

Net::Ranking Ranking(std::uint8_t ownPlace, std::uint64_t count, std::uint32_t ownDamage, std::uint32_t total)
{
    Net::Ranking r;
    r.bossIndex = kBoss;
    r.count = count;
    r.entries = {{{"Lena", 12345}, {"Zud", 6000}, {"Vovevo", 1234}}};
    r.ownPlace = ownPlace;
    r.ownDamage = ownDamage;
    r.totalDamage = total;
    return r;
}

class BossDamageHudTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
        Net::Rankings().Clear();
        I18N::SetLocale("en");
    }
    void TearDown() override
    {
        Board::Release();
        Net::Rankings().Clear();
        UI::SideTabs::SetTabsGivenToPhoneControls(false);
        UI::SideTabs::SetEdgeTaken(false);
        I18N::SetLocale("en");
        HudDocumentTest::TearDown();
    }
};

TEST_P(BossDamageHudTest, ShowsRowsAndMarksTheViewer)
{
    Net::Rankings().Apply(Ranking(2, 3, 6000, 20000), kArrived);
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived + 10);
    const Board::BossDamageRmlModel& m = Board::Model();
    ASSERT_EQ(m.rows.size(), 3u);
    EXPECT_EQ(m.rows[0], (Board::BossDamageRow{1, "Lena", "12K", 1.0f, false}));
    EXPECT_EQ(m.rows[1].viewer, true);
    EXPECT_EQ(m.rows[2].damage, "1.2K");
    EXPECT_FALSE(m.viewer_line);
    EXPECT_EQ(m.viewer_label, "");
    EXPECT_EQ(m.title, "Zevida Warden");
    Update();
    Rml::ElementDocument* document = Board::Document();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
    Rml::ElementList rows;
    document->GetElementsByClassName(rows, "boss-damage-row");
    int viewerRows = 0;
    for (Rml::Element* row : rows)
        viewerRows += !row->HasAttribute("data-for") && row->IsClassSet("viewer") ? 1 : 0;
    EXPECT_EQ(viewerRows, 1);
}

struct LocaleCase {
    const char* locale;
    std::uint8_t place;
    std::uint32_t own;
    std::uint32_t total;
    const char* label;
    const char* share;
};

TEST_P(BossDamageHudTest, OwnPlaceLinePerLocale)
{
    const LocaleCase cases[] = {
        {"en", 7, 1, 3, "You 7th", "33.3%"},    {"en", 12, 1, 2, "You 12th", "50%"},
        {"en", 22, 2, 3, "You 22nd", "66.7%"},  {"en", 111, 1, 3, "You 111th", "33.3%"},
        {"es", 7, 1, 3, "Vos 7\xC2\xBA", "33,3%"}, {"de", 7, 1, 3, "You 7.", "33,3%"},
        {"en", 5, 1, 0, "You 5th", "0%"},
    };
    for (const LocaleCase& c : cases) {
        I18N::SetLocale(c.locale);
        Net::Rankings().Apply(Ranking(c.place, 2, c.own, c.total), kArrived);
        Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
        EXPECT_TRUE(Board::Model().viewer_line) << c.locale << " " << int(c.place);
        EXPECT_EQ(Board::Model().viewer_label, c.label);
        EXPECT_EQ(Board::Model().viewer_share, c.share);
        Board::Move();
    }
    Update();
    Rml::Element* viewer = Board::Document()->GetElementById("bd_viewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_NE(viewer->GetInnerRML().find("You 5th"), std::string::npos);
}

TEST_P(BossDamageHudTest, HidesWhenTheRankingIsOlderThanSevenSeconds)
{
    Net::Rankings().Apply(Ranking(1, 1, 10, 10), kArrived);
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived + 7000);
    ASSERT_NE(Board::Document(), nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Board::Document()));
    Board::Move();
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived + 7001);
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Board::Document()));
}

TEST_P(BossDamageHudTest, OtherBossNegativeKeyAndBlockedEdgeKeepItHidden)
{
    Net::Rankings().Apply(Ranking(1, 1, 10, 10), kArrived);
    Board::ShowAt(kBoss + 1, L"Zevida Warden", kArrived);
    EXPECT_EQ(Board::Document(), nullptr);  // never shown: not even loaded
    Board::ShowAt(kBoss | 0x8000 | static_cast<int>(0xFFFF0000u), L"Zevida Warden", kArrived);
    EXPECT_EQ(Board::Document(), nullptr);
    UI::SideTabs::SetEdgeTaken(true);
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    EXPECT_EQ(Board::Document(), nullptr);
}

TEST_P(BossDamageHudTest, HidesOnTheSecondMoveWithoutShow)
{
    Net::Rankings().Apply(Ranking(1, 1, 10, 10), kArrived);
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    Board::Move();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Board::Document()));
    Board::Move();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Board::Document()));
}

TEST_P(BossDamageHudTest, PhoneHoldButtonTogglesHeld)
{
    UI::SideTabs::SetTabsGivenToPhoneControls(true);
    Net::Rankings().Apply(Ranking(1, 1, 10, 10), kArrived);
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    EXPECT_TRUE(Board::Model().hold_button);
    EXPECT_FALSE(Board::Model().held);
    EXPECT_FALSE(Board::TakeHoldFinger("other", true));
    EXPECT_TRUE(Board::TakeHoldFinger("boss-ranking", true));
    EXPECT_TRUE(Board::TakeHoldFinger("boss-ranking", false));
    Board::Move();
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    EXPECT_TRUE(Board::Model().held);
    EXPECT_TRUE(Board::TakeHoldFinger("boss-ranking", true));
    Board::TakeHoldFinger("boss-ranking", false);
    Board::Move();
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    EXPECT_FALSE(Board::Model().held);
    // Tap on, then one frame without the boss: the toggle is cancelled.
    Board::TakeHoldFinger("boss-ranking", true);
    Board::TakeHoldFinger("boss-ranking", false);
    Board::Move();
    Board::Move();
    Board::ShowAt(kBoss, L"Zevida Warden", kArrived);
    EXPECT_FALSE(Board::Model().held);
}

INSTANTIATE_TEST_SUITE_P(Themes, BossDamageHudTest, ::testing::Values("legacy", "modern"));

}  // namespace
