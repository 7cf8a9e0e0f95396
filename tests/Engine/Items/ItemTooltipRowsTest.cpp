#include "Engine/Items/ItemTooltipRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Items/ItemDescriptionRows.h"
#include "Engine/Items/ItemOptionRows.h"
#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ShopWindowServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "TooltipFixture.h"

namespace {

using namespace Engine::Items;
using Engine::Items::Testing::TooltipFixture;
using Data::Items::TooltipSection;

constexpr int kSword = 5;
constexpr int kShield = 6 * 512 + 2;

Data::Items::TooltipLayoutLine Marker(TooltipSection section)
{
    Data::Items::TooltipLayoutLine line;
    line.section = section;
    return line;
}

Data::Items::TooltipLayoutLine Text(const char* text)
{
    Data::Items::TooltipLayoutLine line;
    line.ownText = Data::LocalizedString(text);
    return line;
}

std::vector<std::wstring> Rows()
{
    std::vector<std::wstring> rows;
    for (int i = 0; i < TextNum; ++i)
        rows.emplace_back(TextList[i]);
    return rows;
}

class ItemTooltipRowsTest : public testing::Test {
protected:
    ItemTooltipRowsTest()
    {
        std::wcsncpy(fixture.Item(kSword).name, L"Pale Blade", 49);
        std::wcsncpy(fixture.Item(kShield).name, L"Round Guard", 49);
        fixture.Item(kSword).buyPrice = 1000;
        fixture.Item(kShield).buyPrice = 3000;
        std::vector<Data::Items::ItemDefinition> definitions{TooltipFixture::Named(0, kSword, "Pale Blade"),
                                                             TooltipFixture::Named(6, 2, "Round Guard")};
        TooltipFixture::Database().Build(definitions);
        SetLayout({Text("top line"), Marker(TooltipSection::Name), Text("after the name"),
                   Marker(TooltipSection::Options), Text("after the options")});
        SetItemTooltipTextMeasure({});
    }
    ~ItemTooltipRowsTest() override
    {
        Engine::Object::ResetShopWindowServices();
        TooltipFixture::Database().tooltipFile = {};
        SetItemTooltipTextMeasure({});
    }

    static void SetLayout(std::vector<Data::Items::TooltipLayoutLine> lines)
    {
        Data::Items::TooltipLayout layout;
        layout.name = "default";
        layout.lines = std::move(lines);
        TooltipFixture::Database().tooltipFile.layouts = {layout};
        ++TooltipFixture::Database().dataVersion;
    }

    static tagITEM Item(int type, int level = 0)
    {
        tagITEM item;
        item.Type = static_cast<std::int16_t>(type);
        item.Level = level;
        return item;
    }

    TooltipFixture fixture;
};

TEST_F(ItemTooltipRowsTest, LayoutLinesGoAroundTheirMarkers)
{
    tagITEM item = Item(kSword);
    item.OptionCount = 1;
    item.OptionType[0] = 80;
    item.OptionValue[0] = 12;
    ASSERT_EQ(BuildItemTooltipText(item, false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"top line", L"Pale Blade", L"after the name", L"Additional Dmg +12",
                                                 L"after the options"}));
    EXPECT_EQ(TextBold[1], 1) << "the name row is bold";
    EXPECT_EQ(TextListColor[3], TextColor::Blue);
    EXPECT_EQ(SkipNum, 0);
}

TEST_F(ItemTooltipRowsTest, EmptySlotAndPeriodItemWithoutDataKeepThePreviousRows)
{
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    const std::vector<std::wstring> before = Rows();
    EXPECT_EQ(BuildItemTooltipText(Item(-1), false, 0, false), TooltipResult::None);
    tagITEM period = Item(kSword);
    period.Timed = 1;
    EXPECT_EQ(BuildItemTooltipText(period, false, 0, false), TooltipResult::None);
    EXPECT_EQ(Rows(), before);
    period.Expired = 1;
    EXPECT_EQ(BuildItemTooltipText(period, false, 0, false), TooltipResult::Rows);
}

TEST_F(ItemTooltipRowsTest, VudoDadoPetIsDescribedOnlyInPurchaseMode)
{
    Engine::Object::GetItemKindServices().isVudoDadoPet = [](int type) { return type == kSword; };
    EXPECT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::VudoDadoPet);
    EXPECT_EQ(TextNum, 0);
    EXPECT_EQ(BuildItemTooltipText(Item(kSword), true, 0, false), TooltipResult::Rows);
}

