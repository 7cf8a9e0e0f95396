#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/GroundLabelFile.h"

namespace {

using Data::Items::GroundLabelFile;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

struct Read {
    GroundLabelFile labels;
    std::vector<ItemDataIssue> issues;
};

Read ReadText(const std::string& text)
{
    Read read;
    Data::Items::ReadGroundLabelsJson(text, "Data/Items/Tooltips/GroundLabels.json", read.labels, read.issues);
    return read;
}

Read ReadStyles(const std::string& styles, const std::string& standard = "[]")
{
    return ReadText(R"({"formatVersion": 1, "styles": )" + styles + R"(, "standard": )" + standard + "}");
}

TEST(GroundLabelFileTest, ColorTexts)
{
    Data::Items::LabelColor color{};
    std::uint8_t alpha = 0;
    EXPECT_TRUE(Data::Items::ReadGroundLabelColor("#FFD700", color));
    EXPECT_EQ(color, (Data::Items::LabelColor{255, 215, 0}));
    EXPECT_EQ(Data::Items::WriteGroundLabelColor(color), "#ffd700");
    for (const char* bad : {"#ffd70", "#ffd7000", "#ffd700ff", "ffd7000", "#gfd700"})
        EXPECT_FALSE(Data::Items::ReadGroundLabelColor(bad, color)) << bad;
    EXPECT_TRUE(Data::Items::ReadGroundLabelColor("#00000080", color, alpha));
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(Data::Items::WriteGroundLabelColor(color, alpha), "#00000080");
    EXPECT_EQ(Data::Items::WriteGroundLabelColor(color, 255), "#000000");
}

TEST(GroundLabelFileTest, StyleProblemsLeaveTheStyleOut)
{
    struct Case {
        const char* styles;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {R"({"gold-label": {"color": "#ffd700"}})", "styles.gold-label", "a name has only letters and digits"},
        {R"({"gold": {"bold": true}})", "styles.gold",
         "must be an object with a color: {\"color\": \"#rrggbb\"}, and \"background\" and \"bold\" when needed"},
        {R"({"gold": {"color": "#ffd700ff"}})", "styles.gold.color",
         "must be a color \"#rrggbb\" (red, green, blue from 00 to ff)"},
        {R"({"gold": {"color": "#ffd700", "background": "#12"}})", "styles.gold.background",
         "must be a color \"#rrggbb\", or \"#rrggbbaa\" with its alpha (00 none to ff opaque)"},
        {R"({"gold": {"color": "#ffd700", "bold": "yes"}})", "styles.gold.bold", "must be true or false"},
        {R"({"gold": {"color": "#ffd700"}, "gold": {"color": "#ffffff"}})", "styles.gold",
         "is in the list more than once"},
    };
    for (const Case& c : cases) {
        const Read read = ReadStyles(c.styles);
        ASSERT_EQ(read.issues.size(), 1U) << c.styles;
        EXPECT_EQ(read.issues[0].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(read.issues[0].field, c.field);
        EXPECT_EQ(read.issues[0].message, c.message);
        if (std::string(c.field) != "styles.gold") {
            EXPECT_TRUE(read.labels.styles.empty()) << c.styles;
        }
    }
}

TEST(GroundLabelFileTest, RulesAndTheirWarnings)
{
    const Read read = ReadStyles(R"({"gold": {"color": "#ffd700"}})",
                                 R"([{"style": "gold", "when": ["excellentFlags"]}, {"style": "gold", "x": 1},
                                     {"style": "bad name"}, {"when": "x", "style": "gold"},
                                     {"when": ["classUsable"], "style": "gold"}, {"when": [], "style": "gold"}])");
    ASSERT_EQ(read.issues.size(), 5U);
    EXPECT_EQ(read.issues[0].field, "standard[1].x");
    EXPECT_EQ(read.issues[1].field, "standard[1]");
    EXPECT_EQ(read.issues[1].message, "has no conditions, so it always holds and the rules after it are never used");
    EXPECT_EQ(read.issues[2].field, "standard[2]");
    EXPECT_EQ(read.issues[2].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(read.issues[3].field, "standard[3].when");
    EXPECT_EQ(read.issues[3].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(read.issues[4].field, "standard[4].when");
    EXPECT_EQ(read.issues[4].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(read.labels.standard.size(), 4U) << "the last rule without conditions gives no warning";
}

TEST(GroundLabelFileTest, VersionAndFileProblems)
{
    const Read version = ReadText(R"({"formatVersion": 3, "styles": {"gold": {"color": "#ffd700"}}, "standard": []})");
    ASSERT_EQ(version.issues.size(), 1U);
    EXPECT_EQ(version.issues[0].field, "formatVersion");
    EXPECT_TRUE(version.labels.styles.empty());

    const Read missing = ReadText(R"({"formatVersion": 1, "extra": 1})");
    ASSERT_EQ(missing.issues.size(), 3U);
    EXPECT_EQ(missing.issues[0].field, "styles");
    EXPECT_EQ(missing.issues[1].field, "standard");
    EXPECT_EQ(missing.issues[2].field, "extra");
    EXPECT_EQ(missing.issues[2].severity, ItemDataIssueSeverity::Warning);
}

TEST(GroundLabelFileTest, WritesTheCanonicalTextThatReadsBack)
{
    GroundLabelFile labels;
    labels.styles.push_back({"gold", {255, 215, 0}, {0, 0, 0}, 255, true});
    labels.styles.push_back({"shade", {1, 2, 3}, {0, 0, 0}, 128, false});
    labels.standard.push_back({{Data::Items::TooltipCondition{"excellentFlags"}}, "gold"});
    labels.standard.push_back({{}, "shade"});
    labels.colorFolders.push_back(Data::Colors::ColorFolder{"Bright", {}, {"gold", "missing"}});
    const std::string text = Data::Items::WriteGroundLabelsJson(labels);
    EXPECT_EQ(text, R"({
  "formatVersion": 2,
  "colorFolders": [
    {"name": "Bright", "colors": ["gold"]}
  ],
  "styles": {
    "gold": {"color": "#ffd700", "bold": true},
    "shade": {"color": "#010203", "background": "#00000080"}
  },
  "standard": [
    {"when": ["excellentFlags"], "style": "gold"},
    {"style": "shade"}
  ]
}
)");
    const Read read = ReadText(text);
    EXPECT_TRUE(read.issues.empty());
    labels.colorFolders[0].colors = {"gold"};
    EXPECT_EQ(read.labels, labels);
    EXPECT_EQ(Data::Items::WriteGroundLabelsJson(read.labels), text);
    EXPECT_NE(read.labels.FindStyle("gold"), nullptr);
    EXPECT_EQ(read.labels.FindStyle("Gold"), nullptr);
    EXPECT_TRUE(read.labels.IsStandardRuleStyle("shade"));
}

}  // namespace
