#include "Data/Colors/ColorFolder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Colors;  // NOLINT(google-build-using-namespace)
using Names = std::vector<std::string>;

// Reds (Dark, Light), Blues, Greens (Sea)
std::vector<ColorFolder> SampleTree()
{
    return {ColorFolder{"Reds", {ColorFolder{"Dark", {}, {"maroon"}}, ColorFolder{"Light", {}, {"pink", "rose"}}}, {"red"}},
            ColorFolder{"Blues", {}, {"blue", "navy"}},
            ColorFolder{"Greens", {ColorFolder{"Sea", {}, {"teal"}}}, {}}};
}

struct NameCase {
    const char* name;
    std::string folderName;
    bool valid;
};

class ColorFolderNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ColorFolderNameTest, JudgesTheName)
{
    EXPECT_EQ(IsColorFolderName(GetParam().folderName), GetParam().valid) << GetParam().folderName;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorFolderNameTest,
    testing::Values(NameCase{"Plain", "Reds", true}, NameCase{"InnerSpace", "Dark reds", true},
                    NameCase{"Empty", "", false}, NameCase{"LeadingSpace", " Reds", false},
                    NameCase{"TrailingSpace", "Reds ", false}, NameCase{"Tab", "Re\tds", false},
                    NameCase{"Delete", "Re\x7F" "ds", false}, NameCase{"BadUtf8", "Re\xC3", false},
                    NameCase{"ThirtyTwoUnits", std::string(32, 'a'), true},
                    NameCase{"ThirtyThreeUnits", std::string(33, 'a'), false},
                    NameCase{"ThirtyOneAndAPair", std::string(31, 'a') + "\xF0\x9F\x98\x80", false},
                    NameCase{"ThirtyTwoWithAccent", std::string(31, 'a') + "\xC3\xA9", true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ColorFolderTest, FindColorFolderWalksThePath)
{
    std::vector<ColorFolder> tree = SampleTree();
    EXPECT_EQ(FindColorFolder(tree, FolderPath{0, 1})->name, "Light");
    EXPECT_EQ(FindColorFolder(tree, FolderPath{}), nullptr);
    EXPECT_EQ(FindColorFolder(tree, FolderPath{0, 2}), nullptr);
    EXPECT_EQ(FindColorFolder(tree, FolderPath{3}), nullptr);
    const std::vector<ColorFolder>& constTree = tree;
    EXPECT_EQ(FindColorFolder(constTree, FolderPath{2, 0})->name, "Sea");
}

TEST(ColorFolderTest, FindsFoldersByNamesAndColors)
{
    const std::vector<ColorFolder> tree = SampleTree();
    EXPECT_EQ(FindColorFolderByNames(tree, Names{"Greens", "Sea"}), (FolderPath{2, 0}));
    EXPECT_EQ(FindColorFolderByNames(tree, Names{}), FolderPath{});
    EXPECT_EQ(FindColorFolderByNames(tree, Names{"Reds", "Sea"}), std::nullopt);
    EXPECT_EQ(FindFolderOfColor(tree, "red"), FolderPath{0});
    EXPECT_EQ(FindFolderOfColor(tree, "rose"), (FolderPath{0, 1}));
    EXPECT_EQ(FindFolderOfColor(tree, "teal"), (FolderPath{2, 0}));
    EXPECT_EQ(FindFolderOfColor(tree, "black"), std::nullopt);
    EXPECT_EQ(GetColorFolderNames(tree, FolderPath{0, 1}), (Names{"Reds", "Light"}));
    EXPECT_EQ(GetColorFolderNames(tree, FolderPath{0, 5}), Names{});
    EXPECT_EQ(GetColorFolderNames(tree, FolderPath{}), Names{});
}

TEST(ColorFolderTest, GetRootColorsKeepsTheGivenOrderAndRepeats)
{
    const std::vector<ColorFolder> tree = SampleTree();
    EXPECT_EQ(GetRootColors(tree, Names{"white", "red", "black", "teal", "white"}), (Names{"white", "black", "white"}));
}

struct MoveCase {
    const char* name;
    FolderPath takenOut;
    FolderPath other;
    FolderPath expected;
};

class PathAfterMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(PathAfterMoveTest, AdjustsLaterSiblingsOnly)
{
    EXPECT_EQ(GetPathAfterMove(GetParam().takenOut, GetParam().other), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathAfterMoveTest,
                         testing::Values(MoveCase{"LaterRoot", {1}, {2, 3}, {1, 3}},
                                         MoveCase{"OtherParent", {0, 1}, {1, 4}, {1, 4}},
                                         MoveCase{"LaterSibling", {0, 1}, {0, 4, 2}, {0, 3, 2}},
                                         MoveCase{"EarlierRoot", {2}, {1, 5}, {1, 5}},
                                         MoveCase{"Itself", {1}, {1}, {1}}, MoveCase{"EmptyTaken", {}, {3}, {3}},
                                         MoveCase{"ShorterOther", {0, 1}, {0}, {0}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
