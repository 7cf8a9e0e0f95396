#include "Data/Maps/WarpList.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;

TEST(WarpListTest, EntriesDifferingOnlyInResolvedTagsAreEqual)
{
    WarpItemMatch a;
    a.kind = WarpItemMatchKind::Tag;
    a.tag = "flying";
    WarpItemMatch b = a;
    b.resolvedTag = Data::Items::ItemTag{3};
    EXPECT_EQ(a, b);
    b.exceptTag = "mount";
    EXPECT_NE(a, b);
}

TEST(WarpListTest, ResolvingAListWithoutWarpsDoesNothing)
{
    WarpList list;
    list.classLevelDiscount = {{1, 2, 3}};
    ResolveItemTags(list);
    EXPECT_EQ(list.classLevelDiscount.size(), 1U);
    EXPECT_TRUE(list.warps.empty());
}

struct LevelCase {
    const char* name;
    std::int32_t classIndex;
    bool noClassDiscount;
    std::int64_t needed;
};

class WarpNeededLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WarpNeededLevelTest, AppliesTheClassDiscount)
{
    WarpList list;
    list.classLevelDiscount = {{4, 2, 3}, {2, 0, 5}, {7, 1000, 1}};
    Warp warp;
    warp.level = 80;
    warp.noClassDiscount = GetParam().noClassDiscount;
    EXPECT_EQ(NeededLevel(list, warp, GetParam().classIndex), GetParam().needed);
}

INSTANTIATE_TEST_SUITE_P(Cases, WarpNeededLevelTest,
                         ::testing::Values(LevelCase{"TwoThirdsRoundedDown", 4, false, 53},
                                           LevelCase{"NoClassDiscount", 4, true, 80},
                                           LevelCase{"ClassWithoutEntry", 1, false, 80},
                                           LevelCase{"NumeratorZero", 2, false, 0},
                                           LevelCase{"Raised", 7, false, 80000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