TEST_F(ItemTooltipRowsTest, PriceRowsOnlyWithTheShopOpen)
{
    SetLayout({Marker(TooltipSection::Name)});
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), true, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade"}));

    Engine::Object::GetShopWindowServices().isNpcShopOpen = [] { return true; };
    Engine::Object::GetShopWindowServices().npcShopTaxRate = [] { return 3; };
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), true, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Purchasing price: 1,030(1,000)", L"\n", L"Pale Blade"}));
    EXPECT_EQ(SkipNum, 1);

    GetItemTooltipServices().isBuyTaxExempt = [](int) { return true; };
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), true, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows()[0], L"Purchasing price: 1,000(1,000)");

    ASSERT_EQ(BuildItemTooltipText(Item(kShield), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows()[0], L"Selling Price: 1,000");

    GetItemTooltipServices().isSellingBan = [](const tagITEM&) { return true; };
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade"}));
}

TEST_F(ItemTooltipRowsTest, LayoutIsRebuiltOnlyForAnotherTypeOrData)
{
    (void)BuildItemTooltipText(Item(kSword), false, 0, false);
    const int builds = ItemTooltipLayoutBuilds();
    (void)BuildItemTooltipText(Item(kSword, 3), false, 0, false);
    EXPECT_EQ(ItemTooltipLayoutBuilds(), builds);
    (void)BuildItemTooltipText(Item(kShield), false, 0, false);
    (void)BuildItemTooltipText(Item(kSword), false, 0, false);
    EXPECT_EQ(ItemTooltipLayoutBuilds(), builds + 2);
    ++TooltipFixture::Database().dataVersion;
    (void)BuildItemTooltipText(Item(kSword), false, 0, false);
    EXPECT_EQ(ItemTooltipLayoutBuilds(), builds + 3);
}

TEST_F(ItemTooltipRowsTest, RowsEndAtNinetyEight)
{
    std::vector<Data::Items::TooltipLayoutLine> lines(120, Text("filler"));
    SetLayout(lines);
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(TextNum, kTooltipRows);
    EXPECT_EQ(std::wstring(TextList[kTooltipRows - 1]), L"filler") << "the name row did not fit";
}

TEST_F(ItemTooltipRowsTest, EmptyOrMissingTextIsABlankRow)
{
    Data::Items::TooltipLayoutLine missing;
    missing.text = "noSuchSharedText";
    SetLayout({Text(""), missing, Text("{noSuchValue}"), Marker(TooltipSection::Name)});
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(std::wstring(TextList[0]), L"\n");
    EXPECT_EQ(std::wstring(TextList[1]), L"\n");
    EXPECT_EQ(SkipNum, 2);
}

