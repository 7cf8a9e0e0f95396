#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemTooltipFile.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr std::array<const char*, 3> kLocales{"en", "de", "pl"};
const std::string kCasesFile = "Data/Items/Tooltips/NameCases.json";

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

ItemDefinition Named(const char* english)
{
    ItemDefinition item;
    item.group = 1;
    item.number = 2;
    item.name.Set("en", english);
    return item;
}

TEST(NameChecksTest, TranslationsInLanguagesTheGameLacks)
{
    ItemDefinition item = Named("Axe");
    item.name.Set("pl", "Topór");
    item.name.Set("it", "Ascia");
    item.name.Set("zh-cn", "x");
    ItemDescriptionLine line;
    line.text.Set("en", "Heavy");
    line.text.Set("it", "Pesante");
    item.description = {ItemDescriptionLine{}, line};
    ItemLevelValues values{"bonus", std::vector<ItemLevelValue>(4)};
    values.values[3].text.Set("en", "+3");
    values.values[3].text.Set("it", "+3");
    item.levelValues.push_back(values);
    ItemDefinition unnamed;
    unnamed.description.push_back(line);
    std::vector<ItemDataIssue> issues;
    ValidateNameLocales(std::vector<ItemDefinition>{item, unnamed}, kLocales, issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: item (1,2) name: the it name is never shown: the game has no texts in that language",
                  "warning: item (1,2) name: the zh-cn name is never shown: the game has no texts in that language",
                  "warning: item (1,2) description[1].text: the it text is never shown: the game has no texts in that "
                  "language",
                  "warning: item (1,2) levelValues.bonus[3]: the it text is never shown: the game has no texts in that "
                  "language"}));
}

TEST(NameChecksTest, CaseLanguagesTheGameLacks)
{
    ItemNameCases cases;
    cases.SetCases("pl", {"gen"});
    cases.SetCases("it", {"gen"});
    std::vector<ItemDataIssue> issues;
    ValidateNameCaseLocales(cases, kLocales, kCasesFile, issues);
    EXPECT_EQ(Lines(issues), (std::vector<std::string>{
                                 "warning: Data/Items/Tooltips/NameCases.json: languages.it: the game has no texts in "
                                 "\"it\": no text shows its cases; take it out (Item Translations, Cases...)"}));
}

struct FormsCase {
    const char* name;
    const char* polishName;  // null: none
    bool declines;
    std::vector<std::string> expected;
};

class NameFormsTest : public testing::TestWithParam<FormsCase> {};

TEST_P(NameFormsTest, ChecksTheFormsOfOneLanguage)
{
    ItemDefinition item = Named("Axe");
    if (GetParam().polishName != nullptr)
        item.name.Set("pl", GetParam().polishName);
    item.nameForms.Set("pl", "gen", "Topora");
    item.nameForms.Set("pl", "loc", "Toporze");
    ItemNameCases cases;
    if (GetParam().declines)
        cases.SetCases("pl", {"gen", "acc"});
    std::vector<ItemDataIssue> issues;
    ValidateNameForms(std::vector<ItemDefinition>{item}, ItemTooltipFile{}, cases, kCasesFile, issues);
    EXPECT_EQ(Lines(issues), GetParam().expected);
}

const FormsCase kFormsCases[] = {
    {"UnusedCase", "Topór", true, {"warning: item (1,2) nameForms.pl.loc: \"pl\" does not use the case loc in " + kCasesFile}},
    {"NameWithPlaceholder", "Topór {x}", true,
     {"warning: item (1,2) nameForms.pl: the name has placeholders: a text that names the item fills in the item's own "
      "forms, so these never show"}},
    {"NoOwnName", nullptr, true,
     {"warning: item (1,2) nameForms.pl: has forms, but the name has no \"pl\" text of its own to decline",
      "warning: item (1,2) nameForms.pl.loc: \"pl\" does not use the case loc in " + kCasesFile}},
    {"NoCases", "Topór", false,
     {"warning: item (1,2) nameForms.pl: \"pl\" declines no names in " + kCasesFile + "; give it its cases there"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NameFormsTest, testing::ValuesIn(kFormsCases),
                         [](const testing::TestParamInfo<FormsCase>& info) { return std::string(info.param.name); });

TEST(NameChecksTest, NameLinesAndEnglishForms)
{
    ItemDefinition item = Named("Axe");
    item.nameForms.Set("en", "gen", "Axe's");
    ItemNameLine plain;
    plain.nameForms.Set("pl", "gen", "x");
    ItemNameLine conditional = plain;
    conditional.hasText = true;
    conditional.when.push_back(TooltipCondition{"excellent"});
    ItemNameLine noForms;
    item.nameLines = {plain, conditional, noForms};
    std::vector<ItemDataIssue> issues;
    ValidateNameForms(std::vector<ItemDefinition>{item}, ItemTooltipFile{}, ItemNameCases{}, kCasesFile, issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: item (1,2) nameForms.en: English names have no forms: a text in English shows the name "
                  "itself",
                  "warning: item (1,2) nameLines[0].nameForms: the line has no text of its own: it shows the standard "
                  "name, whose forms are the item's nameForms",
                  "warning: item (1,2) nameLines[1].nameForms: the line has conditions: a text that names the item at "
                  "a level takes a line without conditions, so these forms never show"}));
}

TEST(NameChecksTest, ALineWithoutItsOwnTextIsReportedForThatAloneEvenWithConditions)
{
    ItemDefinition item = Named("Axe");
    ItemNameLine emptyForms;
    emptyForms.when.push_back(TooltipCondition{"excellent"});
    ItemNameLine noTextWithConditions;
    noTextWithConditions.nameForms.Set("pl", "gen", "x");
    noTextWithConditions.when.push_back(TooltipCondition{"excellent"});
    item.nameLines = {emptyForms, ItemNameLine{}, noTextWithConditions};
    std::vector<ItemDataIssue> issues;
    ValidateNameForms(std::vector<ItemDefinition>{item}, ItemTooltipFile{}, ItemNameCases{}, kCasesFile, issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: item (1,2) nameLines[2].nameForms: the line has no text of its own: it shows the standard "
                  "name, whose forms are the item's nameForms"}));
}

}  // namespace
