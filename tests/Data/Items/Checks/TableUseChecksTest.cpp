#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

ItemDefinition Wing(int number, std::vector<const char*> lines)
{
    ItemDefinition item;
    item.group = 12;
    item.number = number;
    item.name.Set("en", "Wing");
    item.wingTier = WingTier::Second;
    item.slot = ItemSlot::Wings;
    for (const char* text : lines) {
        ItemDescriptionLine line;
        line.text.Set("en", text);
        item.description.push_back(line);
    }
    return item;
}

std::vector<std::string> Messages(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

std::vector<std::string> Check(const std::vector<ItemDefinition>& items, const ItemStatProfiles& profiles = {})
{
    std::vector<ItemDataIssue> issues;
    ValidateTableUses(items, profiles, ItemTooltipFile{}, "Stats.json", issues);
    return Messages(issues);
}

TEST(TableUseChecksTest, DeadTablesAreThoseNoStatAndNoNamedItemUses)
{
    ItemStatFile file;
    for (const char* name : {"byStat", "byValue", "byUnnamed", "dead"}) {
        ItemStatTable table;
        table.name = name;
        table.usedByStats = std::string(name) == "byStat";
        file.tables.push_back(table);
    }
    ItemDefinition named;
    named.name.Set("en", "Rod");
    ItemDescriptionLine line;
    line.text.Set("en", "{x}");
    line.values.emplace_back("x", "table:byValue");
    named.description.push_back(line);
    ItemDefinition unnamed;
    ItemDescriptionLine other;
    other.text.Set("en", "{table:byUnnamed}");
    unnamed.description.push_back(other);
    EXPECT_EQ(Check({named, unnamed}, ItemStatProfiles(file)),
              (std::vector<std::string>{
                  "warning: Stats.json: tables.byUnnamed: neither a stat nor an item description uses this table",
                  "warning: Stats.json: tables.dead: neither a stat nor an item description uses this table"}));
}

TEST(TableUseChecksTest, TheOddWingOfAGroupIsNamed)
{
    EXPECT_EQ(Check({Wing(1, {"a"}), Wing(2, {"a"}), Wing(3, {"b", "{table:t}"})}),
              (std::vector<std::string>{
                  "warning: item (12,3) description: its wing lines are not those of the other second-tier wings of "
                  "group 12: it has 2 lines naming {table:t}, they have 1 line naming no table"}));
}

TEST(TableUseChecksTest, ATieNamesTheGroupOnItsFirstWing)
{
    EXPECT_EQ(Check({Wing(1, {"b"}), Wing(2, {"a"})}),
              (std::vector<std::string>{
                  "warning: item (12,1) description: the second-tier wings of group 12 don't agree on their wing "
                  "lines: 1 have 1 line naming no table, 1 have 1 line naming no table"}));
}

TEST(TableUseChecksTest, WingsWithoutLinesNeverWin)
{
    EXPECT_TRUE(Check({Wing(1, {}), Wing(2, {})}).empty());
    const auto issues = Check({Wing(1, {}), Wing(2, {}), Wing(3, {}), Wing(4, {"a"}), Wing(5, {"a"})});
    ASSERT_EQ(issues.size(), 3U);
    EXPECT_NE(issues[0].find("it has 0 lines naming no table, they have 1 line naming no table"), std::string::npos);
}

TEST(TableUseChecksTest, ALoneWingIsComparedWithOtherGroups)
{
    ItemDefinition lone = Wing(7, {"odd"});
    lone.group = 13;
    EXPECT_EQ(Check({Wing(1, {"a"}), Wing(2, {"a"}), lone}),
              (std::vector<std::string>{
                  "warning: item (13,7) description: its wing lines are not those of the second-tier wings of the "
                  "other groups: it has 1 line naming no table, they have 1 line naming no table"}));
    lone.tags.Add(ItemTag{0});  // a cape alone is never compared
    EXPECT_TRUE(Check({Wing(1, {"a"}), Wing(2, {"a"}), lone}).empty());
}

}  // namespace