TEST_F(ItemTooltipRowsTest, LineConditionsAndColourRules)
{
    Data::Items::TooltipLayoutLine high = Text("high level");
    high.when = {{"level>=7"}};
    high.color = static_cast<Data::Items::ItemTextColor>(TextColor::Gray);
    high.colors = {{{{"level>=9"}}, static_cast<Data::Items::ItemTextColor>(TextColor::Orange)}};
    high.bold = true;
    SetLayout({Marker(TooltipSection::Name), high});
    ASSERT_EQ(BuildItemTooltipText(Item(kSword, 6), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(TextNum, 1);
    ASSERT_EQ(BuildItemTooltipText(Item(kSword, 7), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(TextListColor[1], TextColor::Gray);
    EXPECT_EQ(TextBold[1], 1);
    ASSERT_EQ(BuildItemTooltipText(Item(kSword, 9), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(TextListColor[1], TextColor::Orange);
}

TEST_F(ItemTooltipRowsTest, ClassRowsOnePerUsableClass)
{
    fixture.Item(kSword).classRequirements[0] = 1;
    fixture.Item(kSword).classRequirements[3] = 2;  // no second tier: the third tier's name
    fixture.Item(kSword).classRequirements[5] = 3;
    Data::Items::TooltipLayoutLine perClass = Text("Usable by {className}");
    perClass.forEachClass = true;
    perClass.colors = {{{{"classUsable"}}, static_cast<Data::Items::ItemTextColor>(TextColor::Green)}};
    SetLayout({Marker(TooltipSection::Name), Marker(TooltipSection::Classes), perClass});
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade", L"Usable by Zize Rezoru", L"Usable by Vodiz Dorazu",
                                                 L"Usable by Vizodu Master"}));
    ASSERT_NE(Hero, nullptr);
    Hero->Class = 0;  // the first class at its first step
    ASSERT_EQ(BuildItemTooltipText(Item(kSword), false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(TextListColor[1], TextColor::Green);
    EXPECT_EQ(TextListColor[2], TextColor::White);
    EXPECT_EQ(TextListColor[3], TextColor::White);
}

TEST_F(ItemTooltipRowsTest, DescriptionLinesWrapWithinTheirBudget)
{
    // 6 pixels a character: 200 pixels hold 33 characters.
    Data::Items::ItemDefinition sword = TooltipFixture::Named(0, kSword, "Pale Blade");
    Data::Items::ItemDescriptionLine line;
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "word ";
    line.text = Data::LocalizedString(words);
    sword.description = {line, line};
    line.text = Data::LocalizedString("");
    sword.description.push_back(line);

    RestartTooltipRows();
    int budget = 3;
    WriteItemDescriptionLines(sword, 0, ItemTooltipValues{}, false, budget, {});
    EXPECT_EQ(TextNum, 3) << "a line of five pieces stops at the budget";
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(std::wstring(TextList[0]).size() * 6 <= 200, true);

    RestartTooltipRows();
    budget = 1;
    WriteItemDescriptionLine(sword, sword.description[2], 0, ItemTooltipValues{}, budget, {});
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"\n"}));
    EXPECT_EQ(SkipNum, 1);
    EXPECT_EQ(budget, 0);

    RestartTooltipRows();
    budget = 32;
    int widths = 0;
    WriteItemDescriptionLine(sword, sword.description[0], 0, ItemTooltipValues{}, budget,
                             [&widths](const wchar_t*, int count) {
                                 ++widths;
                                 return count * 20;
                             });
    EXPECT_GT(widths, 0) << "the caller's measure is used";
    EXPECT_EQ(TextNum, 15) << "20 pixels a character: ten a row";
}

TEST_F(ItemTooltipRowsTest, AfterOptionDescriptionsFollowTheOptions)
{
    Data::Items::ItemDefinition sword = TooltipFixture::Named(0, kSword, "Pale Blade");
    Data::Items::ItemDescriptionLine before;
    before.text = Data::LocalizedString("before");
    Data::Items::ItemDescriptionLine after = before;
    after.text = Data::LocalizedString("after");
    after.afterOptions = true;
    sword.description = {after, before};
    TooltipFixture::Database().Build(std::span(&sword, 1));
    SetLayout({Marker(TooltipSection::Name)});
    tagITEM item = Item(kSword);
    item.OptionCount = 1;
    item.OptionType[0] = 87;
    ASSERT_EQ(BuildItemTooltipText(item, false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade", L"before", L"Increase Max HP +4%", L"after"}));
}

TEST_F(ItemTooltipRowsTest, FixedRowsOfOtherSubsystemsInOrder)
{
    std::vector<TooltipRowStep> steps;
    GetItemTooltipServices().fixedRows = [&steps](const tagITEM&, TooltipRowStep step) { steps.push_back(step); };
    (void)BuildItemTooltipText(Item(kSword), false, 0, true);
    EXPECT_EQ(steps, (std::vector<TooltipRowStep>{TooltipRowStep::ItemCases, TooltipRowStep::Description,
                                                  TooltipRowStep::AddOptionInfo, TooltipRowStep::Harmony,
                                                  TooltipRowStep::DefaultOptions, TooltipRowStep::AfterOptions}));
    steps.clear();
    (void)BuildItemTooltipText(Item(kSword), false, 0, false);
    EXPECT_EQ(steps.back(), TooltipRowStep::SetsAndSockets);
}

TEST_F(ItemTooltipRowsTest, SpecialOptionRows)
{
    GetItemTooltipServices().skillMana = [](int skill) { return skill == 49 ? 9 : 0; };
    SetLayout({Marker(TooltipSection::Name)});
    tagITEM item = Item(kSword);
    item.OptionCount = 3;
    item.OptionType[0] = 49;
    item.OptionType[1] = 999;
    item.OptionType[2] = 512;
    ASSERT_EQ(BuildItemTooltipText(item, false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade", L"Raid Skill (Mana:9)", L"Knight specific skill", L"",
                                                 L"Earth shake skill (mana:0)", L"Vudo Dado exclusive skill"}));
    EXPECT_EQ(TextListColor[2], TextColor::DarkRed);
}

struct SpecialCase {
    const char* name;
    std::uint16_t id;
    std::uint16_t value;
    int mana;
    const wchar_t* expected;
};

const SpecialCase kSpecial[] = {
    {"SkillManaFromTheArgumentWhenTableHasNone", 18, 0, 7, L"Defend skill (Mana:7)"},
    {"ArgumentMana", 224, 0, 33, L"Requiem (Mana: 33)"},
    {"Value", 86, 5, 0, L"Automatic HP recovery 5%"},
    {"Fixed", 94, 0, 0, L"Increase Damage +level/20"},
};

class SpecialOptionTextTest : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialOptionTextTest, Text)
{
    TooltipFixture fixture;
    std::array<wchar_t, kTooltipRowChars> row{};
    ASSERT_TRUE(GetSpecialOptionText(row.data(), row.size(), GetParam().id, GetParam().value, GetParam().mana));
    EXPECT_EQ(std::wstring(row.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Options, SpecialOptionTextTest, testing::ValuesIn(kSpecial),
                         [](const testing::TestParamInfo<SpecialCase>& tpi) { return tpi.param.name; });

TEST(SpecialOptionTextBufferTest, UnknownIdLeavesTheRowAndShortRowsAreCut)
{
    TooltipFixture fixture;
    std::array<wchar_t, 8> row{L'k', L'e', L'e', L'p', L'\0'};
    EXPECT_FALSE(GetSpecialOptionText(row.data(), row.size(), 4444, 1, 1));
    EXPECT_EQ(std::wstring(row.data()), L"keep");
    ASSERT_TRUE(GetSpecialOptionText(row.data(), row.size(), 94, 0, 0));
    EXPECT_EQ(std::wstring(row.data()), L"Increas");
}

TEST_F(ItemTooltipRowsTest, EvolutionSealAndTimedEntries)
{
    GetItemTooltipServices().evolutionOrigin = [](int, int id) { return id >= 100 ? id - 100 : 3; };
    GetItemTooltipServices().now = [] { return std::int64_t{1'000'000}; };
    SetLayout({Marker(TooltipSection::Name)});
    tagITEM item = Item(kSword);
    item.ExpireTime = 1'000'000 + 3600;
    item.EvolutionOptionCount = 6;
    item.EvolutionOptions[0] = {2, 15};
    item.EvolutionOptions[1] = {15, 1};  // no text for id 15
    item.EvolutionOptions[2] = {101, 1};
    item.EvolutionOptions[3] = {101, 7};
    item.EvolutionOptions[4] = {102, 0};
    item.EvolutionOptions[5] = {100, 9};
    ASSERT_EQ(BuildItemTooltipText(item, false, 0, false), TooltipResult::Rows);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Pale Blade", L"+15% Total damage", L"Duration: 1 day",
                                                 L"Duration: 7 days", L"Expires in: 1h 0m"}));
}

struct CountdownCase {
    const char* name;
    std::int64_t seconds;
    const wchar_t* expected;
};

const CountdownCase kCountdowns[] = {
    {"Hour", 3600, L"Expires in: 1h 0m"},
    {"JustBelowAnHour", 3599, L"Expires in: 59 minutes"},
    {"Days", 2 * 86'400 + 5 * 3600 + 10, L"Expires in: 2d 5h"},
    {"Expired", -30, L"Expires in: 0 minutes"},
};

class CountdownTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, Text)
{
    std::array<wchar_t, kTooltipRowChars> row{};
    WriteTimedShopCountdown(GetParam().seconds, row.data(), row.size());
    EXPECT_EQ(std::wstring(row.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Seconds, CountdownTest, testing::ValuesIn(kCountdowns),
                         [](const testing::TestParamInfo<CountdownCase>& tpi) { return tpi.param.name; });

TEST_F(ItemTooltipRowsTest, LinesKeepEveryRow)
{
    SetLayout({Text(""), Marker(TooltipSection::Name), Text("last")});
    const std::vector<ItemTooltipRow> rows = BuildItemTooltipLines(Item(kSword), false, 0, false);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].text, L"\n");
    EXPECT_TRUE(rows[1].bold);
    EXPECT_EQ(rows[2].text, L"last");
    EXPECT_TRUE(BuildItemTooltipLines(Item(-1), false, 0, false).empty());
}

}  // namespace
