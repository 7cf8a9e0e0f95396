#include "Gameplay/Hero/BuffInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Buffs/BuffDatabase.h"

namespace {

using Data::Buffs::BuffDatabase;
using Data::Buffs::BuffDefinition;

BuffDefinition Granted(std::uint8_t number, std::uint8_t type, std::int16_t group, std::int16_t index)
{
    BuffDefinition definition;
    definition.number = number;
    definition.kind = 1;
    definition.buffType = type;
    definition.grantedByItem = true;
    definition.itemGroup = group;
    definition.itemIndex = index;
    return definition;
}

class BuffInfoTest : public testing::Test {
protected:
    void SetUp() override
    {
        BuffDatabase::GetInstance().Clear();
        TheBuffStateValueControl().Clear();
        SetItemOptionLookup(nullptr);
    }
    void TearDown() override { SetUp(); }

    static void Define(const BuffDefinition& definition, std::wstring name, std::vector<std::wstring> lines = {})
    {
        BuffDatabase::GetInstance().Define(definition);
        BuffDatabase::GetInstance().DefineTexts(definition.number, {std::move(name), std::move(lines)});
    }
};

TEST_F(BuffInfoTest, RecordCarriesDefinitionAndTexts)
{
    Define(Granted(30, 7, 14, 5), L"Vodi Tonic", {L"Speed +5"});
    BuffDefinition debuff;
    debuff.number = 31;
    debuff.kind = 2;
    Define(debuff, std::wstring(60, L'x'));

    const BuffInfo info = BuffScriptLoader::GetBuffinfo(30);
    EXPECT_EQ(info.number, 30);
    EXPECT_EQ(info.buffType, 7);
    EXPECT_EQ(info.itemGroup, 14);
    EXPECT_EQ(info.itemIndex, 5);
    EXPECT_TRUE(info.positive);
    EXPECT_EQ(info.name, L"Vodi Tonic");
    EXPECT_EQ(info.description, std::vector<std::wstring>{L"Speed +5"});

    const BuffInfo other = BuffScriptLoader::GetBuffinfo(31);
    EXPECT_FALSE(other.positive);
    EXPECT_EQ(other.name.size(), 49u);
    EXPECT_EQ(other.itemGroup, BuffInfo::kNoItem);
    EXPECT_EQ(BuffScriptLoader::IsBuffClass(30), 1);
    EXPECT_EQ(BuffScriptLoader::IsBuffClass(31), 0);
}

TEST_F(BuffInfoTest, UnknownAndOutOfRangeStatesGiveTheDefaultRecord)
{
    // A definition without texts is not enough for a record.
    BuffDatabase::GetInstance().Define(Granted(40, 3, 1, 1));
    for (const eBuffState state : {eBuffState{206}, eBuffState{40}, eBuffState{41}}) {
        const BuffInfo info = BuffScriptLoader::GetBuffinfo(state);
        EXPECT_EQ(info.number, 0) << state;
        EXPECT_EQ(info.itemGroup, 255) << state;
        EXPECT_EQ(info.itemIndex, 255) << state;
        EXPECT_TRUE(info.name.empty()) << state;
    }
    EXPECT_EQ(BuffScriptLoader::IsBuffClass(206), 2);
    EXPECT_EQ(BuffScriptLoader::IsBuffClass(41), 2);
}

TEST_F(BuffInfoTest, LowestBuffGrantedByAnItemTypeWins)
{
    Define(Granted(30, 9, 14, 5), L"Later");
    Define(Granted(12, 4, 14, 5), L"Earlier");
    Define(Granted(13, 6, 14, 6), L"Other item");
    EXPECT_EQ(BuffScriptLoader::GetBuffIndex(14 * 512 + 5), 12);
    EXPECT_EQ(BuffScriptLoader::GetBuffType(14 * 512 + 5), 4);
    EXPECT_EQ(BuffScriptLoader::GetBuffIndex(14 * 512 + 7), -1);
    EXPECT_EQ(BuffScriptLoader::GetBuffType(14 * 512 + 7), -1);
}

struct PercentCase {
    const char* name;
    const wchar_t* in;
    const wchar_t* out;
};

class CollapsePercentTest : public testing::TestWithParam<PercentCase> {};

TEST_P(CollapsePercentTest, DoublePercentBecomesOne)
{
    EXPECT_EQ(GameLogic::Buffs::CollapsePercentEscapes(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Texts, CollapsePercentTest,
                         testing::Values(PercentCase{"Pair", L"50%% more", L"50% more"},
                                         PercentCase{"ThreeInARow", L"a%%%b", L"a%%b"},
                                         PercentCase{"SingleAtTheEnd", L"10%", L"10%"},
                                         PercentCase{"Empty", L"", L""},
                                         PercentCase{"FourInARow", L"%%%%", L"%%"}),
                         [](const testing::TestParamInfo<PercentCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BuffInfoTest, InfoStringIsNameFeedAndCollapsedLines)
{
    Define(Granted(20, 1, 14, 1), L"Zevida Blessing", {L"Defense +10%%", L"Two"});
    std::vector<std::wstring> lines{L"stale"};
    TheBuffStateValueControl().GetBuffInfoString(lines, 20);
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"Zevida Blessing", L"\n", L"Defense +10%", L"Two"}));
    TheBuffStateValueControl().GetBuffInfoString(lines, 250);
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"", L"\n"}));
}

