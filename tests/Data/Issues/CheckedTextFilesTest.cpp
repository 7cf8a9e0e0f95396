#include "Data/Issues/CheckedTextFiles.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

ItemDataIssue Issue(ItemDataIssueSeverity severity)
{
    return ItemDataIssue{severity, "Data/Maps/Warps.json", -1, -1, "warps[0]", "odd"};
}

TEST(CheckedTextFilesTest, AReadBackTextIsKeptUnlessItHoldsAFatalIssue)
{
    struct Case {
        std::vector<ItemDataIssue> readBack;
        bool kept;
    };
    const Case cases[] = {
        {{}, true},
        {{Issue(ItemDataIssueSeverity::Warning), Issue(ItemDataIssueSeverity::Error)}, true},
        {{Issue(ItemDataIssueSeverity::Warning), Issue(ItemDataIssueSeverity::Fatal)}, false},
    };
    for (const Case& c : cases) {
        std::vector<ItemDataIssue> issues{Issue(ItemDataIssueSeverity::Warning)};
        const std::optional<std::string> text = Data::KeepReadBackText("{}", c.readBack, issues);
        EXPECT_EQ(text.has_value(), c.kept);
        EXPECT_EQ(issues.size(), 1 + c.readBack.size()) << "every read-back issue is handed on";
    }
}

TEST(CheckedTextFilesTest, TheStartupVerdictSetsTheErrorOnlyOnAFatalIssue)
{
    std::string error = "untouched";
    const std::vector<ItemDataIssue> warnings{Issue(ItemDataIssueSeverity::Warning)};
    EXPECT_TRUE(Data::AcceptStartupIssues("Warps", "warp list", "Data/Maps/Warps.json", warnings, error));
    EXPECT_EQ(error, "untouched");
    const std::vector<ItemDataIssue> fatal{Issue(ItemDataIssueSeverity::Fatal)};
    EXPECT_FALSE(Data::AcceptStartupIssues("Warps", "warp list", "Data/Maps/Warps.json", fatal, error));
    EXPECT_NE(error.find("The warp list in Data/Maps/Warps.json cannot be used"), std::string::npos) << error;
}

TEST(CheckedTextFilesTest, NoTextIsNeverWritten)
{
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(Data::WriteDataFileText("Data/Maps/Warps.json", std::nullopt, issues));
    EXPECT_TRUE(issues.empty());
}

}  // namespace
