#include "Render/Renderer/Gles3/Gles3Query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vaar;

// Query strings come from a browser page: anything may arrive.
struct QueryCase {
    const char* name;
    std::string query;
    const char* parameter;
    std::string expected;
};

class Gles3QueryValueTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Gles3QueryValueTest, FindsTheFirstParameterOfTheName)
{
    const QueryCase& c = GetParam();
    EXPECT_EQ(Gles3QueryValue(c.query, c.parameter), c.expected) << "query \"" << c.query << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gles3QueryValueTest,
    ::testing::Values(QueryCase{"Empty", "", "skinning", ""},
                      QueryCase{"LoneQuestionMark", "?", "skinning", ""},
                      QueryCase{"WithoutQuestionMark", "skinning=cpu", "skinning", "cpu"},
                      QueryCase{"SecondParameter", "?a=1&skinning=CPU", "skinning", "CPU"},
                      QueryCase{"MissingEqualsIsSkipped", "?skinning&skinning=gpu", "skinning", "gpu"},
                      QueryCase{"OnlyMissingEquals", "?skinning", "skinning", ""},
                      QueryCase{"RepeatedNameTakesTheFirst", "?keptSkin=1&keptSkin=0", "keptSkin", "1"},
                      QueryCase{"NamesMatchWhole", "?skinningMode=cpu&skin=cpu", "skinning", ""},
                      QueryCase{"NamesAreCaseSensitive", "?Skinning=cpu", "skinning", ""},
                      QueryCase{"EmptyValue", "?skinning=&a=1", "skinning", ""},
                      QueryCase{"ValueKeepsLaterEquals", "?a=b=c", "a", "b=c"},
                      QueryCase{"EmptyParameters", "?&&a=1&", "a", "1"},
                      QueryCase{"OnlySeparators", "&&&", "a", ""},
                      QueryCase{"SecondQuestionMarkIsPartOfTheName", "??a=1", "a", ""},
                      QueryCase{"EmptyName", "?=x", "", "x"},
                      QueryCase{"OverLongValue", "?a=" + std::string(100000, 'v'), "a", std::string(100000, 'v')}),
    [](const auto& param) { return std::string(param.param.name); });

struct ModeCase {
    const char* name;
    const char* query;
    Gles3SkinningMode mode;
    const char* source;
};

class Gles3SkinningModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Gles3SkinningModeTest, ChoosesFromTheSkinningParameter)
{
    const ModeCase& c = GetParam();
    const Gles3SkinningChoice choice = ChooseGles3SkinningMode("skinning=cpu", c.query);
    EXPECT_EQ(choice.mode, c.mode) << "query \"" << c.query << "\"";
    EXPECT_EQ(choice.source, c.source) << "query \"" << c.query << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gles3SkinningModeTest,
    ::testing::Values(ModeCase{"Absent", "", Gles3SkinningMode::Gpu, "default"},
                      ModeCase{"Cpu", "?skinning=cpu", Gles3SkinningMode::Cpu, "?skinning=cpu"},
                      ModeCase{"CpuInCapitals", "?a=1&skinning=CPU", Gles3SkinningMode::Cpu, "?skinning=cpu"},
                      ModeCase{"Gpu", "?skinning=gPu", Gles3SkinningMode::Gpu, "?skinning=gpu"},
                      ModeCase{"FourCharacters", "?skinning=cpu2", Gles3SkinningMode::Gpu, "default"},
                      ModeCase{"TwoCharacters", "?skinning=cp", Gles3SkinningMode::Gpu, "default"},
                      ModeCase{"Other", "?skinning=fast", Gles3SkinningMode::Gpu, "default"},
                      ModeCase{"FirstWins", "?skinning=gpu&skinning=cpu", Gles3SkinningMode::Gpu, "?skinning=gpu"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gles3QueryTest, RestPosesAreKeptUnlessTurnedOffExactly)
{
    EXPECT_TRUE(Gles3KeepsSkinnedRestPoses(""));
    EXPECT_TRUE(Gles3KeepsSkinnedRestPoses("?keptSkin=1"));
    EXPECT_TRUE(Gles3KeepsSkinnedRestPoses("?keptSkin=00"));
    EXPECT_TRUE(Gles3KeepsSkinnedRestPoses("?keptSkin="));
    EXPECT_TRUE(Gles3KeepsSkinnedRestPoses("?keptskin=0"));
    EXPECT_FALSE(Gles3KeepsSkinnedRestPoses("?keptSkin=0"));
    EXPECT_FALSE(Gles3KeepsSkinnedRestPoses("?a&keptSkin=0&keptSkin=1"));
}

TEST(Gles3QueryTest, TheCanvasAsksForWebGl2WithDepthAndStencil)
{
    const Gles3ContextRequest request = Gles3CanvasContextRequest();
    EXPECT_EQ(request.majorVersion, 3);
    EXPECT_EQ(request.minorVersion, 0);
    EXPECT_EQ(request.depthBits, 24);
    EXPECT_EQ(request.stencilBits, 8);
    EXPECT_EQ(request.reserved, 0u);
    EXPECT_TRUE(request.enableExtensions);
}

}  // namespace
