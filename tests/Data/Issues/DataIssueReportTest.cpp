#include "Data/Issues/DataIssueReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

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

TEST(DataIssueReportTest, LogDataIssuesWritesOneLinePerIssueAtItsLevel)
{
    vaar::log::ResetForTests();
    vaar::test::TempFolder folder{"vaar-issues"};
    ASSERT_TRUE(vaar::log::Open(folder.Path().string()));
    Data::LogDataIssues("Warps", std::vector<ItemDataIssue>{});
    Data::LogDataIssues("Warps", std::vector<ItemDataIssue>{
                                     ItemDataIssue{ItemDataIssueSeverity::Warning, "Data/Warps.json", -1, -1, "warps[0]", "unknown field, ignored"},
                                     Fatal(3),
                                 });
    vaar::log::Close();
    const std::string text = folder.Read("VaarError.log");
    vaar::log::ResetForTests();
    const std::size_t warning = text.find("[data] [warning]");
    const std::size_t error = text.find("[data] [error]");
    ASSERT_NE(warning, std::string::npos) << text;
    ASSERT_NE(error, std::string::npos) << text;
    EXPECT_NE(text.find("Warps warning: Data/Warps.json: warps[0]: unknown field, ignored\n", warning),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Warps fatal: Data/Buffs/Buffs.json: buffs[3]: missing\n", error), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
