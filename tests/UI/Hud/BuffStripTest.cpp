// The buff strip driven through its shipped document in both themes:
// ordering, tiers and hidden states, the collection cap, icon cells, the
// hover tooltip with its texts and time, the right click that asks to
// cancel, collapsing, and frames that change nothing.

#include "UI/Hud/BuffStrip.h"

#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Buffs/BuffDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Gameplay/Hero/BuffInfo.h"
#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/WindowCore/WindowManager.h"

namespace {

using vaar::ui::window::BuffIconCellFor;
using vaar::ui::window::BuffIconDecorator;
using vaar::ui::window::CBuffStrip;
using Data::Buffs::BuffDatabase;
using Data::Buffs::BuffDefinition;

constexpr std::uint8_t kBuff = 1;
constexpr std::uint8_t kDebuff = 2;

TEST(BuffIconCell, AddressesThreeAtlasesOfEightyCells)
{
    struct Case {
        int state;
        int atlas;
        int cell;
        const char* decorator;
    };
    const Case cases[] = {{1, 1, 0, "image(atlas1-0)"},   {80, 1, 79, "image(atlas1-79)"},
                          {81, 2, 0, "image(atlas2-0)"},  {240, 3, 79, "image(atlas3-79)"},
                          {0, 1, 0, "image(atlas1-0)"},   {-7, 1, 0, "image(atlas1-0)"},
                          {241, 3, 79, "image(atlas3-79)"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuffIconCellFor(c.state), std::make_pair(c.atlas, c.cell)) << c.state;
        EXPECT_EQ(BuffIconDecorator(c.state), c.decorator) << c.state;
    }
}

TEST(BuffDatabasePick, HighestTierOfAGroupAndNothingHidden)
{
    BuffDatabase db;
    db.Define({10, kBuff, 0, 3, 1, false});
    db.Define({11, kBuff, 0, 3, 2, false});
    db.Define({12, kBuff, 0, 4, 5, false});
    db.Define({13, kBuff, 0, 4, 5, false});
    db.Define({14, kBuff, 0, 0, 0, true});
    const int numbers[] = {10, 11, 12, 13, 14, 15, 300};
    bool shown[7] = {};
    db.PickShownOnStrip(numbers, shown);
    const bool expected[] = {false, true, true, false, false, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shown[i], expected[i]) << numbers[i];
}

class BuffStripTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
        auto& db = BuffDatabase::GetInstance();
        db.Clear();
        // Each state its own buff type, so that timed states keep their own
        // countdowns.
        for (int state = 1; state < 256; ++state)
            db.Define({static_cast<std::uint8_t>(state), kBuff, 0, 0, 0, false, static_cast<std::uint8_t>(state)});
        for (int state : {30, 40})
            db.Define({static_cast<std::uint8_t>(state), kDebuff, 0, 0, 0, false, static_cast<std::uint8_t>(state)});
        db.Define({5, kBuff, 7, 0, 0, false, 5});  // cancelled by skill 7
        skills.resize(720);
        std::wcscpy(skills[7].Name, L"Zevida Ward");
        previousSkills = SkillAttribute;
        SkillAttribute = skills.data();
        TheBuffStateValueControl().Clear();
        TheBuffTimeControl().Clear();
        ASSERT_TRUE(strip.Create(&manager));
        ASSERT_NE(strip.Document(), nullptr);
        strip.SyncDocVisibility(true);
    }

    void TearDown() override
    {
        strip.Release();
        SkillAttribute = previousSkills;
        BuffDatabase::GetInstance().Clear();
        TheBuffStateValueControl().Clear();
        TheBuffTimeControl().Clear();
        UI::Dialogs::ClearConfirms();
        UI::RmlBridge::Tooltip::Hide(nullptr);
        HudDocumentTest::TearDown();
    }

    static Buff Buffs(std::initializer_list<int> states)
    {
        Buff buffs;
        for (int state : states)
            buffs.RegisterBuff(static_cast<eBuffState>(state));
        return buffs;
    }

    std::vector<Rml::Element*> Icons() const
    {
        Rml::ElementList icons;
        strip.Document()->GetElementsByClassName(icons, "buff-icon");
        std::vector<Rml::Element*> shown;
        for (Rml::Element* icon : icons)
            if (!icon->HasAttribute("data-for"))  // the row template stays in the tree
                shown.push_back(icon);
        return shown;
    }

    std::vector<std::string> TooltipLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Main()->GetNumDocuments(); ++i) {
            Rml::ElementDocument* document = Main()->GetDocument(i);
            if (!document->GetSourceURL().ends_with("tooltip.rml") || !UI::RmlBridge::IsDocumentShown(document))
                continue;
            Rml::ElementList elements;
            document->GetElementsByClassName(elements, "tooltip-line");
            for (Rml::Element* line : elements)
                if (!line->HasAttribute("data-for"))
                    lines.push_back(line->GetInnerRML());
        }
        return lines;
    }

    vaar::ui::window::CManager manager;
    CBuffStrip strip;
    std::vector<SKILL_ATTRIBUTE> skills;
    SKILL_ATTRIBUTE* previousSkills = nullptr;
};

