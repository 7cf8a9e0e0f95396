#include "Render/Renderer/Antialiasing.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Render::Antialiasing::SupportedSampleCounts;

TEST(AntialiasingTest, RequestsAreReducedToTheFourCounts)
{
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}};
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(Render::Antialiasing::RequestedSampleCount(request), expected) << request;
}

struct SelectCase {
    const char* name;
    SupportedSampleCounts supported;
    int requested;
    int expected;
};

class SelectSampleCountTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectSampleCountTest, TakesTheLargestSupportedCountNotAboveTheRequest)
{
    const SelectCase& c = GetParam();
    EXPECT_EQ(Render::Antialiasing::SelectSampleCount(c.requested, c.supported), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Devices, SelectSampleCountTest,
                         ::testing::Values(SelectCase{"AllAt8", {true, true, true}, 8, 8},
                                           SelectCase{"AllAt3", {true, true, true}, 3, 2},
                                           SelectCase{"No4At4", {true, false, true}, 4, 2},
                                           SelectCase{"No4At8", {true, false, true}, 8, 8},
                                           SelectCase{"Only4At8", {false, true, false}, 8, 4},
                                           SelectCase{"Only4At2", {false, true, false}, 2, 1},
                                           SelectCase{"NoneAt8", {false, false, false}, 8, 1},
                                           SelectCase{"AllAt1", {true, true, true}, 1, 1},
                                           SelectCase{"AllAtNegative", {true, true, true}, -3, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AntialiasingTest, HighestSupportedCount)
{
    EXPECT_EQ(Render::Antialiasing::HighestSupportedSampleCount({true, true, true}), 8);
    EXPECT_EQ(Render::Antialiasing::HighestSupportedSampleCount({false, true, false}), 4);
    EXPECT_EQ(Render::Antialiasing::HighestSupportedSampleCount({}), 1);
}

struct CoverageCase {
    const char* name;
    Render::Antialiasing::CutoutDraw draw;
    bool expected;
};

class UsesAlphaToCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(UsesAlphaToCoverageTest, OnlyFilteredDepthWritingCutouts)
{
    EXPECT_EQ(Render::Antialiasing::UsesAlphaToCoverage(GetParam().draw), GetParam().expected);
}

// multisampled, alphaTest, depthTest, depthWrite, blend, opaqueVertices, filteredTexture
INSTANTIATE_TEST_SUITE_P(
    Draws, UsesAlphaToCoverageTest,
    ::testing::Values(CoverageCase{"OpaqueCutout", {true, true, true, true, 0, false, true}, true},
                      CoverageCase{"AlphaBlendOpaqueVertices", {true, true, true, true, 1, true, true}, true},
                      CoverageCase{"AlphaBlendTranslucentVertices", {true, true, true, true, 1, false, true}, false},
                      CoverageCase{"Additive", {true, true, true, true, 2, true, true}, false},
                      CoverageCase{"SingleSample", {false, true, true, true, 0, true, true}, false},
                      CoverageCase{"NoAlphaTest", {true, false, true, true, 0, true, true}, false},
                      CoverageCase{"NoDepthWrite", {true, true, true, false, 0, true, true}, false},
                      CoverageCase{"UnfilteredTexture", {true, true, true, true, 0, true, false}, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
