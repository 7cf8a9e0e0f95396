#include "Render/Drawing/LegacyRenderState.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "Render/Drawing/Primitives3D.h"

namespace {

using Render::Drawing::LegacyCall;
using Strings = std::vector<std::string>;

class LegacyRenderStateTest : public vaar::test::DrawingFixture {
protected:
    /// Cache and renderer agree (blending off, culling, depth writes and
    /// test on, alpha test off, texturing on); the renderer's log is empty.
    void StartAgreed()
    {
        Render::Drawing::ResetLegacyState();
        renderer.Clear();
    }
};

TEST_F(LegacyRenderStateTest, WithoutARecorderTheHookAnswersFalse)
{
    EXPECT_EQ(Render::Drawing::ActiveLegacyCallRecorder(), nullptr);
    EXPECT_FALSE(Render::Drawing::RecordsLegacyCall(LegacyCall::EnableAlphaBlend, 0));
    vaar::test::CallList list;
    vaar::test::RecordingScope scope(list);
    EXPECT_TRUE(Render::Drawing::RecordsLegacyCall(LegacyCall::EnableAlphaBlend, 0));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].call, LegacyCall::EnableAlphaBlend);
    EXPECT_EQ(list.entries[0].argument, 0);
}

TEST_F(LegacyRenderStateTest, ResetMakesCacheAndRendererAgree)
{
    Render::Drawing::ResetLegacyState();
    EXPECT_EQ(AlphaBlendType, 0);
    EXPECT_TRUE(CullFaceEnable);
    EXPECT_TRUE(DepthMaskEnable);
    EXPECT_TRUE(DepthTestEnable);
    EXPECT_FALSE(AlphaTestEnable);
    EXPECT_TRUE(TextureEnable);
    // Each state was driven through both of its values; the last call of
    // each names the value in force.
    const auto last = [&](const std::string& prefix) { return renderer.CallsStartingWith(prefix).back(); };
    EXPECT_EQ(last("SetCullFace"), "SetCullFace 1");
    EXPECT_EQ(last("SetDepthMask"), "SetDepthMask 1");
    EXPECT_EQ(last("SetDepthTest"), "SetDepthTest 1");
    EXPECT_EQ(last("SetAlphaTest"), "SetAlphaTest 0");
    EXPECT_EQ(last("SetTexture2D"), "SetTexture2D 1");
    EXPECT_EQ(renderer.calls[renderer.calls.size() - 2], "BindTexture 0");
    EXPECT_EQ(renderer.calls.back(), "SetAlphaFunc 516 0.250000");
    EXPECT_EQ(renderer.CallsStartingWith("DisableBlend").size(), 1u);
}

