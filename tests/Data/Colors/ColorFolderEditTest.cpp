#include "Data/Colors/ColorFolderEdit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Colors;  // NOLINT(google-build-using-namespace)
using Names = std::vector<std::string>;

std::vector<ColorFolder> SampleTree()
{
    return {ColorFolder{"Reds", {ColorFolder{"Dark", {}, {"maroon"}}, ColorFolder{"Light", {}, {"pink", "rose"}}}, {"red"}},
            ColorFolder{"Blues", {}, {"blue", "navy"}},
            ColorFolder{"Greens", {ColorFolder{"Sea", {}, {"teal"}}}, {}}};
}

// A chain of `levels` nested folders named L1, L2, ...
std::vector<ColorFolder> Chain(int levels)
{
    ColorFolder folder{"L" + std::to_string(levels), {}, {}};
    for (int level = levels - 1; level >= 1; --level)
        folder = ColorFolder{"L" + std::to_string(level), {folder}, {}};
    return {folder};
}

bool Same(const std::vector<ColorFolder>& a, const std::vector<ColorFolder>& b);

bool Same(const ColorFolder& a, const ColorFolder& b)
{
    return a.name == b.name && a.colors == b.colors && Same(a.folders, b.folders);
}

bool Same(const std::vector<ColorFolder>& a, const std::vector<ColorFolder>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i]))
            return false;
    }
    return true;
}

TEST(ColorFolderEditTest, AddColorFolderKeepsEightLevels)
{
    std::vector<ColorFolder> tree = Chain(8);
    EXPECT_FALSE(AddColorFolder(tree, FolderPath{0, 0, 0, 0, 0, 0, 0, 0}, "Deeper"));
    EXPECT_TRUE(AddColorFolder(tree, FolderPath{0, 0, 0, 0, 0, 0, 0}, "Eighth"));
    EXPECT_FALSE(AddColorFolder(tree, FolderPath{0, 0, 0, 0, 0, 0, 0}, "Eighth"));
    EXPECT_FALSE(AddColorFolder(tree, FolderPath{}, " bad"));
    EXPECT_FALSE(AddColorFolder(tree, FolderPath{4}, "Missing"));
    EXPECT_TRUE(AddColorFolder(tree, FolderPath{}, "Root"));
    EXPECT_EQ(tree.back().name, "Root");
}

TEST(ColorFolderEditTest, RenameColorFolderRefusesTakenNames)
{
    std::vector<ColorFolder> tree = SampleTree();
    EXPECT_FALSE(RenameColorFolder(tree, FolderPath{1}, "Reds"));
    EXPECT_FALSE(RenameColorFolder(tree, FolderPath{1}, "Blues"));
    EXPECT_FALSE(RenameColorFolder(tree, FolderPath{7}, "X"));
    EXPECT_TRUE(RenameColorFolder(tree, FolderPath{0, 1}, "Blues"));
    EXPECT_EQ(tree[0].folders[1].name, "Blues");
}

TEST(ColorFolderEditTest, MoveColorFolderBySwapsWithinItsList)
{
    std::vector<ColorFolder> tree = SampleTree();
    const std::vector<ColorFolder> before = tree;
    EXPECT_FALSE(MoveColorFolderBy(tree, FolderPath{0}, 0));
    EXPECT_FALSE(MoveColorFolderBy(tree, FolderPath{0}, -1));
    EXPECT_FALSE(MoveColorFolderBy(tree, FolderPath{0}, 3));
    EXPECT_TRUE(Same(tree, before));
    EXPECT_TRUE(MoveColorFolderBy(tree, FolderPath{0}, 2));
    EXPECT_EQ(tree[0].name, "Greens");
    EXPECT_EQ(tree[1].name, "Blues");
    EXPECT_EQ(tree[2].name, "Reds");
}

TEST(ColorFolderEditTest, MoveColorFolderIntoRefusesItselfItsSubtreeAndItsOwnList)
{
    std::vector<ColorFolder> tree = SampleTree();
    const std::vector<ColorFolder> before = tree;
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{0}, FolderPath{0}));
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{0}, FolderPath{0, 1}));
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{0}, FolderPath{}));
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{0, 1}, FolderPath{0}));
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{0}, FolderPath{9}));
    EXPECT_TRUE(Same(tree, before));
}

TEST(ColorFolderEditTest, MoveColorFolderIntoALaterSiblingAdjustsTheTarget)
{
    std::vector<ColorFolder> tree = SampleTree();
    ASSERT_TRUE(MoveColorFolderInto(tree, FolderPath{0}, FolderPath{2}));
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[1].name, "Greens");
    ASSERT_EQ(tree[1].folders.size(), 2u);
    EXPECT_EQ(tree[1].folders[1].name, "Reds");
    EXPECT_EQ(tree[1].folders[1].folders.size(), 2u);
}

