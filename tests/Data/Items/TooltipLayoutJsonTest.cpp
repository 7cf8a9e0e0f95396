#include "Data/Items/ItemDataFilesJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Items/TooltipLines.h"

namespace {

using namespace Data::Items;

constexpr const char* kTooltips = R"({
  "formatVersion": 2,
  "texts": {"shared": {"en": "Shared {durability}"}},
  "layouts": [
    {"name": "default", "lines": [
      {"id": "top", "text": "Top", "when": ["level>=3"], "color": "orange", "bold": true,
       "colors": [{"when": ["excellent"], "color": "green"}], "values": {"v": "durability"}},
      {"section": "name"},
      {"id": "byClass", "text": "For {className}", "forEachClass": true},
      {"section": "options"},
      {"id": "shared", "text": "@shared"},
      {"text": ""}
    ]}
  ]
})";

ItemTooltipFile Read(const std::string& text, std::vector<ItemDataIssue>& issues)
{
    ItemTooltipFile file;
    ReadItemTooltipJson(text, "Tooltip.json", file, issues);
    return file;
}

TEST(TooltipLayoutJsonTest, ReadsMarkersAndHowLinesAreWritten)
{
    std::vector<ItemDataIssue> issues;
    const ItemTooltipFile file = Read(kTooltips, issues);
    ASSERT_TRUE(issues.empty()) << issues.front().message;
    const TooltipLayout* layout = file.FindLayout("default");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->lines.size(), 6U);
    const TooltipLayoutLine& top = layout->lines[0];
    EXPECT_EQ(top.section, TooltipSection::None);
    EXPECT_EQ(top.ownText.text, "Top");
    EXPECT_EQ(top.when, (std::vector<TooltipCondition>{{"level>=3"}}));
    EXPECT_EQ(static_cast<int>(top.color), 13);
    ASSERT_EQ(top.colors.size(), 1U);
    EXPECT_EQ(static_cast<int>(top.colors[0].color), 4);
    EXPECT_TRUE(top.bold);
    EXPECT_EQ(top.values, (std::vector<std::pair<std::string, std::string>>{{"v", "durability"}}));
    EXPECT_EQ(layout->lines[1].section, TooltipSection::Name);
    EXPECT_TRUE(layout->lines[2].forEachClass);
    EXPECT_EQ(layout->lines[3].section, TooltipSection::Options);
    EXPECT_EQ(layout->lines[4].text, "shared");
    EXPECT_TRUE(layout->lines[5].ownText.text.empty());
}

struct BadCase {
    const char* name;
    const char* line;
    const char* field;
};

const BadCase kBad[] = {
    {"UnknownSection", R"({"section": "footer"})", "layouts[0].lines[0].section"},
    {"UnknownColour", R"({"text": "x", "color": "teal"})", "layouts[0].lines[0].color"},
    {"BoldNotABool", R"({"text": "x", "bold": 1})", "layouts[0].lines[0].bold"},
    {"ColourRuleWithoutColour", R"({"text": "x", "colors": [{"when": ["excellent"]}]})",
     "layouts[0].lines[0].colors[0]"},
};

class TooltipLayoutJsonBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(TooltipLayoutJsonBadTest, ReportsTheField)
{
    const std::string text = std::string(R"({"formatVersion": 2, "layouts": [{"name": "default", "lines": [)") +
                             GetParam().line + "]}]}";
    std::vector<ItemDataIssue> issues;
    (void)Read(text, issues);
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues.front().severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues.front().field, GetParam().field) << issues.front().message;
}

INSTANTIATE_TEST_SUITE_P(Lines, TooltipLayoutJsonBadTest, testing::ValuesIn(kBad),
                         [](const testing::TestParamInfo<BadCase>& tpi) { return tpi.param.name; });

TEST(ItemTooltipLayoutTest, ItemHidesAndAddsDescriptionLines)
{
    std::vector<ItemDataIssue> issues;
    const ItemTooltipFile file = Read(kTooltips, issues);
    ItemDefinition item;
    item.tooltipLayoutChanges.hide = {"top"};
    TooltipLineAddition<ItemDescriptionLine> addition;
    addition.after = "byClass";
    addition.lines.resize(2);
    item.tooltipLayoutChanges.add = {addition};
    std::vector<BuiltTooltipLine> lines;
    BuildItemTooltipLayout(file, item, lines);
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[0].layoutLine->section, TooltipSection::Name);
    EXPECT_EQ(lines[1].id, "byClass");
    EXPECT_EQ(lines[2].descriptionLine, &item.tooltipLayoutChanges.add[0].lines[0]);
    EXPECT_EQ(lines[3].descriptionLine, &item.tooltipLayoutChanges.add[0].lines[1]);
    EXPECT_EQ(lines[4].layoutLine->section, TooltipSection::Options);

    item.tooltipLayout = "noSuchLayout";
    BuildItemTooltipLayout(file, item, lines);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
