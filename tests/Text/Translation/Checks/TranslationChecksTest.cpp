#include "Text/Translation/Checks/TranslationChecks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/ItemData/ItemReferenceNames.h"
#include "Data/Items/ItemDatabase.h"
#include "Text/Translation/Checks/Internal/ReferenceMessages.h"

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Items::ItemReferenceProblem;
using Data::Translation::CheckedText;
using Data::Translation::CheckItemReferences;
using Data::Translation::ItemReference;

constexpr auto Warning = ItemDataIssueSeverity::Warning;
constexpr auto Error = ItemDataIssueSeverity::Error;

// Jewel of zevida (14,13) with a German name and a Polish genitive; a stone
// (14,25) with a Portuguese name; a "50% zud" bag (14,30); Polish declines
// in the genitive and accusative.
class TranslationChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Add(14, 13, "Jewel of zevida", {{"de", "Juwel der Zevida"}, {"pl", "Klejnot zevidy"}, {"pt", "Joia de zevida"}});
        Data::Items::ItemDefinition stone = Make(14, 25, "Dozor stone", {{"pt", "Pedra dozor"}});
        stone.nameForms.Set("pl", "gen", "kamienia");
        database.Set(stone);
        Add(14, 30, "50% zud bag", {});
        Data::Items::ItemDefinition jewel = *database.Find(14, 13);
        jewel.nameForms.Set("pl", "gen", "Klejnotu zevidy");
        database.Set(jewel);
        database.nameCases.SetCases("pl", {"gen", "acc"});
    }

    static Data::Items::ItemDefinition Make(int group, int number, const std::string& name,
                                            const std::vector<std::pair<std::string, std::string>>& translations)
    {
        Data::Items::ItemDefinition item;
        item.group = group;
        item.number = number;
        item.name = Data::LocalizedString(name);
        for (const auto& [locale, text] : translations)
            item.name.Set(locale, text);
        return item;
    }
    void Add(int group, int number, const std::string& name,
             const std::vector<std::pair<std::string, std::string>>& translations)
    {
        database.Set(Make(group, number, name, translations));
    }

    std::vector<ItemDataIssue> Check(const std::string& text, const std::string& locale = "en",
                                     const std::string& english = {}, int group = -1, int index = -1,
                                     bool ui = false)
    {
        std::vector<ItemDataIssue> issues;
        CheckItemReferences(database, CheckedText{text, locale, "Tooltip.json", group, index, "texts.a", ui}, english,
                            issues);
        return issues;
    }

    Data::Items::ItemDatabase database;
};

TEST_F(TranslationChecksTest, EachReferenceProblemHasItsMessageAndSeverity)
{
    struct Case {
        const char* text;
        const char* locale;
        bool ui;
        ItemDataIssueSeverity severity;
        std::string message;
    };
    const Case cases[] = {
        {"{item:16,5}", "en", false, Error,
         "{item:16,5} names no item: there is no item (16,5); the text shows it as written"},
        {"{item:3,512}", "en", false, Error,
         "{item:3,512} names no item: there is no item (3,512); the text shows it as written"},
        {"{item:14,13+16}", "en", false, Error,
         "{item:14,13+16}: no item has level +16 (the levels are +0 to +15); the text shows the reference as written"},
        {"{item:15,0+16}", "en", false, Error,
         "{item:15,0+16} names no item: there is no item (15,0); the text shows it as written"},
        {"{item:014,0013+3}", "en", false, Warning,
         "{item:14,13+3}: (14,13) has no name of its own at +3 (no name line, or one with an empty text); the text "
         "shows \"Jewel of zevida +3\""},
        {"{item:14,13:acc}", "pl", false, Warning,
         "{item:14,13:acc}: (14,13) has no pl acc form; the text shows \"Klejnot zevidy\", the name itself"},
        {"{item:14,13:dat}", "pl", false, Warning,
         "{item:14,13:dat}: \"pl\" does not decline names in the case dat (NameCases.json); the text shows \"Klejnot "
         "zevidy\", the name itself"},
        {"{item:14,30}", "en", true, Error,
         "{item:14,30}: the name of (14,30) has a '%', which this text, a printf format, would read as a conversion; "
         "the text shows the reference as written"},
        {"{item:14,25+2:acc}", "pl", false, Warning,
         "{item:14,25+2:acc}: (14,25) has no name of its own at +2 (no name line, or one with an empty text); the text "
         "shows \"Dozor stone +2\""},
        {"{item:14,13+2:acc}", "pl", false, Warning,
         "{item:14,13+2:acc}: (14,13) has no name of its own at +2 (no name line, or one with an empty text); the text "
         "shows \"Klejnot zevidy +2\", and (14,13) has no pl acc form, so the name itself stands in"},
    };
    for (const Case& c : cases) {
        const std::vector<ItemDataIssue> issues = Check(c.text, c.locale, {}, -1, -1, c.ui);
        ASSERT_EQ(issues.size(), 1u) << c.text;
        EXPECT_EQ(issues[0].severity, c.severity) << c.text;
        EXPECT_EQ(issues[0].message, c.message) << c.text;
        EXPECT_EQ(issues[0].file, "Tooltip.json");
        EXPECT_EQ(issues[0].field, "texts.a");
    }
    // Resolved names give nothing; a '%' outside a UI text is a plain name.
    for (const char* fine : {"{item:14,13}", "{item:14,13+0}", "{item:14,30}", "{item:14,13:gen}"})
        EXPECT_TRUE(Check(fine, "pl").empty()) << fine;
}