TEST_P(BuffStripTest, BuffsFirstDescendingThenDebuffsAscending)
{
    strip.SyncRmlModel(Buffs({40, 12, 30, 5}));
    EXPECT_EQ(strip.ShownStates(), (std::vector<eBuffState>{12, 5, 30, 40}));
    EXPECT_EQ(strip.Model().buff_count, "4");
    ASSERT_EQ(strip.Model().buffs.size(), 4u);
    EXPECT_EQ(strip.Model().buffs[0].decorator, "image(atlas1-11)");
    Update();
    EXPECT_EQ(Icons().size(), 4u);
}

TEST_P(BuffStripTest, HiddenStatesTiersAndUndefinedNeverShow)
{
    auto& db = BuffDatabase::GetInstance();
    db.Define({50, kBuff, 0, 9, 1, false});
    db.Define({51, kBuff, 0, 9, 2, false});
    db.Define({60, kBuff, 0, 0, 0, true});
    strip.SyncRmlModel(Buffs({28, 83, 84, 85, 120, 50, 51, 60, 300}));
    EXPECT_EQ(strip.ShownStates(), (std::vector<eBuffState>{51}));
}

TEST_P(BuffStripTest, CollectsAtMostTheFirst206States)
{
    Buff buffs;
    for (int state = 1; state <= 255; ++state)
        buffs.RegisterBuff(static_cast<eBuffState>(state));
    strip.SyncRmlModel(buffs);
    // 206 collected (1..206), minus the hidden 28, 83, 84, 85 and 120.
    EXPECT_EQ(strip.ShownStates().size(), 201u);
    EXPECT_EQ(strip.ShownStates().front(), 206);
    EXPECT_EQ(strip.Model().buff_count, "201");
}

TEST_P(BuffStripTest, NoBuffsGivesZeroCountAndHiddenTooltip)
{
    strip.SyncRmlModel(Buff{});
    EXPECT_TRUE(strip.Model().buffs.empty());
    EXPECT_EQ(strip.Model().buff_count, "0");
    EXPECT_FALSE(UI::RmlBridge::Tooltip::Inspect().visible);
}

TEST_P(BuffStripTest, HoverShowsNameDescriptionAndTime)
{
    TheBuffStateValueControl().SetBuffInfo(12, L"Zevida Blessing", {L"Defense +10%%"});
    TheBuffTimeControl().RegisterBuffTime(12, 3661);
    TheBuffStateValueControl().SetBuffInfo(5, L"Lena Ward", {L"Guards the hero"});
    TheBuffTimeControl().RegisterBuffTime(5, 59);
    const Buff buffs = Buffs({5, 12});
    strip.SyncRmlModel(buffs);
    Update();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    icons[0]->DispatchEvent("mouseover", {});
    strip.SyncRmlModel(buffs);
    Update();
    EXPECT_TRUE(UI::RmlBridge::Tooltip::Inspect().visible);
    const std::vector<std::string> lines = TooltipLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Zevida Blessing");
    EXPECT_EQ(lines[2], "Defense +10%");
    EXPECT_EQ(lines.back(), "Duration period: 1 Hour 1 Minute 1 Second");

    icons[0]->DispatchEvent("mouseout", {});
    icons[1]->DispatchEvent("mouseover", {});
    strip.SyncRmlModel(buffs);
    Update();
    EXPECT_EQ(TooltipLines().back(), "Duration period: Less than 1 minutes");

    // The strip changes under the pointer: the hovered index names no icon.
    strip.SyncRmlModel(Buffs({12}));
    EXPECT_FALSE(UI::RmlBridge::Tooltip::Inspect().visible);
}

