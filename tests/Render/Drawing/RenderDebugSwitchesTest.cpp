#include "Render/Drawing/RenderDebugSwitches.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Platform/DebugConsole.h"

namespace {

using Render::Drawing::RenderDebugSwitches;

struct CommandCase {
    const char* name;
    const wchar_t* family;  ///< the word after "$effects", empty for the effects switch
    bool RenderDebugSwitches::*member;
    bool (*query)();
};

class RenderDebugCommandTest : public testing::TestWithParam<CommandCase> {
protected:
    void SetUp() override
    {
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Render::Drawing::AddRenderDebugCommands(CvaarConsoleDebug::GetInstance());
        Render::Drawing::ApplyRenderDebugSwitches({});
    }
    void TearDown() override
    {
        CvaarConsoleDebug::GetInstance().ResetForTests();
        Render::Drawing::ApplyRenderDebugSwitches({});
    }
    static int Run(const std::wstring& line)
    {
        return CvaarConsoleDebug::GetInstance().CheckCommand(line.c_str()).status;
    }
};

TEST_P(RenderDebugCommandTest, OffSetsOnlyItsSwitchAndOnClearsIt)
{
    const CommandCase& c = GetParam();
    const std::wstring prefix = std::wstring(L"$effects ") + (c.family[0] != L'\0' ? std::wstring(c.family) + L" " : L"");
    EXPECT_EQ(Run(prefix + L"off"), CvaarConsoleDebug::Handled);
    EXPECT_TRUE(c.query());
    RenderDebugSwitches expected;
    expected.*c.member = true;
    const RenderDebugSwitches now = Render::Drawing::CaptureRenderDebugSwitches();
    EXPECT_EQ(now.effects, expected.effects);
    EXPECT_EQ(now.sprites, expected.sprites);
    EXPECT_EQ(now.particles, expected.particles);
    EXPECT_EQ(now.skillEffectModels, expected.skillEffectModels);
    EXPECT_EQ(now.boids, expected.boids);
    EXPECT_EQ(now.wingShadow, expected.wingShadow);
    EXPECT_EQ(now.bodyShadows, expected.bodyShadows);
    EXPECT_EQ(now.joints, expected.joints);
    EXPECT_EQ(now.effectCulling, expected.effectCulling);
    EXPECT_EQ(now.wingExtraLayers, expected.wingExtraLayers);
    EXPECT_EQ(Run(prefix + L"on"), CvaarConsoleDebug::Handled);
    EXPECT_FALSE(c.query());
}

INSTANTIATE_TEST_SUITE_P(
    Families, RenderDebugCommandTest,
    testing::Values(CommandCase{"Effects", L"", &RenderDebugSwitches::effects, &IsEffectsDisabledDebug},
                    CommandCase{"Sprites", L"sprites", &RenderDebugSwitches::sprites, &IsSpritesDisabledDebug},
                    CommandCase{"Particles", L"particles", &RenderDebugSwitches::particles, &IsParticlesDisabledDebug},
                    CommandCase{"SkillModels", L"skillmodels", &RenderDebugSwitches::skillEffectModels,
                                &IsSkillEffectModelsDisabledDebug},
                    CommandCase{"Boids", L"boids", &RenderDebugSwitches::boids, &IsBoidsDisabledDebug},
                    CommandCase{"WingShadow", L"wingshadow", &RenderDebugSwitches::wingShadow,
                                &IsWingShadowDisabledDebug},
                    CommandCase{"Shadows", L"shadows", &RenderDebugSwitches::bodyShadows, &IsBodyShadowsDisabledDebug},
                    CommandCase{"Joints", L"joints", &RenderDebugSwitches::joints, &IsJointsDisabledDebug},
                    CommandCase{"Culling", L"culling", &RenderDebugSwitches::effectCulling,
                                &IsEffectCullingDisabledDebug},
                    CommandCase{"WingExtraLayers", L"wingextralayers", &RenderDebugSwitches::wingExtraLayers,
                                &IsWingExtraLayersDisabledDebug}),
    [](const testing::TestParamInfo<CommandCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RenderDebugCommandTest, OtherLinesAreNotItsCommands)
{
    for (const wchar_t* line : {L"$effects", L"$effects maybe", L"$effects fog off", L"$effectsoff", L"$effects sprites",
                                L"$effects sprites off now"}) {
        EXPECT_EQ(Run(line), CvaarConsoleDebug::NotACommand) << std::wstring(line).size();
    }
    EXPECT_FALSE(IsEffectsDisabledDebug());
    EXPECT_FALSE(IsSpritesDisabledDebug());
}

}  // namespace
