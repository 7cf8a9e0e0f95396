#include "UI/Items/ItemInfoLines.h"

#include <gtest/gtest.h>

#include "Engine/Items/ItemTooltipRows.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "../../Engine/Items/TooltipFixture.h"

namespace {

using namespace UI::Items;

TEST(ItemInfoLinesTest, StylesOfTheRowColours)
{
    const RowStyle blue = StyleFor(1);
    EXPECT_EQ(blue.red, 128);
    EXPECT_EQ(blue.green, 179);
    EXPECT_FALSE(blue.hasBackground);
    const RowStyle greenBlue = StyleFor(9);
    EXPECT_EQ(greenBlue.green, 255);
    EXPECT_TRUE(greenBlue.hasBackground);
    EXPECT_EQ(greenBlue.backgroundBlue, 200);
    EXPECT_EQ(StyleFor(13).red, 230);
    EXPECT_EQ(StyleFor(14).red, 255) << "unknown colours are white";
    EXPECT_FALSE(StyleFor(-1).hasBackground);
}

TEST(ItemInfoLinesTest, Spacing)
{
    EXPECT_EQ(SpacingOf(L"\n"), 1);
    EXPECT_EQ(SpacingOf(L" "), 2);
    EXPECT_EQ(SpacingOf(L"  "), 0);
    EXPECT_EQ(SpacingOf(L"text"), 0);
}

TEST(ItemInfoLinesTest, LinesStopAtTheFirstEmptyRowTooltipRowsKeepAll)
{
    Engine::Items::Testing::TooltipFixture fixture;
    constexpr int kSword = 5;
    std::wcsncpy(fixture.Item(kSword).name, L"Pale Blade", 49);
    tagITEM item;
    item.Type = kSword;
    item.OptionCount = 2;
    item.OptionType[0] = 4444;  // no text: an empty row
    item.OptionType[1] = 87;
    const std::vector<ItemInfoLine> lines = BuildItemInfoLines(item, false, 0, false);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, L"Pale Blade");
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(Engine::Items::BuildItemTooltipLines(item, false, 0, false).size(), 3U);

    tagITEM empty;
    EXPECT_TRUE(BuildItemInfoLines(empty, false, 0, false).empty());
}

}  // namespace
