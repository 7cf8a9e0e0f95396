#include "Engine/Items/ItemNames.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/TooltipValues.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "TooltipFixture.h"

namespace {

using Engine::Items::GetItemTooltipServices;
using Engine::Items::Testing::TooltipFixture;
namespace TextColor = Engine::Items::TextColor;

constexpr int kSword = 5;       // group 0, index 5
constexpr int kRing = 13 * 512 + 8;

class ItemNamesTest : public testing::Test {
protected:
    ItemNamesTest()
    {
        SetLegacyName(kSword, L"Pale Blade");
        SetLegacyName(kRing, L"Quiet Ring");
    }

    void SetLegacyName(int type, const wchar_t* name)
    {
        std::wcsncpy(fixture.Item(type).name, name, 49);
    }

    static tagITEM Item(int type, int level)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Level = level;
        return item;
    }

    static Engine::Items::ItemNameText TooltipName(const tagITEM& item)
    {
        const ItemTooltipValues values = Engine::Items::TooltipValues::ComputeItemTooltipValues(
            item, Engine::Items::TooltipValues::TooltipValueScope::All);
        return Engine::Items::GetItemTooltipName(item, item.Level, values);
    }

    /// A name line for `first`..`last` with its own text (none when null).
    static Data::Items::ItemNameLine Line(int first, int last, const char* text)
    {
        Data::Items::ItemNameLine line;
        line.firstLevel = first;
        line.lastLevel = last;
        if (text != nullptr) {
            line.hasText = true;
            line.text = Data::LocalizedString(text);
        }
        return line;
    }

    TooltipFixture fixture;
};

struct NameCase {
    const char* name;
    int level;
    std::uint8_t excellent;
    std::uint8_t ancient;
    std::uint8_t specialOptions;
    bool socket;
    const wchar_t* expected;
    std::int32_t color;
};

constexpr NameCase kNames[] = {
    {"LevelZeroHasNoSuffix", 0, 0, 0, 0, false, L"Pale Blade", TextColor::White},
    {"LevelOne", 1, 0, 0, 0, false, L"Pale Blade +1", TextColor::White},
    {"LevelSixPlain", 6, 0, 0, 0, false, L"Pale Blade +6", TextColor::White},
    {"LevelSevenIsYellow", 7, 0, 0, 0, false, L"Pale Blade +7", TextColor::Yellow},
    {"SpecialOptionIsBlue", 6, 0, 0, 1, false, L"Pale Blade +6", TextColor::Blue},
    {"ExcellentIsGreen", 9, 0x01, 0, 1, false, L"Excellent Pale Blade +9", TextColor::Green},
    {"SocketIsViolet", 9, 0x01, 0, 0, true, L"Excellent Pale Blade +9", TextColor::Violet},
    {"ExcellentSetItem", 9, 0x01, 5, 0, true, L"Excellent Tidal Pale Blade +9", TextColor::GreenBlue},
};

class TooltipNameTest : public ItemNamesTest, public testing::WithParamInterface<NameCase> {};

TEST_P(TooltipNameTest, NameAndColour)
{
    const NameCase& c = GetParam();
    GetItemTooltipServices().setItemName = [](int, int ancient) {
        return ancient != 0 ? std::wstring(L"Tidal ") : std::wstring();
    };
    const bool socket = c.socket;
    GetItemTooltipServices().isSocketItem = [socket](const tagITEM&) { return socket; };
    tagITEM item = Item(kSword, c.level);
    item.ExcellentFlags = c.excellent;
    item.AncientOption = c.ancient;
    item.OptionCount = c.specialOptions;
    const Engine::Items::ItemNameText name = TooltipName(item);
    EXPECT_EQ(name.name, c.expected);
    EXPECT_EQ(name.color, c.color);
}

INSTANTIATE_TEST_SUITE_P(Items, TooltipNameTest, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase>& tpi) { return tpi.param.name; });

TEST_F(ItemNamesTest, UndecoratedNameKeepsOnlyTheLevel)
{
    GetItemTooltipServices().setItemName = [](int, int) { return std::wstring(L"Tidal "); };
    tagITEM item = Item(kSword, 3);
    item.ExcellentFlags = 0x01;
    item.AncientOption = 5;
    EXPECT_EQ(Engine::Items::StandardItemName(item, 3, false), L"Pale Blade +3");
    EXPECT_EQ(Engine::Items::GetItemNameText(kSword, 3, &item), L"Pale Blade +3");
}

TEST_F(ItemNamesTest, NameLineReplacesTheNameAndColour)
{
    Data::Items::ItemDefinition ring = TooltipFixture::Named(13, 8, "Quiet Ring");
    ring.nameLines.push_back(Line(0, 2, "Dull Ring"));
    Data::Items::ItemNameLine shining = Line(3, 15, "Shining Ring");
    shining.hasColor = true;
    shining.color = static_cast<Data::Items::ItemTextColor>(TextColor::Orange);
    shining.colors.push_back({{{"level>=5"}}, static_cast<Data::Items::ItemTextColor>(TextColor::Purple)});
    ring.nameLines.push_back(shining);
    TooltipFixture::Database().Build(std::span(&ring, 1));

    EXPECT_EQ(TooltipName(Item(kRing, 1)).name, L"Dull Ring");
    EXPECT_EQ(TooltipName(Item(kRing, 1)).color, TextColor::White);
    EXPECT_EQ(TooltipName(Item(kRing, 3)).name, L"Shining Ring");
    EXPECT_EQ(TooltipName(Item(kRing, 3)).color, TextColor::Orange);
    EXPECT_EQ(TooltipName(Item(kRing, 5)).color, TextColor::Purple);

    const Engine::Items::ItemNameDescription described = Engine::Items::DescribeItemTooltipName(Item(kRing, 4));
    EXPECT_EQ(described.name, L"Shining Ring");
    ASSERT_TRUE(described.line.has_value());
    EXPECT_EQ(*described.line, 1U);
    EXPECT_EQ(Engine::Items::GetItemNameText(kRing, 4), L"Shining Ring");
}

