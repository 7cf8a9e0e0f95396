#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemDefinition.h"
#include "Data/Items/NameCasesJson.h"

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Items::ItemNameCases;
using Data::Items::ItemNameForms;

TEST(ItemNameCasesTest, SetCasesNormalisesAndRemoves)
{
    ItemNameCases cases;
    cases.SetCases("pl", {"loc", "gen", "gen"});
    EXPECT_EQ(cases.GetCases("pl"), (std::vector<std::string>{"gen", "loc"}));
    cases.SetCases("ru", {"acc", "gen", "acc", "nom"});
    EXPECT_EQ(cases.GetCases("ru"), (std::vector<std::string>{"gen", "acc"}));
    EXPECT_TRUE(cases.Uses("pl", "gen"));
    EXPECT_FALSE(cases.Uses("pl", "Gen"));
    EXPECT_FALSE(cases.Uses("pl", "gen "));
    cases.SetCases("pl", {});
    EXPECT_TRUE(cases.GetCases("pl").empty());
    EXPECT_FALSE(cases.Uses("pl", "gen"));
    EXPECT_EQ(cases.casesByLanguage.count("pl"), 0U);
}

TEST(ItemNameFormsTest, FindAndSet)
{
    ItemNameForms forms;
    forms.Set("pl", "acc", "Miecz");
    EXPECT_TRUE(forms.Find("pl", "gen").empty());
    EXPECT_TRUE(forms.Find("de", "acc").empty());
    EXPECT_EQ(forms.Find("pl", "acc"), "Miecz");
    forms.Set("de", "gen", "");
    EXPECT_EQ(forms.formsByLanguage.size(), 1U);
    forms.Set("pl", "acc", "");
    EXPECT_TRUE(forms.formsByLanguage.empty());
}

TEST(ItemNameFormsTest, NameInEveryCaseAndLanguage)
{
    ItemNameCases cases;
    cases.SetCases("pl", {"gen", "acc"});
    Data::LocalizedString name("Sample Blade");
    name.Set("pl", "Ostrze");
    name.Set("de", "Klinge");
    ItemNameForms forms;
    forms.Set("pl", "gen", "Ostrza");
    forms.Set("pl", "dat", "Ostrzu");
    forms.Set("de", "gen", "Klinges");
    struct Case {
        const char* language;
        const char* caseKey;
        const char* expected;
    };
    const Case table[] = {
        {"pl", "gen", "Ostrza"},       // a form in a case the language declines
        {"pl", "dat", "Ostrze"},       // a form, but the language does not decline in it
        {"pl", "acc", "Ostrze"},       // declined, but no form
        {"de", "gen", "Klinge"},       // the language declines in no case
        {"en", "gen", "Sample Blade"}, // English has no forms
        {"ru", "gen", "Sample Blade"}, // no own text: the English name
    };
    for (const Case& c : table)
        EXPECT_EQ(Data::Items::GetNameInCase(cases, forms, name, c.language, c.caseKey), c.expected)
            << c.language << " " << c.caseKey;
    Data::LocalizedString onlyEnglish("Plain");
    cases.SetCases("ru", {"gen"});
    forms.Set("ru", "gen", "Formy");
    EXPECT_EQ(Data::Items::GetNameInCase(cases, forms, onlyEnglish, "ru", "gen"), "Plain");
}

TEST(ItemNameFormsTest, OwnNamesLocaleAndCounts)
{
    Data::Items::ItemDefinition english;
    english.name.Set("en", "Sword");
    Data::Items::ItemDefinition polish;
    polish.name.Set("pl", "Miecz");
    Data::Items::ItemDefinition none;
    none.listedWithoutName = true;
    EXPECT_EQ(Data::Items::GetOwnName(polish, "en"), "");
    EXPECT_TRUE(Data::Items::HasNameIn(polish, "pl"));
    EXPECT_EQ(Data::Items::GetItemNameLocale("pl", false), "en");
    EXPECT_EQ(Data::Items::GetItemNameLocale("pl", true), "pl");

    const std::vector<Data::Items::ItemDefinition> items{english, polish, none};
    const char* const locales[] = {"en", "pl"};
    const auto rows = Data::Items::CountItemNames(items, locales);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].locale, "en");
    EXPECT_EQ(rows[0].named, 1);
    EXPECT_EQ(rows[0].missing, 1);
    EXPECT_EQ(rows[1].named, 1);
    EXPECT_EQ(rows[1].missing, 1);
}

TEST(NameCasesJsonTest, ReadsWhatItCanAndReportsTheRest)
{
    ItemNameCases cases;
    std::vector<ItemDataIssue> issues;
    Data::Items::ReadItemNameCasesJson(
        R"({"formatVersion": 1, "other": 1, "languages": {"en": ["gen"], "pl": ["gen", "xyz", 3], "ru": "gen",
            "zh_CN": ["gen"], "uk": []}})",
        "NameCases.json", cases, issues);
    ASSERT_EQ(issues.size(), 5U);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].field, "languages.en");
    EXPECT_EQ(issues[1].field, "languages.pl");
    EXPECT_EQ(issues[1].message, "has \"xyz\": a case is gen, dat, acc, ins or loc");
    EXPECT_EQ(issues[2].message, "has 3: a case is gen, dat, acc, ins or loc");
    EXPECT_EQ(issues[3].field, "languages.ru");
    EXPECT_EQ(issues[3].message, "must be a list of cases: [\"gen\", \"dat\", \"acc\", \"ins\", \"loc\"]");
    EXPECT_EQ(issues[4].field, "languages.zh_CN");
    EXPECT_EQ(issues[4].message, "\"zh_CN\" is not a language code (letters, digits and \"-\" only)");
    for (const ItemDataIssue& issue : issues) {
        EXPECT_EQ(issue.file, "NameCases.json");
        EXPECT_EQ(issue.group, -1);
        EXPECT_EQ(issue.index, -1);
    }
    ASSERT_EQ(cases.casesByLanguage.size(), 1U);
    EXPECT_EQ(cases.GetCases("pl"), std::vector<std::string>{"gen"});
}

TEST(NameCasesJsonTest, BadFilesGiveOneFatalIssue)
{
    const char* const texts[] = {"not json", R"({"formatVersion": 2, "languages": {}})",
                                 R"({"formatVersion": 1, "languages": ["pl"]})"};
    for (const char* text : texts) {
        ItemNameCases cases;
        std::vector<ItemDataIssue> issues;
        Data::Items::ReadItemNameCasesJson(text, "NameCases.json", cases, issues);
        ASSERT_EQ(issues.size(), 1U) << text;
        EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_TRUE(cases.casesByLanguage.empty());
    }
}

TEST(NameCasesJsonTest, WritesInCodeOrderAndReadsBack)
{
    ItemNameCases cases;
    cases.SetCases("ru", {"gen"});
    cases.SetCases("pl", {"acc", "gen"});
    const std::string text = Data::Items::WriteItemNameCasesJson(cases);
    EXPECT_EQ(text, R"({
  "formatVersion": 1,
  "languages": {
    "pl": [
      "gen",
      "acc"
    ],
    "ru": [
      "gen"
    ]
  }
}
)");
    ItemNameCases readBack;
    std::vector<ItemDataIssue> issues;
    Data::Items::ReadItemNameCasesJson(text, "NameCases.json", readBack, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(readBack, cases);
    EXPECT_EQ(Data::Items::WriteItemNameCasesJson(readBack), text);
    EXPECT_EQ(Data::Items::WriteItemNameCasesJson({}), "{\n  \"formatVersion\": 1,\n  \"languages\": {}\n}\n");
}

}  // namespace
