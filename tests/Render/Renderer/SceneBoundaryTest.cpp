#include "Render/Renderer/SceneBoundary.h"

#include <gtest/gtest.h>

namespace {

using Render::PostProcessing::SceneBoundary;

struct SplitCase {
    const char* name;
    int marks[2];  // -1: no mark
    std::uint64_t count;
    bool wanted;
    bool split;
    std::uint64_t sceneCommands;
};

class SceneBoundarySplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SceneBoundarySplitTest, SplitsOnlyWhenWantedAndMarked)
{
    const SplitCase& c = GetParam();
    SceneBoundary boundary;
    for (int mark : c.marks) {
        if (mark >= 0)
            boundary.Mark(static_cast<std::uint64_t>(mark));
    }
    const auto split = boundary.Split(c.count, c.wanted);
    EXPECT_EQ(split.split, c.split);
    EXPECT_EQ(split.sceneCommands, c.sceneCommands);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneBoundarySplitTest,
                         ::testing::Values(SplitCase{"Unmarked", {-1, -1}, 10, true, false, 10},
                                           SplitCase{"NotWanted", {4, -1}, 10, false, false, 10},
                                           SplitCase{"Marked", {4, -1}, 10, true, true, 4},
                                           SplitCase{"FirstMarkCounts", {4, 7}, 10, true, true, 4},
                                           SplitCase{"MarkPastTheEnd", {12, -1}, 10, true, true, 10}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(SceneBoundaryTest, ResetForgetsTheMark)
{
    SceneBoundary boundary;
    boundary.Mark(3);
    boundary.Reset();
    EXPECT_FALSE(boundary.IsMarked());
    boundary.Mark(5);
    EXPECT_EQ(boundary.Split(9, true).sceneCommands, 5u);
}

TEST(UsesPostProcessedFrameTest, EitherWishTakesThePath)
{
    EXPECT_FALSE(Render::PostProcessing::UsesPostProcessedFrame(false, false));
    EXPECT_TRUE(Render::PostProcessing::UsesPostProcessedFrame(true, false));
    EXPECT_TRUE(Render::PostProcessing::UsesPostProcessedFrame(false, true));
}

}  // namespace
