#include "Render/Renderer/RenderState.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "RenderLogCapture.h"

namespace {

using vaar::Matrix4;
using vaar::RenderState;

void ExpectMatrixNear(const Matrix4& got, const Matrix4& expected)
{
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5f) << "element " << i;
}

Matrix4 ModelView(const RenderState& state)
{
    Matrix4 out{};
    state.GetMatrix(2982, out.data());
    return out;
}

TEST(RenderStateTest, StartsWithTheFixedFunctionDefaults)
{
    const RenderState state;
    EXPECT_EQ(state.blendMode, vaar::BlendMode::Alpha);
    EXPECT_TRUE(state.blendEnabled);
    EXPECT_TRUE(state.depthTest);
    EXPECT_TRUE(state.depthWrite);
    EXPECT_TRUE(state.cullFace);
    EXPECT_FALSE(state.alphaTest);
    EXPECT_TRUE(state.texture2D);
    EXPECT_FALSE(state.fogEnabled);
    EXPECT_EQ(state.boundTexture, -1);
    EXPECT_EQ(state.matrixMode, 5888);
    ExpectMatrixNear(state.modelViewProjection, vaar::IdentityMatrix());
}

TEST(RenderStateTest, DisabledBlendKeepsTheModeAndSelectsTheDisabledSlot)
{
    RenderState state;
    state.SetBlendMode(vaar::BlendMode::Add);
    EXPECT_EQ(state.BlendSlot(), 6);
    state.blendEnabled = false;
    EXPECT_EQ(state.blendMode, vaar::BlendMode::Add);
    EXPECT_EQ(state.BlendSlot(), 8);
    state.SetBlendMode(vaar::BlendMode::Screen);
    EXPECT_EQ(state.BlendSlot(), 7);
}

TEST(RenderStateTest, ColorMaskCountsAnyChannelAsAll)
{
    RenderState state;
    state.SetColorMask(false, true, false, false);
    EXPECT_TRUE(state.colorWrites);
    state.SetColorMask(false, false, false, false);
    EXPECT_FALSE(state.colorWrites);
}

TEST(RenderStateTest, FogAndAlphaTestFillTheFragmentBlock)
{
    RenderState state;
    vaar::FogParams fog;
    fog.mode = 9729;
    fog.start = 100.0f;
    fog.end = 900.0f;
    fog.color[0] = 0.5f;
    fog.color[3] = 1.0f;
    state.SetFog(fog);
    state.SetAlphaTest(true);
    state.SetAlphaReference(0.25f);
    EXPECT_TRUE(state.fogEnabled);
    EXPECT_EQ(state.fragmentState.fogEnabled, 1);
    EXPECT_EQ(state.fragmentState.fogStart, 100.0f);
    EXPECT_EQ(state.fragmentState.fogEnd, 900.0f);
    EXPECT_EQ(state.fragmentState.fogColor[0], 0.5f);
    EXPECT_EQ(state.fragmentState.alphaTestEnabled, 1);
    EXPECT_EQ(state.fragmentState.alphaReference, 0.25f);
    EXPECT_EQ(state.fragmentState.alphaToCoverage, 0);
    fog.mode = 0;
    state.SetFog(fog);
    EXPECT_FALSE(state.fogEnabled);
    EXPECT_EQ(state.fragmentState.fogEnabled, 0);
}

TEST(RenderStateTest, TransformsMultiplyOnTheRightAsGlDoes)
{
    RenderState state;
    state.Scale(2.0f, 2.0f, 2.0f);
    state.Translate(1.0f, 0.0f, 0.0f);
    // Translation after scaling moves the origin by two units.
    EXPECT_FLOAT_EQ(ModelView(state)[12], 2.0f);

    RenderState a;
    RenderState b;
    a.Rotate(90.0f, 0.0f, 0.0f, 2.0f);
    b.Rotate(90.0f, 0.0f, 0.0f, 1.0f);
    ExpectMatrixNear(ModelView(a), ModelView(b));
    // A quarter turn about z takes x to y: column 0 is (0, 1, 0, 0).
    EXPECT_NEAR(ModelView(a)[0], 0.0f, 1e-6f);
    EXPECT_NEAR(ModelView(a)[1], 1.0f, 1e-6f);
}

TEST(RenderStateTest, ModelViewProjectionFollowsBothMatrices)
{
    RenderState state;
    state.matrixMode = 5889;
    state.Scale(0.5f, 0.5f, 1.0f);
    state.matrixMode = 5888;
    state.Translate(2.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(state.modelViewProjection[12], 1.0f);
    EXPECT_FLOAT_EQ(state.modelViewProjection[0], 0.5f);
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1};
    state.LoadMatrix(m);
    EXPECT_FLOAT_EQ(state.modelViewProjection[13], 2.0f);
    state.LoadMatrix(nullptr);
    state.MultMatrix(nullptr);
    EXPECT_FLOAT_EQ(ModelView(state)[14], 5.0f);
    state.MultMatrix(m);
    EXPECT_FLOAT_EQ(ModelView(state)[14], 10.0f);
}

TEST(RenderStateTest, OtherModesSelectTheProjectionAndQueriesIgnoreTheMode)
{
    RenderState state;
    state.matrixMode = 5890;
    state.Translate(0.0f, 0.0f, 7.0f);
    Matrix4 projection{};
    state.GetMatrix(2983, projection.data());
    EXPECT_FLOAT_EQ(projection[14], 7.0f);
    EXPECT_FLOAT_EQ(ModelView(state)[14], 0.0f);
    Matrix4 untouched{};
    untouched.fill(9.0f);
    state.GetMatrix(1234, untouched.data());
    EXPECT_EQ(untouched[0], 9.0f);
    state.GetMatrix(2982, nullptr);
}

TEST(RenderStateTest, StacksHoldSixteenAndWarnBeyond)
{
    vaar::test::RenderLogCapture log;
    RenderState state;
    for (int i = 1; i <= 17; ++i) {
        state.LoadIdentity();
        state.Translate(static_cast<float>(i), 0.0f, 0.0f);
        state.PushMatrix();
    }
    EXPECT_EQ(state.modelViewDepth, 16);
    EXPECT_EQ(log.Count("warning", "modelview matrix stack overflow (depth 16)"), 1u) << log.Text();
    for (int i = 16; i >= 1; --i) {
        state.PopMatrix();
        EXPECT_FLOAT_EQ(ModelView(state)[12], static_cast<float>(i));
    }
    state.PopMatrix();
    EXPECT_EQ(log.Count("warning", "modelview matrix stack underflow"), 1u);
    EXPECT_FLOAT_EQ(ModelView(state)[12], 1.0f) << "an underflow leaves the matrix";

    state.matrixMode = 5889;
    state.PopMatrix();
    EXPECT_EQ(log.Count("warning", "projection matrix stack underflow"), 1u);
}

}  // namespace