TEST_F(ItemNamesTest, LineWithoutTextStopsTheSearchButKeepsItsColour)
{
    Data::Items::ItemDefinition ring = TooltipFixture::Named(13, 8, "Quiet Ring");
    Data::Items::ItemNameLine silent = Line(0, 15, nullptr);
    silent.hasColor = true;
    silent.color = static_cast<Data::Items::ItemTextColor>(TextColor::Red);
    ring.nameLines.push_back(silent);
    ring.nameLines.push_back(Line(0, 15, "Never Shown"));
    TooltipFixture::Database().Build(std::span(&ring, 1));

    EXPECT_EQ(Engine::Items::GetItemNameText(kRing, 2), L"Quiet Ring +2");
    const Engine::Items::ItemNameText name = TooltipName(Item(kRing, 2));
    EXPECT_EQ(name.name, L"Quiet Ring +2");
    EXPECT_EQ(name.color, TextColor::Red);
}

TEST_F(ItemNamesTest, MissingSharedTextOrEmptyTextFallsBack)
{
    Data::Items::ItemDefinition ring = TooltipFixture::Named(13, 8, "Quiet Ring");
    Data::Items::ItemNameLine shared = Line(0, 4, "unused");
    shared.sharedText = "noSuchText";
    ring.nameLines.push_back(shared);
    ring.nameLines.push_back(Line(5, 15, ""));
    TooltipFixture::Database().Build(std::span(&ring, 1));

    EXPECT_EQ(TooltipName(Item(kRing, 1)).name, L"Quiet Ring +1");
    EXPECT_EQ(TooltipName(Item(kRing, 6)).name, L"Quiet Ring +6");
}

TEST_F(ItemNamesTest, UnknownTypeHasNoName)
{
    EXPECT_EQ(Engine::Items::GetItemNameText(8192, 0), L"");
    EXPECT_EQ(Engine::Items::GetItemNameText(-1, 0), L"");
}

TEST_F(ItemNamesTest, BufferFormCutsAndTerminates)
{
    std::array<wchar_t, 8> buffer;
    buffer.fill(L'#');
    Engine::Items::GetItemName(kSword, 0, buffer.data(), 1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(buffer[1], L'#');

    Engine::Items::GetItemName(kSword, 0, buffer.data(), 5);
    EXPECT_EQ(std::wstring(buffer.data()), L"Pale");
    EXPECT_EQ(buffer[5], L'#');

    buffer.fill(L'#');
    Engine::Items::GetItemName(kSword, 0, buffer.data(), 0);
    EXPECT_EQ(buffer[0], L'#');
}

struct DisplayCase {
    const char* name;
    int level;
    bool skill;
    std::uint8_t option;
    bool luck;
    const wchar_t* display;
    const wchar_t* base;
};

constexpr DisplayCase kDisplay[] = {
    {"Plain", 0, false, 0, false, L"Pale Blade", L"Pale Blade"},
    {"LevelOnly", 3, false, 0, false, L"Pale Blade +3", L"Pale Blade +3"},
    {"SkillAndLuck", 7, true, 0, true, L"Pale Blade +7+Skill+Luck", L"Pale Blade +7+Skill+Luck"},
    {"OptionWithoutLevel", 0, false, 2, false, L"Pale Blade +Option", L"Pale Blade +Option"},
    {"Everything", 11, true, 1, true, L"Pale Blade +11+Skill+Option+Luck", L"Pale Blade +11+Skill+Option+Luck"},
};

class DisplayNameTest : public ItemNamesTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayNameTest, Suffixes)
{
    const DisplayCase& c = GetParam();
    tagITEM item = Item(kSword, c.level);
    item.HasSkill = c.skill ? 1 : 0;
    item.AdditionalOption = c.option;
    item.HasLuck = c.luck ? 1 : 0;
    EXPECT_EQ(Engine::Items::GetItemDisplayName(item), c.display);
    EXPECT_EQ(Engine::Items::GetItemBaseDisplayName(item), c.base);
}

INSTANTIATE_TEST_SUITE_P(Items, DisplayNameTest, testing::ValuesIn(kDisplay),
                         [](const testing::TestParamInfo<DisplayCase>& tpi) { return tpi.param.name; });

TEST_F(ItemNamesTest, DisplayNameKeepsALineNameWithoutTheLevelEnding)
{
    Data::Items::ItemDefinition sword = TooltipFixture::Named(0, 5, "Pale Blade");
    sword.nameLines.push_back(Line(0, 15, "Heirloom"));
    TooltipFixture::Database().Build(std::span(&sword, 1));
    tagITEM item = Item(kSword, 4);
    item.HasLuck = 1;
    EXPECT_EQ(Engine::Items::GetItemDisplayName(item), L"Heirloom +Luck");
    EXPECT_EQ(Engine::Items::GetItemBaseDisplayName(item), L"Pale Blade +4+Luck");
}

}  // namespace
