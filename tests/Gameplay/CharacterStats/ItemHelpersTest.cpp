#include "Gameplay/CharacterStats/ItemHelpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

tagITEM Item(std::int16_t type, int level = 0)
{
    tagITEM item;
    item.Type = type;
    item.Level = level;
    item.RefCount = 1;
    return item;
}

tagITEM WithSpecial(tagITEM item, std::uint16_t id, std::uint16_t value)
{
    item.OptionType[item.OptionCount] = id;
    item.OptionValue[item.OptionCount] = value;
    ++item.OptionCount;
    return item;
}

struct CompareCase {
    const char* name;
    tagITEM a;
    tagITEM b;
    int expected;
};

class CompareItemTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareItemTest, FirstDecidingRuleWins)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(CompareItem(c.a, c.b), c.expected) << c.name;
}

tagITEM Changed(tagITEM item, auto change)
{
    change(item);
    return item;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareItemTest,
    ::testing::Values(
        CompareCase{"TypesDiffer", Item(10), Item(11), 2},
        CompareCase{"AfterLuckByteDiffersWhateverTheLevel",
                    Changed(Item(10, 12), [](tagITEM& i) { i.Reserved = 1; }), Item(10, 3), 0},
        CompareCase{"HigherLevel", Item(10, 12), Item(10, 11), 1},
        CompareCase{"LowerLevel", Item(10, 11), Item(10, 12), -1},
        CompareCase{"SkillFlag", Changed(Item(10), [](tagITEM& i) { i.HasSkill = 1; }), Item(10), 1},
        CompareCase{"ExcellentFlags", Item(10), Changed(Item(10), [](tagITEM& i) { i.ExcellentFlags = 4; }), -1},
        CompareCase{"SpecialCount", WithSpecial(Item(10), 5, 1), Item(10), 1},
        CompareCase{"MarkedSpecialOnlyInB", WithSpecial(Item(10), 5, 1), WithSpecial(Item(10), 82, 3), -1},
        CompareCase{"MarkedSpecialOnlyInA", WithSpecial(Item(10), 81, 3), WithSpecial(Item(10), 5, 1), 1},
        CompareCase{"MarkedSpecialGreaterInB", WithSpecial(Item(10), 80, 2), WithSpecial(Item(10), 84, 3), -1},
        CompareCase{"MarkedSpecialGreaterInAFallsToDurability", WithSpecial(Item(10), 80, 4),
                    WithSpecial(Item(10), 84, 3), 0},
        CompareCase{"Durability", Changed(Item(10), [](tagITEM& i) { i.Durability = 9; }),
                    Changed(Item(10), [](tagITEM& i) { i.Durability = 10; }), -1},
        CompareCase{"Equal", Item(10, 4), Item(10, 4), 0}),
    [](const ::testing::TestParamInfo<CompareCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ItemHelpersTest, KindTests)
{
    tagITEM item = Item(kMoneyItemType);
    EXPECT_TRUE(IsMoneyItem(item));
    EXPECT_FALSE(IsExcellentItem(item));
    EXPECT_FALSE(IsAncientItem(item));
    item.ExcellentFlags = 0x20;
    item.AncientOption = 5;
    EXPECT_TRUE(IsExcellentItem(item));
    EXPECT_TRUE(IsAncientItem(item));
    EXPECT_FALSE(IsMoneyItem(Item(kMoneyItemType - 1)));
}

TEST(ItemHelpersTest, EmptyGridCountsOnlyPresentItems)
{
    std::vector<tagITEM> grid(16);
    EXPECT_TRUE(CheckEmptyInventory(grid, 8, 2));
    grid[9].Type = 100;  // a type but a present count of 0
    EXPECT_TRUE(CheckEmptyInventory(grid, 8, 2));
    grid[9].RefCount = 1;
    EXPECT_FALSE(CheckEmptyInventory(grid, 8, 2));
    EXPECT_TRUE(CheckEmptyInventory(grid, 8, 1)) << "only the first rows x columns slots count";
    EXPECT_TRUE(CheckEmptyInventory(grid, 0, 2));
    EXPECT_TRUE(CheckEmptyInventory(grid, -3, 2));
    EXPECT_FALSE(CheckEmptyInventory(grid, 8, 100)) << "a grid shorter than asked is read to its end";
}

TEST(ItemHelpersTest, StrifeWorldNeedsAPvpServer)
{
    EXPECT_TRUE(IsStrifeWorld(63, false));
    EXPECT_FALSE(IsStrifeWorld(63, true));
    EXPECT_FALSE(IsStrifeWorld(62, false));
}

struct BandCase {
    int level;
    int baseClass;
    int kind0;
    int kind1;
};

TEST(ItemHelpersTest, FreeTicketBands)
{
    for (const BandCase& c : {BandCase{14, 3, 0, 0}, BandCase{60, 3, 0, 0}, BandCase{61, 3, 0, 1},
                              BandCase{110, 3, 0, 1}, BandCase{111, 3, 1, 2}, BandCase{111, 1, 0, 1},
                              BandCase{131, 1, 1, 2}, BandCase{330, 1, 4, 5}, BandCase{331, 3, 5, 6},
                              BandCase{400, 2, 5, 6}, BandCase{401, 3, 0, 0}}) {
        EXPECT_EQ(FreeTicketLevelBand(0, c.level, c.baseClass), c.kind0) << c.level << "/" << c.baseClass;
        EXPECT_EQ(FreeTicketLevelBand(1, c.level, c.baseClass), c.kind1) << c.level << "/" << c.baseClass;
    }
    EXPECT_EQ(FreeTicketLevelBand(2, 200, 3), 0);
}

}  // namespace
