#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemDatabase.h"
#include "Text/I18N/ItemTexts.h"
#include "Text/Translation/Checks/TranslationChecks.h"

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Translation::CheckItemDataTexts;
using Data::Translation::CheckUiItemTexts;
using Data::Translation::FindTextsNamingItem;

Data::Items::ItemDescriptionLine Line(const std::string& english,
                                      const std::vector<std::pair<std::string, std::string>>& translations = {},
                                      const std::string& shared = {})
{
    Data::Items::ItemDescriptionLine line;
    line.text = Data::LocalizedString(english);
    for (const auto& [locale, text] : translations)
        line.text.Set(locale, text);
    line.sharedText = shared;
    return line;
}

// Locale order: en, de, es, id, ja, pl, pt, ru, tl, uk, zh-CN, zh-TW.
std::array<const wchar_t*, I18N::LocaleCount> Row(const wchar_t* english, const wchar_t* german = nullptr,
                                                  const wchar_t* polish = nullptr)
{
    std::array<const wchar_t*, I18N::LocaleCount> row{};
    row.fill(english);
    if (german != nullptr)
        row[1] = german;
    if (polish != nullptr)
        row[5] = polish;
    return row;
}

class TranslationCheckRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data::Items::ItemDefinition jewel = Item(14, 13, "Jewel of zevida");
        jewel.name.Set("pl", "Klejnot zevidy");
        database.Set(jewel);
        Data::Items::ItemDefinition box = Item(14, 40, "Zud box");
        box.description.push_back(Line("Holds {item:14,13}", {{"de", "Enthält {item:15,1}"}}));
        box.description.push_back(Line("{item:14,13+2:gen} inside", {}, "shared"));  // shows the shared text
        box.nameLines.push_back({});
        box.nameLines.back().text = Data::LocalizedString("Boxed {item:14,13}");
        database.Set(box);
        database.Set(Item(14, 41, "Quiet box"));
        database.tooltipFile.texts.emplace("shared", Data::LocalizedString("A {item:14,13} shared"));
        Data::LocalizedString other("Needs {item:16,0}");
        other.Set("de", "Braucht {item:14,13+1}");
        database.tooltipFile.texts.emplace("other", other);
        database.nameCases.SetCases("pl", {"acc"});
    }

    static Data::Items::ItemDefinition Item(int group, int number, const std::string& name)
    {
        Data::Items::ItemDefinition item;
        item.group = group;
        item.number = number;
        item.name = Data::LocalizedString(name);
        return item;
    }

    Data::Items::ItemDatabase database;
};

TEST_F(TranslationCheckRunsTest, ItemDataTextsAreCheckedInTheirPlaces)
{
    std::vector<ItemDataIssue> issues;
    CheckItemDataTexts(database, "Data/Items/Tooltips/Tooltip.json", issues);
    struct Expected {
        std::string file;
        int group;
        int index;
        std::string field;
        ItemDataIssueSeverity severity;
    };
    const Expected expected[] = {
        {"", 14, 40, "description[0].text.de", ItemDataIssueSeverity::Error},         // no item (15,1)
        {"", 14, 40, "description[0].text.de", ItemDataIssueSeverity::Warning},       // names other items
        {"Data/Items/Tooltips/Tooltip.json", 16, 0, "texts.other", ItemDataIssueSeverity::Error},
        {"Data/Items/Tooltips/Tooltip.json", 14, 13, "texts.other.de", ItemDataIssueSeverity::Warning},
        {"Data/Items/Tooltips/Tooltip.json", 14, 13, "texts.other.de", ItemDataIssueSeverity::Warning},
    };
    ASSERT_EQ(issues.size(), std::size(expected));
    for (std::size_t i = 0; i < issues.size(); ++i) {
        EXPECT_EQ(issues[i].file, expected[i].file) << i;
        EXPECT_EQ(issues[i].group, expected[i].group) << i << " " << issues[i].message;
        EXPECT_EQ(issues[i].index, expected[i].index) << i;
        EXPECT_EQ(issues[i].field, expected[i].field) << i;
        EXPECT_EQ(issues[i].severity, expected[i].severity) << i << " " << issues[i].message;
    }
}

TEST_F(TranslationCheckRunsTest, UiTextsAreCheckedPerOwnLocale)
{
    const auto row = Row(L"Buy {item:14,13}", L"Kauf {item:14,13}", L"Kup {item:14,13:acc}");
    const wchar_t* slot = nullptr;
    const I18N::ItemText entries[] = {{"Dialog", "BuyJewel", &slot, &row, 0b100001}};
    std::vector<ItemDataIssue> issues;
    CheckUiItemTexts(database, entries, issues);
    // German has no own text (bit clear); Polish has no accusative form.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, "Dialog.pl.resx");
    EXPECT_EQ(issues[0].field, "BuyJewel");
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].group, 14);
    EXPECT_NE(issues[0].message.find("has no pl acc form"), std::string::npos) << issues[0].message;
}

TEST_F(TranslationCheckRunsTest, TextsNamingAnItemAreListedInOrder)
{
    const auto english = Row(L"Use {item:14,41}");
    const auto german = Row(L"Plain", L"Nimm {item:14,41+3:gen}");
    const wchar_t* slot = nullptr;
    const I18N::ItemText entries[] = {{"Game", "UseBox", &slot, &english, 1}, {"Game", "TakeBox", &slot, &german, 3},
                                      {"Game", "Unrelated", &slot, &german, 1}};
    EXPECT_EQ(FindTextsNamingItem(database, entries, 14, 41), (std::vector<std::string>{"Game: UseBox", "Game: TakeBox"}));

    const std::string box = database.GetLogName(14 * 512 + 40);
    EXPECT_EQ(FindTextsNamingItem(database, {}, 14, 13),
              (std::vector<std::string>{box + ": description[0]", box + ": description[1]", box + ": nameLines[0]",
                                        "Tooltip.json: texts.other", "Tooltip.json: texts.shared"}));
    EXPECT_EQ(FindTextsNamingItem(database, {}, 15, 1), (std::vector<std::string>{box + ": description[0]"}));
    EXPECT_TRUE(FindTextsNamingItem(database, entries, 3, 3).empty());
}

}  // namespace
