#include "Engine/Items/ItemTooltipText.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Items/ItemStatProfiles.h"
#include "Engine/Items/TooltipValues.h"
#include "TooltipFixture.h"

namespace {

namespace TooltipText = Engine::Items::TooltipText;
using Engine::Items::Testing::TooltipFixture;
using Args = std::vector<std::pair<std::string, std::string>>;

constexpr wchar_t kUntouched = L'#';

struct Case {
    const char* name;
    const char* text;
    int level;
    std::size_t capacity;
    const wchar_t* expected;
    Args arguments = {};
    bool withDefinition = false;
};

class ItemTooltipTextTest : public testing::TestWithParam<Case> {
protected:
    ItemTooltipTextTest()
    {
        const wchar_t name[] = L"Jewel of zevida";
        std::copy(std::begin(name), std::end(name), fixture.Item(100).name);
        fixture.Skill(12).ManaCost = 25;
        const wchar_t skill[] = L"Rising rofu";
        std::copy(std::begin(skill), std::end(skill), fixture.Skill(12).Name);

        auto& database = TooltipFixture::Database();
        Data::Items::ItemDefinition jewel = TooltipFixture::Named(14, 13, "Jewel of zevida");
        jewel.name.Set("de", "Zevida-Juwel");
        database.Build(std::vector<Data::Items::ItemDefinition>{jewel});
        Data::Items::ItemStatTable table;
        table.name = "swordDamage";
        for (int level = 0; level < 16; ++level)
            table.values[static_cast<std::size_t>(level)] = level * 10;
        table.perLevel = 3;
        database.statProfiles.AddTable(table);

        definition.levelValues.push_back({"bonus", {{Data::LocalizedString("low"), ""},
                                                    {Data::LocalizedString("mid"), ""},
                                                    {Data::LocalizedString("high"), ""}}});

        tagITEM item;
        item.Type = 100;
        item.DamageMin = 20;
        item.DamageMax = 24;
        values = Engine::Items::TooltipValues::ComputeItemTooltipValues(item,
                                                                       Engine::Items::TooltipValues::TooltipValueScope::All);
    }

    std::wstring Written(const TooltipText::Compiled& compiled, int level, std::size_t capacity,
                         std::size_t* length = nullptr)
    {
        buffer.fill(kUntouched);
        buffer.back() = L'\0';
        const std::size_t written = TooltipText::Write(compiled, level, values, buffer.data(), capacity);
        if (length != nullptr)
            *length = written;
        return buffer.data();
    }

