#include "Render/Effects/EffectDrawer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EffectsFixture.h"

namespace {

using Render::EffectDrawing::ActiveEffectDrawer;
using Strings = std::vector<std::string>;

class EffectDrawerTest : public vaar::test::EffectsFixture {};

TEST_F(EffectDrawerTest, AnInstalledDrawerTakesOverUntilCleared)
{
    vaar::test::QuadCapture capture;
    Render::EffectDrawing::EffectDrawer& fallback = ActiveEffectDrawer();
    Render::EffectDrawing::SetEffectDrawer(&capture);
    EXPECT_EQ(&ActiveEffectDrawer(), &capture);
    Render::EffectDrawing::SetEffectDrawer(nullptr);
    EXPECT_EQ(&ActiveEffectDrawer(), &fallback);
}

TEST_F(EffectDrawerTest, TheDefaultDrawerDrawsQuadsAndTrianglesDirectly)
{
    const vaar::Vertex3D vertices[6] = {};
    ActiveEffectDrawer().DrawQuads({vertices, 4, 9, false});
    ActiveEffectDrawer().DrawQuads({vertices, 6, 9, true});
    ActiveEffectDrawer().DrawQuads({nullptr, 4, 9, false});
    EXPECT_EQ(renderer.calls, (Strings{"RenderQuad3D 4 9", "RenderTriangles 6 9"}));
}

TEST_F(EffectDrawerTest, TheDefaultStateGoesThroughTheShorthands)
{
    Render::EffectDrawing::EffectState state;
    state.blend = 4;
    state.depthTest = 1;
    state.depthWrite = 2;
    state.textureEnvironment = 8448;
    state.texture = 12;
    ActiveEffectDrawer().SetState(state);
    EXPECT_EQ(AlphaBlendType, 3);
    EXPECT_TRUE(DepthTestEnable);
    EXPECT_FALSE(DepthMaskEnable);
    EXPECT_EQ(renderer.CallsStartingWith("SetTexEnv"), (Strings{"SetTexEnv 8960 8704 8448"}));
    EXPECT_EQ(renderer.calls.back(), "BindTexture 12");

    renderer.Clear();
    ActiveEffectDrawer().SetState({});  // leaves everything
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(EffectDrawerTest, WhileRecordingTheStateBecomesLegacyCalls)
{
    struct Calls final : Render::Drawing::LegacyCallRecorder {
        void RecordLegacyCall(Render::Drawing::LegacyCall call, std::int32_t) override { codes.push_back(call); }
        std::vector<Render::Drawing::LegacyCall> codes;
    } calls;
    Render::Drawing::SetLegacyCallRecorder(&calls);
    Render::EffectDrawing::EffectState state;
    state.blend = 3;
    state.texture = 4;
    ActiveEffectDrawer().SetState(state);
    Render::Drawing::SetLegacyCallRecorder(nullptr);
    EXPECT_EQ(calls.codes, (std::vector<Render::Drawing::LegacyCall>{Render::Drawing::LegacyCall::EnableAlphaTest,
                                                                     Render::Drawing::LegacyCall::BindTexture}));
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(EffectDrawerTest, PlanesAreMovedInsideAMatrixPair)
{
    Render::EffectDrawing::PlaneDraw plane;
    plane.position[0] = 1.0f;
    plane.width = 2.0f;
    plane.height = 3.0f;
    for (int row = 0; row < 3; ++row)
        plane.matrix[row][row] = 1.0f;
    ActiveEffectDrawer().DrawPlane(plane);
    EXPECT_EQ(renderer.calls,
              (Strings{"PushMatrix", "Translate 1.000000 0.000000 0.000000", "RenderQuad3D 4 0", "PopMatrix"}));
}

TEST_F(EffectDrawerTest, TheDefaultSpriteIsRenderSprite)
{
    Render::EffectDrawing::SpriteDraw sprite;
    sprite.texture = 3;
    sprite.position[2] = -50.0f;
    sprite.width = 4.0f;
    sprite.height = 4.0f;
    ActiveEffectDrawer().DrawSprite(sprite);
    EXPECT_EQ(renderer.calls, (Strings{"BindTexture 3", "RenderQuad3D 4 3"}));
    ASSERT_EQ(renderer.quads3D.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.quads3D[0].vertices[0].x, -2.0f);
}

}  // namespace
