// The invasion counter: its page texts, and its shipped document driven
// through the library in both themes (lines without zero counts, hiding
// when the counter empties, the overlay protocol).

#include "UI/Hud/InvasionCounterHud.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameLogic/Events/InvasionCounter.h"
#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/Locales.h"

namespace {

namespace Counter = UI::InvasionCounter;
using GameLogic::Events::InvasionCounterEntry;

std::wstring Names(int type)
{
    return type == 7 ? L"Golden Vovevo" : L"Zevida " + std::to_wstring(type);
}

TEST(BuildInvasionCounterPage, KeepsEntriesWithAFirstCountInOrder)
{
    const std::vector<InvasionCounterEntry> entries = {{7, 5, 10}, {8, 0, 4}, {9, 2, 6}};
    const Counter::InvasionCounterPage page = Counter::BuildInvasionCounterPage(9, entries, Names);
    EXPECT_TRUE(page.hasLines);
    EXPECT_EQ(page.title, L"Event 9");
    EXPECT_EQ(page.lines, (std::vector<std::wstring>{L"Golden Vovevo 5 / 10", L"Zevida 9 2 / 6"}));
}

TEST(BuildInvasionCounterPage, TitleFallbackFollowsTheLocale)
{
    I18N::SetLocale("es");
    EXPECT_EQ(Counter::BuildInvasionCounterPage(9, {}, Names).title, L"Evento 9");
    I18N::SetLocale("en");
    const Counter::InvasionCounterPage page = Counter::BuildInvasionCounterPage(3, {{7, 0, 1}}, Names);
    EXPECT_FALSE(page.hasLines);
    EXPECT_TRUE(page.lines.empty());
}

TEST(InvasionCounterState, KeepsEightEntriesAndAnswersVisibility)
{
    auto& counter = GameLogic::Events::InvasionCounter::Instance();
    std::vector<InvasionCounterEntry> many(12, InvasionCounterEntry{1, 0, 0});
    counter.Set(4, many.data(), many.size());
    EXPECT_EQ(counter.Count(), 8u);
    EXPECT_FALSE(counter.IsVisible());
    EXPECT_EQ(counter.GetEntry(8), nullptr);
    counter.Reset();
    EXPECT_EQ(counter.Count(), 0u);
}

class InvasionCounterHudTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
    }
    void TearDown() override
    {
        Counter::Release();
        GameLogic::Events::InvasionCounter::Instance().Reset();
        HudDocumentTest::TearDown();
    }
};

TEST_P(InvasionCounterHudTest, ShowsLinesWithoutZeroCounts)
{
    const InvasionCounterEntry entries[] = {{7, 5, 10}, {8, 0, 4}, {9, 2, 6}};
    GameLogic::Events::InvasionCounter::Instance().Set(9, entries, 3);
    Counter::Render();
    ASSERT_NE(Counter::Document(), nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
    EXPECT_EQ(Counter::Model().title, "Event 9");
    ASSERT_EQ(Counter::Model().lines.size(), 2u);
    EXPECT_NE(Counter::Model().lines[0].text.find(" 5 / 10"), std::string::npos);
    Update();
    Rml::ElementList lines;
    Counter::Document()->GetElementsByClassName(lines, "invasion-counter-line");
    int shown = 0;
    for (Rml::Element* line : lines)
        shown += !line->HasAttribute("data-for") && line->GetInnerRML().find(" 2 / 6") != std::string::npos ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_P(InvasionCounterHudTest, HidesWhenAllCountsAreZeroOrTheCounterEmpties)
{
    const InvasionCounterEntry entries[] = {{7, 5, 10}};
    auto& counter = GameLogic::Events::InvasionCounter::Instance();
    counter.Set(9, entries, 1);
    Counter::Render();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
    const InvasionCounterEntry zero[] = {{7, 0, 10}};
    counter.Set(9, zero, 1);
    Counter::Move();
    Counter::Render();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
    counter.Set(9, entries, 1);
    Counter::Move();
    Counter::Render();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
    counter.Reset();  // the hero entered a map
    Counter::Move();
    Counter::Render();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
}

TEST_P(InvasionCounterHudTest, HidesOnTheSecondMoveWithoutRender)
{
    const InvasionCounterEntry entries[] = {{7, 5, 10}};
    GameLogic::Events::InvasionCounter::Instance().Set(9, entries, 1);
    Counter::Render();
    Counter::Move();
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
    Counter::Move();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(Counter::Document()));
}

INSTANTIATE_TEST_SUITE_P(Themes, InvasionCounterHudTest, ::testing::Values("legacy", "modern"));

}  // namespace