TEST(ColorFolderEditTest, MoveColorFolderIntoRespectsLevelsAndNames)
{
    std::vector<ColorFolder> tree = Chain(7);
    tree.push_back(ColorFolder{"Two", {ColorFolder{"Sub", {}, {}}}, {}});
    EXPECT_FALSE(MoveColorFolderInto(tree, FolderPath{1}, FolderPath{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(MoveColorFolderInto(tree, FolderPath{1}, FolderPath{0, 0, 0, 0, 0, 0}));
    std::vector<ColorFolder> named = {ColorFolder{"A", {ColorFolder{"B", {}, {}}}, {}}, ColorFolder{"B", {}, {}}};
    EXPECT_FALSE(MoveColorFolderInto(named, FolderPath{1}, FolderPath{0}));
    EXPECT_FALSE(MoveColorFolderInto(named, FolderPath{0, 0}, FolderPath{}));
}

TEST(ColorFolderEditTest, RemoveColorFolderHandsNamesToTheParentAndMergesSubFolders)
{
    std::vector<ColorFolder> tree = {
        ColorFolder{"Top", {ColorFolder{"Mid", {ColorFolder{"Twin", {ColorFolder{"Deep", {}, {"d"}}}, {"x"}}}, {"m"}},
                            ColorFolder{"Twin", {}, {"t"}}},
                    {"top"}}};
    ASSERT_TRUE(RemoveColorFolder(tree, FolderPath{0, 0}));
    const ColorFolder& top = tree[0];
    EXPECT_EQ(top.colors, (Names{"top", "m"}));
    ASSERT_EQ(top.folders.size(), 1u);
    EXPECT_EQ(top.folders[0].name, "Twin");
    EXPECT_EQ(top.folders[0].colors, (Names{"t", "x"}));
    ASSERT_EQ(top.folders[0].folders.size(), 1u);
    EXPECT_EQ(top.folders[0].folders[0].name, "Deep");
    EXPECT_FALSE(RemoveColorFolder(tree, FolderPath{}));
}

TEST(ColorFolderEditTest, RemovingARootFolderMakesItsNamesRootEntries)
{
    std::vector<ColorFolder> tree = SampleTree();
    ASSERT_TRUE(RemoveColorFolder(tree, FolderPath{1}));
    EXPECT_EQ(GetRootColors(tree, Names{"red", "blue", "white", "navy"}), (Names{"blue", "white", "navy"}));
}

TEST(ColorFolderEditTest, EntryEdits)
{
    std::vector<ColorFolder> tree = SampleTree();
    RenameColorInFolders(tree, "teal", "navy");
    EXPECT_EQ(tree[2].folders[0].colors, Names{"navy"});
    EXPECT_TRUE(RemoveColorFromFolders(tree, "navy"));
    EXPECT_EQ(tree[1].colors, Names{"blue"});
    EXPECT_EQ(tree[2].folders[0].colors, Names{"navy"});
    EXPECT_FALSE(RemoveColorFromFolders(tree, "black"));

    EXPECT_TRUE(MoveColorInFolderBy(tree, "rose", -1));
    EXPECT_EQ(tree[0].folders[1].colors, (Names{"rose", "pink"}));
    EXPECT_FALSE(MoveColorInFolderBy(tree, "rose", -1));
    EXPECT_FALSE(MoveColorInFolderBy(tree, "rose", 0));
    EXPECT_FALSE(MoveColorInFolderBy(tree, "black", 1));
}

TEST(ColorFolderEditTest, MoveColorInto)
{
    std::vector<ColorFolder> tree = SampleTree();
    EXPECT_FALSE(MoveColorInto(tree, "red", FolderPath{0}));
    EXPECT_FALSE(MoveColorInto(tree, "black", FolderPath{}));
    EXPECT_FALSE(MoveColorInto(tree, "red", FolderPath{5}));
    EXPECT_TRUE(MoveColorInto(tree, "red", FolderPath{1}));
    EXPECT_EQ(tree[0].colors, Names{});
    EXPECT_EQ(tree[1].colors, (Names{"blue", "navy", "red"}));
    EXPECT_TRUE(MoveColorInto(tree, "black", FolderPath{2}));
    EXPECT_EQ(tree[2].colors, Names{"black"});
    EXPECT_TRUE(MoveColorInto(tree, "black", FolderPath{}));
    EXPECT_EQ(FindFolderOfColor(tree, "black"), std::nullopt);
}

TEST(ColorFolderEditTest, MoveRootColorBySwapsAmongRootEntries)
{
    const std::vector<ColorFolder> tree = SampleTree();
    const Names all{"white", "red", "black", "blue", "grey"};
    EXPECT_EQ(MoveRootColorBy(tree, all, "red", 1), std::nullopt);
    EXPECT_EQ(MoveRootColorBy(tree, all, "white", -1), std::nullopt);
    EXPECT_EQ(MoveRootColorBy(tree, all, "white", 0), std::nullopt);
    EXPECT_EQ(MoveRootColorBy(tree, all, "grey", 1), std::nullopt);
    EXPECT_EQ(MoveRootColorBy(tree, all, "white", 2), (Names{"grey", "red", "black", "blue", "white"}));
    EXPECT_EQ(MoveRootColorBy(tree, all, "black", -1), (Names{"black", "red", "white", "blue", "grey"}));
}

}  // namespace