TEST_F(BuffInfoTest, ValueComesFromTheGrantingItemsOptionRecordAndIsCached)
{
    Define(Granted(35, 2, 14, 9), L"Vodi Tonic");
    Define(Granted(8, 3, 14, 9), L"Low state");   // states 1..28 carry no value
    Define(Granted(36, 5, 14, 10), L"Zero value");
    int lookups = 0;
    SetItemOptionLookup([&lookups](int itemType) -> std::optional<ItemOptionRecord> {
        ++lookups;
        if (itemType == 14 * 512 + 9)
            return ItemOptionRecord{25, 600};
        return ItemOptionRecord{0, 60};
    });
    auto& values = TheBuffStateValueControl();
    EXPECT_EQ(BuffStateValueControl::CheckValue(1), 0);
    EXPECT_EQ(BuffStateValueControl::CheckValue(28), 0);
    EXPECT_EQ(BuffStateValueControl::CheckValue(0), 4);
    EXPECT_EQ(BuffStateValueControl::CheckValue(29), 4);

    const auto info = values.GetValue(35);
    EXPECT_EQ(info.value, 25u);
    EXPECT_EQ(info.time, 600u);
    EXPECT_EQ(info.unused, 0u);
    std::wstring text = L"x";
    values.GetBuffValueString(text, 35);
    EXPECT_EQ(text, L"25");
    const int afterFirst = lookups;
    (void)values.GetValue(35);
    EXPECT_EQ(lookups, afterFirst);  // cached

    EXPECT_EQ(values.GetValue(8).value, 0u);
    values.GetBuffValueString(text, 36);
    EXPECT_EQ(text, L"");
}

TEST_F(BuffInfoTest, EqualBuffTypeReadsTheBuffData)
{
    (void)TheBuffStateSystem();
    Define(Granted(50, 11, 14, 1), L"Guard Seal");
    Define(Granted(60, 11, 14, 2), L"Second Seal");
    Buff buff;
    buff.RegisterBuff({60, 50});
    wchar_t name[50] = {};
    EXPECT_TRUE(buff.IsEqualBuffType(11, name));
    EXPECT_STREQ(name, L"Guard Seal");
    EXPECT_FALSE(buff.IsEqualBuffType(12, name));
}

TEST(BuffStateSystemTest, MakeBuildsAllThreeParts)
{
    const auto system = BuffStateSystem::Make();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->Timers().IsBuffTime(1005));
    EXPECT_EQ(BuffStateValueControl::CheckValue(3), 0);
}

}  // namespace
