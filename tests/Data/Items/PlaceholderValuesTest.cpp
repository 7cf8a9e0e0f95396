#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

TEST(PlaceholderValuesTest, BuiltIns)
{
    EXPECT_EQ(GetBuiltInPlaceholders().size(), 40U);
    EXPECT_EQ(FindBuiltInPlaceholder("level"), TooltipValue{0});
    EXPECT_EQ(FindBuiltInPlaceholder("expireDate"), TooltipValue{39});
    EXPECT_EQ(FindBuiltInPlaceholder("Level"), std::nullopt);
    EXPECT_TRUE(IsBuiltInPlaceholder("className"));
    EXPECT_EQ(GetBuiltInPlaceholderName(TooltipValue{35}), "name");
    EXPECT_EQ(GetBuiltInPlaceholderName(TooltipValue{40}), "");
    EXPECT_TRUE(IsTextPlaceholder(TooltipValue{32}));
    EXPECT_FALSE(IsTextPlaceholder(TooltipValue{0}));
}

TEST(PlaceholderValuesTest, GameDataValues)
{
    struct Case {
        const char* name;
        std::optional<GameDataValue> expected;
    };
    const Case cases[] = {
        {"skillMana:12", GameDataValue{GameDataValueKind::SkillMana, 12}},
        {"skillMana:0719", GameDataValue{GameDataValueKind::SkillMana, 719}},
        {"skillMana:720", std::nullopt},
        {"monsterName:12345", std::nullopt},
        {"monsterName:1023", GameDataValue{GameDataValueKind::MonsterName, 1023}},
        {"skillName:7", GameDataValue{GameDataValueKind::SkillName, 7}},
        {"skillMana:", std::nullopt},
        {"skillMana:1a", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadGameDataValue(c.name), c.expected) << c.name;
    EXPECT_TRUE(HasGameDataValuePrefix("skillMana:"));
    EXPECT_FALSE(HasGameDataValuePrefix("skill"));
    EXPECT_FALSE(ScanPlaceholders("{skillMana:12}").error.empty());
}

TEST(PlaceholderValuesTest, TableValuesAndFilling)
{
    ItemStatProfiles profiles;
    ItemStatTable table;
    table.name = "wing2";
    table.values[0] = 7;
    table.values[15] = 100;
    table.perLevel = 5;
    profiles.AddTable(table);
    EXPECT_EQ(GetPlaceholderValue("level", -3, profiles), -3);
    EXPECT_EQ(GetPlaceholderValue("table:wing2", 20, profiles), 200);
    EXPECT_EQ(GetPlaceholderValue("table:wing2", -1, profiles), 7);
    EXPECT_EQ(GetPlaceholderValue("table:other", 1, profiles), std::nullopt);
    EXPECT_EQ(GetPlaceholderValue("damageMin", 1, profiles), std::nullopt);
    EXPECT_EQ(FillPlaceholders("+{level} gives {table:wing2}", 15, profiles), "+15 gives 175");

    const PlaceholderResolver onlyY = [](std::string_view name) -> std::optional<std::string> {
        return name == "y" ? std::optional<std::string>("Y") : std::nullopt;
    };
    const PlaceholderResolver both = [](std::string_view name) -> std::optional<std::string> {
        return "<" + std::string(name) + ">";
    };
    EXPECT_EQ(FillPlaceholders("A {x} B {y}", onlyY), "A {x} B {y}");
    EXPECT_EQ(FillPlaceholders("A {y} B {x} {y}", onlyY), "A Y B {x} {y}");
    EXPECT_EQ(FillPlaceholders("A {x} B {y}", both), "A <x> B <y>");
    EXPECT_EQ(FillPlaceholders("{x} } {x}", both), "<x> } {x}");
}

TEST(PlaceholderValuesTest, Suggestions)
{
    const auto builtIns = GetBuiltInPlaceholders();
    EXPECT_EQ(SuggestPlaceholder("damagMin", builtIns), "damageMin");
    EXPECT_EQ(SuggestPlaceholder("levle", builtIns), "level");
    EXPECT_EQ(SuggestPlaceholder("xyz", builtIns), "");
    const std::vector<std::string> tie{"abd", "abe"};
    EXPECT_EQ(SuggestPlaceholder("abc", tie), "abd");
}

TEST(PlaceholderValuesTest, TranslationsMustHaveTheSamePlaceholders)
{
    Data::LocalizedString text("{level}");
    text.Set("de", "{level} {level}");
    text.Set("pl", "nothing");
    text.Set("ru", "{a");
    const auto problems = CheckTextPlaceholders(text, "description[0].text");
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_EQ(problems[0].first, "description[0].text.pl");
    EXPECT_EQ(problems[0].second, "has the placeholders none, the English text {level}");
    EXPECT_EQ(problems[1].first, "description[0].text.ru");
    EXPECT_EQ(problems[1].second, "has a \"{\" without its \"}\"");

    Data::LocalizedString reference("{item:14,13}");
    reference.Set("de", "{item:014,013}");
    EXPECT_TRUE(CheckTextPlaceholders(reference, "x").empty());

    Data::LocalizedString broken("{}");
    broken.Set("de", "{}");
    const auto only = CheckTextPlaceholders(broken, "x");
    ASSERT_EQ(only.size(), 1U);
    EXPECT_EQ(only[0].first, "x");
}

TEST(PlaceholderValuesTest, TablePlaceholders)
{
    EXPECT_EQ(MakeTablePlaceholder("wing2"), "table:wing2");
    EXPECT_EQ(RenameTablePlaceholders("{table:a}{table:ab}", "a", "b"), "{table:b}{table:ab}");
    EXPECT_EQ(RenameTablePlaceholders("{table:a}{table:a}", "a", "aa"), "{table:aa}{table:aa}");
    EXPECT_TRUE(NamesTable("x {table:wing2}", "wing2"));
    EXPECT_FALSE(NamesTable("x {table:wing22}", "wing2"));
    EXPECT_TRUE(IsItemReferencePlaceholder("item:1,2+3:gen"));
    EXPECT_FALSE(IsItemReferencePlaceholder("item:1,2 "));
    const std::vector<std::string> names{"item:014,013", "item:14,13", "level"};
    EXPECT_EQ(ToParityPlaceholders(names), (std::set<std::string>{"item:14,13", "level"}));
}

}  // namespace
