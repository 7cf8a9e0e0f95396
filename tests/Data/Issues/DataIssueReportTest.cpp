#include "Data/Issues/DataIssueReport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

ItemDataIssue Fatal(int n)
{
    return ItemDataIssue{ItemDataIssueSeverity::Fatal, "Data/Buffs/Buffs.json", -1, -1, "buffs[" + std::to_string(n) + "]",
                         "missing"};
}

TEST(ItemDataIssueTest, ToStringPutsThePlaceBetweenFileAndField)
{
    EXPECT_EQ((ItemDataIssue{ItemDataIssueSeverity::Fatal, "", 7, 12, "name", "is empty"}.ToString()),
              "fatal: item (7,12) name: is empty");
    EXPECT_EQ((ItemDataIssue{ItemDataIssueSeverity::Error, "a.json", -5, -1, "", "x"}.ToString()),
              "error: a.json: group -5 x");
    EXPECT_EQ((ItemDataIssue{static_cast<ItemDataIssueSeverity>(9), "", -1, 5, "", ""}.ToString()), "warning: ");
}

TEST(DataIssueReportTest, DescribeFatalIssuesListsTenFatalIssuesAndCountsTheRest)
{
    std::vector<ItemDataIssue> issues;
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, "", -1, -1, "", "only a warning"});
    for (int n = 0; n < 12; ++n)
        issues.push_back(Fatal(n));
    const std::string text = Data::DescribeFatalIssues("buffs", "Data/Buffs/Buffs.json", issues);
    std::string expected = "The buffs in Data/Buffs/Buffs.json cannot be used:\n";
    for (int n = 0; n < 10; ++n)
        expected += "\n" + Fatal(n).ToString();
    expected += "\n... and 2 more\n\nAll problems are listed in VaarError.log.";
    EXPECT_EQ(text, expected);
}

TEST(DataIssueReportTest, DescribeFatalIssuesWithExactlyTenHasNoCount)
{
    std::vector<ItemDataIssue> issues;
    for (int n = 0; n < 10; ++n)
        issues.push_back(Fatal(n));
    const std::string text = Data::DescribeFatalIssues("warp list", "Data/Warps.json", issues);
    EXPECT_EQ(text.find("more"), std::string::npos);
    EXPECT_TRUE(Data::Items::HasFatal(issues));
    EXPECT_FALSE(Data::Items::HasFatal(std::vector<ItemDataIssue>(2)));
}

}  // namespace
