#include "Render/Renderer/Gles3/Gles3DrawRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vaar;

struct BlendCase {
    const char* name;
    std::uint8_t mode;
    Gles3BlendFactors expected;
};

class Gles3BlendFactorsTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(Gles3BlendFactorsTest, MatchTheLegacyBlendModes)
{
    const BlendCase& c = GetParam();
    const Gles3BlendFactors got = ResolveGles3BlendFactors(static_cast<BlendMode>(c.mode));
    EXPECT_EQ(got.sourceColor, c.expected.sourceColor);
    EXPECT_EQ(got.destinationColor, c.expected.destinationColor);
    EXPECT_EQ(got.sourceAlpha, c.expected.sourceAlpha);
    EXPECT_EQ(got.destinationAlpha, c.expected.destinationAlpha);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Gles3BlendFactorsTest,
    ::testing::Values(BlendCase{"Alpha", 0, {0x0302, 0x0303, 1, 0x0303}},
                      BlendCase{"AlphaAdd", 1, {0x0302, 1, 0, 1}},
                      BlendCase{"Minus", 2, {0, 0x0301, 0, 1}},
                      BlendCase{"Invert", 3, {0x0306, 0, 0, 1}},
                      BlendCase{"Premultiplied", 4, {1, 0x0303, 1, 0x0303}},
                      BlendCase{"Modulate", 5, {0, 0x0300, 0, 1}},
                      BlendCase{"Add", 6, {1, 1, 0, 1}},
                      BlendCase{"Screen", 7, {0x0301, 1, 0, 1}},
                      BlendCase{"UnknownBlendsAsAlpha", 9, {0x0302, 0x0303, 1, 0x0303}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gles3DrawRulesTest, UnblendedKeysShareFixedFactors)
{
    const Gles3BatchBlend off = ResolveGles3BatchBlend(false, ResolveGles3BlendFactors(BlendMode::Add));
    EXPECT_EQ(off.enabled, 0);
    EXPECT_EQ(off.factors.sourceColor, 0u);
    EXPECT_EQ(off.factors.destinationColor, 0u);
    EXPECT_EQ(off.factors.sourceAlpha, 0u);
    EXPECT_EQ(off.factors.destinationAlpha, 1u);
    const Gles3BatchBlend on = ResolveGles3BatchBlend(true, ResolveGles3BlendFactors(BlendMode::Add));
    EXPECT_EQ(on.enabled, 1);
    EXPECT_EQ(on.factors.sourceColor, 1u);
}

struct StateCase {
    const char* name;
    Gles3DepthCullFlags flags;
    Gles3DrawSpace space;
    Gles3DrawState expected;
};

class Gles3DrawStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(Gles3DrawStateTest, FollowsTheDepthFlags)
{
    const StateCase& c = GetParam();
    const Gles3DrawState got = ResolveGles3DrawState(c.flags, c.space);
    EXPECT_EQ(got.depthTest, c.expected.depthTest);
    EXPECT_EQ(got.depthWrite, c.expected.depthWrite);
    EXPECT_EQ(got.depthFunction, c.expected.depthFunction);
    EXPECT_EQ(got.cullFace, c.expected.cullFace);
    EXPECT_EQ(got.frontFace, c.expected.frontFace);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gles3DrawStateTest,
    ::testing::Values(
        StateCase{"ScreenSpaceNeverTests", {true, true, true}, Gles3DrawSpace::Screen, {false, false, 0x0203, false, 0x0901}},
        StateCase{"TestOff", {false, true, true}, Gles3DrawSpace::World, {false, false, 0x0203, false, 0x0901}},
        StateCase{"TestWithoutWrite", {true, false, true}, Gles3DrawSpace::World, {true, false, 0x0203, false, 0x0901}},
        StateCase{"TestAndWriteCull", {true, true, true}, Gles3DrawSpace::World, {true, true, 0x0201, true, 0x0901}},
        StateCase{"TestAndWriteNoCull", {true, true, false}, static_cast<Gles3DrawSpace>(7),
                  {true, true, 0x0201, false, 0x0901}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gles3DrawRulesTest, BloomSourcesAndShadowsNeverWriteDepth)
{
    const Gles3DrawState writing{true, true, kGlLess, true, 0x0900};
    const Gles3DrawState bloom = Gles3BloomSourceDrawState(writing);
    EXPECT_TRUE(bloom.depthTest);
    EXPECT_FALSE(bloom.depthWrite);
    EXPECT_EQ(bloom.depthFunction, kGlLequal);
    EXPECT_FALSE(bloom.cullFace);
    EXPECT_EQ(bloom.frontFace, 0x0900u);
    const Gles3DrawState reading{true, false, kGlLess, true, 0x0900};
    EXPECT_TRUE(Gles3BloomSourceDrawState(reading).cullFace);  // unchanged

    EXPECT_FALSE(ResolveGles3ShadowDepthCull({true, true, false}, true).has_value());
    EXPECT_FALSE(ResolveGles3ShadowDepthCull({true, false, false}, false).has_value());
    const auto shadow = ResolveGles3ShadowDepthCull({true, false, true}, true);
    ASSERT_TRUE(shadow.has_value());
    EXPECT_TRUE(shadow->depthTest);
    EXPECT_FALSE(shadow->depthWrite);
    EXPECT_EQ(shadow->depthFunction, kGlLequal);
    EXPECT_FALSE(shadow->cullFace);
    EXPECT_EQ(shadow->frontFace, kGlCcw);

    const auto observed = Gles3ObservedFields({true, false, kGlLess, false, kGlCcw});
    EXPECT_EQ(observed, (std::array<std::uint8_t, 3>{1, 1, 0}));
}

TEST(Gles3DrawRulesTest, TexturesGatesAndStateRequests)
{
    EXPECT_EQ(ResolveGles3DrawTexture(5, false, 9), 5u);
    EXPECT_EQ(ResolveGles3DrawTexture(0, true, 9), 9u);
    EXPECT_EQ(ResolveGles3DrawTexture(0, false, 9), 0u);

    EXPECT_FALSE(Gles3ColorWritesEnabled(false, false, false, false));
    EXPECT_TRUE(Gles3ColorWritesEnabled(false, false, false, true));

    EXPECT_EQ(AdmitGles3Draw({false, false, true}), 1);
    EXPECT_EQ(AdmitGles3Draw({true, false, true}), 2);
    EXPECT_EQ(AdmitGles3Draw({true, true, true}), 3);
    EXPECT_EQ(AdmitGles3Draw({true, true, false}), 0);

    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::FrontFace, 0x0901), 0);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::FrontFace, 0x0900), 1);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::PolygonMode, 0x1B02), 0);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::PolygonMode, 0x1B01), 2);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::ZeroOnlySwitch, 0), 0);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::ZeroOnlySwitch, 1), 2);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::TextureEnvironment, 0x2100), 0);
    EXPECT_EQ(ClassifyGles3StateRequest(Gles3StateRequest::TextureEnvironment, 0x1E01), 1);
    EXPECT_EQ(ClassifyGles3StateRequest(static_cast<Gles3StateRequest>(0), 0), 1);
    EXPECT_EQ(ClassifyGles3StateRequest(static_cast<Gles3StateRequest>(9), 0), 1);
}

TEST(Gles3DrawRulesTest, SameBatchComparesEveryFieldAndTheBlocksBitForBit)
{
    Gles3BatchKey base;
    base.layout = Gles3BatchLayout::Packed;
    base.texture = 4;
    base.transform.transform = IdentityMatrix();
    EXPECT_TRUE(Gles3SameBatch(base, base));

    const auto differs = [&base](auto change) {
        Gles3BatchKey other = base;
        change(other);
        return !Gles3SameBatch(base, other);
    };
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.layout = Gles3BatchLayout::Screen; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.variant = 1; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.texture = 5; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.drawState.depthTest = true; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.drawState.depthWrite = true; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.drawState.depthFunction = kGlLess; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.drawState.cullFace = true; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.drawState.frontFace = 0x0900; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.blend.enabled = 1; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.blend.factors.destinationAlpha = 1; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.transform.fogEnd = 1.0f; }));
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.fragment.alphaReference = 0.5f; }));
    // Bit for bit: negative zero differs from zero.
    EXPECT_TRUE(differs([](Gles3BatchKey& k) { k.transform.transform[1] = -0.0f; }));
}

}  // namespace
