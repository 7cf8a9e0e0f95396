#include "Engine/Items/GroundItemLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "Gameplay/CharacterStats/ItemRecord.h"
#include "TooltipFixture.h"

namespace {

using Engine::Items::DescribeGroundItemLabel;
using Engine::Items::GetItemTooltipServices;
using Engine::Items::GroundItemLabel;
using Engine::Items::Testing::TooltipFixture;

constexpr int kSword = 5;
constexpr int kSwordModel = kSword + 1206;

Data::Items::GroundLabelStyle Style(const char* name, std::uint8_t red, bool bold)
{
    Data::Items::GroundLabelStyle style;
    style.name = name;
    style.color = {red, 20, 30};
    style.background = {1, 2, 3};
    style.backgroundAlpha = 128;
    style.bold = bold;
    return style;
}

class GroundItemLabelsTest : public testing::Test {
protected:
    GroundItemLabelsTest()
    {
        std::wcsncpy(fixture.Item(kSword).name, L"Pale Blade", 49);
        Data::Items::GroundLabelFile& file = TooltipFixture::Database().groundLabelFile;
        file.styles = {Style("own", 200, true), Style("heavy", 100, false), Style("excellent", 50, true)};
        file.standard = {{{{"damageMin>100"}}, "excellent"}, {{{"damageMin>=20"}}, "heavy"}};
    }
    ~GroundItemLabelsTest() override { TooltipFixture::Database().groundLabelFile = {}; }

    static tagITEM Item(int level)
    {
        tagITEM item;
        item.Type = kSword;
        item.Level = level;
        item.DamageMin = 25;  // the item rules' damage, known to the full values only
        item.DamageMax = 30;
        return item;
    }

    static void OwnRule(const char* style, bool hasLevels, int first, int last)
    {
        Data::Items::ItemDefinition sword = TooltipFixture::Named(0, kSword, "Pale Blade");
        sword.groundLabels.push_back({style, hasLevels, first, last});
        TooltipFixture::Database().Build(std::span(&sword, 1));
    }

    TooltipFixture fixture;
};

TEST_F(GroundItemLabelsTest, ZudDropShowsTheAmount)
{
    tagITEM zud = Item(1'234'567);
    zud.Type = 14 * 512 + 15;
    const GroundItemLabel label = DescribeGroundItemLabel(Engine::Items::kZudDropModel, zud);
    EXPECT_EQ(label.text, L"1,234,567");
}

TEST_F(GroundItemLabelsTest, StandardRuleNeedingFullValuesIsMet)
{
    tagITEM item = Item(3);
    item.HasSkill = 1;
    item.HasLuck = 1;
    item.AdditionalOption = 1;
    const GroundItemLabel label = DescribeGroundItemLabel(kSwordModel, item);
    EXPECT_EQ(label.text, L"Pale Blade +3+Skill+Option+Luck");
    EXPECT_EQ(label.style, "heavy");
    EXPECT_EQ(label.textColor, 0xFF1E1464U);
    EXPECT_EQ(label.backgroundColor, 0x80030201U);
    EXPECT_FALSE(label.bold);
}

TEST_F(GroundItemLabelsTest, OwnRuleKeepsTheBareNameWithinItsLevels)
{
    OwnRule("own", true, 7, 9);
    GetItemTooltipServices().setItemName = [](int, int) { return std::wstring(L"Tidal "); };
    tagITEM item = Item(8);
    item.HasLuck = 1;
    item.AncientOption = 5;
    GroundItemLabel label = DescribeGroundItemLabel(kSwordModel, item);
    EXPECT_EQ(label.text, L"Pale Blade +8");
    EXPECT_EQ(label.style, "own");
    EXPECT_TRUE(label.bold);

    item.Level = 10;
    label = DescribeGroundItemLabel(kSwordModel, item);
    EXPECT_EQ(label.text, L"Tidal Pale Blade +10+Luck");
    EXPECT_EQ(label.style, "heavy");
}

TEST_F(GroundItemLabelsTest, OwnRuleWithMissingStyleKeepsTheDefaults)
{
    OwnRule("noSuchStyle", false, 0, 15);
    tagITEM item = Item(2);
    item.HasSkill = 1;
    const GroundItemLabel label = DescribeGroundItemLabel(kSwordModel, item);
    EXPECT_EQ(label.text, L"Pale Blade +2");
    EXPECT_EQ(label.style, "");
    EXPECT_EQ(label.textColor, 0xFFFFFFFFU);
    EXPECT_EQ(label.backgroundColor, 0xFF000000U);
    EXPECT_FALSE(label.bold);
}

TEST_F(GroundItemLabelsTest, KnightMountGetsItsOwnSkillWord)
{
    tagITEM item = Item(0);
    item.HasSkill = 1;
    const GroundItemLabel label = DescribeGroundItemLabel(7865, item);
    EXPECT_EQ(label.text, L"Pale Blade +Knight specific skill");
}

struct LengthCase {
    const char* name;
    std::size_t length;
    bool suffixed;
};

class GroundLabelLengthTest : public GroundItemLabelsTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(GroundLabelLengthTest, SuffixOnlyWithRoom)
{
    // A legacy name of 49 characters behind a set name makes up the length.
    const std::wstring name(49, L'x');
    std::wcsncpy(fixture.Item(kSword).name, name.c_str(), 49);
    const std::size_t setLength = GetParam().length - name.size();
    GetItemTooltipServices().setItemName = [setLength](int, int) { return std::wstring(setLength, L's'); };
    tagITEM item = Item(0);
    item.HasSkill = 1;
    item.AncientOption = 1;
    const GroundItemLabel label = DescribeGroundItemLabel(kSwordModel, item);
    // The label stays within 79 characters: a suffix behind 78 is cut to its "+".
    ASSERT_EQ(label.text.size(), 79U);
    EXPECT_EQ(label.text.back() == L'+', GetParam().suffixed);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GroundLabelLengthTest,
                         testing::Values(LengthCase{"SeventyEight", 78, true}, LengthCase{"SeventyNine", 79, false}),
                         [](const testing::TestParamInfo<LengthCase>& tpi) { return tpi.param.name; });

}  // namespace