TEST_F(TranslationChecksTest, MessagesOfTheProblemsOnlyFullNameLinesGive)
{
    const ItemReference reference{14, 13, 4, "gen"};
    struct Case {
        ItemReferenceProblem problem;
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {ItemReferenceProblem::None, "x", ""},
        {ItemReferenceProblem::NeedsGameValues, "",
         "{item:14,13+4:gen}: the name of (14,13) at +4 needs values only the game has (a skill's or monster's name, a "
         "bundle count); the text shows the reference as written"},
        {ItemReferenceProblem::NestingTooDeep, "",
         "{item:14,13+4:gen}: the name line of (14,13) at +4 names its own level through name lines; the text shows "
         "the reference as written"},
        {ItemReferenceProblem::MissingSharedText, "",
         "{item:14,13+4:gen}: the name line of (14,13) at +4 has a shared text that Tooltip.json doesn't have; the "
         "text shows the reference as written"},
        {ItemReferenceProblem::NestedReferenceInvalid, "",
         "{item:14,13+4:gen}: the name line of (14,13) at +4 names an item or a level no item has; the text shows the "
         "reference as written"},
        {ItemReferenceProblem::LineLeavesOutName, "Zevida shard",
         "{item:14,13+4:gen}: the name of (14,13) at +4 is its name line \"Zevida shard\", whose placeholders leave "
         "out {name}, so it has no gen form; the text shows the line as it is"},
        {static_cast<ItemReferenceProblem>(11), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data::Translation::ProblemMessage(database, reference, "pl", {c.name, c.problem}), c.message)
            << static_cast<int>(c.problem);
    }
}

TEST_F(TranslationChecksTest, BrokenReferencesAreQuotedAndTheNextStillChecked)
{
    const std::vector<ItemDataIssue> issues = Check("a {item:14, b {item:16,0} c", "en", {}, 2, 7);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].message, "\"{item:14, b \" is no item reference: write {item:group,number}, with \"+level\" "
                                 "for a level and \":case\" for a form of the name");
    EXPECT_EQ(issues[0].severity, Error);
    // An item's own text keeps the item's place for every issue.
    EXPECT_EQ(issues[0].group, 2);
    EXPECT_EQ(issues[1].group, 2);
    EXPECT_EQ(issues[1].index, 7);
    // A shared text places an issue at the referenced item.
    const std::vector<ItemDataIssue> shared = Check("{item:16,5}");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].group, 16);
    EXPECT_EQ(shared[0].index, 5);
    EXPECT_TRUE(Check("no references here").empty());
}

TEST_F(TranslationChecksTest, TranslationsNameTheSameItemsAsTheirEnglishText)
{
    const std::string english = "Trade {item:14,13} for {item:14,25+1}";
    struct Case {
        std::string text;
        bool warns;
    };
    const Case cases[] = {
        {"Gib {item:14,25+1:gen} und {item:14,13:acc} und {item:14,13}", false},
        {"Gib {item:14,25} für {item:14,13}", true},
        {"Gib {item:14,25+1} für {item:14,13} und {item:14,30}", true},
    };
    for (const Case& c : cases) {
        std::vector<ItemDataIssue> issues = Check(c.text, "pl", english);
        // Standard names at levels are warned about too; only the comparison counts here.
        std::erase_if(issues, [](const ItemDataIssue& issue) { return !issue.message.starts_with("names other"); });
        EXPECT_EQ(issues.size(), c.warns ? 1u : 0u) << c.text;
        if (!issues.empty()) {
            EXPECT_EQ(issues[0].message, "names other items than the English text: \"" + english + "\"");
            EXPECT_EQ(issues[0].severity, Warning);
            EXPECT_EQ(issues[0].group, 14);
            EXPECT_EQ(issues[0].index, 13);
        }
    }
    // A reference where the English text has none.
    EXPECT_EQ(Check("mit {item:14,13}", "de", "plain words").size(), 1u);
    // Only malformed references: their errors and the comparison, placed nowhere.
    const std::vector<ItemDataIssue> broken = Check("{item:x}", "de", english);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].severity, Error);
    EXPECT_EQ(broken[1].group, -1);
    EXPECT_TRUE(Check("kein Verweis", "de", "no reference").empty());
}

TEST_F(TranslationChecksTest, SpelledOutNamesAreFoundInAnyForm)
{
    const std::string english = "Bring {item:14,25} and {item:14,13}";
    const std::vector<ItemDataIssue> spelled = Check("Traga Joia de zevida e Pedra dozor.", "pt", english);
    ASSERT_EQ(spelled.size(), 1u);
    EXPECT_EQ(spelled[0].message, "spells \"Joia de zevida\", \"Pedra dozor\", which the English text names by number "
                                  "(\"" + english +
                                      "\"): write the same references, so the names follow the item data and "
                                      "Translate item names");
    EXPECT_EQ(spelled[0].group, 14);
    EXPECT_EQ(spelled[0].index, 13);
    // A declined form counts; the basic form is not found here.
    EXPECT_EQ(Check("Nie ma Klejnotu zevidy.", "pl", "No {item:14,13}").size(), 1u);
    // Part of a longer word, a missing own name or one missing item: nothing.
    EXPECT_TRUE(Check("Traga Joia de zevidas e Pedra dozor.", "pt", english).empty());
    EXPECT_TRUE(Check("Pedra dozor", "de", "{item:14,25}").empty());
    EXPECT_TRUE(Check("Pedra dozor", "pt", "{item:14,25} {item:9,9}").empty());
}

TEST_F(TranslationChecksTest, MissingFormReasons)
{
    EXPECT_EQ(Data::Translation::MissingFormReason(database, {14, 13, std::nullopt, "ins"}, "pl"),
              "\"pl\" does not decline names in the case ins (NameCases.json)");
    EXPECT_EQ(Data::Translation::MissingFormReason(database, {14, 13, std::nullopt, "acc"}, "pl"),
              "(14,13) has no pl acc form");
}

}  // namespace
