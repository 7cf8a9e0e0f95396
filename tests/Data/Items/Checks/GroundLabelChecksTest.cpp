#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/GroundLabelFile.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

TEST(GroundLabelChecksTest, ReportsMissingStylesUnusedEntriesAndStyles)
{
    GroundLabelFile labels;
    labels.styles = {GroundLabelStyle{"Gold"}, GroundLabelStyle{"plain"}, GroundLabelStyle{"folderOnly"}};
    labels.standard.push_back(GroundLabelRule{{}, "gold"});
    labels.standard.push_back(GroundLabelRule{{}, "zzzzzz"});
    labels.colorFolders.push_back(Data::Colors::ColorFolder{"All", {}, {"folderOnly"}});

    ItemDefinition covered;
    covered.group = 2;
    covered.number = 3;
    covered.name.Set("en", "Mace");
    covered.groundLabels = {ItemGroundLabel{"plain", true, 0, 15}, ItemGroundLabel{"plain", false, 0, 15}};
    ItemDefinition partly = covered;
    partly.number = 4;
    partly.groundLabels[0].lastLevel = 7;
    ItemDefinition unnamed;
    unnamed.groundLabels.push_back(ItemGroundLabel{"missing"});

    std::vector<ItemDataIssue> issues;
    ValidateGroundLabels(std::vector<ItemDefinition>{covered, partly, unnamed}, labels, "Labels.json", issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "fatal: Labels.json: standard[0].style: \"gold\" is not a style of Labels.json; did you mean \"Gold\"?",
                  "fatal: Labels.json: standard[1].style: \"zzzzzz\" is not a style of Labels.json",
                  "warning: item (2,3) groundLabels[1]: is never used: the rules before it take every level it holds at",
                  "warning: Labels.json: styles.Gold: neither a standard rule nor an item uses this style",
                  "warning: Labels.json: styles.folderOnly: neither a standard rule nor an item uses this style"}));
}

}  // namespace