TEST_F(LegacyRenderStateTest, RepeatedBlendingCostsOnlyTheFogCall)
{
    StartAgreed();
    EnableAlphaBlend();
    EXPECT_EQ(renderer.calls, (Strings{"SetBlendMode 6", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 0"}));
    renderer.Clear();
    EnableAlphaBlend();
    EXPECT_EQ(renderer.calls, (Strings{"SetFogEnabled 0"}));
    FogEnable = false;
    renderer.Clear();
    EnableAlphaBlend();
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(LegacyRenderStateTest, AlphaTestLeavesDepthWritesUnlessAsked)
{
    StartAgreed();
    DisableDepthMask();
    EnableAlphaTest(false);
    EXPECT_FALSE(DepthMaskEnable);
    EnableAlphaTest(true);
    EXPECT_TRUE(DepthMaskEnable);
}

TEST_F(LegacyRenderStateTest, DisableTextureKeepsTheBlending)
{
    StartAgreed();
    EnableAlphaBlend();
    renderer.Clear();
    DisableTexture(true);
    EXPECT_EQ(renderer.calls, (Strings{"SetDepthMask 1", "SetAlphaTest 1", "SetTexture2D 0"}));
    EXPECT_EQ(AlphaBlendType, 3);
    EXPECT_TRUE(AlphaTestEnable);
    EXPECT_FALSE(TextureEnable);
}

TEST_F(LegacyRenderStateTest, CachedSwitchesCallTheRendererOnChangesOnly)
{
    EnableDepthTest();
    EnableDepthTest();
    DisableCullFace();  // the cache starts false: nothing to change
    EnableCullFace();
    BindTexture(4);
    BindTexture(4);
    EXPECT_EQ(renderer.calls, (Strings{"SetDepthTest 1", "SetCullFace 1", "BindTexture 4", "BindTexture 4"}));
}

TEST_F(LegacyRenderStateTest, StreamsAreNeverRecorded)
{
    vaar::test::CallList list;
    vaar::test::RecordingScope scope(list);
    BindTextureStream(9);
    EXPECT_TRUE(TextureStream);
    EndTextureStream();
    EXPECT_FALSE(TextureStream);
    EXPECT_EQ(renderer.calls, (Strings{"BindTexture 9"}));
    EXPECT_TRUE(list.entries.empty());
}

TEST_F(LegacyRenderStateTest, RawForwardersGoThroughTheShim)
{
    EnableBlend();
    DisableBlend();
    EnableFog();
    ClearColorAndDepthBuffers();
    ClearColorBuffer();
    SetDepthFuncLEqual();
    EXPECT_EQ(renderer.calls, (Strings{"SetBlendMode 0", "DisableBlend", "SetFogEnabled 1", "ClearDepthBuffer",
                                       "ClearScreen", "SetDepthFunc 515"}));
    EXPECT_TRUE(FogEnable);  // the legacy switch is not theirs
}

struct BlendCase {
    const char* name;
    std::function<void()> shorthand;
    std::int32_t type;
    Strings calls;
};

class BlendingShorthandTest : public LegacyRenderStateTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendingShorthandTest, SetsItsBlendCullingDepthAlphaTestAndFog)
{
    const BlendCase& c = GetParam();
    StartAgreed();
    c.shorthand();
    EXPECT_EQ(renderer.calls, c.calls);
    EXPECT_EQ(AlphaBlendType, c.type);
    EXPECT_TRUE(TextureEnable);
}

INSTANTIATE_TEST_SUITE_P(
    Shorthands, BlendingShorthandTest,
    ::testing::Values(
        BlendCase{"DisableAlphaBlend", [] { DisableAlphaBlend(); }, 0, {"SetFogEnabled 1"}},
        BlendCase{"EnableLightMap", [] { EnableLightMap(); }, 1, {"SetBlendMode 5", "SetFogEnabled 1"}},
        BlendCase{"EnableAlphaTest",
                  [] { EnableAlphaTest(true); },
                  2,
                  {"SetBlendMode 0", "SetCullFace 0", "SetAlphaTest 1", "SetFogEnabled 1"}},
        BlendCase{"EnableAlphaBlend",
                  [] { EnableAlphaBlend(); },
                  3,
                  {"SetBlendMode 6", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 0"}},
        BlendCase{"EnableAlphaBlendMinus",
                  [] { EnableAlphaBlendMinus(); },
                  4,
                  {"SetBlendMode 2", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 1"}},
        BlendCase{"EnableAlphaBlend2",
                  [] { EnableAlphaBlend2(); },
                  5,
                  {"SetBlendMode 7", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 1"}},
        BlendCase{"EnableAlphaBlend3",
                  [] { EnableAlphaBlend3(); },
                  6,
                  {"SetBlendMode 0", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 1"}},
        BlendCase{"EnableAlphaBlend4",
                  [] { EnableAlphaBlend4(); },
                  7,
                  {"SetBlendMode 4", "SetCullFace 0", "SetDepthMask 0", "SetFogEnabled 1"}}),
    [](const ::testing::TestParamInfo<BlendCase>& test) { return std::string(test.param.name); });

struct RecordCase {
    const char* name;
    std::function<void()> shorthand;
    LegacyCall call;
    std::int32_t argument;
};

class RecordedShorthandTest : public LegacyRenderStateTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordedShorthandTest, BecomesItsCodeAndDoesNothingElse)
{
    const RecordCase& c = GetParam();
    vaar::test::CallList list;
    {
        vaar::test::RecordingScope scope(list);
        c.shorthand();
    }
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].call, c.call);
    EXPECT_EQ(list.entries[0].argument, c.argument);
    EXPECT_TRUE(renderer.calls.empty()) << renderer.calls.front();
    EXPECT_EQ(AlphaBlendType, 0);
    EXPECT_FALSE(AlphaTestEnable || DepthMaskEnable || CullFaceEnable || DepthTestEnable || TextureEnable);
}

INSTANTIATE_TEST_SUITE_P(
    Shorthands, RecordedShorthandTest,
    ::testing::Values(RecordCase{"BindTexture", [] { BindTexture(31755); }, LegacyCall::BindTexture, 31755},
                      RecordCase{"EnableDepthTest", [] { EnableDepthTest(); }, LegacyCall::EnableDepthTest, 0},
                      RecordCase{"DisableDepthTest", [] { DisableDepthTest(); }, LegacyCall::DisableDepthTest, 0},
                      RecordCase{"EnableDepthMask", [] { EnableDepthMask(); }, LegacyCall::EnableDepthMask, 0},
                      RecordCase{"DisableDepthMask", [] { DisableDepthMask(); }, LegacyCall::DisableDepthMask, 0},
                      RecordCase{"EnableCullFace", [] { EnableCullFace(); }, LegacyCall::EnableCullFace, 0},
                      RecordCase{"DisableCullFace", [] { DisableCullFace(); }, LegacyCall::DisableCullFace, 0},
                      RecordCase{"DisableTexture", [] { DisableTexture(true); }, LegacyCall::DisableTexture, 1},
                      RecordCase{"DisableAlphaBlend", [] { DisableAlphaBlend(); }, LegacyCall::DisableAlphaBlend, 0},
                      RecordCase{"EnableAlphaTest", [] { EnableAlphaTest(false); }, LegacyCall::EnableAlphaTest, 0},
                      RecordCase{"EnableAlphaBlend", [] { EnableAlphaBlend(); }, LegacyCall::EnableAlphaBlend, 0},
                      RecordCase{"EnableAlphaBlendMinus", [] { EnableAlphaBlendMinus(); },
                                 LegacyCall::EnableAlphaBlendMinus, 0},
                      RecordCase{"EnableAlphaBlend2", [] { EnableAlphaBlend2(); }, LegacyCall::EnableAlphaBlend2, 0},
                      RecordCase{"EnableAlphaBlend3", [] { EnableAlphaBlend3(); }, LegacyCall::EnableAlphaBlend3, 0},
                      RecordCase{"EnableAlphaBlend4", [] { EnableAlphaBlend4(); }, LegacyCall::EnableAlphaBlend4, 0},
                      RecordCase{"EnableLightMap", [] { EnableLightMap(); }, LegacyCall::EnableLightMap, 0},
                      RecordCase{"SetAlphaFuncRef", [] { SetAlphaFuncRef(0.25f); }, LegacyCall::SetAlphaFuncRef,
                                 0x3E800000},
                      RecordCase{"BeginSprite", [] { BeginSprite(); }, LegacyCall::BeginSprite, 0},
                      RecordCase{"EndSprite", [] { EndSprite(); }, LegacyCall::EndSprite, 0}),
    [](const ::testing::TestParamInfo<RecordCase>& test) { return std::string(test.param.name); });

TEST_F(LegacyRenderStateTest, ResetIsRecordedAsItsTenCalls)
{
    vaar::test::CallList list;
    vaar::test::RecordingScope scope(list);
    Render::Drawing::ResetLegacyState();
    using E = vaar::test::CallList::Entry;
    EXPECT_EQ(list.entries,
              (std::vector<E>{{LegacyCall::EnableAlphaTest, 1}, {LegacyCall::DisableTexture, 0},
                              {LegacyCall::DisableDepthTest, 0}, {LegacyCall::DisableDepthMask, 0},
                              {LegacyCall::DisableCullFace, 0}, {LegacyCall::EnableAlphaBlend, 0},
                              {LegacyCall::DisableAlphaBlend, 0}, {LegacyCall::EnableDepthTest, 0},
                              {LegacyCall::BindTexture, 0}, {LegacyCall::SetAlphaFuncRef, 0x3E800000}}));
    EXPECT_TRUE(renderer.calls.empty());
}

}  // namespace