TEST_P(BuffStripTest, TooltipWithoutTimerHasNameFeedAndDescriptionOnly)
{
    TheBuffStateValueControl().SetBuffInfo(12, L"Zevida Blessing", {L"One", L"Two"});
    const Buff buffs = Buffs({12});
    strip.SyncRmlModel(buffs);
    Update();
    Icons()[0]->DispatchEvent("mouseover", {});
    strip.SyncRmlModel(buffs);
    Update();
    const std::vector<std::string> lines = TooltipLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Zevida Blessing");
    EXPECT_EQ(lines[3], "Two");
}

TEST_P(BuffStripTest, RightClickAsksToCancelOnlyCancellableBuffs)
{
    std::vector<std::uint16_t> sent;
    CBuffStrip::SetCancelSender([&](std::uint16_t skill) { sent.push_back(skill); });
    strip.SyncRmlModel(Buffs({5, 12}));  // strip: 12, 5
    Update();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    icons[1]->DispatchEvent("mousedown", {{"button", Rml::Variant(0)}});  // left click
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
    icons[0]->DispatchEvent("mousedown", {{"button", Rml::Variant(1)}});  // 12 names no cancel skill
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
    icons[1]->DispatchEvent("mousedown", {{"button", Rml::Variant(1)}});
    ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
    const UI::Dialogs::ConfirmRequest* request = &UI::Dialogs::PendingConfirms().front();
    ASSERT_EQ(request->lines.size(), 1u);
    EXPECT_EQ(request->lines[0].text, L"Would you like to cancel Zevida Ward?");
    EXPECT_EQ(request->lines[0].value, 1);  // bold
    EXPECT_EQ(request->lines[0].detail, 0xFF00FFFFu);
    EXPECT_TRUE(request->acceptText.empty());  // the dialog's own "OK"
    EXPECT_EQ(request->showCancel, 1);
    EXPECT_TRUE(UI::Dialogs::Answer(true));
    EXPECT_EQ(sent, std::vector<std::uint16_t>{7});
    strip.OnBuffRightClick(-1);
    strip.OnBuffRightClick(2);
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
    CBuffStrip::SetCancelSender({});
}

TEST_P(BuffStripTest, ToggleCollapsesAndHidesTheTooltip)
{
    strip.SyncRmlModel(Buffs({12}));
    Update();
    Rml::Element* toggle = strip.Document()->GetElementById("buff_toggle");
    ASSERT_NE(toggle, nullptr);
    toggle->DispatchEvent("click", {});
    EXPECT_TRUE(strip.Model().buffs_collapsed);
    Update();
    EXPECT_TRUE(strip.Document()->IsClassSet("collapsed"));
    toggle->DispatchEvent("click", {});
    EXPECT_FALSE(strip.Model().buffs_collapsed);
    EXPECT_FALSE(UI::RmlBridge::Tooltip::Inspect().visible);
}

TEST_P(BuffStripTest, AnUnchangedSetMarksNothingDirty)
{
    const Buff buffs = Buffs({5, 12, 30});
    strip.SyncRmlModel(buffs);
    const int marks = strip.DirtyMarks();
    for (int frame = 0; frame < 3; ++frame)
        strip.SyncRmlModel(buffs);
    EXPECT_EQ(strip.DirtyMarks(), marks);
    strip.SyncRmlModel(Buffs({5, 12}));
    EXPECT_GT(strip.DirtyMarks(), marks);
}

INSTANTIATE_TEST_SUITE_P(Themes, BuffStripTest, ::testing::Values("legacy", "modern"));

TEST(BuffStripWithoutDocument, UpdateChangesNothing)
{
    CBuffStrip strip;
    vaar::ui::window::CManager manager;
    EXPECT_FALSE(strip.Create(nullptr));
    strip.SyncRmlModel(Buff{});
    EXPECT_TRUE(strip.ShownStates().empty());
    EXPECT_EQ(strip.Model().buff_count, "");
}

TEST(BuffTime, LongForms)
{
    EXPECT_EQ(BuffTimeControl::GetStringTime(59), L"Less than 1 minutes");
    EXPECT_EQ(BuffTimeControl::GetStringTime(61), L"1 Minute 1 Second");
    EXPECT_EQ(BuffTimeControl::GetStringTime(3661), L"1 Hour 1 Minute 1 Second");
    EXPECT_EQ(BuffTimeControl::GetStringTime(90061), L"1 Day 1 Hour 1 Minute 1 Second");
}

}  // namespace
