#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

const std::string kTables = "Data/Items/Stats/ItemStats.json";

ItemDescriptionLine Line(const char* english)
{
    ItemDescriptionLine line;
    line.text.Set("en", english);
    return line;
}

ItemLevelValues Values(const char* placeholder, std::size_t count)
{
    ItemLevelValues values{placeholder, std::vector<ItemLevelValue>(count)};
    for (ItemLevelValue& value : values.values)
        value.text.Set("en", "1");
    return values;
}

struct PlaceholderCase {
    const char* name;
    std::function<void(ItemDefinition&)> change;
    std::vector<std::string> expected;
};

class DescriptionPlaceholdersTest : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(DescriptionPlaceholdersTest, ReportsWhatTheLinesName)
{
    ItemStatTable sword;
    sword.name = "Sword";
    ItemStatFile file;
    file.tables.push_back(sword);
    const ItemStatProfiles profiles(file);
    ItemTooltipFile tooltips;
    tooltips.texts.emplace("tableText", Data::LocalizedString("{table:Sword}"));
    ItemDefinition item;
    item.group = 5;
    item.number = 6;
    item.name.Set("en", "Staff");
    GetParam().change(item);
    std::vector<ItemDataIssue> issues;
    ValidateDescriptionPlaceholders(std::vector<ItemDefinition>{item}, profiles, tooltips, kTables, issues);
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    EXPECT_EQ(lines, GetParam().expected);
}

const PlaceholderCase kCases[] = {
    {"BuiltInAndTableAccepted", [](ItemDefinition& item) { item.description.push_back(Line("{level} {table:Sword}")); },
     {}},
    {"ValueNamesNearTable",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("{percent}");
         line.values.emplace_back("percent", "table:Swords");
         item.description.push_back(line);
     },
     {"fatal: item (5,6) description[0].values.percent: \"table:Swords\" is neither a built-in value, a table of " +
      kTables + " (\"table:name\") nor a game data value (\"skillMana:<skill>\", ...); did you mean \"table:Sword\"?"}},
    {"GameDataOutOfRange",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("{mana}");
         line.values.emplace_back("mana", "skillMana:5000");
         item.description.push_back(line);
     },
     {"fatal: item (5,6) description[0].values.mana: \"skillMana:5000\" names no skill or monster: \"skillMana:\" and "
      "\"skillName:\" take a skill's number below 720, \"monsterName:\" a monster's below 1024"}},
    {"UnusedValue",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("plain");
         line.values.emplace_back("x", "level");
         item.description.push_back(line);
     },
     {"warning: item (5,6) description[0].values.x: the line's text has no {x}"}},
    {"TableNameWithoutPrefix", [](ItemDefinition& item) { item.description.push_back(Line("{Sword} {Sword}")); },
     {"fatal: item (5,6) description[0].text: has the unknown placeholder {Sword}; did you mean {table:Sword}?"}},
    {"UnknownWithoutSuggestion", [](ItemDefinition& item) { item.description.push_back(Line("{qqqqqqqq}")); },
     {"fatal: item (5,6) description[0].text: has the unknown placeholder {qqqqqqqq}; a placeholder is a built-in value "
      "(docs/item-data.md), a table of " +
      kTables + " ({table:name}), or one of the line's values or the item's levelValues"}},
    {"LevelValuesTooShort",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("{x}");
         line.lastLevel = 12;
         item.description.push_back(line);
         item.levelValues.push_back(Values("x", 10));
     },
     {"fatal: item (5,6) description[0].levels: the line shows {x} up to +12, but levelValues.x has values only up to +9"}},
    {"LevelValuesLongEnough",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("{x}");
         line.lastLevel = 9;
         item.description.push_back(line);
         item.levelValues.push_back(Values("x", 10));
     },
     {}},
    {"SharedTextNamesTable",
     [](ItemDefinition& item) {
         ItemDescriptionLine line;
         line.sharedText = "tableText";
         item.description.push_back(line);
     },
     {"fatal: item (5,6) description[0].text: \"@tableText\" names the table {table:Sword} itself; a shared text names "
      "a table only through the line's \"values\" (\"values\": {\"percent\": \"table:Sword\"})"}},
    {"LevelValueShownNowhere", [](ItemDefinition& item) { item.levelValues.push_back(Values("unused", 16)); },
     {"warning: item (5,6) levelValues.unused: no line of the description shows it"}},
    {"ValueTakesPrecedenceOverLevelValue",
     [](ItemDefinition& item) {
         ItemDescriptionLine line = Line("{x}");
         line.values.emplace_back("x", "level");
         item.description.push_back(line);
         item.levelValues.push_back(Values("x", 16));
     },
     {"warning: item (5,6) levelValues.x: no line of the description shows it"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionPlaceholdersTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

}  // namespace
