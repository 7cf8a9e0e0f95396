#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemTooltipFile.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

const std::string kTooltips = "Data/Items/Tooltips/Tooltip.json";

ItemTooltipFile Tooltips()
{
    ItemTooltipFile tooltips;
    tooltips.texts.emplace("swordInfos", Data::LocalizedString("Sharp"));
    tooltips.texts.emplace("withValue", Data::LocalizedString("{level}"));
    tooltips.texts.emplace("usedByLayout", Data::LocalizedString("Layout"));
    tooltips.texts.emplace("unused", Data::LocalizedString("Nothing"));
    TooltipLayout layout;
    layout.name = "default";
    layout.lines = {TooltipLayoutLine{"classLines", ""}, TooltipLayoutLine{"info", "usedByLayout"}};
    tooltips.layouts.push_back(layout);
    return tooltips;
}

std::vector<std::string> Check(const ItemDefinition& item)
{
    std::vector<ItemDataIssue> issues;
    ValidateDescriptionTexts(std::vector<ItemDefinition>{item}, Tooltips(), kTooltips, issues);
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

ItemDefinition Named()
{
    ItemDefinition item;
    item.group = 14;
    item.number = 9;
    item.name.Set("en", "Elixir");
    return item;
}

TEST(DescriptionTextChecksTest, MissingSharedTextSuggestsTheNearest)
{
    ItemDefinition item = Named();
    ItemDescriptionLine line;
    line.sharedText = "swordInfo";
    item.description.push_back(line);
    const auto lines = Check(item);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "fatal: item (14,9) description[0].text: \"@swordInfo\" is not a text of " + kTooltips +
                                 "; did you mean \"@swordInfos\"?");
}

TEST(DescriptionTextChecksTest, LevelValuesMustNotHavePlaceholders)
{
    ItemDefinition item = Named();
    ItemLevelValues values{"bonus", std::vector<ItemLevelValue>(3)};
    values.values[0].text.Set("en", "+{level}");
    values.values[1].sharedText = "withValue";
    values.values[2].sharedText = "swordInfos";
    item.levelValues.push_back(values);
    EXPECT_EQ(Check(item),
              (std::vector<std::string>{
                  "fatal: item (14,9) levelValues.bonus[0]: has placeholders, which a level value cannot have",
                  "fatal: item (14,9) levelValues.bonus[1]: \"@withValue\" has placeholders, which a level value cannot "
                  "have",
                  "warning: " + kTooltips + ": texts.unused: neither a layout nor an item description uses this text"}));
}

TEST(DescriptionTextChecksTest, KindsWithoutClassLinesAndUnknownLayouts)
{
    ItemDefinition item = Named();
    item.tags.Add(ItemTag{5});   // guardianPet
    item.tags.Add(ItemTag{17});  // elitePotion: reported first
    auto lines = Check(item);
    ASSERT_GE(lines.size(), 1U);
    EXPECT_EQ(lines.front(), "warning: item (14,9) tooltipLayout: has the tag elitePotion, but its tooltip layout has "
                             "the class lines (\"classLines\"), unlike the other items of its kind (the preset "
                             "\"noClassLines\")");
    item.tooltipLayoutChanges.hide.push_back("classLines");
    lines = Check(item);
    EXPECT_EQ(lines.front().rfind("warning: " + kTooltips, 0), 0U) << lines.front();

    item.tooltipLayout = "defaults";
    lines = Check(item);
    EXPECT_EQ(lines.front(), "fatal: item (14,9) tooltipLayout: \"defaults\" is not a layout of the tooltip file; did "
                             "you mean \"default\"?");
}

TEST(DescriptionTextChecksTest, UnnamedItemsAreSkipped)
{
    ItemDefinition item;
    ItemDescriptionLine line;
    line.sharedText = "missing";
    item.description.push_back(line);
    EXPECT_EQ(Check(item).size(), 3U) << "only the three unused texts";
}

}  // namespace
