#include "Render/Renderer/PostProcessing/PostProcessingRules.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace pp = Render::PostProcessing;
using pp::FrameSize;

struct ScaledSizeCase {
    const char* name;
    FrameSize size;
    int percent;
    FrameSize expected;
};

class ScaledSizeTest : public ::testing::TestWithParam<ScaledSizeCase> {};

TEST_P(ScaledSizeTest, ScalesEachSideAndRoundsHalvesAway)
{
    const ScaledSizeCase& c = GetParam();
    const FrameSize got = pp::ScaledSize(c.size, c.percent);
    EXPECT_EQ(got, c.expected) << "got " << got.width << "x" << got.height;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledSizeTest,
    ::testing::Values(ScaledSizeCase{"FullHdAt75", {1920, 1080}, 75, {1440, 810}},
                      ScaledSizeCase{"OnePixelAtHalf", {1, 1}, 50, {1, 1}},
                      ScaledSizeCase{"ThreeAtHalf", {3, 3}, 50, {2, 2}},
                      ScaledSizeCase{"FullIsUnchanged", {1921, 1081}, 100, {1921, 1081}},
                      ScaledSizeCase{"BelowFiftyClamps", {100, 60}, 30, {50, 30}},
                      ScaledSizeCase{"AboveHundredClamps", {100, 60}, 150, {100, 60}},
                      ScaledSizeCase{"WindowAt67", {1280, 720}, 67, {858, 482}},
                      ScaledSizeCase{"EmptyStaysAtLeastOne", {0, 10}, 50, {1, 5}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PostProcessingRulesTest, PixelRectsGrowToCoverEveryPixelTheyTouched)
{
    EXPECT_EQ(pp::ScalePixelRect({1, 1, 1, 1}, {4, 4}, {3, 3}), (pp::PixelRect{0, 0, 2, 2}));
    EXPECT_EQ(pp::ScalePixelRect({0, 0, 64, 48}, {64, 48}, {32, 24}), (pp::PixelRect{0, 0, 32, 24}));
    EXPECT_EQ(pp::ScalePixelRect({5, 7, 9, 11}, {0, 0}, {3, 3}), (pp::PixelRect{5, 7, 9, 11})) << "no source size";
}

TEST(PostProcessingRulesTest, ViewRectsScaleByEachAxis)
{
    const pp::ViewRect got = pp::ScaleViewRect({10, 20, 100, 40}, {200, 100}, {100, 75});
    EXPECT_FLOAT_EQ(got.x, 5.0f);
    EXPECT_FLOAT_EQ(got.y, 15.0f);
    EXPECT_FLOAT_EQ(got.width, 50.0f);
    EXPECT_FLOAT_EQ(got.height, 30.0f);
}

TEST(PostProcessingRulesTest, ClampsKeepTheSettingsInRange)
{
    EXPECT_EQ(pp::ClampRenderScale(30), 50);
    EXPECT_EQ(pp::ClampRenderScale(75), 75);
    EXPECT_EQ(pp::ClampRenderScale(120), 100);
    EXPECT_EQ(pp::ClampSharpness(-1), 0);
    EXPECT_EQ(pp::ClampSharpness(150), 100);
}

struct PlanCase {
    const char* name;
    bool edgeSmoothing;
    FrameSize scene;
    int sharpness;
    pp::FinalPassPlan expected;
};

class PlanFinalPassesTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanFinalPassesTest, PlansWhatTheSettingsAskFor)
{
    const PlanCase& c = GetParam();
    EXPECT_EQ(pp::PlanFinalPasses(c.edgeSmoothing, c.scene, {1920, 1080}, c.sharpness), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PlanFinalPassesTest,
    ::testing::Values(PlanCase{"Nothing", false, {1920, 1080}, 0, {false, false, false}},
                      PlanCase{"EdgeSmoothing", true, {1920, 1080}, 0, {true, false, false}},
                      PlanCase{"ScaledScene", false, {1440, 810}, 0, {false, true, false}},
                      PlanCase{"Sharpness", false, {1920, 1080}, 1, {false, false, true}},
                      PlanCase{"NegativeSharpness", false, {1920, 1080}, -4, {false, false, false}},
                      PlanCase{"All", true, {960, 540}, 100, {true, true, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PostProcessingRulesTest, RcasSharpnessDoublesEveryFiftyPercent)
{
    EXPECT_FLOAT_EQ(pp::RcasSharpness(0), 0.25f);
    EXPECT_FLOAT_EQ(pp::RcasSharpness(50), 0.5f);
    EXPECT_FLOAT_EQ(pp::RcasSharpness(100), 1.0f);
    EXPECT_NEAR(pp::RcasSharpness(1), 0.2535f, 0.0001f);
    EXPECT_FLOAT_EQ(pp::RcasSharpness(500), 1.0f) << "clamped";
}

TEST(PostProcessingRulesTest, EasuConstantsForAWholeInputPicture)
{
    const pp::EasuConstantSet c = pp::EasuConstants({1440, 810}, {1920, 1080});
    const float iw = 1440.0f;
    const float ih = 810.0f;
    const pp::EasuConstantSet expected = {{{iw / 1920.0f, ih / 1080.0f, 0.5f * iw / 1920.0f - 0.5f,
                                            0.5f * ih / 1080.0f - 0.5f},
                                           {1.0f / iw, 1.0f / ih, 1.0f / iw, -1.0f / ih},
                                           {-1.0f / iw, 2.0f / ih, 1.0f / iw, 2.0f / ih},
                                           {0.0f, 4.0f / ih, 0.0f, 0.0f}}};
    for (std::size_t v = 0; v < 4; ++v) {
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(c[v][i], expected[v][i]) << "con" << v << "[" << i << "]";
    }
}

struct BloomSourceCase {
    const char* name;
    bool blend;
    vaar::BlendMode mode;
    bool excluded;
    bool expected;
};

class IsBloomSourceTest : public ::testing::TestWithParam<BloomSourceCase> {};

TEST_P(IsBloomSourceTest, OnlyAdditiveBlendsOutsideExclusionsGlow)
{
    const BloomSourceCase& c = GetParam();
    EXPECT_EQ(pp::IsBloomSource(c.blend, c.mode, c.excluded), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, IsBloomSourceTest,
    ::testing::Values(BloomSourceCase{"AlphaAdd", true, vaar::BlendMode::AlphaAdd, false, true},
                      BloomSourceCase{"Add", true, vaar::BlendMode::Add, false, true},
                      BloomSourceCase{"Screen", true, vaar::BlendMode::Screen, false, true},
                      BloomSourceCase{"Alpha", true, vaar::BlendMode::Alpha, false, false},
                      BloomSourceCase{"Premultiplied", true, vaar::BlendMode::Premultiplied, false, false},
                      BloomSourceCase{"Modulate", true, vaar::BlendMode::Modulate, false, false},
                      BloomSourceCase{"Unblended", false, vaar::BlendMode::Add, false, false},
                      BloomSourceCase{"Excluded", true, vaar::BlendMode::Add, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PostProcessingRulesTest, BloomWeightSumAddsTheLevelWeights)
{
    EXPECT_FLOAT_EQ(pp::BloomWeightSum(0, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(pp::BloomWeightSum(1, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pp::BloomWeightSum(5, 0.5f), 1.9375f);
    EXPECT_FLOAT_EQ(pp::BloomWeightSum(5, 1.0f), 5.0f);
    EXPECT_TRUE(std::isfinite(pp::BloomWeightSum(~std::uint64_t{0}, 1.0f))) << "a wild count ends";
}

TEST(PostProcessingRulesTest, GradingStrengthNeedsATableAndTheSceneView)
{
    EXPECT_FLOAT_EQ(pp::CompositeGradingStrength(true, false, 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(pp::CompositeGradingStrength(false, false, 0.7f), 0.0f);
    EXPECT_FLOAT_EQ(pp::CompositeGradingStrength(true, true, 0.7f), 0.0f);
}

TEST(PostProcessingRulesTest, ACompositedLookWithoutPostProcessingKeepsOnlyItsShape)
{
    const vaar::PostProcessingLook look{0.6f, 0.5f, 1.0f, 0.8f, 60.0f};
    const vaar::PostProcessingLook on = pp::CompositedLook(true, look);
    EXPECT_FLOAT_EQ(on.bloomStrength, 0.6f);
    EXPECT_FLOAT_EQ(on.aoStrength, 0.8f);
    const vaar::PostProcessingLook off = pp::CompositedLook(false, look);
    EXPECT_FLOAT_EQ(off.bloomStrength, 0.0f);
    EXPECT_FLOAT_EQ(off.gradingStrength, 0.0f);
    EXPECT_FLOAT_EQ(off.aoStrength, 0.0f);
    EXPECT_FLOAT_EQ(off.bloomLevelFalloff, 0.5f);
    EXPECT_FLOAT_EQ(off.aoRadius, 60.0f);
}

TEST(PostProcessingRulesTest, BlendGradingMovesFromOneToTheOther)
{
    EXPECT_FLOAT_EQ(pp::BlendGrading(0.2f, 1.0f, 0.0f), 0.2f);
    EXPECT_FLOAT_EQ(pp::BlendGrading(0.2f, 1.0f, 0.5f), 0.6f);
    EXPECT_FLOAT_EQ(pp::BlendGrading(0.2f, 1.0f, 1.0f), 1.0f);
}

}  // namespace
