#include "Data/ItemData/ItemDataFiles.h"

#include <array>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "ItemDataTestFiles.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

class ItemDataFilesTest : public testing::Test {
protected:
    void SetUp() override { Content::Mount(m_root.Path()); }
    void TearDown() override { Content::Unmount(); }

    vaar::test::TempFolder m_root{"vaar-item-data-files"};
};

TEST_F(ItemDataFilesTest, GroupFileNamesAndPaths)
{
    EXPECT_EQ(GetItemGroupFileName(0), "Group00_Sword.json");
    EXPECT_EQ(GetItemGroupFileName(9), "Group09_Pants.json");
    EXPECT_EQ(GetItemGroupFileName(15), "Group15_Etc.json");
    EXPECT_EQ(GetItemStatsFile().generic_string(), "Data/Items/Stats/ItemStats.json");
    EXPECT_EQ(GetOptionRulesFile().generic_string(), "Data/Items/Options/OptionRules.json");
    EXPECT_EQ(GetShinesFile().generic_string(), "Data/Effects/Shines.json");
}

TEST_F(ItemDataFilesTest, ReadsTheGroupFilesInByteOrderAndChecksThem)
{
    m_root.Write("Data/Items/b.json", R"({"formatVersion": 1, "group": 1, "items": [{"number": 1, "name": "Lower"}]})");
    m_root.Write("Data/Items/B.json", R"({"formatVersion": 1, "group": 1, "items": [{"number": 1, "name": "Upper"}]})");
    m_root.Write("Data/Items/C.JSON", "not read");
    m_root.Write("Data/Items/Folder.json/inside.json", "not read");
    const ItemDataLoadResult result = LoadItemDataDirectory(GetItemDataDirectory());
    ASSERT_EQ(result.definitions.size(), 2U);
    EXPECT_EQ(result.definitions[0].name.text, "Upper");
    EXPECT_EQ(Lines(result.issues),
              std::vector<std::string>{"fatal: item (1,1) number: the item is defined more than once"});
}

TEST_F(ItemDataFilesTest, FolderAndFileFailuresAreFatal)
{
    EXPECT_EQ(Lines(LoadItemDataDirectory(GetItemDataDirectory()).issues),
              std::vector<std::string>{"fatal: Data/Items: no item data files found"});
    EXPECT_EQ(Lines(LoadItemStatsFile(GetItemStatsFile()).issues),
              std::vector<std::string>{"fatal: Data/Items/Stats/ItemStats.json: could not be read"});
    m_root.Write("Data/Items/Options/OptionRules.json", R"({"formatVersion": 1, "rules": []})");
    EXPECT_EQ(Lines(LoadItemOptionsDirectory(GetItemOptionsDirectory()).issues),
              std::vector<std::string>{"fatal: Data/Items/Options: no option definition files found"});
    m_root.Write("Data/Items/Options/optionRules.json", "{");
    Content::Refresh();
    const auto options = LoadItemOptionsDirectory(GetItemOptionsDirectory());
    ASSERT_EQ(options.issues.size(), 1U) << "the lower-case name is a definition file";
    EXPECT_EQ(options.issues[0].file, "Options/optionRules.json");
}

TEST_F(ItemDataFilesTest, NameCasesAreOptionalButNotAFolder)
{
    const auto missing = LoadItemNameCasesFile(GetItemNameCasesFile());
    EXPECT_TRUE(missing.issues.empty());
    EXPECT_TRUE(missing.cases.casesByLanguage.empty());
    std::filesystem::create_directories(m_root.Path() / "Data/Items/Tooltips/NameCases.json");
    Content::Refresh();
    EXPECT_EQ(Lines(LoadItemNameCasesFile(GetItemNameCasesFile()).issues),
              std::vector<std::string>{"fatal: Data/Items/Tooltips/NameCases.json: could not be read"});
}

TEST_F(ItemDataFilesTest, AByteOrderMarkIsDropped)
{
    m_root.Write("Data/Effects/Shines.json", std::string("\xEF\xBB\xBF") + vaar::test::kShinesText);
    const auto shines = LoadShinesFile(GetShinesFile());
    EXPECT_TRUE(shines.issues.empty()) << Lines(shines.issues).front();
    ASSERT_EQ(shines.shines.size(), 1U);
    EXPECT_EQ(shines.shines[0].name, "silver");
}

TEST_F(ItemDataFilesTest, OptionFilesGiveTheDatabaseOrNothing)
{
    vaar::test::WriteItemDataFiles(m_root);
    m_root.Write("Data/Items/Options/OptionRules.json", "{ broken");
    constexpr std::array<const char*, 1> locales{"en"};
    std::vector<ItemDataIssue> issues;
    const ItemOptionDatabase options = LoadItemOptionFiles(false, locales, issues);
    EXPECT_TRUE(issues.empty()) << "the rules file is not opened";
    ASSERT_NE(options.Find("keen"), nullptr);

    m_root.Write("Data/Items/Tooltips/OptionTexts.json", R"({"formatVersion": 1, "texts": {}})");
    Content::Refresh();
    const ItemOptionDatabase noText = LoadItemOptionFiles(false, locales, issues);
    EXPECT_EQ(Lines(issues), std::vector<std::string>{"fatal: Options/Excellent.json: keen.text: \"edge\" is not a text "
                                                      "of Data/Items/Tooltips/OptionTexts.json"});
    m_root.Write("Data/Items/Tooltips/OptionTexts.json", "[]");
    Content::Refresh();
    issues.clear();
    EXPECT_TRUE(LoadItemOptionFiles(false, locales, issues).Definitions().empty());
}

}  // namespace