    TooltipFixture fixture;
    Data::Items::ItemDefinition definition;
    ItemTooltipValues values;
    std::array<wchar_t, 64> buffer{};
};

TEST_P(ItemTooltipTextTest, Writes)
{
    const Case& c = GetParam();
    const std::string text = c.text;
    const TooltipText::Compiled& compiled =
        TooltipText::Compile(text, c.arguments, c.withDefinition ? &definition : nullptr, "en", "en");
    std::size_t length = 0;
    const std::wstring written = Written(compiled, c.level, c.capacity, &length);
    EXPECT_EQ(written, c.expected) << c.name;
    EXPECT_EQ(length, written.size()) << c.name;
    EXPECT_EQ(buffer[written.size()], L'\0') << c.name;
    if (written.size() + 1 < buffer.size())
        EXPECT_EQ(buffer[written.size() + 1], kUntouched) << c.name << ": wrote past the terminator";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTooltipTextTest,
    testing::Values(
        Case{"noPlaceholders", "Plain words", 0, 64, L"Plain words"},
        Case{"level", "Level {level}", 11, 64, L"Level 11"},
        Case{"levelCutAtCapacity", "Level {level}", 11, 8, L"Level 1"},
        Case{"capacityOne", "Level {level}", 11, 1, L""},
        Case{"unresolvedKeepsTheRestAsWritten", "{noSuchName} and {damageMin}", 0, 64,
             L"{noSuchName} and {damageMin}"},
        Case{"unresolvedAfterAValue", "{damageMin} then {noSuchName} and {damageMax}", 0, 64,
             L"20 then {noSuchName} and {damageMax}"},
        Case{"numberAndText", "Adds {damageMin} and {name}", 0, 64, L"Adds 20 and Jewel of zevida"},
        Case{"textCutAtCapacity", "Adds {name}", 0, 10, L"Adds Jewe"},
        Case{"tableAbovePlusFifteen", "Damage {table:swordDamage}", 20, 64, L"Damage 210"},
        Case{"tableBelowZero", "Damage {table:swordDamage}", -1, 64, L"Damage 0"},
        Case{"unknownTable", "Damage {table:noSuchTable} {level}", 3, 64, L"Damage {table:noSuchTable} {level}"},
        Case{"levelValueList", "Bonus {bonus} end", 1, 64, L"Bonus mid end", {}, true},
        Case{"levelValueListPastItsEnd", "Bonus {bonus} then {damageMin}", 3, 64, L"Bonus {bonus} then {damageMin}",
             {}, true},
        Case{"levelValueListNeedsTheDefinition", "Bonus {bonus} end", 1, 64, L"Bonus {bonus} end"},
        Case{"itemReference", "Made from {item:14,13} at {level}", 2, 64, L"Made from Jewel of zevida at 2"},
        Case{"unknownItemReferenceStaysAsWritten", "Made from {item:14,99}", 0, 64, L"Made from {item:14,99}"},
        Case{"itemReferenceInTheFallback", "{noSuchName} {item:14,13}", 0, 64, L"{noSuchName} Jewel of zevida"},
        Case{"aliasToSkillMana", "Mana {cost}", 0, 64, L"Mana 25", {{"cost", "skillMana:12"}}},
        Case{"aliasToSkillName", "Skill {which}", 0, 64, L"Skill Rising rofu", {{"which", "skillName:12"}}},
        Case{"aliasToBuiltIn", "Top {top}", 0, 64, L"Top 24", {{"top", "damageMax"}}},
        Case{"monsterWithoutNameWritesFallback", "Beast {who} and {level}", 4, 64, L"Beast {who} and {level}",
             {{"who", "monsterName:7"}}},
        Case{"gameDataNumberTooLarge", "Mana {cost} {level}", 0, 64, L"Mana {cost} {level}",
             {{"cost", "skillMana:720"}}},
        Case{"malformedTextIsLiteralAfterTheFault", "Damage {damageMin} and } {damageMax}", 0, 64,
             L"Damage 20 and } {damageMax}"},
        Case{"unclosedBrace", "Damage {damageMin} and {damageMax", 0, 64, L"Damage 20 and {damageMax"},
        Case{"durationText", "Lasts {addOptionDuration}", 0, 64, L"Lasts 0 s"},
        Case{"emptyExpireDate", "Ends {expireDate}.", 0, 64, L"Ends ."},
        Case{"valueWithoutNumberWritesNothing", "[{className}]", 0, 64, L"[]"},
        Case{"utf8Literal", "Schwert \xc3\xa4 {level}", 5, 64, L"Schwert \u00e4 5"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });


TEST(ItemTooltipTextCache, CapacityZeroWritesNothing)
{
    TooltipFixture fixture;
    const std::string text = "Level {level}";
    const TooltipText::Compiled& compiled = TooltipText::Compile(text, {}, nullptr, "en", "en");
    wchar_t out[2] = {L'x', L'y'};
    EXPECT_EQ(TooltipText::Write(compiled, 3, ItemTooltipValues{}, out, 0), 0U);
    EXPECT_EQ(out[0], L'x');
    EXPECT_EQ(TooltipText::Write(TooltipText::Compiled{}, 3, ItemTooltipValues{}, out, 2), 0U);
    EXPECT_EQ(out[0], L'\0');
}

TEST(ItemTooltipTextCache, KeyedByIdentityLocaleAndLanguage)
{
    TooltipFixture fixture;
    const std::string first = "Level {level}";
    const std::string second = "Level {level}";
    const TooltipText::Compiled* a = &TooltipText::Compile(first, {}, nullptr, "en", "");
    EXPECT_EQ(&TooltipText::Compile(first, {}, nullptr, "en", ""), a);
    EXPECT_NE(&TooltipText::Compile(second, {}, nullptr, "en", ""), a);
    EXPECT_NE(&TooltipText::Compile(first, {}, nullptr, "de", ""), a);
    EXPECT_NE(&TooltipText::Compile(first, {}, nullptr, "en", "de"), a);
    ASSERT_EQ(a->pieces.size(), 2U);
    EXPECT_EQ(a->pieces[0].kind, TooltipText::PieceKind::Value);
    EXPECT_EQ(a->pieces[1].kind, TooltipText::PieceKind::Text);
}

TEST(ItemTooltipTextCache, UnresolvedNameCompilesToOneTextPiece)
{
    TooltipFixture fixture;
    const std::string text = "{noSuchName} and {damageMin}";
    const TooltipText::Compiled& compiled = TooltipText::Compile(text, {}, nullptr, "en", "en");
    ASSERT_EQ(compiled.pieces.size(), 1U);
    EXPECT_EQ(compiled.pieces[0].kind, TooltipText::PieceKind::Text);
}

TEST(ItemTooltipTextCache, DisplayLocaleChangeRebuildsReferences)
{
    TooltipFixture fixture;
    auto& database = TooltipFixture::Database();
    Data::Items::ItemDefinition jewel = TooltipFixture::Named(14, 13, "Jewel of zevida");
    jewel.name.Set("de", "Zevida-Juwel");
    database.Build(std::vector<Data::Items::ItemDefinition>{jewel});
    const std::string text = "{item:14,13}";
    wchar_t out[32];

    // Not English: references follow the database's display locale.
    TooltipText::Write(TooltipText::Compile(text, {}, nullptr, "de", "de"), 0, ItemTooltipValues{}, out, 32);
    EXPECT_EQ(std::wstring(out), L"Jewel of zevida");
    database.SetDisplayLocale("de");
    TooltipText::Write(TooltipText::Compile(text, {}, nullptr, "de", "de"), 0, ItemTooltipValues{}, out, 32);
    EXPECT_EQ(std::wstring(out), L"Zevida-Juwel");
    // English texts always name items in English.
    TooltipText::Write(TooltipText::Compile(text, {}, nullptr, "de", "en"), 0, ItemTooltipValues{}, out, 32);
    EXPECT_EQ(std::wstring(out), L"Jewel of zevida");
}

}  // namespace
